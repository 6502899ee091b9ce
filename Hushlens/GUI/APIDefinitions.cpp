#include "Hushlens/GUI/APIDefinitions.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Common/Utils/PyText.h"

FeaturesEnabledConfig::FeaturesEnabledConfig(bool privacy_view_enabled, bool presence_detection_enabled,
                                             bool gaze_overlay_enabled, bool window_switching_enabled,
                                             bool mouse_jump_enabled, bool mouse_warping_enabled)
    : _privacy_view_enabled(privacy_view_enabled)
    , _presence_detection_enabled(presence_detection_enabled)
    , _gaze_overlay_enabled(gaze_overlay_enabled)
    , _window_switching_enabled(window_switching_enabled)
    , _mouse_jump_enabled(mouse_jump_enabled)
    , _mouse_warping_enabled(mouse_warping_enabled)
{
}

bool practically_equal_numbers(double a, double b)
{
    if (a == b)
        return true;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    return std::fabs(a - b) <= 1e-05 * std::max(std::fabs(a), std::fabs(b));
}

namespace {

bool _close(std::int64_t a, std::int64_t b)
{
    return practically_equal_numbers(static_cast<double>(a), static_cast<double>(b));
}

}   // namespace

bool InGameCameraBasicSettingsConfig::practically_equal(const InGameCameraBasicSettingsConfig& other) const
{
    return _close(_head_tracking_stability, other._head_tracking_stability)
        && _close(_eye_tracking_stability, other._eye_tracking_stability)
        && _close(_head_tracking_sensitivity, other._head_tracking_sensitivity)
        && _close(_head_tracking_responsiveness, other._head_tracking_responsiveness)
        && _close(_eye_tracking_sensitivity, other._eye_tracking_sensitivity)
        && _close(_eye_tracking_responsiveness, other._eye_tracking_responsiveness)
        && _position_linked_to_view == other._position_linked_to_view
        && _enable_response_to_head_tracking == other._enable_response_to_head_tracking
        && _enable_response_to_eye_tracking == other._enable_response_to_eye_tracking;
}

bool InGameCameraAdvancedDoFSettingsConfig::practically_equal(const InGameCameraAdvancedDoFSettingsConfig& other) const
{
    return practically_equal_numbers(_abs_max_input, other._abs_max_input) && _enabled == other._enabled
        && practically_equal_numbers(_deadzone, other._deadzone)
        && practically_equal_numbers(_max_output, other._max_output) && _close(_exponent, other._exponent)
        && _close(_importance, other._importance);
}

const InGameCameraAdvancedDoFSettingsConfig& InGameCameraAdvancedSettingsConfig::axis(std::string_view field_name) const
{
    const InGameCameraAdvancedDoFSettingsConfig* const axes[] = {&_head_yaw, &_head_pitch, &_head_roll, &_head_x,
                                                                 &_head_y,   &_head_z,     &_eyes_yaw,  &_eyes_pitch};
    for (std::size_t i = 0; i < FIELD_NAMES.size(); ++i) {
        if (FIELD_NAMES[i] == field_name)
            return *axes[i];
    }
    throw std::out_of_range("InGameCameraAdvancedSettingsConfig: no axis " + std::string(field_name));
}

InGameCameraAdvancedSettingsConfig InGameCameraAdvancedSettingsConfig::with_axis(
    std::string_view field_name, InGameCameraAdvancedDoFSettingsConfig value) const
{
    InGameCameraAdvancedSettingsConfig copy = *this;
    InGameCameraAdvancedDoFSettingsConfig* const axes[] = {&copy._head_yaw, &copy._head_pitch, &copy._head_roll,
                                                           &copy._head_x,   &copy._head_y,     &copy._head_z,
                                                           &copy._eyes_yaw, &copy._eyes_pitch};
    for (std::size_t i = 0; i < FIELD_NAMES.size(); ++i) {
        if (FIELD_NAMES[i] == field_name) {
            *axes[i] = std::move(value);
            return copy;
        }
    }
    throw std::out_of_range("InGameCameraAdvancedSettingsConfig: no axis " + std::string(field_name));
}

