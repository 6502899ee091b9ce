#pragma once
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QScreen>

#include <corvane/input/hotkeys.h>
#include <corvane/oculith/geometry.h>
#include <corvane/oculith/tracking_types.h>
#include <corvane/oculith_utils/engine_utils_types.h>
#include <corvane/oculith_utils/gpu_enumeration.h>
#include <corvane/streaming/devices.h>

#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Corvane/Core/engine_utils/oculith_tracker.h"

// The vocabulary shared by the tracking backend and the user interface. Every record is built whole on one
// thread and read unchanged on others, so none takes a lock; only CalibrationData is mutable.

// Outside names, taken from here by the rest of the application. The engine utilities' Screen stays qualified:
// X11 declares a global Screen.
using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::oculith::AffineTransform3D;
using corvane::oculith::ScreenGazeInfo;
using corvane::oculith::TrackedEyesUsage;
using corvane::oculith::TrackingEvent;
using corvane::oculith::TrackingProfile;
using corvane::oculith_utils::CoreProcessingGpuInfo;
using corvane::oculith_utils::enumerate_core_processing_compatible_gpu_infos;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::SimGameCameraCurveMappingParams;
using corvane::streaming::DeviceDescriptor;
using corvane::streaming::DeviceFailureType;
using corvane::streaming::DeviceFrame;
using corvane::streaming::Driver;

// ---- Enumerations -------------------------------------------------------------------------------------------

enum class PowerMode : int
{
    SystemDetermined = 0,
    Balanced = 1,
    PowerSaver = 2,
    HighPerformance = 3,
};

enum class BackendDataConsumer : int
{
    NoConsumer = 0,
    Zevarez = 1,
    GazeCalibrationSinglePoint = 2,
    GazeCalibrationMultiPoint = 3,
    QuickStartMenu = 4,
    VirtualCameraFeed = 5,
    VideoPreviewFeed = 6,
    OpenTrackUDPSocketFeed = 7,
    TrackingResultServer = 8,
};

// Numbered from 1: there is no member 0.
enum class DeviceUsage : int
{
    DevicesClosed = 1,
    DevicesOpen = 2,
    DevicesOpenAndUsedForTracking = 3,
    DevicesClosedAfterWorkingDevicesStartFailure = 4,
};

// Holds the success case too, and success is 2.
enum class PreviewRequestFailureReason : int
{
    Unavailable = 0,
    NeedNetworkTrackerConfiguration = 1,
    Success = 2,
};

enum class MouseJumpDestinationMode : int
{
    NewScreenCenter = 0,
    PreviousLocationInScreen = 1,
};

enum class MouseJumpVisualizationMode : int
{
    NoVisualization = 0,
    PointerClone = 1,
    SemiTransparentPointerClone = 2,
};

enum class UserAuthenticationType : int
{
    Unknown = 0,
    Email = 1,
    Google = 2,
    AppleId = 3,
    Facebook = 4,
};

enum class NetworkConnectionMode : int
{
    USB = 0,
    Hotspot = 1,
    Manual = 2,
};

// The member names, exactly: the sign-in analytics events send them.
std::string to_string(UserAuthenticationType type);

// The edge of the main screen at which the camera sits. A text-valued enumeration: "top", "bottom".
enum class CameraPosition
{
    Top,
    Bottom,
};

const char* toString(CameraPosition position);

// Text to member, matched exactly and case-sensitively; anything else gives Top, without a word.
template <typename E>
E fromString(std::string_view text);
template <>
CameraPosition fromString<CameraPosition>(std::string_view text);

// A value that already is a member comes back unchanged.
template <typename E>
constexpr E fromString(E member)
{
    return member;
}

// The calibration enumerations carry fixed numbers but do not convert from or to int.
enum class CalibrationStatus
{
    ShowPoint = 0,
    CalibrationPointAddFailed = 1,
    CalibrationFailed = 2,
    CalibrationSucceeded = 3,
};

enum class CalibrationPointState
{
    Unused = 0,
    Shown = 1,
    UserConfirmed = 2,
    AttemptedToUseInCalibration = 3,
    UsedInCalibration = 4,
};

enum class CalibrationFailureReason
{
    Unknown = 0,
    PersonLost = 1,
    MainScreenChanged = 2,
    CameraDisconnected = 3,
    MirroredWebcam = 4,
};

// ---- Integer conversions ------------------------------------------------------------------------------------

