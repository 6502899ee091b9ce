#include "Common/Backend/backend_api_definitions.h"

#include "Common/Utils/PyText.h"

#include <cstddef>

std::string to_string(UserAuthenticationType type)
{
    switch (type) {
    case UserAuthenticationType::Unknown:
        return "Unknown";
    case UserAuthenticationType::Email:
        return "Email";
    case UserAuthenticationType::Google:
        return "Google";
    case UserAuthenticationType::AppleId:
        return "AppleId";
    case UserAuthenticationType::Facebook:
        return "Facebook";
    }
    return "Unknown";
}

const char* toString(CameraPosition position)
{
    return position == CameraPosition::Bottom ? "bottom" : "top";
}

template <>
CameraPosition fromString<CameraPosition>(std::string_view text)
{
    return text == "bottom" ? CameraPosition::Bottom : CameraPosition::Top;
}

// ---- Hotkey slots and in-game camera sensitivities ----------------------------------------------------------

HotkeyActionHotkeys::HotkeyActionHotkeys(HotkeySpecification hotkey_1, HotkeySpecification hotkey_2,
                                         HotkeySpecification hotkey_3)
    : _hotkey_1(std::move(hotkey_1))
    , _hotkey_2(std::move(hotkey_2))
    , _hotkey_3(std::move(hotkey_3))
{
}

const HotkeySpecification& HotkeyActionHotkeys::get_one_valid_hotkey_specification() const
{
    if (_hotkey_1 != HOTKEY_INVALID_SPECIFICATION)
        return _hotkey_1;
    if (_hotkey_2 != HOTKEY_INVALID_SPECIFICATION)
        return _hotkey_2;
    return _hotkey_3;
}

InGameCameraSensitivities::InGameCameraSensitivities(
    SimGameCameraCurveMappingParams head_yaw, SimGameCameraCurveMappingParams head_pitch,
    SimGameCameraCurveMappingParams head_roll, SimGameCameraCurveMappingParams head_x,
    SimGameCameraCurveMappingParams head_y, SimGameCameraCurveMappingParams head_z,
    SimGameCameraCurveMappingParams eyes_yaw, SimGameCameraCurveMappingParams eyes_pitch, double eyes_responsiveness,
    double head_responsiveness, double head_stability, double eyes_stability,
    bool camera_position_linked_to_camera_view)
    : _head_yaw(head_yaw)
    , _head_pitch(head_pitch)
    , _head_roll(head_roll)
    , _head_x(head_x)
    , _head_y(head_y)
    , _head_z(head_z)
    , _eyes_yaw(eyes_yaw)
    , _eyes_pitch(eyes_pitch)
    , _eyes_responsiveness(eyes_responsiveness)
    , _head_responsiveness(head_responsiveness)
    , _head_stability(head_stability)
    , _eyes_stability(eyes_stability)
    , _camera_position_linked_to_camera_view(camera_position_linked_to_camera_view)
{
}

// ---- Camera devices and the phone link ----------------------------------------------------------------------

DeviceConfig::DeviceConfig(std::string unique_id, std::string friendly_name, bool exclusive_control,
                           std::string format, bool mirror, NetworkConnectionMode ios_device_connection_mode,
                           std::string ios_device_manual_ip)
    : _unique_id(std::move(unique_id))
    , _friendly_name(std::move(friendly_name))
    , _exclusive_control(exclusive_control)
    , _format(std::move(format))
    , _mirror(mirror)
    , _ios_device_connection_mode(ios_device_connection_mode)
    , _ios_device_manual_ip(std::move(ios_device_manual_ip))
{
}

std::string get_ios_device_ip_from_device_config(const DeviceConfig& device_config)
{
    switch (device_config.ios_device_connection_mode()) {
    case NetworkConnectionMode::USB:
        return NETWORK_TRACKER_USB_LOCALHOST_IP;
    case NetworkConnectionMode::Hotspot:
        return NETWORK_TRACKER_HOTSPOT_IP;
    default:
        return device_config.ios_device_manual_ip();
    }
}

DriverInfo::DriverInfo(std::string name, Driver driver)
    : _name(std::move(name))
    , _driver(driver)
{
}

DeviceInfo::DeviceInfo(DeviceDescriptor descriptor, std::vector<std::string> formats)
    : _descriptor(std::move(descriptor))
    , _formats(std::move(formats))
{
}

DevicesInfo::DevicesInfo(std::vector<DeviceInfo> list)
    : _list(std::move(list))
{
}

RgbFrame::RgbFrame(Image2d image)
    : _image(std::move(image))
{
}

// ---- Processing device --------------------------------------------------------------------------------------