bool InGameCameraAdvancedSettingsConfig::practically_equal(const InGameCameraAdvancedSettingsConfig& other) const
{
    for (const std::string_view name : FIELD_NAMES) {
        if (!axis(name).practically_equal(other.axis(name)))
            return false;
    }
    return true;
}

std::string InGameCameraProfileId::text() const
{
    if (const std::string* text = std::get_if<std::string>(&_id))
        return *text;
    return std::to_string(std::get<std::int64_t>(_id));
}

std::size_t std::hash<InGameCameraProfileId>::operator()(const InGameCameraProfileId& id) const noexcept
{
    const std::size_t source = std::hash<int>()(toInt(id.source()));
    const std::size_t value = std::hash<InGameCameraProfileId::Id>()(id.id());
    return source ^ (value + 0x9e3779b97f4a7c15ULL + (source << 6) + (source >> 2));
}

bool InGameCameraProfileSettingsConfig::practically_equal(const InGameCameraProfileSettingsConfig& other) const
{
    return _basic_settings.practically_equal(other._basic_settings)
        && _advanced_settings.practically_equal(other._advanced_settings);
}

int hotkey_detection_id(HotkeyActionId action, int slot)
{
    return toInt(action) * 3 + slot;
}

HotkeyActionId hotkey_action_of_detection_id(int detection_id)
{
    if (detection_id < 0)
        throw std::invalid_argument("HotkeyActionId: no action for detection id " + std::to_string(detection_id));
    return fromIntOrThrow<HotkeyActionId>(detection_id / 3);
}

std::string HotkeysSettingsConfig::field_name(HotkeyActionId action)
{
    std::string name(memberName(action));
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name + "_hotkeys";
}

std::optional<HotkeyActionId> HotkeysSettingsConfig::action_of_field(std::string_view field_name_text)
{
    for (const auto& [action, name] : EnumMembers<HotkeyActionId>::members) {
        if (field_name(action) == field_name_text)
            return action;
    }
    return std::nullopt;
}

HotkeyActionHotkeys* HotkeysSettingsConfig::_field(HotkeyActionId action)
{
    switch (action) {
    case HotkeyActionId::QUICK_RECALIBRATION:
        return &_quick_recalibration_hotkeys;
    case HotkeyActionId::TOGGLE_PRIVACY_VIEW:
        return &_toggle_privacy_view_hotkeys;
    case HotkeyActionId::OPEN_TRAY:
        return &_open_tray_hotkeys;
    case HotkeyActionId::MOUSE_WARPING:
        return &_mouse_warping_hotkeys;
    case HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE:
        return &_toggle_in_game_camera_active_hotkeys;
    case HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED:
        return &_toggle_in_game_camera_zeroed_hotkeys;
    case HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY:
        return &_toggle_eye_tracking_overlay_hotkeys;
    case HotkeyActionId::TOGGLE_TRACKER:
        return &_toggle_tracker_hotkeys;
    case HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED:
        return &_toggle_in_game_camera_eye_tracking_enabled_hotkeys;
    case HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED:
        return &_toggle_in_game_camera_head_tracking_enabled_hotkeys;
    }
    throw std::invalid_argument("HotkeysSettingsConfig: no field for this action");
}

const HotkeyActionHotkeys& HotkeysSettingsConfig::hotkeys(HotkeyActionId action) const
{
    return *const_cast<HotkeysSettingsConfig*>(this)->_field(action);
}

HotkeysSettingsConfig HotkeysSettingsConfig::with_hotkeys(HotkeyActionId action, HotkeyActionHotkeys value) const
{
    HotkeysSettingsConfig copy = *this;
    *copy._field(action) = std::move(value);
    return copy;
}