// The integer enumerations: contiguous numbers from FIRST to LAST.
template <typename E>
struct IntegerEnumerationRange;

#define ORVEL_INTEGER_ENUMERATION(E, first, last)            \
    template <>                                               \
    struct IntegerEnumerationRange<E>                         \
    {                                                         \
        static constexpr const char* NAME = #E;               \
        static constexpr int FIRST = static_cast<int>(first); \
        static constexpr int LAST = static_cast<int>(last);   \
    };

ORVEL_INTEGER_ENUMERATION(PowerMode, PowerMode::SystemDetermined, PowerMode::HighPerformance)
ORVEL_INTEGER_ENUMERATION(BackendDataConsumer, BackendDataConsumer::NoConsumer,
                          BackendDataConsumer::TrackingResultServer)
ORVEL_INTEGER_ENUMERATION(DeviceUsage, DeviceUsage::DevicesClosed,
                          DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure)
ORVEL_INTEGER_ENUMERATION(PreviewRequestFailureReason, PreviewRequestFailureReason::Unavailable,
                          PreviewRequestFailureReason::Success)
ORVEL_INTEGER_ENUMERATION(MouseJumpDestinationMode, MouseJumpDestinationMode::NewScreenCenter,
                          MouseJumpDestinationMode::PreviousLocationInScreen)
ORVEL_INTEGER_ENUMERATION(MouseJumpVisualizationMode, MouseJumpVisualizationMode::NoVisualization,
                          MouseJumpVisualizationMode::SemiTransparentPointerClone)
ORVEL_INTEGER_ENUMERATION(UserAuthenticationType, UserAuthenticationType::Unknown, UserAuthenticationType::Facebook)
ORVEL_INTEGER_ENUMERATION(NetworkConnectionMode, NetworkConnectionMode::USB, NetworkConnectionMode::Manual)

#undef ORVEL_INTEGER_ENUMERATION

template <typename E>
concept BackendIntegerEnumeration = requires { IntegerEnumerationRange<E>::FIRST; };

template <BackendIntegerEnumeration E>
constexpr int toInt(E member)
{
    return static_cast<int>(member);
}

// Throws std::invalid_argument for a number that names no member.
template <BackendIntegerEnumeration E>
E fromInt(int value)
{
    using Range = IntegerEnumerationRange<E>;
    if (value < Range::FIRST || value > Range::LAST)
        throw std::invalid_argument(std::string(Range::NAME) + ": no member has the number " + std::to_string(value));
    return static_cast<E>(value);
}

// ---- Hotkey slots and in-game camera sensitivities ----------------------------------------------------------

// The value of a slot that holds no binding.
inline const HotkeySpecification HOTKEY_INVALID_SPECIFICATION{GameInputDeviceKind::Keyboard, 0};

// The bindings of one hotkey action in three fixed slots; equal slot by slot, in order.
class HotkeyActionHotkeys
{
public:
    HotkeyActionHotkeys(HotkeySpecification hotkey_1, HotkeySpecification hotkey_2, HotkeySpecification hotkey_3);

    const HotkeySpecification& hotkey_1() const { return _hotkey_1; }
    const HotkeySpecification& hotkey_2() const { return _hotkey_2; }
    const HotkeySpecification& hotkey_3() const { return _hotkey_3; }

    // The first bound slot; when none is bound, hotkey_3 (then equal to HOTKEY_INVALID_SPECIFICATION).
    const HotkeySpecification& get_one_valid_hotkey_specification() const;

    bool operator==(const HotkeyActionHotkeys&) const = default;

private:
    HotkeySpecification _hotkey_1;
    HotkeySpecification _hotkey_2;
    HotkeySpecification _hotkey_3;
};

// The in-game camera's curves and filters as the tracking result server applies them.
class InGameCameraSensitivities
{
public:
    InGameCameraSensitivities(SimGameCameraCurveMappingParams head_yaw, SimGameCameraCurveMappingParams head_pitch,
                              SimGameCameraCurveMappingParams head_roll, SimGameCameraCurveMappingParams head_x,
                              SimGameCameraCurveMappingParams head_y, SimGameCameraCurveMappingParams head_z,
                              SimGameCameraCurveMappingParams eyes_yaw, SimGameCameraCurveMappingParams eyes_pitch,
                              double eyes_responsiveness, double head_responsiveness, double head_stability,
                              double eyes_stability, bool camera_position_linked_to_camera_view);

