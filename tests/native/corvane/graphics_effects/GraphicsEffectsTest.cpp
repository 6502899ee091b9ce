#include "corvane/graphics_effects/graphics_effects.h"

#include <gtest/gtest.h>

#include "corvane/graphics_effects/recording_graphics_effects.h"
#include "tests/support/ScratchFolder.h"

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

TEST(RecordingGraphicsEffectsTest, RecordsConstructionCallsAndReleaseAsJsonLines)
{
    RecordingGraphicsEffects fake;
    const GraphicsEffectsModule module = fake.module();
    {
        const Screen main = module.screen(0, 0, 1920, 1080);
        std::unique_ptr<DesktopOverlayGazeEffect> guard = module.desktop_overlay_gaze_effect(
            "Privacy \"view\"", main, {module.screen(1920, 0, 1280, 1024)}, {"Shell_TrayWnd", "TaskManagerWindow"},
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
        R"({"object": "GraphicsEffectScreen#1", "call": "new", "args": [0, 0, 1920, 1080]})",
        R"({"object": "GraphicsEffectScreen#2", "call": "new", "args": [1920, 0, 1280, 1024]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "new", "args": ["Privacy \"view\"", [0, 0, 1920, 1080], )"
        R"([[1920, 0, 1280, 1024]], ["Shell_TrayWnd", "TaskManagerWindow"], "SPEED"]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "start", "args": []})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "set_ellipse_view", "args": [288, 288]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "set_blur_effect_std", "args": [7.111111111111112]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "set_darken_effect_opacity", "args": [0.65]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "set_view_shape_blur_std", "args": [0.0]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "update_main_screen_gaze_info", "args": [false, 10.5, 20.0]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "update_secondary_screen_gaze_info", "args": [0, true]})",
        R"({"object": "DesktopOverlayGazeEffect#1", "call": "release", "args": []})",
    };
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_EQ(fake.args_of("set_ellipse_view"), std::vector<std::string>{"[288, 288]"});
}

TEST(RecordingGraphicsEffectsTest, CountsTheInstancesOfEachClassFromOne)
{
    RecordingGraphicsEffects fake;
    const GraphicsEffectsModule module = fake.module();
    std::unique_ptr<WindowSwitchingGazeEffect> first = module.window_switching_gaze_effect();
    std::unique_ptr<WindowSwitchingGazeEffect> second = module.window_switching_gaze_effect();
    first->set_minimum_time_gazed_at_window_to_change_focus_in_ms(800);
    second->update_screen(Screen{0, 0, 1920, 1080});
    second->update_gaze_info(true, 1, 2);
    first->stop();
    fake.clear();   // the counts go on
    std::unique_ptr<DesktopOverlayGazeEffect> guard
        = module.desktop_overlay_gaze_effect("P", Screen{}, {}, {}, BlurQualityMode::QUALITY);
    std::unique_ptr<WindowSwitchingGazeEffect> third = module.window_switching_gaze_effect();
    EXPECT_EQ(fake.sequence(),
              (std::vector<std::string>{"DesktopOverlayGazeEffect#1.new", "WindowSwitchingGazeEffect#3.new"}));
    EXPECT_EQ(fake.args_of("new").front(), R"(["P", [0, 0, 0, 0], [], [], "QUALITY"])");
}

TEST(RecordingGraphicsEffectsTest, WindowSwitcherCallsGoToTheSameJournal)
{
    RecordingGraphicsEffects fake;
    std::unique_ptr<WindowSwitchingGazeEffect> switcher = fake.module().window_switching_gaze_effect();
    switcher->set_minimum_time_gazed_at_window_to_change_focus_in_ms(800);
    switcher->update_screen(Screen{0, 0, 1920, 1080});
    switcher->update_gaze_info(true, 1, 2);
    switcher->stop();
    const std::vector<std::string> expected = {
        R"({"object": "WindowSwitchingGazeEffect#1", "call": "new", "args": []})",
        R"({"object": "WindowSwitchingGazeEffect#1", "call": "set_minimum_time_gazed_at_window_to_change_focus_in_ms", "args": [800]})",
        R"({"object": "WindowSwitchingGazeEffect#1", "call": "update_screen", "args": [[0, 0, 1920, 1080]]})",
        R"({"object": "WindowSwitchingGazeEffect#1", "call": "update_gaze_info", "args": [true, 1.0, 2.0]})",
        R"({"object": "WindowSwitchingGazeEffect#1", "call": "stop", "args": []})",
    };
    EXPECT_EQ(fake.calls(), expected);
}

struct DoubleCase {
    const char* name;
    double value;
    const char* text;
};

class RecordingRealTextTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(RecordingRealTextTest, IsTheShortestRoundTripForm)
{
    EXPECT_EQ(RecordingGraphicsEffects::format_double(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingRealTextTest, ::testing::Values(
    DoubleCase{"Blur", 1920 * 0.007407407407407408 / 2.0, "7.111111111111112"},
    DoubleCase{"Fade", 1920 * 0.009259259259259259, "17.77777777777778"},
    DoubleCase{"Opacity", 65 / 100.0, "0.65"},
    DoubleCase{"Zero", 0.0, "0.0"},
    DoubleCase{"Whole", 3.0, "3.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A process's recorder keeps the first journal it is given: every run of the case names that one and reads what
// the run added to it.
class RecordingJournalFileTest : public ::testing::Test
{
protected:
    static std::filesystem::path journal_of_the_process()
    {
        static const orvel_test::ScratchFolder folder;
        return folder.path() / "effects.jsonl";
    }
};

TEST_F(RecordingJournalFileTest, TheEnvironmentFileMakesTheLoaderRecordIntoIt)
{
    const std::filesystem::path journal = journal_of_the_process();
    const std::size_t before =
        std::filesystem::exists(journal) ? orvel_test::ScratchFolder::read_file(journal).size() : 0;
    install_graphics_effects_module_for_testing(std::nullopt);
    ::setenv("CORVANE_GRAPHICS_EFFECTS_RECORD", journal.c_str(), 1);
    const std::optional<GraphicsEffectsModule> module = load_graphics_effects_module();
    ::unsetenv("CORVANE_GRAPHICS_EFFECTS_RECORD");
    ASSERT_TRUE(module.has_value());
    EXPECT_TRUE(bind_graphics_effects(module).available);
    {
        std::unique_ptr<WindowSwitchingGazeEffect> switcher = module->window_switching_gaze_effect();
        switcher->start();
    }
    const std::string text = orvel_test::ScratchFolder::read_file(journal).substr(before);
    EXPECT_NE(text.find(R"(", "call": "new", "args": []})" "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(", "call": "start", "args": []})" "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(", "call": "release", "args": []})" "\n"), std::string::npos) << text;
    // Without the variable the program has no module.
    EXPECT_FALSE(load_graphics_effects_module().has_value());
}

}   // namespace
