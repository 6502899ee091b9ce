// The privacy view rebuilt for the screens and fed its switch, shape and mode; the window switcher's switch and
// main screen; both with the recording graphics effects, and without the module.
#include <QTest>

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/WaylandHideGate.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/Hushlens/GUI/MainWindowAppliers/AppliersFixture.h"

namespace orvel_test {
namespace {

using Strings = std::vector<std::string>;

class PrivacyViewTest : public AppliersTest
{
protected:
    void SetUp() override
    {
        AppliersTest::SetUp();
        make_appliers_window();
        rebuild();   // an effect for the one main screen
        mark();
    }
    void rebuild() { window->_updatePrivacyGuardToCurrentScreenInfos(current_screens()); }
};

TEST_F(PrivacyViewTest, ARebuildMakesTheEffectForTheScreensThenRunsTheThreeAppliers)
{
    set_screens({ { 0, 1920, 1080 }, { 1, 1280, 1024 }, { 2, 1600, 900 } });
    rebuild();
    EXPECT_EQ(effects.args_of("new").at(3),
        "[\"" + Info::privacy_guard_window_name().toStdString()
            + R"(", [0, 0, 1920, 1080], [[1920, 0, 1280, 1024], [-1600, 200, 1600, 900]], )"
              R"(["Shell_TrayWnd", "Shell_SecondaryTrayWnd", "NotifyIconOverflowWindow", "TaskManagerWindow"], "SPEED"])");
    // The released effect is the previous one.
    const Strings calls = effects.calls();
    EXPECT_NE(calls.at(3).substr(0, calls.at(3).find(',')), calls.at(4).substr(0, calls.at(4).find(',')));
    // The old effect goes without stop; the new one is stopped (tracker off), then shaped and moded.
    EXPECT_EQ(plain_sequence(),
        (Strings { "GraphicsEffectScreen.new", "GraphicsEffectScreen.new", "GraphicsEffectScreen.new",
            "DesktopOverlayGazeEffect.new", "DesktopOverlayGazeEffect.release", "DesktopOverlayGazeEffect.stop",
            "DesktopOverlayGazeEffect.set_ellipse_view", "DesktopOverlayGazeEffect.set_blur_effect",
            "DesktopOverlayGazeEffect.set_blur_effect_std", "DesktopOverlayGazeEffect.set_view_shape_blur_std" }));
    EXPECT_EQ(lines_since_mark("MainWindow._updatePrivacyGuardToCurrentScreenInfos"),
        (Strings { "MainWindow._updatePrivacyGuardToCurrentScreenInfos: start",
            "MainWindow._updatePrivacyGuardToCurrentScreenInfos: main_screen graphics effect created",
            "MainWindow._updatePrivacyGuardToCurrentScreenInfos: qt_screen graphics effect created for Second",
            "MainWindow._updatePrivacyGuardToCurrentScreenInfos: qt_screen graphics effect created for Third",
            "MainWindow._updatePrivacyGuardToCurrentScreenInfos: Creating DesktopOverlayGazeEffect",
            "MainWindow._updatePrivacyGuardToCurrentScreenInfos: DesktopOverlayGazeEffect created" }));
}

TEST_F(PrivacyViewTest, ARebuildWithoutAMainScreenDropsTheEffectAndTheAppliersExitEarly)
{
    ASSERT_NE(window->_privacy_guard, nullptr);
    set_screens({ { 0, 1920, 1080 } }, false);
    rebuild();
    EXPECT_EQ(window->_privacy_guard, nullptr);
    EXPECT_EQ(plain_sequence(), (Strings { "DesktopOverlayGazeEffect.release" }));
    EXPECT_TRUE(lines_since_mark("MainWindow._updatePrivacyGuardToCurrentScreenInfos").empty());
    EXPECT_EQ(lines_since_mark("early exit"),
        (Strings { "MainWindow._updatePrivacyGuardEnabled: early exit", "MainWindow._updatePrivacyGuardGeometry: early exit 1",
            "MainWindow._updatePrivacyGuardModeAndParameters: early exit 1" }));
}

TEST_F(PrivacyViewTest, StartsOnlyWithTheSwitchAndTheTrackerOn)
{
    store_value(UserSettingsManager::PrivacyViewEnabled, true);
    window->_updatePrivacyGuardEnabled();   // tracker off: stopped, though never started
    set_tracker_active(true);
    window->_updatePrivacyGuardEnabled();
    store_value(UserSettingsManager::PrivacyViewEnabled, false);
    window->_updatePrivacyGuardEnabled();
    EXPECT_EQ(plain_sequence(),
        (Strings { "DesktopOverlayGazeEffect.stop", "DesktopOverlayGazeEffect.start", "DesktopOverlayGazeEffect.stop" }));
    EXPECT_EQ(lines_since_mark("MainWindow._updatePrivacyGuardEnabled").back(), "MainWindow._updatePrivacyGuardEnabled: done");
}

TEST_F(PrivacyViewTest, StartingPutsAShownGazeOverlayBackOnTopAndLeavesAHiddenOneHidden)
{
    store_value(UserSettingsManager::PrivacyViewEnabled, true);
    set_tracker_active(true);
    window->_gazeOverlay()->hide();
    window->_updatePrivacyGuardEnabled();
    EXPECT_FALSE(window->_gazeOverlay()->isVisible());

    window->_gazeOverlay()->show();
    int hides = 0;
    int shows = 0;
    struct Counter : QObject {
        int* hides;
        int* shows;
        Counter(int* h, int* s) : hides(h), shows(s) { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                ++*hides;
            if (event->type() == QEvent::Show)
                ++*shows;
            return false;
        }
    } counter(&hides, &shows);
    window->_gazeOverlay()->installEventFilter(&counter);
    window->_updatePrivacyGuardEnabled();
    window->_gazeOverlay()->removeEventFilter(&counter);
    EXPECT_TRUE(window->_gazeOverlay()->isVisible());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 1);
    window->_gazeOverlay()->hide();
}