    const SimGameCameraCurveMappingParams& head_yaw() const { return _head_yaw; }
    const SimGameCameraCurveMappingParams& head_pitch() const { return _head_pitch; }
    const SimGameCameraCurveMappingParams& head_roll() const { return _head_roll; }
    const SimGameCameraCurveMappingParams& head_x() const { return _head_x; }
    const SimGameCameraCurveMappingParams& head_y() const { return _head_y; }
    const SimGameCameraCurveMappingParams& head_z() const { return _head_z; }
    const SimGameCameraCurveMappingParams& eyes_yaw() const { return _eyes_yaw; }
    const SimGameCameraCurveMappingParams& eyes_pitch() const { return _eyes_pitch; }
    double eyes_responsiveness() const { return _eyes_responsiveness; }
    double head_responsiveness() const { return _head_responsiveness; }
    double head_stability() const { return _head_stability; }
    double eyes_stability() const { return _eyes_stability; }
    bool camera_position_linked_to_camera_view() const { return _camera_position_linked_to_camera_view; }

    bool operator==(const InGameCameraSensitivities&) const = default;

private:
    SimGameCameraCurveMappingParams _head_yaw;
    SimGameCameraCurveMappingParams _head_pitch;
    SimGameCameraCurveMappingParams _head_roll;
    SimGameCameraCurveMappingParams _head_x;
    SimGameCameraCurveMappingParams _head_y;
    SimGameCameraCurveMappingParams _head_z;
    SimGameCameraCurveMappingParams _eyes_yaw;
    SimGameCameraCurveMappingParams _eyes_pitch;
    double _eyes_responsiveness;
    double _head_responsiveness;
    double _head_stability;
    double _eyes_stability;
    bool _camera_position_linked_to_camera_view;
};

// ---- Camera devices and the phone link ----------------------------------------------------------------------

inline constexpr char NETWORK_TRACKER_DEFAULT_MANUAL_IP[] = "192.168.0.100";
inline constexpr char NETWORK_TRACKER_HOTSPOT_IP[] = "172.20.10.1";
inline constexpr char NETWORK_TRACKER_USB_LOCALHOST_IP[] = "127.0.0.1";
inline constexpr int IOS_DEVICE_DEFAULT_BASE_PORT = 8888;
inline constexpr int IOS_DEVICE_DEFAULT_RESULTS_LISTENER_PORT = IOS_DEVICE_DEFAULT_BASE_PORT;
inline constexpr int IOS_DEVICE_DEFAULT_CALIBRATION_PORT = IOS_DEVICE_DEFAULT_BASE_PORT + 1;
inline constexpr int IOS_DEVICE_DEFAULT_VIDEO_STREAMING_PORT = IOS_DEVICE_DEFAULT_BASE_PORT + 2;
inline constexpr char IOS_APP_DEVICE_FRIENDLY_NAME[] = "Orvel Eye Zevarez iOS app";

// The camera choices of the camera settings page; a changed choice is a new record.
class DeviceConfig
{
public:
    DeviceConfig(std::string unique_id, std::string friendly_name, bool exclusive_control, std::string format,
                 bool mirror, NetworkConnectionMode ios_device_connection_mode, std::string ios_device_manual_ip);

    const std::string& unique_id() const { return _unique_id; }   // the camera descriptor's guid
    const std::string& friendly_name() const { return _friendly_name; }
    bool exclusive_control() const { return _exclusive_control; }
    const std::string& format() const { return _format; }   // handed unchanged to the camera layer
    bool mirror() const { return _mirror; }
    NetworkConnectionMode ios_device_connection_mode() const { return _ios_device_connection_mode; }
    const std::string& ios_device_manual_ip() const { return _ios_device_manual_ip; }   // as typed

    bool operator==(const DeviceConfig&) const = default;

private:
    std::string _unique_id;
    std::string _friendly_name;
    bool _exclusive_control;
    std::string _format;
    bool _mirror;
    NetworkConnectionMode _ios_device_connection_mode;
    std::string _ios_device_manual_ip;
};

// The phone app's address: loopback for USB, the hotspot address, otherwise the manual address unchanged.
std::string get_ios_device_ip_from_device_config(const DeviceConfig& device_config);

class DriverInfo
{
public:
    DriverInfo(std::string name, Driver driver);

    const std::string& name() const { return _name; }
    Driver driver() const { return _driver; }