std::optional<AppVersion> parse_app_version(std::string_view text)
{
    std::int64_t pieces[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > text.size())
            return std::nullopt;
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (piece.empty() || piece.size() > 18 || piece.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        pieces[i] = std::stoll(std::string(piece));
        if (dot == std::string_view::npos && i < 2)
            return std::nullopt;
        start = dot == std::string_view::npos ? text.size() + 1 : dot + 1;
    }
    return AppVersion(pieces[0], pieces[1], pieces[2]);
}

std::optional<std::int64_t> workshop_item_id_from_text(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::optional<std::string> digits = py_text::parse_int_text(trimmed.toStdString());
    if (!digits.has_value())
        return std::nullopt;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(*digits, &used);
        if (used != digits->size())
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;   // beyond 64 bits: no workshop item has such an id
    }
}

WorkshopProfileDownloadResult workshop_download_result_from_outcome(std::optional<int> outcome)
{
    if (!outcome.has_value())
        return WorkshopProfileDownloadResult::OtherError;
    return fromInt<WorkshopProfileDownloadResult>(*outcome).value_or(WorkshopProfileDownloadResult::OtherError);
}

std::string without_non_ascii(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80)
            ascii.push_back(c);
    }
    return ascii;
}

bool SettingsConfig::is_complete() const
{
    return _tracker_settings && _tracker_settings->camera_settings() && _system_settings && _hotkeys_settings
           && _gaze_overlay_settings && _in_game_camera_settings && _game_connections_settings
           && _productivity_and_privacy_settings;
}

bool SettingsConfig::is_empty() const
{
    return !_tracker_settings && !_system_settings && !_hotkeys_settings && !_gaze_overlay_settings
           && !_in_game_camera_settings && !_game_connections_settings && !_productivity_and_privacy_settings;
}

namespace {

template <typename Part>
bool _same_part(const Part& filled_with, const Part& from_tabs)
{
    return filled_with == from_tabs;
}

// The hotkey editors show an action's bindings packed to the front, so a stored gap (one left by removing a
// middle binding) reads back moved up: the same bindings in the same order are no change.
std::vector<HotkeySpecification> _bound(const HotkeyActionHotkeys& hotkeys)
{
    std::vector<HotkeySpecification> bound;
    for (const HotkeySpecification& spec : {hotkeys.hotkey_1(), hotkeys.hotkey_2(), hotkeys.hotkey_3()})
        if (spec != HOTKEY_INVALID_SPECIFICATION)
            bound.push_back(spec);
    return bound;
}

template <>
bool _same_part(const HotkeysSettingsConfig& filled_with, const HotkeysSettingsConfig& from_tabs)
{
    for (const auto& [action, name] : EnumMembers<HotkeyActionId>::members) {
        if (_bound(filled_with.hotkeys(action)) != _bound(from_tabs.hotkeys(action)))
            return false;
    }
    return true;
}

template <typename Part>
std::optional<Part> _changed_part(const std::optional<Part>& filled_with, const std::optional<Part>& from_tabs)
{
    if (filled_with.has_value() == from_tabs.has_value() && (!filled_with || _same_part(*filled_with, *from_tabs)))
        return std::nullopt;
    return from_tabs;
}

}   // namespace

SettingsConfig settings_dialog_modified_config(const SettingsConfig& filled_with, const SettingsConfig& from_tabs)
{
    std::optional<TrackerSettingsConfig> tracker =
        _changed_part(filled_with.tracker_settings(), from_tabs.tracker_settings());
    if (tracker && filled_with.tracker_settings()
        && tracker->camera_settings() == filled_with.tracker_settings()->camera_settings())
        tracker = tracker->with_camera_settings(std::nullopt);
    return SettingsConfig(std::move(tracker), _changed_part(filled_with.system_settings(), from_tabs.system_settings()),
                          _changed_part(filled_with.hotkeys_settings(), from_tabs.hotkeys_settings()),
                          _changed_part(filled_with.gaze_overlay_settings(), from_tabs.gaze_overlay_settings()),
                          _changed_part(filled_with.in_game_camera_settings(), from_tabs.in_game_camera_settings()),
                          _changed_part(filled_with.game_connections_settings(), from_tabs.game_connections_settings()),
                          _changed_part(filled_with.productivity_and_privacy_settings(),
                                        from_tabs.productivity_and_privacy_settings()));
}

