#include "corvane/graphics_effects/recording_graphics_effects.h"

#include <charconv>
#include <utility>

namespace corvane::graphics_effects {

namespace {

using CallLog = std::shared_ptr<std::vector<std::string>>;

std::string bool_text(bool value)
{
    return value ? "true" : "false";
}

class RecordingWindowSwitchingGazeEffect : public WindowSwitchingGazeEffect
{
public:
    explicit RecordingWindowSwitchingGazeEffect(CallLog calls)
        : _calls(std::move(calls))
    {
        _record("WindowSwitchingGazeEffect()");
    }
    ~RecordingWindowSwitchingGazeEffect() override { _record("~WindowSwitchingGazeEffect()"); }

    void set_minimum_time_gazed_at_window_to_change_focus_in_ms(int delay_ms) override
    {
        _record("WindowSwitchingGazeEffect.set_minimum_time_gazed_at_window_to_change_focus_in_ms("
                + std::to_string(delay_ms) + ")");
    }
    void start() override { _record("WindowSwitchingGazeEffect.start()"); }
    void stop() override { _record("WindowSwitchingGazeEffect.stop()"); }
    void update_screen(const Screen& main_screen) override
    {
        _record("WindowSwitchingGazeEffect.update_screen(" + RecordingGraphicsEffects::format_screen(main_screen) + ")");
    }
    void update_gaze_info(bool lost, double x, double y) override
    {
        _record("WindowSwitchingGazeEffect.update_gaze_info(" + bool_text(lost) + ", "
                + RecordingGraphicsEffects::format_double(x) + ", " + RecordingGraphicsEffects::format_double(y) + ")");
    }

private:
    void _record(std::string call) { _calls->push_back(std::move(call)); }

    CallLog _calls;
};

class RecordingDesktopOverlayGazeEffect : public DesktopOverlayGazeEffect
{
public:
    RecordingDesktopOverlayGazeEffect(CallLog calls, const std::string& window_name, const Screen& main_screen,
                                      const std::vector<Screen>& secondary_screens,
                                      const std::vector<std::string>& excluded_window_classes,
                                      BlurQualityMode blur_quality_mode)
        : _calls(std::move(calls))
    {
        std::string secondary;
        for (const Screen& screen : secondary_screens)
            secondary += (secondary.empty() ? "" : ", ") + RecordingGraphicsEffects::format_screen(screen);
        std::string excluded;
        for (const std::string& window_class : excluded_window_classes)
            excluded += (excluded.empty() ? "" : ", ") + window_class;
        _record("DesktopOverlayGazeEffect(" + window_name + ", " + RecordingGraphicsEffects::format_screen(main_screen)
                + ", [" + secondary + "], [" + excluded + "], " + std::to_string(static_cast<int>(blur_quality_mode))
                + ")");
    }
    ~RecordingDesktopOverlayGazeEffect() override { _record("~DesktopOverlayGazeEffect()"); }

    void start() override { _record("DesktopOverlayGazeEffect.start()"); }
    void stop() override { _record("DesktopOverlayGazeEffect.stop()"); }
    void set_ellipse_view(int radius_x_px, int radius_y_px) override
    {
        _record("DesktopOverlayGazeEffect.set_ellipse_view(" + std::to_string(radius_x_px) + ", "
                + std::to_string(radius_y_px) + ")");
    }
    void set_rectangle_view(int left_px, int right_px, int top_px, int bottom_px) override
    {
        _record("DesktopOverlayGazeEffect.set_rectangle_view(" + std::to_string(left_px) + ", "
                + std::to_string(right_px) + ", " + std::to_string(top_px) + ", " + std::to_string(bottom_px) + ")");
    }
    void set_window_view() override { _record("DesktopOverlayGazeEffect.set_window_view()"); }
    void set_blur_effect() override { _record("DesktopOverlayGazeEffect.set_blur_effect()"); }
    void set_blur_effect_std(double blur_std_px) override
    {
        _record("DesktopOverlayGazeEffect.set_blur_effect_std(" + RecordingGraphicsEffects::format_double(blur_std_px)
                + ")");
    }
    void set_darken_effect() override { _record("DesktopOverlayGazeEffect.set_darken_effect()"); }
    void set_darken_effect_opacity(double opacity) override
    {
        _record("DesktopOverlayGazeEffect.set_darken_effect_opacity(" + RecordingGraphicsEffects::format_double(opacity)
                + ")");
    }
    void set_view_shape_blur_std(double fade_std_px) override
    {
        _record("DesktopOverlayGazeEffect.set_view_shape_blur_std("
                + RecordingGraphicsEffects::format_double(fade_std_px) + ")");
    }
    void update_main_screen_gaze_info(bool lost, double x, double y) override
    {
        _record("DesktopOverlayGazeEffect.update_main_screen_gaze_info(" + bool_text(lost) + ", "
                + RecordingGraphicsEffects::format_double(x) + ", " + RecordingGraphicsEffects::format_double(y) + ")");
    }
    void update_secondary_screen_gaze_info(int secondary_screen_position, bool lost) override
    {
        _record("DesktopOverlayGazeEffect.update_secondary_screen_gaze_info("
                + std::to_string(secondary_screen_position) + ", " + bool_text(lost) + ")");
    }

private:
    void _record(std::string call) { _calls->push_back(std::move(call)); }

    CallLog _calls;
};

}   // namespace

RecordingGraphicsEffects::RecordingGraphicsEffects()
    : _calls(std::make_shared<std::vector<std::string>>())
{
}

GraphicsEffectsModule RecordingGraphicsEffects::module(bool with_screen) const
{
    CallLog calls = _calls;
    GraphicsEffectsModule module;
    module.window_switching_gaze_effect = [calls]() -> std::unique_ptr<WindowSwitchingGazeEffect> {
        return std::make_unique<RecordingWindowSwitchingGazeEffect>(calls);
    };
    module.desktop_overlay_gaze_effect =
        [calls](const std::string& window_name, const Screen& main_screen, const std::vector<Screen>& secondary_screens,
                const std::vector<std::string>& excluded_window_classes,
                BlurQualityMode blur_quality_mode) -> std::unique_ptr<DesktopOverlayGazeEffect> {
        return std::make_unique<RecordingDesktopOverlayGazeEffect>(calls, window_name, main_screen, secondary_screens,
                                                                   excluded_window_classes, blur_quality_mode);
    };
    module.has_blur_quality_mode = true;
    if (with_screen)
        module.screen = [](int x, int y, int width, int height) { return Screen{x, y, width, height}; };
    return module;
}

std::string RecordingGraphicsEffects::format_double(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

std::string RecordingGraphicsEffects::format_screen(const Screen& screen)
{
    return "Screen(" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ", " + std::to_string(screen.width)
           + ", " + std::to_string(screen.height) + ")";
}

}   // namespace corvane::graphics_effects