    bool operator==(const DriverInfo&) const = default;

private:
    std::string _name;
    Driver _driver;
};

class DeviceInfo
{
public:
    DeviceInfo(DeviceDescriptor descriptor, std::vector<std::string> formats);

    const DeviceDescriptor& descriptor() const { return _descriptor; }
    const std::vector<std::string>& formats() const { return _formats; }   // in the camera layer's order

    bool operator==(const DeviceInfo&) const = default;

private:
    DeviceDescriptor _descriptor;
    std::vector<std::string> _formats;
};

// The Python-like text form of the device records in debug lines: DeviceInfo(descriptor=..., formats=['640x480@30']),
// with True/False/None and Driver.V4L2_WEBCAM for a driver. One form, used wherever a record is logged.
std::string record_text(Driver driver);
std::string record_text(corvane::streaming::DeviceFailureType failure);   // DeviceFailureType.DISCONNECTION
std::string record_text(const std::vector<Driver>& drivers);
std::string record_text(const DeviceDescriptor& descriptor);
std::string record_text(const DeviceInfo& info);
std::string record_text(const std::vector<DeviceInfo>& infos);
std::string record_text(const DeviceConfig& config);
std::string record_text(const std::optional<DeviceConfig>& config);

class DevicesInfo
{
public:
    explicit DevicesInfo(std::vector<DeviceInfo> list = {});

    const std::vector<DeviceInfo>& list() const { return _list; }

    bool operator==(const DevicesInfo&) const = default;

private:
    std::vector<DeviceInfo> _list;
};

class RgbFrame
{
public:
    explicit RgbFrame(Image2d image);

    const Image2d& image() const { return _image; }

    bool operator==(const RgbFrame&) const = default;

private:
    Image2d _image;
};

// ---- Processing device --------------------------------------------------------------------------------------

// The reserved processing-device identifiers and the choice of the preferred GPU. Enumerates afresh on every
// call; a failing enumeration reaches the caller.
class GraphicsDevice
{
public:
    GraphicsDevice() = delete;

    static constexpr char DEFAULT_GPU_GUID[] = "";
    static constexpr char CPU_GUID[] = "CPU";

    // The GPUs in enumeration order and the index of the preferred one (first integrated, else first, else -1).
    static std::pair<std::vector<CoreProcessingGpuInfo>, int> enumerateGPUsForUseAndGetPreferredIfAvailable();
    static std::optional<CoreProcessingGpuInfo> getPreferredGPUForUseIfAvailable();
};

// ---- Screens and tracking results ---------------------------------------------------------------------------

// Each display's physical rectangle in millimetres, keyed by the screen's identity (never dereferenced through
// the key) and iterated in Qt's screen order.
class ScreenLayoutsMm
{
public:
    using Entry = std::pair<const QScreen*, QRectF>;

    ScreenLayoutsMm() = default;
    ScreenLayoutsMm(std::initializer_list<Entry> entries);

    void insert(const QScreen* screen, const QRectF& layout_mm);   // an existing entry keeps its place
    std::optional<QRectF> value(const QScreen* screen) const;
    bool contains(const QScreen* screen) const { return value(screen).has_value(); }
    bool isEmpty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    bool operator==(const ScreenLayoutsMm&) const = default;

private:
    std::vector<Entry> _entries;
};

// The display arrangement shared by backend and user interface. Qt displays are guarded (Qt deletes a QScreen
// when its display goes away); the Qt-screen queries belong to the GUI thread, other threads read the rest.
class ScreenInfos
{
public:
    static constexpr int INVALID_SCREEN_IDX = -1;

    ScreenInfos(std::vector<OculithScreenConfig> tracking_screens,
                std::vector<corvane::oculith_utils::Screen> oc_utils_screens,
                QList<QPointer<QScreen>> all_qt_screens,
                std::optional<std::string> main_screen_uid,
                std::optional<int> main_tracking_screen_idx,
                std::optional<int> main_qt_screen_idx,
                std::optional<int> primary_tracking_screen_idx,
                std::optional<int> primary_qt_screen_idx,
                std::vector<int> secondary_tracking_screen_indexes,
                std::vector<int> secondary_qt_screen_indexes,
                std::vector<int> unsupported_tracking_screen_indexes,
                std::vector<int> unsupported_qt_screen_indexes,
                std::optional<AffineTransform3D> transform_from_texture_camera_cs_to_wcs,
                ScreenLayoutsMm all_qt_screens_physical_2d_layouts_mm,
                QList<QRect> tracking_screens_os_geometries,
                QList<QRect> qt_screens_os_geometries);