SettingsConfig setup_wizard_modified_config(const TrackerSettingsConfig& given_tracker_settings,
                                            const HotkeysSettingsConfig& given_hotkeys_settings,
                                            const CameraSettingsConfig& chosen_camera_settings,
                                            const HotkeySpecification& chosen_recalibration_hotkey)
{
    std::optional<TrackerSettingsConfig> tracker;
    if (given_tracker_settings.camera_settings() != chosen_camera_settings)
        tracker = given_tracker_settings.with_camera_settings(chosen_camera_settings);

    std::optional<HotkeysSettingsConfig> hotkeys;
    const HotkeyActionHotkeys& recalibration = given_hotkeys_settings.quick_recalibration_hotkeys();
    if (recalibration.hotkey_1() != chosen_recalibration_hotkey)
        hotkeys = given_hotkeys_settings.with_quick_recalibration_hotkeys(
            HotkeyActionHotkeys(chosen_recalibration_hotkey, recalibration.hotkey_2(), recalibration.hotkey_3()));

    return SettingsConfig(std::move(tracker), std::nullopt, std::move(hotkeys), std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt);
}

namespace {

// `out` with each field of `changed` that differs from `reference`.
#define ORVEL_TAKE_CHANGED(field)                  \
    if (changed.field() != reference.field())      \
        out = out.with_##field(changed.field());

template <class Part, class Merge>
std::optional<Part> _part_changed_beside_edits(const std::optional<Part>& reference, const std::optional<Part>& shown,
                                               const std::optional<Part>& changed, Merge merge)
{
    if (!changed)
        return shown;
    if (!reference || !shown)
        return changed;
    return merge(*reference, *shown, *changed);
}

DeviceConfig _device_changed_beside_edits(const DeviceConfig& reference, const DeviceConfig& shown,
                                          const DeviceConfig& changed)
{
    const bool camera_changed = changed.unique_id() != reference.unique_id()
        || changed.friendly_name() != reference.friendly_name()
        || changed.exclusive_control() != reference.exclusive_control() || changed.format() != reference.format();
    const DeviceConfig& camera = camera_changed ? changed : shown;
    const DeviceConfig& mirror = changed.mirror() != reference.mirror() ? changed : shown;
    const DeviceConfig& phone_mode =
        changed.ios_device_connection_mode() != reference.ios_device_connection_mode() ? changed : shown;
    const DeviceConfig& phone_ip = changed.ios_device_manual_ip() != reference.ios_device_manual_ip() ? changed : shown;
    return DeviceConfig(camera.unique_id(), camera.friendly_name(), camera.exclusive_control(), camera.format(),
                        mirror.mirror(), phone_mode.ios_device_connection_mode(), phone_ip.ios_device_manual_ip());
}

TrackerSettingsConfig _tracker_changed_beside_edits(const TrackerSettingsConfig& reference,
                                                    const TrackerSettingsConfig& shown,
                                                    const TrackerSettingsConfig& changed)
{
    TrackerSettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(head_tracking_filtering_amount)
    ORVEL_TAKE_CHANGED(gaze_filtering_amount)
    ORVEL_TAKE_CHANGED(head_tracking_translation_beta)
    ORVEL_TAKE_CHANGED(head_tracking_translation_fcmin)
    ORVEL_TAKE_CHANGED(head_tracking_rotation_beta)
    ORVEL_TAKE_CHANGED(head_tracking_rotation_fcmin)
    ORVEL_TAKE_CHANGED(head_rotation_adaptive_exponent)
    ORVEL_TAKE_CHANGED(head_rotation_adaptive_importance)
    ORVEL_TAKE_CHANGED(head_rotation_adaptive_normalization_speed)
    ORVEL_TAKE_CHANGED(head_rotation_adaptive_max_cutoff_freq_hz)
    ORVEL_TAKE_CHANGED(head_stability_override)
    ORVEL_TAKE_CHANGED(head_rotation_adaptive_deadzone)
    ORVEL_TAKE_CHANGED(eyes_selection)
    ORVEL_TAKE_CHANGED(one_point_calibration_overlay_opacity_percentage)
    return out.with_camera_settings(_part_changed_beside_edits(reference.camera_settings(), shown.camera_settings(),
                                                               changed.camera_settings(),
                                                               camera_settings_changed_beside_edits));
}

SystemSettingsConfig _system_changed_beside_edits(const SystemSettingsConfig& reference,
                                                  const SystemSettingsConfig& shown,
                                                  const SystemSettingsConfig& changed)
{
    SystemSettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(power_mode)
    ORVEL_TAKE_CHANGED(graphics_device)
    ORVEL_TAKE_CHANGED(run_at_startup)
    ORVEL_TAKE_CHANGED(start_tracker_at_app_launch)
    ORVEL_TAKE_CHANGED(language_locale)
    return out;
}

HotkeysSettingsConfig _hotkeys_changed_beside_edits(const HotkeysSettingsConfig& reference,
                                                    const HotkeysSettingsConfig& shown,
                                                    const HotkeysSettingsConfig& changed)
{
    HotkeysSettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(quick_recalibration_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_privacy_view_hotkeys)
    ORVEL_TAKE_CHANGED(open_tray_hotkeys)
    ORVEL_TAKE_CHANGED(mouse_warping_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_in_game_camera_active_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_in_game_camera_zeroed_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_eye_tracking_overlay_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_in_game_camera_eye_tracking_enabled_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_in_game_camera_head_tracking_enabled_hotkeys)
    ORVEL_TAKE_CHANGED(toggle_tracker_hotkeys)
    return out;
}

GazeOverlaySettingsConfig _gaze_overlay_changed_beside_edits(const GazeOverlaySettingsConfig& reference,
                                                             const GazeOverlaySettingsConfig& shown,
                                                             const GazeOverlaySettingsConfig& changed)
{
    GazeOverlaySettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(gaze_overlay_enabled)
    ORVEL_TAKE_CHANGED(gaze_overlay_for_streaming_enabled)
    ORVEL_TAKE_CHANGED(gaze_overlay_color_red)
    ORVEL_TAKE_CHANGED(gaze_overlay_color_green)
    ORVEL_TAKE_CHANGED(gaze_overlay_color_blue)
    ORVEL_TAKE_CHANGED(gaze_overlay_color_alpha)
    ORVEL_TAKE_CHANGED(gaze_overlay_radius_percentage)
    return out;
}

InGameCameraSettingsConfig _in_game_camera_changed_beside_edits(const InGameCameraSettingsConfig& reference,
                                                                const InGameCameraSettingsConfig& shown,
                                                                const InGameCameraSettingsConfig& changed)
{
    InGameCameraSettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(current_profile_id)
    return out;
}

GameConnectionsSettingsConfig _game_connections_changed_beside_edits(const GameConnectionsSettingsConfig& reference,
                                                                     const GameConnectionsSettingsConfig& shown,
                                                                     const GameConnectionsSettingsConfig& changed)
{
    GameConnectionsSettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(game_camera_output_mode)
    ORVEL_TAKE_CHANGED(opentrack_udp_port)
    ORVEL_TAKE_CHANGED(windows_npclient_interface_mode)
    return out;
}

ProductivityAndPrivacySettingsConfig _productivity_changed_beside_edits(
    const ProductivityAndPrivacySettingsConfig& reference, const ProductivityAndPrivacySettingsConfig& shown,
    const ProductivityAndPrivacySettingsConfig& changed)
{
    ProductivityAndPrivacySettingsConfig out = shown;
    ORVEL_TAKE_CHANGED(window_switching_enabled)
    ORVEL_TAKE_CHANGED(mouse_jump_enabled)
    ORVEL_TAKE_CHANGED(mouse_warping_enabled)
    ORVEL_TAKE_CHANGED(window_switching_delay)
    ORVEL_TAKE_CHANGED(mouse_jump_mode)
    ORVEL_TAKE_CHANGED(mouse_jump_previous_visualization_mode)
    ORVEL_TAKE_CHANGED(mouse_warp_on_touchpad_touch)
    ORVEL_TAKE_CHANGED(privacy_view_enabled)
    ORVEL_TAKE_CHANGED(privacy_mode)
    ORVEL_TAKE_CHANGED(visible_area_mode)
    ORVEL_TAKE_CHANGED(presence_detection_enabled)
    ORVEL_TAKE_CHANGED(blur_intensity)
    ORVEL_TAKE_CHANGED(blur_fade)
    ORVEL_TAKE_CHANGED(dim_intensity)
    ORVEL_TAKE_CHANGED(dim_fade)
    ORVEL_TAKE_CHANGED(rectangle_width)
    ORVEL_TAKE_CHANGED(rectangle_height)
    ORVEL_TAKE_CHANGED(circle_diameter)
    ORVEL_TAKE_CHANGED(system_lock_timeout)
    return out;
}

#undef ORVEL_TAKE_CHANGED

}   // namespace