TEST_F(PrivacyViewTest, OnWaylandStartingLeavesAGazeOverlayWhoseHideWaitsToGo)
{
    store_value(UserSettingsManager::PrivacyViewEnabled, true);
    set_tracker_active(true);
    WaylandHideGate::setOnWaylandForTesting(true);
    window->_gazeOverlay()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->_gazeOverlay()));
    // Turned off just before: it still shows while its last frame is on its way.
    window->_gazeOverlay()->hide();
    ASSERT_TRUE(window->_gazeOverlay()->hideWaits());
    window->_updatePrivacyGuardEnabled();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->_gazeOverlay()->hideWaits(); },
                                orvel_test::load_scaled_ms(5000)));
    EXPECT_FALSE(window->_gazeOverlay()->isVisible());
    WaylandHideGate::setOnWaylandForTesting(std::nullopt);
}

struct GeometryCase {
    const char* name;
    int width;
    const char* shape;
    int diameter;
    int rectangle_width;
    int rectangle_height;
    const char* call;
    const char* args;
};

class PrivacyViewGeometryTest : public PrivacyViewTest, public ::testing::WithParamInterface<GeometryCase>
{
};

TEST_P(PrivacyViewGeometryTest, SizesTheVisibleAreaFromTheMainScreensWidth)
{
    const GeometryCase& c = GetParam();
    set_screens({ { 0, c.width, 1080 } });
    store_value(UserSettingsManager::EffectShape, c.shape);
    store_value(UserSettingsManager::EffectDiameter, c.diameter);
    store_value(UserSettingsManager::EffectRectangleWidth, c.rectangle_width);
    store_value(UserSettingsManager::EffectRectangleHeight, c.rectangle_height);
    window->_updatePrivacyGuardGeometry();
    EXPECT_EQ(plain_sequence(), Strings { std::string("DesktopOverlayGazeEffect.") + c.call });
    EXPECT_EQ(effects.args_of(c.call), Strings { c.args });
    EXPECT_EQ(lines_since_mark("MainWindow._updatePrivacyGuardGeometry"),
        (Strings { "MainWindow._updatePrivacyGuardGeometry: start", "MainWindow._updatePrivacyGuardGeometry: done" }));
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 7").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyViewGeometryTest,
    ::testing::Values(GeometryCase { "Circle", 1920, "Circular", 30, 50, 50, "set_ellipse_view", "[288, 288]" },
        // The height is a share of the width too: 20 % of 1080 would give 108.
        GeometryCase { "RectangleFromTheWidth", 1920, "Rectangular", 50, 40, 20, "set_rectangle_view",
            "[384, 384, 192, 192]" },
        GeometryCase { "HalfToEven", 1900, "Circular", 15, 50, 50, "set_ellipse_view", "[142, 142]" },
        GeometryCase { "Window", 1920, "Window", 30, 40, 20, "set_window_view", "[]" }),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    const char* mode;
    int intensity;
    int fade;
    Strings calls;
    Strings args;
};