    // No screens, every index INVALID_SCREEN_IDX, a default (identity) camera transform; fresh lists every call.
    static ScreenInfos get_invalid_configuration();

    const std::vector<OculithScreenConfig>& tracking_screens() const { return _tracking_screens; }
    const std::vector<corvane::oculith_utils::Screen>& oc_utils_screens() const { return _oc_utils_screens; }
    const QList<QPointer<QScreen>>& all_qt_screens() const { return _all_qt_screens; }   // GUI thread
    const std::optional<std::string>& main_screen_uid() const { return _main_screen_uid; }
    std::optional<int> main_tracking_screen_idx() const { return _main_tracking_screen_idx; }
    std::optional<int> main_qt_screen_idx() const { return _main_qt_screen_idx; }
    std::optional<int> primary_tracking_screen_idx() const { return _primary_tracking_screen_idx; }
    std::optional<int> primary_qt_screen_idx() const { return _primary_qt_screen_idx; }
    const std::vector<int>& secondary_tracking_screen_indexes() const { return _secondary_tracking_screen_indexes; }
    const std::vector<int>& secondary_qt_screen_indexes() const { return _secondary_qt_screen_indexes; }
    const std::vector<int>& unsupported_tracking_screen_indexes() const
    {
        return _unsupported_tracking_screen_indexes;
    }
    const std::vector<int>& unsupported_qt_screen_indexes() const { return _unsupported_qt_screen_indexes; }
    const std::optional<AffineTransform3D>& transform_from_texture_camera_cs_to_wcs() const
    {
        return _transform_from_texture_camera_cs_to_wcs;
    }
    const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts_mm() const
    {
        return _all_qt_screens_physical_2d_layouts_mm;
    }
    const QList<QRect>& tracking_screens_os_geometries() const { return _tracking_screens_os_geometries; }
    const QList<QRect>& qt_screens_os_geometries() const { return _qt_screens_os_geometries; }

    // Single queries check their index: none for no value, a negative index or one past the end.
    const std::optional<std::string>& get_main_screen_uid() const { return _main_screen_uid; }
    std::optional<OculithScreenConfig> get_main_tracking_screen() const;
    std::optional<OculithScreenConfig> get_primary_tracking_screen() const;
    QScreen* get_main_qt_screen() const;      // GUI thread; nullptr for none
    QScreen* get_primary_qt_screen() const;   // GUI thread; nullptr for none

    // Compare with INVALID_SCREEN_IDX only; the lists are not consulted.
    bool has_valid_main_tracking_screen() const;
    bool has_valid_primary_tracking_screen() const;

    // List queries keep order and repetitions; an entry outside its list throws std::out_of_range.
    const std::vector<int>& get_secondary_screen_tracking_indexes() const
    {
        return _secondary_tracking_screen_indexes;
    }
    std::vector<OculithScreenConfig> get_secondary_tracking_screens() const;
    QList<QScreen*> get_secondary_qt_screens() const;   // GUI thread
    const std::vector<int>& get_unsupported_screen_tracking_indexes() const
    {
        return _unsupported_tracking_screen_indexes;
    }
    std::vector<OculithScreenConfig> get_unsupported_tracking_screens() const;
    QList<QScreen*> get_unsupported_qt_screens() const;   // GUI thread

    bool operator==(const ScreenInfos&) const = default;

private:
    std::vector<OculithScreenConfig> _tracking_screens;
    std::vector<corvane::oculith_utils::Screen> _oc_utils_screens;
    QList<QPointer<QScreen>> _all_qt_screens;
    std::optional<std::string> _main_screen_uid;
    std::optional<int> _main_tracking_screen_idx;
    std::optional<int> _main_qt_screen_idx;
    std::optional<int> _primary_tracking_screen_idx;
    std::optional<int> _primary_qt_screen_idx;
    std::vector<int> _secondary_tracking_screen_indexes;
    std::vector<int> _secondary_qt_screen_indexes;
    std::vector<int> _unsupported_tracking_screen_indexes;
    std::vector<int> _unsupported_qt_screen_indexes;
    std::optional<AffineTransform3D> _transform_from_texture_camera_cs_to_wcs;
    ScreenLayoutsMm _all_qt_screens_physical_2d_layouts_mm;
    QList<QRect> _tracking_screens_os_geometries;
    QList<QRect> _qt_screens_os_geometries;
};

