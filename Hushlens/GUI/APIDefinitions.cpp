#include "Hushlens/GUI/APIDefinitions.h"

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