std::pair<std::vector<CoreProcessingGpuInfo>, int> GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable()
{
    std::vector<CoreProcessingGpuInfo> gpus = enumerate_core_processing_compatible_gpu_infos();
    int preferred = -1;
    for (std::size_t i = 0; i < gpus.size(); ++i) {
        if (gpus[i].is_known_integrated) {
            preferred = static_cast<int>(i);
            break;
        }
    }
    if (preferred == -1 && !gpus.empty())
        preferred = 0;
    return {std::move(gpus), preferred};
}

std::optional<CoreProcessingGpuInfo> GraphicsDevice::getPreferredGPUForUseIfAvailable()
{
    auto [gpus, preferred] = enumerateGPUsForUseAndGetPreferredIfAvailable();
    if (preferred == -1)
        return std::nullopt;
    return gpus[static_cast<std::size_t>(preferred)];
}

// ---- Screens and tracking results ---------------------------------------------------------------------------

namespace {

template <typename List>
bool _holds_index(const List& list, const std::optional<int>& index)
{
    return index.has_value() && *index >= 0 && *index < static_cast<qsizetype>(list.size());
}

template <typename List>
void _check_index(const List& list, int index, const char* query)
{
    if (index < 0 || index >= static_cast<qsizetype>(list.size()))
        throw std::out_of_range(std::string("ScreenInfos.") + query + ": index " + std::to_string(index) +
                                " outside a list of " + std::to_string(list.size()));
}

std::vector<OculithScreenConfig> _tracking_screens_at(const std::vector<OculithScreenConfig>& screens,
                                                      const std::vector<int>& indexes, const char* query)
{
    std::vector<OculithScreenConfig> result;
    result.reserve(indexes.size());
    for (int index : indexes) {
        _check_index(screens, index, query);
        result.push_back(screens[static_cast<std::size_t>(index)]);
    }
    return result;
}

QList<QScreen*> _qt_screens_at(const QList<QPointer<QScreen>>& screens, const std::vector<int>& indexes,
                               const char* query)
{
    QList<QScreen*> result;
    result.reserve(static_cast<qsizetype>(indexes.size()));
    for (int index : indexes) {
        _check_index(screens, index, query);
        result.push_back(screens[index].data());
    }
    return result;
}

}   // namespace

ScreenLayoutsMm::ScreenLayoutsMm(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        insert(entry.first, entry.second);
}

void ScreenLayoutsMm::insert(const QScreen* screen, const QRectF& layout_mm)
{
    for (Entry& entry : _entries) {
        if (entry.first == screen) {
            entry.second = layout_mm;
            return;
        }
    }
    _entries.emplace_back(screen, layout_mm);
}

std::optional<QRectF> ScreenLayoutsMm::value(const QScreen* screen) const
{
    for (const Entry& entry : _entries) {
        if (entry.first == screen)
            return entry.second;
    }
    return std::nullopt;
}

ScreenInfos::ScreenInfos(std::vector<OculithScreenConfig> tracking_screens,
                         std::vector<corvane::oculith_utils::Screen> oc_utils_screens,
                         QList<QPointer<QScreen>> all_qt_screens, std::optional<std::string> main_screen_uid,
                         std::optional<int> main_tracking_screen_idx, std::optional<int> main_qt_screen_idx,
                         std::optional<int> primary_tracking_screen_idx, std::optional<int> primary_qt_screen_idx,
                         std::vector<int> secondary_tracking_screen_indexes,
                         std::vector<int> secondary_qt_screen_indexes,
                         std::vector<int> unsupported_tracking_screen_indexes,
                         std::vector<int> unsupported_qt_screen_indexes,
                         std::optional<AffineTransform3D> transform_from_texture_camera_cs_to_wcs,
                         ScreenLayoutsMm all_qt_screens_physical_2d_layouts_mm,
                         QList<QRect> tracking_screens_os_geometries, QList<QRect> qt_screens_os_geometries)
    : _tracking_screens(std::move(tracking_screens))
    , _oc_utils_screens(std::move(oc_utils_screens))
    , _all_qt_screens(std::move(all_qt_screens))
    , _main_screen_uid(std::move(main_screen_uid))
    , _main_tracking_screen_idx(main_tracking_screen_idx)
    , _main_qt_screen_idx(main_qt_screen_idx)
    , _primary_tracking_screen_idx(primary_tracking_screen_idx)
    , _primary_qt_screen_idx(primary_qt_screen_idx)
    , _secondary_tracking_screen_indexes(std::move(secondary_tracking_screen_indexes))
    , _secondary_qt_screen_indexes(std::move(secondary_qt_screen_indexes))
    , _unsupported_tracking_screen_indexes(std::move(unsupported_tracking_screen_indexes))
    , _unsupported_qt_screen_indexes(std::move(unsupported_qt_screen_indexes))
    , _transform_from_texture_camera_cs_to_wcs(std::move(transform_from_texture_camera_cs_to_wcs))
    , _all_qt_screens_physical_2d_layouts_mm(std::move(all_qt_screens_physical_2d_layouts_mm))
    , _tracking_screens_os_geometries(std::move(tracking_screens_os_geometries))
    , _qt_screens_os_geometries(std::move(qt_screens_os_geometries))
{
}

