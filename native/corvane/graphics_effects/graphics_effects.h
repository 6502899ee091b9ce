#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The optional desktop graphics-effects module (privacy view and window switcher). The shipped Linux program has
// none: load_graphics_effects_module() answers no module unless a test installed one before, or the recording fake
// when CORVANE_GRAPHICS_EFFECTS_RECORD names a file to append its journal to. GUI thread only.
namespace corvane::graphics_effects {

enum class BlurQualityMode : int
{
    SPEED = 0,
    BALANCED = 1,
    QUALITY = 2,
};

// A screen in desktop coordinates: top-left corner and size in pixels.
struct Screen
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Screen&) const = default;
};

// Gives the focus to the window that the user has looked at for long enough.
class WindowSwitchingGazeEffect
{
public:
    virtual ~WindowSwitchingGazeEffect() = default;

    virtual void set_minimum_time_gazed_at_window_to_change_focus_in_ms(int delay_ms) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void update_screen(const Screen& main_screen) = 0;
    virtual void update_gaze_info(bool lost, double x, double y) = 0;
};

// Conceals the desktop outside a visible area around the gaze point; releasing it ends its drawing.
class DesktopOverlayGazeEffect
{
public:
    virtual ~DesktopOverlayGazeEffect() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void set_ellipse_view(int radius_x_px, int radius_y_px) = 0;
    virtual void set_rectangle_view(int left_px, int right_px, int top_px, int bottom_px) = 0;
    virtual void set_window_view() = 0;
    virtual void set_blur_effect() = 0;
    virtual void set_blur_effect_std(double blur_std_px) = 0;
    virtual void set_darken_effect() = 0;
    virtual void set_darken_effect_opacity(double opacity) = 0;
    virtual void set_view_shape_blur_std(double fade_std_px) = 0;
    virtual void update_main_screen_gaze_info(bool lost, double x, double y) = 0;
    // `secondary_screen_position` is the screen's position in the list given to the constructor.
    virtual void update_secondary_screen_gaze_info(int secondary_screen_position, bool lost) = 0;
};

// What a loaded module offers. An empty member is a name the module lacks.
using WindowSwitchingGazeEffectFactory = std::function<std::unique_ptr<WindowSwitchingGazeEffect>()>;
using DesktopOverlayGazeEffectFactory = std::function<std::unique_ptr<DesktopOverlayGazeEffect>(
    const std::string& window_name, const Screen& main_screen, const std::vector<Screen>& secondary_screens,
    const std::vector<std::string>& excluded_window_classes, BlurQualityMode blur_quality_mode)>;
using ScreenFactory = std::function<Screen(int x, int y, int width, int height)>;

// What a loaded module offers, one member per name it exports; an empty member is a name the module lacks.
struct GraphicsEffectsModule
{
    WindowSwitchingGazeEffectFactory window_switching_gaze_effect;
    DesktopOverlayGazeEffectFactory desktop_overlay_gaze_effect;
    bool has_blur_quality_mode = false;
    ScreenFactory screen;
};

// The names a user binds from the module; `available` only when every one of them is there. Without it the
// effect factories may still hold values, but no effect is to be built.
struct GraphicsEffectsBinding
{
    WindowSwitchingGazeEffectFactory window_switching_gaze_effect;
    DesktopOverlayGazeEffectFactory desktop_overlay_gaze_effect;
    bool has_blur_quality_mode = false;
    ScreenFactory graphics_effect_screen;
    bool available = false;
};

// Loader API. The user consults load_graphics_effects_module() at most once per process, before its first window,
// and never inside Wine or Proton; bind_graphics_effects() turns what it got into the binding: available only when
// all four names are present. Tests install a module (or none) before the first window and reset between cases.
std::optional<GraphicsEffectsModule> load_graphics_effects_module();
GraphicsEffectsBinding bind_graphics_effects(const std::optional<GraphicsEffectsModule>& module);
// How often load_graphics_effects_module() ran since the last install.
int graphics_effects_load_count();
void install_graphics_effects_module_for_testing(std::optional<GraphicsEffectsModule> module);

}   // namespace corvane::graphics_effects
