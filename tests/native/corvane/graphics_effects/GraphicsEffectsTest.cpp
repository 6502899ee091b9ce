#include "corvane/graphics_effects/graphics_effects.h"

#include <gtest/gtest.h>

#include "corvane/graphics_effects/recording_graphics_effects.h"

namespace {

using namespace corvane::graphics_effects;

class GraphicsEffectsLoaderTest : public ::testing::Test
{
protected:
    void TearDown() override { install_graphics_effects_module_for_testing(std::nullopt); }
};

TEST_F(GraphicsEffectsLoaderTest, TheProgramHasNoModule)
{
    install_graphics_effects_module_for_testing(std::nullopt);
    const std::optional<GraphicsEffectsModule> module = load_graphics_effects_module();
    EXPECT_FALSE(module.has_value());
    const GraphicsEffectsBinding binding = bind_graphics_effects(module);
    EXPECT_FALSE(binding.available);
    EXPECT_FALSE(binding.window_switching_gaze_effect);
    EXPECT_FALSE(binding.graphics_effect_screen);
}

TEST_F(GraphicsEffectsLoaderTest, CountsEachLoadSinceTheLastInstall)
{
    RecordingGraphicsEffects fake;
    install_graphics_effects_module_for_testing(fake.module());
    EXPECT_EQ(graphics_effects_load_count(), 0);
    load_graphics_effects_module();
    EXPECT_EQ(graphics_effects_load_count(), 1);
    load_graphics_effects_module();
    EXPECT_EQ(graphics_effects_load_count(), 2);
    install_graphics_effects_module_for_testing(std::nullopt);
    EXPECT_EQ(graphics_effects_load_count(), 0);
}

struct BindingCase {
    const char* name;
    bool with_screen;
    bool drop_window_switcher;
    bool drop_desktop_overlay;
    bool drop_blur_quality_mode;
    bool available;
};

class GraphicsEffectsBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(GraphicsEffectsBindingTest, IsAvailableOnlyWithEveryName)
{
    const BindingCase& c = GetParam();
    RecordingGraphicsEffects fake;
    GraphicsEffectsModule module = fake.module(c.with_screen);
    if (c.drop_window_switcher)
        module.window_switching_gaze_effect = nullptr;
    if (c.drop_desktop_overlay)
        module.desktop_overlay_gaze_effect = nullptr;
    if (c.drop_blur_quality_mode)
        module.has_blur_quality_mode = false;
    const GraphicsEffectsBinding binding = bind_graphics_effects(module);
    EXPECT_EQ(binding.available, c.available);
    // The effect names keep what the module offers even when the binding is not available.
    EXPECT_EQ(static_cast<bool>(binding.window_switching_gaze_effect), !c.drop_window_switcher);
    EXPECT_EQ(static_cast<bool>(binding.graphics_effect_screen), c.with_screen);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsEffectsBindingTest, ::testing::Values(
    BindingCase{"FullModule", true, false, false, false, true},
    BindingCase{"WithoutScreen", false, false, false, false, false},
    BindingCase{"WithoutWindowSwitcher", true, true, false, false, false},
    BindingCase{"WithoutDesktopOverlay", true, false, true, false, false},
    BindingCase{"WithoutBlurQualityMode", true, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingGraphicsEffectsTest, RecordsConstructionCallsAndRelease)
{
    RecordingGraphicsEffects fake;
    const GraphicsEffectsModule module = fake.module();
    {
        const Screen main = module.screen(0, 0, 1920, 1080);
        std::unique_ptr<DesktopOverlayGazeEffect> guard = module.desktop_overlay_gaze_effect(
            "Privacy", main, {module.screen(1920, 0, 1280, 1024)}, {"Shell_TrayWnd", "TaskManagerWindow"},
            BlurQualityMode::SPEED);
        guard->start();
        guard->set_ellipse_view(288, 288);
        guard->set_blur_effect_std(1920 * 0.007407407407407408 / 2.0);
        guard->set_darken_effect_opacity(0.65);
        guard->set_view_shape_blur_std(0.0);
        guard->update_main_screen_gaze_info(false, 10.5, 20);
        guard->update_secondary_screen_gaze_info(0, true);
    }
    const std::vector<std::string> expected = {
        "DesktopOverlayGazeEffect(Privacy, Screen(0, 0, 1920, 1080), [Screen(1920, 0, 1280, 1024)], "
        "[Shell_TrayWnd, TaskManagerWindow], 0)",
        "DesktopOverlayGazeEffect.start()",
        "DesktopOverlayGazeEffect.set_ellipse_view(288, 288)",
        "DesktopOverlayGazeEffect.set_blur_effect_std(7.111111111111112)",
        "DesktopOverlayGazeEffect.set_darken_effect_opacity(0.65)",
        "DesktopOverlayGazeEffect.set_view_shape_blur_std(0.0)",
        "DesktopOverlayGazeEffect.update_main_screen_gaze_info(false, 10.5, 20.0)",
        "DesktopOverlayGazeEffect.update_secondary_screen_gaze_info(0, true)",
        "~DesktopOverlayGazeEffect()",
    };
    EXPECT_EQ(fake.calls(), expected);
}

TEST(RecordingGraphicsEffectsTest, WindowSwitcherCallsGoToTheSameLog)
{
    RecordingGraphicsEffects fake;
    std::unique_ptr<WindowSwitchingGazeEffect> switcher = fake.module().window_switching_gaze_effect();
    switcher->set_minimum_time_gazed_at_window_to_change_focus_in_ms(800);
    switcher->update_screen(Screen{0, 0, 1920, 1080});
    switcher->update_gaze_info(true, 1, 2);
    switcher->stop();
    const std::vector<std::string> expected = {
        "WindowSwitchingGazeEffect()",
        "WindowSwitchingGazeEffect.set_minimum_time_gazed_at_window_to_change_focus_in_ms(800)",
        "WindowSwitchingGazeEffect.update_screen(Screen(0, 0, 1920, 1080))",
        "WindowSwitchingGazeEffect.update_gaze_info(true, 1.0, 2.0)",
        "WindowSwitchingGazeEffect.stop()",
    };
    EXPECT_EQ(fake.calls(), expected);
}

}   // namespace
