#include "Hushlens/GUI/APIDefinitions.h"

#include <cmath>
#include <algorithm>
#include <stdexcept>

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

std::string to_string(VisibleAreaMode mode)
{
    switch (mode) {
    case VisibleAreaMode::Circular:
        return "Circular";
    case VisibleAreaMode::Rectangular:
        return "Rectangular";
    case VisibleAreaMode::Window:
        return "Window";
    }
    return "Circular";
}

std::optional<VisibleAreaMode> visible_area_mode_from_string(std::string_view text)
{
    for (const VisibleAreaMode mode : VISIBLE_AREA_MODES) {
        if (to_string(mode) == text)
            return mode;
    }
    return std::nullopt;
}

std::string to_string(PrivacyMode mode)
{
    return mode == PrivacyMode::Dim ? "Dim" : "Blur";
}

std::optional<PrivacyMode> privacy_mode_from_string(std::string_view text)
{
    for (const PrivacyMode mode : PRIVACY_MODES) {
        if (to_string(mode) == text)
            return mode;
    }
    return std::nullopt;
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