CameraSettingsConfig camera_settings_changed_beside_edits(const CameraSettingsConfig& reference,
                                                          const CameraSettingsConfig& shown,
                                                          const CameraSettingsConfig& changed)
{
    CameraSettingsConfig out = shown.with_device(
        _device_changed_beside_edits(reference.device(), shown.device(), changed.device()));
    if (changed.main_screen_uid() != reference.main_screen_uid())
        out = out.with_main_screen_uid(changed.main_screen_uid());
    if (changed.camera_tilt() != reference.camera_tilt())
        out = out.with_camera_tilt(changed.camera_tilt());
    if (changed.camera_position() != reference.camera_position())
        out = out.with_camera_position(changed.camera_position());
    return out;
}

SettingsConfig settings_changed_beside_edits(const SettingsConfig& reference, const SettingsConfig& shown,
                                             const SettingsConfig& changed)
{
    return SettingsConfig(
        _part_changed_beside_edits(reference.tracker_settings(), shown.tracker_settings(), changed.tracker_settings(),
                                   _tracker_changed_beside_edits),
        _part_changed_beside_edits(reference.system_settings(), shown.system_settings(), changed.system_settings(),
                                   _system_changed_beside_edits),
        _part_changed_beside_edits(reference.hotkeys_settings(), shown.hotkeys_settings(), changed.hotkeys_settings(),
                                   _hotkeys_changed_beside_edits),
        _part_changed_beside_edits(reference.gaze_overlay_settings(), shown.gaze_overlay_settings(),
                                   changed.gaze_overlay_settings(), _gaze_overlay_changed_beside_edits),
        _part_changed_beside_edits(reference.in_game_camera_settings(), shown.in_game_camera_settings(),
                                   changed.in_game_camera_settings(), _in_game_camera_changed_beside_edits),
        _part_changed_beside_edits(reference.game_connections_settings(), shown.game_connections_settings(),
                                   changed.game_connections_settings(), _game_connections_changed_beside_edits),
        _part_changed_beside_edits(reference.productivity_and_privacy_settings(),
                                   shown.productivity_and_privacy_settings(),
                                   changed.productivity_and_privacy_settings(), _productivity_changed_beside_edits));
}