class PrivacyViewModeTest : public PrivacyViewTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(PrivacyViewModeTest, SetsTheStrengthAndTheEdgeOfTheStoredMode)
{
    const ModeCase& c = GetParam();
    store_value(UserSettingsManager::EffectMode, c.mode);
    const bool blur = std::string(c.mode) == "Blur";
    store_value(blur ? UserSettingsManager::EffectBlurIntensity : UserSettingsManager::EffectDimIntensity, c.intensity);
    store_value(blur ? UserSettingsManager::EffectBlurFade : UserSettingsManager::EffectDimFade, c.fade);
    // The other mode's fade never reaches the effect.
    store_value(blur ? UserSettingsManager::EffectDimFade : UserSettingsManager::EffectBlurFade, 99);
    window->_updatePrivacyGuardModeAndParameters();
    Strings sequence;
    for (const std::string& call : c.calls)
        sequence.push_back("DesktopOverlayGazeEffect." + call);
    EXPECT_EQ(plain_sequence(), sequence);
    Strings args;
    for (const std::string& call : c.calls) {
        for (const std::string& arg : effects.args_of(call))
            args.push_back(arg);
    }
    EXPECT_EQ(args, c.args);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyViewModeTest,
    ::testing::Values(ModeCase { "BlurAtFifty", "Blur", 50, 50,
                          { "set_blur_effect", "set_blur_effect_std", "set_view_shape_blur_std" },
                          { "[]", "[7.111111111111112]", "[17.77777777777778]" } },
        ModeCase { "BlurAtZero", "Blur", 0, 0, { "set_blur_effect", "set_blur_effect_std", "set_view_shape_blur_std" },
            { "[]", "[0.0]", "[0.0]" } },
        ModeCase { "Dim", "Dim", 65, 50, { "set_darken_effect", "set_darken_effect_opacity", "set_view_shape_blur_std" },
            { "[]", "[0.65]", "[17.77777777777778]" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacyViewTest, ShapeAndModeExitEarlyWhileTheBackendHasNoMainScreen)
{
    set_screens({ { 0, 1920, 1080 } }, false);
    window->_updatePrivacyGuardGeometry();
    window->_updatePrivacyGuardModeAndParameters();
    EXPECT_TRUE(effects.calls().empty());
    EXPECT_EQ(lines_since_mark(": early exit"),
        (Strings { "MainWindow._updatePrivacyGuardGeometry: early exit 2",
            "MainWindow._updatePrivacyGuardModeAndParameters: early exit 2" }));
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 8").size(), 1u);
}

TEST_F(PrivacyViewTest, AStoredShapeOrModeThatNamesNoMemberTakesTheDefaultWithOneWarning)
{
    store_value(UserSettingsManager::EffectShape, "Hexagon");
    store_value(UserSettingsManager::EffectMode, "Sepia");
    window->_updatePrivacyGuardGeometry();
    window->_updatePrivacyGuardModeAndParameters();
    EXPECT_EQ(plain_sequence(),
        (Strings { "DesktopOverlayGazeEffect.set_ellipse_view", "DesktopOverlayGazeEffect.set_blur_effect",
            "DesktopOverlayGazeEffect.set_blur_effect_std", "DesktopOverlayGazeEffect.set_view_shape_blur_std" }));
    EXPECT_EQ(lines_since_mark("\"Hexagon\"").size(), 1u);
    EXPECT_EQ(lines_since_mark("\"Sepia\"").size(), 1u);
}

// ---- without the module ----

class PrivacyViewWithoutModuleTest : public AppliersTest
{
};

TEST_F(PrivacyViewWithoutModuleTest, TheRebuildIsSilentAndTheAppliersLogTheirEarlyExits)
{
    make_appliers_window(false);
    window->_updatePrivacyGuardToCurrentScreenInfos(current_screens());
    EXPECT_EQ(window->_privacy_guard, nullptr);
    EXPECT_TRUE(lines_since_mark("MainWindow._updatePrivacyGuard").empty());
    window->_updatePrivacyGuardEnabled();
    window->_updatePrivacyGuardGeometry();
    window->_updatePrivacyGuardModeAndParameters();
    EXPECT_EQ(lines_since_mark("MainWindow._updatePrivacyGuard"),
        (Strings { "MainWindow._updatePrivacyGuardEnabled: start", "MainWindow._updatePrivacyGuardEnabled: early exit",
            "MainWindow._updatePrivacyGuardGeometry: start", "MainWindow._updatePrivacyGuardGeometry: early exit 1",
            "MainWindow._updatePrivacyGuardModeAndParameters: start",
            "MainWindow._updatePrivacyGuardModeAndParameters: early exit 1" }));
}

TEST_F(PrivacyViewWithoutModuleTest, TheSwitcherAppliersDoNothingBeyondTheirFirstLines)
{
    make_appliers_window(false);
    window->_updateWindowSwitcherFromUserSettings();
    window->_updateWindowSwitcherToCurrentScreenInfos(current_screens());
    EXPECT_EQ(lines_since_mark("WindowSwitcher"), (Strings { "MainWindow._updateWindowSwitcherFromUserSettings: start" }));
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 9").size(), 1u);
}

// ---- window switcher ----

class WindowSwitcherTest : public PrivacyViewTest
{
};

TEST_F(WindowSwitcherTest, PassesTheDelayThenStartsOrStops)
{
    store_value(UserSettingsManager::WindowSwitchingEnabled, true);
    store_value(UserSettingsManager::WindowSwitchingDelay, 800);
    set_tracker_active(true);
    window->_updateWindowSwitcherFromUserSettings();
    set_tracker_active(false);
    window->_updateWindowSwitcherFromUserSettings();
    EXPECT_EQ(plain_sequence(),
        (Strings { "WindowSwitchingGazeEffect.set_minimum_time_gazed_at_window_to_change_focus_in_ms",
            "WindowSwitchingGazeEffect.start",
            "WindowSwitchingGazeEffect.set_minimum_time_gazed_at_window_to_change_focus_in_ms",
            "WindowSwitchingGazeEffect.stop" }));
    EXPECT_EQ(effects.args_of("set_minimum_time_gazed_at_window_to_change_focus_in_ms"), (Strings { "[800]", "[800]" }));
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 9").size(), 2u);
    EXPECT_EQ(lines_since_mark("MainWindow._updateWindowSwitcherFromUserSettings: done").size(), 2u);
}

// A delay beyond the ints goes as the nearer end, never as its low bits (2^32 ms would be no delay at all).
TEST_F(WindowSwitcherTest, ADelayBeyondTheIntsIsTheNearerEnd)
{
    const std::vector<std::pair<std::int64_t, std::string>> rows = {
        { 4294967296LL, "[2147483647]" },
        { 4294968096LL, "[2147483647]" },   // low bits read 800
        { INT64_MIN, "[-2147483648]" },
    };
    store_value(UserSettingsManager::WindowSwitchingEnabled, true);
    for (const auto& [stored, passed] : rows) {
        store_value(UserSettingsManager::WindowSwitchingDelay, orvel_json::Value(stored));
        window->_updateWindowSwitcherFromUserSettings();
        EXPECT_EQ(effects.args_of("set_minimum_time_gazed_at_window_to_change_focus_in_ms").back(), passed) << stored;
    }
}

TEST_F(WindowSwitcherTest, WithoutAMainScreenOnlyTheFirstLineIsLoggedAndNothingIsCalled)
{
    set_screens({ { 0, 1920, 1080 } }, false);
    window->_updateWindowSwitcherFromUserSettings();
    EXPECT_TRUE(effects.calls().empty());
    EXPECT_TRUE(lines_since_mark("WindowSwitcher").empty());
    EXPECT_EQ(lines_since_mark("get_current_screens_configuration: 9").size(), 1u);
}

TEST_F(WindowSwitcherTest, TheScreenApplierPassesTheMainScreenOnlyAndIgnoresAnInvalidOne)
{
    window->_updateWindowSwitcherToCurrentScreenInfos(
        *appliers_screen_infos({ { 1, 1280, 1024 }, { 0, 1920, 1080 } }));
    window->_updateWindowSwitcherToCurrentScreenInfos(*appliers_screen_infos({ { 0, 1920, 1080 } }, false));
    EXPECT_EQ(plain_sequence(), (Strings { "GraphicsEffectScreen.new", "WindowSwitchingGazeEffect.update_screen" }));
    EXPECT_EQ(effects.args_of("update_screen"), Strings { "[[1920, 0, 1280, 1024]]" });
    EXPECT_EQ(lines_since_mark("WindowSwitcherToCurrentScreenInfos"),
        (Strings { "MainWindow._updateWindowSwitcherToCurrentScreenInfos: start",
            "MainWindow._updateWindowSwitcherToCurrentScreenInfos: GraphicsEffectScreen created",
            "MainWindow._updateWindowSwitcherToCurrentScreenInfos: done" }));
}

TEST_F(WindowSwitcherTest, AMainScreenAppearingStartsTheSwitchingThatWaitedForIt)
{
    store_value(UserSettingsManager::WindowSwitchingEnabled, true);
    set_tracker_active(true);
    set_screens({ { 0, 1920, 1080 } }, false);
    window->_updateWindowSwitcherFromUserSettings();   // exits: no main screen
    set_screens({ { 0, 1920, 1080 } });
    window->_updateWindowSwitcherToCurrentScreenInfos(current_screens());
    window->_updateWindowSwitcherToCurrentScreenInfos(current_screens());   // once only
    EXPECT_EQ(plain_sequence(),
        (Strings { "GraphicsEffectScreen.new", "WindowSwitchingGazeEffect.update_screen",
            "WindowSwitchingGazeEffect.set_minimum_time_gazed_at_window_to_change_focus_in_ms",
            "WindowSwitchingGazeEffect.start", "GraphicsEffectScreen.new",
            "WindowSwitchingGazeEffect.update_screen" }));
}

TEST_F(WindowSwitcherTest, AScreenChangeAloneNeitherStartsNorStopsTheSwitcher)
{
    store_value(UserSettingsManager::WindowSwitchingEnabled, true);
    set_tracker_active(true);
    window->_updateWindowSwitcherToCurrentScreenInfos(current_screens());
    EXPECT_EQ(plain_sequence(), (Strings { "GraphicsEffectScreen.new", "WindowSwitchingGazeEffect.update_screen" }));
}

}   // namespace
}   // namespace orvel_test
