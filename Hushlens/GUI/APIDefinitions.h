#pragma once

// Which desktop features that lead to camera access and tracking the user has switched on.
class FeaturesEnabledConfig
{
public:
    FeaturesEnabledConfig(bool privacy_view_enabled, bool presence_detection_enabled, bool gaze_overlay_enabled,
                          bool window_switching_enabled, bool mouse_jump_enabled, bool mouse_warping_enabled);

    bool privacy_view_enabled() const { return _privacy_view_enabled; }
    bool presence_detection_enabled() const { return _presence_detection_enabled; }
    bool gaze_overlay_enabled() const { return _gaze_overlay_enabled; }
    bool window_switching_enabled() const { return _window_switching_enabled; }
    bool mouse_jump_enabled() const { return _mouse_jump_enabled; }
    bool mouse_warping_enabled() const { return _mouse_warping_enabled; }

    bool operator==(const FeaturesEnabledConfig&) const = default;

private:
    bool _privacy_view_enabled;
    bool _presence_detection_enabled;
    bool _gaze_overlay_enabled;
    bool _window_switching_enabled;
    bool _mouse_jump_enabled;
    bool _mouse_warping_enabled;
};