// One tracking result with the screen indexes in force for it.
class TrackingInfo
{
public:
    TrackingInfo(int main_screen_idx, std::vector<int> secondary_screen_idxs, TrackingEvent tracking_event,
                 int screen_being_looked_at_idx);

    int main_screen_idx() const { return _main_screen_idx; }   // 0, or ScreenInfos::INVALID_SCREEN_IDX
    const std::vector<int>& secondary_screen_idxs() const { return _secondary_screen_idxs; }
    const TrackingEvent& tracking_event() const { return _tracking_event; }
    int screen_being_looked_at_idx() const { return _screen_being_looked_at_idx; }

    bool operator==(const TrackingInfo&) const = default;

private:
    int _main_screen_idx;
    std::vector<int> _secondary_screen_idxs;
    TrackingEvent _tracking_event;
    int _screen_being_looked_at_idx;
};

// ---- Calibration --------------------------------------------------------------------------------------------

// One calibration point. Mutable: changed only by the calibration flow under its own lock, and handed out only
// as a copy(). The current sample is the one about to be submitted.
class CalibrationData
{
public:
    CalibrationData(int index, ScreenCalibrationInput screen_calibration_input, bool last_point,
                    CalibrationPointState calibration_point_state, bool reset_calibration_to_default_on_first_sample,
                    int number_of_samples_used_for_this_point, int number_of_samples_to_be_used_for_this_point);

    int index() const { return _index; }
    const ScreenCalibrationInput& screen_calibration_input() const { return _screen_calibration_input; }
    bool last_point() const { return _last_point; }
    CalibrationPointState calibration_point_state() const { return _calibration_point_state; }
    bool reset_calibration_to_default_on_first_sample() const { return _reset_calibration_to_default_on_first_sample; }
    int number_of_samples_used_for_this_point() const { return _number_of_samples_used_for_this_point; }
    int number_of_samples_to_be_used_for_this_point() const { return _number_of_samples_to_be_used_for_this_point; }

    void set_calibration_point_state(CalibrationPointState state) { _calibration_point_state = state; }
    void set_number_of_samples_used_for_this_point(int count) { _number_of_samples_used_for_this_point = count; }

    CalibrationData copy() const { return *this; }

    // Exact comparisons of the named fields only.
    bool is_current_sample_final() const;
    bool current_sample_resets_calibration_to_default() const;
    bool is_first_sample_of_first_point() const;

    bool operator==(const CalibrationData&) const = default;

private:
    int _index;
    ScreenCalibrationInput _screen_calibration_input;
    bool _last_point;
    CalibrationPointState _calibration_point_state;
    bool _reset_calibration_to_default_on_first_sample;
    int _number_of_samples_used_for_this_point;
    int _number_of_samples_to_be_used_for_this_point;
};

// A state change of the whole calibration, carrying a copy of the point concerned.
class CalibrationInfo
{
public:
    CalibrationInfo(CalibrationData calibration_data, CalibrationStatus status,
                    std::optional<CalibrationFailureReason> failure_reason);

    // The record for a status: no reason with ShowPoint and CalibrationSucceeded, Unknown with
    // CalibrationPointAddFailed, `reason` with CalibrationFailed. Takes a copy of the point.
    static CalibrationInfo for_status(const CalibrationData& point, CalibrationStatus status,
                                      CalibrationFailureReason reason = CalibrationFailureReason::Unknown);

    const CalibrationData& calibration_data() const { return _calibration_data; }
    CalibrationStatus status() const { return _status; }
    const std::optional<CalibrationFailureReason>& failure_reason() const { return _failure_reason; }

    bool operator==(const CalibrationInfo&) const = default;

private:
    CalibrationData _calibration_data;
    CalibrationStatus _status;
    std::optional<CalibrationFailureReason> _failure_reason;
};

// Carried by queued signals between the backend's threads and the GUI thread.
Q_DECLARE_METATYPE(DevicesInfo)
Q_DECLARE_METATYPE(DeviceInfo)
Q_DECLARE_METATYPE(CalibrationInfo)
Q_DECLARE_METATYPE(TrackingInfo)
Q_DECLARE_METATYPE(ScreenInfos)
Q_DECLARE_METATYPE(DeviceUsage)
Q_DECLARE_METATYPE(PreviewRequestFailureReason)