ScreenInfos ScreenInfos::get_invalid_configuration()
{
    return ScreenInfos({}, {}, {}, std::nullopt, INVALID_SCREEN_IDX, INVALID_SCREEN_IDX, INVALID_SCREEN_IDX,
                       INVALID_SCREEN_IDX, {}, {}, {}, {}, AffineTransform3D(), {}, {}, {});
}

std::optional<OculithScreenConfig> ScreenInfos::get_main_tracking_screen() const
{
    if (!_holds_index(_tracking_screens, _main_tracking_screen_idx))
        return std::nullopt;
    return _tracking_screens[static_cast<std::size_t>(*_main_tracking_screen_idx)];
}

std::optional<OculithScreenConfig> ScreenInfos::get_primary_tracking_screen() const
{
    if (!_holds_index(_tracking_screens, _primary_tracking_screen_idx))
        return std::nullopt;
    return _tracking_screens[static_cast<std::size_t>(*_primary_tracking_screen_idx)];
}

QScreen* ScreenInfos::get_main_qt_screen() const
{
    if (!_holds_index(_all_qt_screens, _main_qt_screen_idx))
        return nullptr;
    return _all_qt_screens[*_main_qt_screen_idx].data();
}

QScreen* ScreenInfos::get_primary_qt_screen() const
{
    if (!_holds_index(_all_qt_screens, _primary_qt_screen_idx))
        return nullptr;
    return _all_qt_screens[*_primary_qt_screen_idx].data();
}

bool ScreenInfos::has_valid_main_tracking_screen() const
{
    return _main_tracking_screen_idx.has_value() && *_main_tracking_screen_idx != INVALID_SCREEN_IDX;
}

bool ScreenInfos::has_valid_primary_tracking_screen() const
{
    return _primary_tracking_screen_idx.has_value() && *_primary_tracking_screen_idx != INVALID_SCREEN_IDX;
}

std::vector<OculithScreenConfig> ScreenInfos::get_secondary_tracking_screens() const
{
    return _tracking_screens_at(_tracking_screens, _secondary_tracking_screen_indexes,
                                "get_secondary_tracking_screens");
}

QList<QScreen*> ScreenInfos::get_secondary_qt_screens() const
{
    return _qt_screens_at(_all_qt_screens, _secondary_qt_screen_indexes, "get_secondary_qt_screens");
}

std::vector<OculithScreenConfig> ScreenInfos::get_unsupported_tracking_screens() const
{
    return _tracking_screens_at(_tracking_screens, _unsupported_tracking_screen_indexes,
                                "get_unsupported_tracking_screens");
}

QList<QScreen*> ScreenInfos::get_unsupported_qt_screens() const
{
    return _qt_screens_at(_all_qt_screens, _unsupported_qt_screen_indexes, "get_unsupported_qt_screens");
}

TrackingInfo::TrackingInfo(int main_screen_idx, std::vector<int> secondary_screen_idxs, TrackingEvent tracking_event,
                           int screen_being_looked_at_idx)
    : _main_screen_idx(main_screen_idx)
    , _secondary_screen_idxs(std::move(secondary_screen_idxs))
    , _tracking_event(tracking_event)
    , _screen_being_looked_at_idx(screen_being_looked_at_idx)
{
}

// ---- Calibration --------------------------------------------------------------------------------------------

CalibrationData::CalibrationData(int index, ScreenCalibrationInput screen_calibration_input, bool last_point,
                                 CalibrationPointState calibration_point_state,
                                 bool reset_calibration_to_default_on_first_sample,
                                 int number_of_samples_used_for_this_point,
                                 int number_of_samples_to_be_used_for_this_point)
    : _index(index)
    , _screen_calibration_input(screen_calibration_input)
    , _last_point(last_point)
    , _calibration_point_state(calibration_point_state)
    , _reset_calibration_to_default_on_first_sample(reset_calibration_to_default_on_first_sample)
    , _number_of_samples_used_for_this_point(number_of_samples_used_for_this_point)
    , _number_of_samples_to_be_used_for_this_point(number_of_samples_to_be_used_for_this_point)
{
}

