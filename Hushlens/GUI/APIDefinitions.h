#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// Shape of the privacy view's visible area. Stored in settings as the member's name.
enum class VisibleAreaMode
{
    Circular,
    Rectangular,
    Window,
};
inline constexpr std::array<VisibleAreaMode, 3> VISIBLE_AREA_MODES = {
    VisibleAreaMode::Circular, VisibleAreaMode::Rectangular, VisibleAreaMode::Window};
std::string to_string(VisibleAreaMode mode);
std::optional<VisibleAreaMode> visible_area_mode_from_string(std::string_view text);

// How the privacy view hides what the user is not looking at. Stored in settings as the member's name.
enum class PrivacyMode
{
    Blur,
    Dim,
};
inline constexpr std::array<PrivacyMode, 2> PRIVACY_MODES = {PrivacyMode::Blur, PrivacyMode::Dim};
std::string to_string(PrivacyMode mode);
std::optional<PrivacyMode> privacy_mode_from_string(std::string_view text);