bool CalibrationData::is_current_sample_final() const
{
    return _last_point && _number_of_samples_used_for_this_point == _number_of_samples_to_be_used_for_this_point - 1;
}

bool CalibrationData::current_sample_resets_calibration_to_default() const
{
    return _reset_calibration_to_default_on_first_sample && _number_of_samples_used_for_this_point == 0;
}

bool CalibrationData::is_first_sample_of_first_point() const
{
    return _index == 0 && _number_of_samples_used_for_this_point == 0;
}

CalibrationInfo::CalibrationInfo(CalibrationData calibration_data, CalibrationStatus status,
                                 std::optional<CalibrationFailureReason> failure_reason)
    : _calibration_data(std::move(calibration_data))
    , _status(status)
    , _failure_reason(failure_reason)
{
}

CalibrationInfo CalibrationInfo::for_status(const CalibrationData& point, CalibrationStatus status,
                                            CalibrationFailureReason reason)
{
    switch (status) {
    case CalibrationStatus::CalibrationPointAddFailed:
        return CalibrationInfo(point.copy(), status, CalibrationFailureReason::Unknown);
    case CalibrationStatus::CalibrationFailed:
        return CalibrationInfo(point.copy(), status, reason);
    case CalibrationStatus::ShowPoint:
    case CalibrationStatus::CalibrationSucceeded:
        break;
    }
    return CalibrationInfo(point.copy(), status, std::nullopt);
}

namespace {

std::string _quoted(const std::string& text)
{
    return py_text::str_repr(text);
}

std::string _connection_mode_text(NetworkConnectionMode mode)
{
    switch (mode) {
    case NetworkConnectionMode::USB: return "NetworkConnectionMode.USB";
    case NetworkConnectionMode::Hotspot: return "NetworkConnectionMode.Hotspot";
    case NetworkConnectionMode::Manual: return "NetworkConnectionMode.Manual";
    }
    return "NetworkConnectionMode(" + std::to_string(static_cast<int>(mode)) + ")";
}

template <typename T>
std::string _list_text(const std::vector<T>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? ", " : "") + record_text(items[i]);
    return text + "]";
}

}   // namespace

std::string record_text(Driver driver)
{
    return "Driver." + corvane::streaming::driver_member_name(driver);
}

std::string record_text(corvane::streaming::DeviceFailureType failure)
{
    switch (failure) {
    case corvane::streaming::DeviceFailureType::DISCONNECTION: return "DeviceFailureType.DISCONNECTION";
    case corvane::streaming::DeviceFailureType::UNSUPPORTED_FORMAT: return "DeviceFailureType.UNSUPPORTED_FORMAT";
    case corvane::streaming::DeviceFailureType::STREAM_ERROR: return "DeviceFailureType.STREAM_ERROR";
    }
    return "DeviceFailureType(" + std::to_string(static_cast<int>(failure)) + ")";
}

std::string record_text(const std::vector<Driver>& drivers)
{
    return _list_text(drivers);
}

std::string record_text(const DeviceDescriptor& descriptor)
{
    return "DeviceDescriptor(driver=" + record_text(descriptor.driver) + ", device_id=" + std::to_string(descriptor.device_id)
           + ", friendly_name=" + _quoted(descriptor.friendly_name) + ", guid=" + _quoted(descriptor.guid) + ")";
}

std::string record_text(const DeviceInfo& info)
{
    std::string formats = "[";
    for (std::size_t i = 0; i < info.formats().size(); ++i)
        formats += (i > 0 ? ", " : "") + _quoted(info.formats()[i]);
    return "DeviceInfo(descriptor=" + record_text(info.descriptor()) + ", formats=" + formats + "])";
}

std::string record_text(const std::vector<DeviceInfo>& infos)
{
    return _list_text(infos);
}

std::string record_text(const DeviceConfig& config)
{
    return "DeviceConfig(unique_id=" + _quoted(config.unique_id()) + ", friendly_name=" + _quoted(config.friendly_name())
           + ", exclusive_control=" + std::string(py_text::bool_text(config.exclusive_control()))
           + ", format=" + _quoted(config.format()) + ", mirror=" + std::string(py_text::bool_text(config.mirror()))
           + ", ios_device_connection_mode=" + _connection_mode_text(config.ios_device_connection_mode())
           + ", ios_device_manual_ip=" + _quoted(config.ios_device_manual_ip()) + ")";
}

std::string record_text(const std::optional<DeviceConfig>& config)
{
    return config ? record_text(*config) : std::string(py_text::NONE_TEXT);
}
