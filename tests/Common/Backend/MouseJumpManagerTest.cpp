#include "Common/Backend/mouse_jump_manager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>

#include "tests/Common/Backend/LogCapture.h"

namespace {

using corvane::oculith::ScreenGazeInfo;
using corvane::oculith::TrackedPerson;

// The test program's layout: A (0, 0, 1920 x 1080), B (1920, 0, 2560 x 1440), C (-1280, 0, 1280 x 1024).
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;

class MouseJumpManagerUnderTest : public MouseJumpManager
{
public:
    using MouseJumpManager::MouseJumpManager;
    using MouseJumpManager::_is_cursor_within_geometry;
};

// Two tracking screens, A and B, laid out side by side as in the OS: A 480 x 270 mm, B 640 x 360 mm. B's
// tracking resolution is one pixel above its OS size, so one gaze pixel there is exactly one OS pixel step.
ScreenInfos _screenInfos(int main_tracking, bool with_secondary = true)
{
    const QList<QScreen*> qt = QGuiApplication::screens();
    auto config = [](int w, int h, double wm, double hm) {
        corvane::oculith::ScreenConfig sc;
        sc.resolution = {w, h};
        sc.width_in_meters = wm;
        sc.height_in_meters = hm;
        return OculithScreenConfig(OculithScreenDescription("uid", "name"), sc);
    };
    std::vector<OculithScreenConfig> tracking{config(1921, 1081, 0.48, 0.27), config(2561, 1441, 0.64, 0.36)};
    const int secondary = main_tracking == 0 ? 1 : 0;
    ScreenLayoutsMm layouts{{qt[A], QRectF(0, 0, 480, 270)}, {qt[B], QRectF(480, 0, 640, 360)},
                            {qt[C], QRectF(-400, 0, 400, 320)}};
    return ScreenInfos(tracking, {}, {qt[A], qt[B], qt[C]}, std::nullopt, main_tracking, main_tracking, 0, 0,
                       with_secondary ? std::vector<int>{secondary} : std::vector<int>{},
                       with_secondary ? std::vector<int>{secondary} : std::vector<int>{}, {}, {C}, std::nullopt,
                       layouts, {qt[A]->geometry(), qt[B]->geometry()},
                       {qt[A]->geometry(), qt[B]->geometry(), qt[C]->geometry()});
}

ScreenGazeInfo _gaze(double x, double y, bool lost = false)
{
    ScreenGazeInfo g;
    g.x_unclipped = x;
    g.y_unclipped = y;
    g.is_lost = lost;
    return g;
}

TrackingInfo _result(std::vector<ScreenGazeInfo> gazes, int main_screen_idx = 0)
{
    TrackingEvent event;
    TrackedPerson person;
    person.tracking_info.screen_gaze = std::move(gazes);
    event.people.push_back(person);
    return TrackingInfo(main_screen_idx, {}, event, 0);
}

const ScreenGazeInfo LOST = _gaze(0, 0, true);
const ScreenGazeInfo ON_A = _gaze(960, 540);
const ScreenGazeInfo ON_B = _gaze(1280, 720);

QPoint _pointer()
{
    const MouseCursorPoint p = MouseCursorUtils::get_cursor_pos();
    return QPoint(p.x, p.y);
}

void _placePointer(int x, int y)
{
    MouseCursorUtils::set_cursor_pos(MouseCursorPoint(x, y));
}

class MouseJumpManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 3);
        GazeClock::set_for_testing([this] { return now; });
        QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
        Logger::ENABLE_DEBUG_FRAME_LOG = true;
    }
    void TearDown() override
    {
        GazeClock::set_for_testing({});
        QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
    }

    // A manager without dwell over A (main) and B.
    std::unique_ptr<MouseJumpManagerUnderTest> makeManager(int main_tracking = 0)
    {
        auto manager = std::make_unique<MouseJumpManagerUnderTest>(
            0.0, [this] { ++about_to_jump; return pointer_visible; }, [this] { ++jumped; }, [this] { ++warped; });
        manager->reinitialize(_screenInfos(main_tracking));
        manager->start_multiscreen_jumps();
        return manager;
    }

    double now = 500.0;
    bool pointer_visible = true;
    int about_to_jump = 0;
    int jumped = 0;
    int warped = 0;
    LogCapture log;
};

TEST(MouseJumpManagerTest, KeepsItsDefaultsAndMinimumElapsedTime)
{
    MouseJumpManager defaults;
    EXPECT_DOUBLE_EQ(defaults.minimum_elapsed_to_trigger_mouse_jump_event_sec(), 0.1);
    EXPECT_EQ(defaults.mouse_jump_destination_mode(), MouseJumpDestinationMode::NewScreenCenter);
    EXPECT_FALSE(defaults.multiscreen_jumps_started());
    EXPECT_FALSE(defaults.mouse_jump_to_gaze_enabled());
    MouseJumpManager slow(0.5, [] { return true; }, [] {}, [] {});
    EXPECT_DOUBLE_EQ(slow.minimum_elapsed_to_trigger_mouse_jump_event_sec(), 0.5);
}

TEST(MouseJumpManagerTest, JumpToGazeIsArmedOnlyWhileEnabled)
{
    MouseJumpManager manager;
    manager.jump_to_gaze_on_next_update();
    EXPECT_FALSE(manager.jump_to_gaze_armed());
    manager.set_mouse_jump_to_gaze_enabled(true, true);
    EXPECT_TRUE(manager.warp_on_touchpad());
    EXPECT_TRUE(manager.is_mouse_jumps_to_gaze_enabled());
    manager.jump_to_gaze_on_next_update();
    EXPECT_TRUE(manager.jump_to_gaze_armed());
    // Changing the setting drops a jump the hotkey had armed.
    manager.set_mouse_jump_to_gaze_enabled(true, false);
    EXPECT_FALSE(manager.jump_to_gaze_armed());
    EXPECT_FALSE(manager.warp_on_touchpad());
}

TEST(MouseJumpManagerTest, StartsStopsAndKeepsTheDestinationMode)
{
    MouseJumpManager manager;
    manager.set_mouse_jump_destination_mode(MouseJumpDestinationMode::PreviousLocationInScreen);
    manager.start_multiscreen_jumps();
    EXPECT_TRUE(manager.multiscreen_jumps_started());
    EXPECT_EQ(manager.mouse_jump_destination_mode(), MouseJumpDestinationMode::PreviousLocationInScreen);
    manager.stop_multiscreen_jumps();
    EXPECT_FALSE(manager.multiscreen_jumps_started());
}

TEST(MouseJumpManagerTest, CountsUpdatesWithTheirTouchpadContacts)
{
    MouseJumpManager manager;
    const TrackingInfo info(0, {}, TrackingEvent{}, 0);
    manager.update(info, 2);
    manager.update(std::nullopt, 1);
    EXPECT_EQ(manager.update_count(), 2);
    EXPECT_EQ(manager.last_touchpad_contact_points_count(), 1);
}

TEST_F(MouseJumpManagerFixture, JumpsToTheCentreOfTheLookedAtScreenWithTheCallbacksAround)
{
    auto manager = makeManager();
    EXPECT_EQ(manager->screen_count(), 2);
    _placePointer(100, 100);
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(_pointer(), QPoint(3199, 719));
    EXPECT_EQ(about_to_jump, 1);
    EXPECT_EQ(jumped, 1);
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 1) << "already on the looked-at screen";
}

TEST_F(MouseJumpManagerFixture, AGlanceBeforeAHoldOfTheProcessDoesNotJumpThePointer)
{
    MouseJumpManagerUnderTest manager(0.1, nullptr, [this] { ++jumped; }, nullptr);
    manager.reinitialize(_screenInfos(0));
    manager.start_multiscreen_jumps();
    _placePointer(100, 100);
    manager.update(_result({LOST, ON_B}), 0);
    now += 2.0;   // held: no frame saw the gaze meanwhile
    manager.update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(_pointer(), QPoint(100, 100));
    now += 0.06;
    manager.update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 0);
    now += 0.06;
    manager.update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(_pointer(), QPoint(3199, 719)) << "a dwell the frames saw jumps as before";
    EXPECT_EQ(jumped, 1);
}

TEST_F(MouseJumpManagerFixture, OnlyTheMainScreenTrackedNeverJumps)
{
    MouseJumpManager manager(0.0, {}, [this] { ++jumped; });
    manager.reinitialize(_screenInfos(0, false));
    manager.start_multiscreen_jumps();
    EXPECT_EQ(manager.screen_count(), 0);
    _placePointer(100, 100);
    log.clear();
    manager.update(_result({ON_A}), 0);
    EXPECT_EQ(log.count_containing("invalid because there is only one tracked screen"), 1u);
    manager.update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 0);
    EXPECT_EQ(_pointer(), QPoint(100, 100));
}

struct MismatchCase {
    const char* name;
    int main_index;                 // tracking and Qt index of the main screen
    std::vector<int> secondary;     // tracking and Qt indexes alike
    const char* level;              // of the one line that says the indexes do not match
};

class MouseJumpScreenMismatchTest : public MouseJumpManagerFixture, public ::testing::WithParamInterface<MismatchCase>
{
};

TEST_P(MouseJumpScreenMismatchTest, TracksNoScreenAndWarnsOnlyForAStoredMainScreen)
{
    const MismatchCase& c = GetParam();
    const QList<QScreen*> qt = QGuiApplication::screens();
    corvane::oculith::ScreenConfig sc;
    sc.resolution = {1920, 1080};
    sc.width_in_meters = 0.48;
    sc.height_in_meters = 0.27;
    const OculithScreenConfig screen(OculithScreenDescription("uid", "name"), sc);
    const ScreenLayoutsMm layouts{{qt[A], QRectF(0, 0, 480, 270)}, {qt[B], QRectF(480, 0, 640, 360)}};
    // As the screen manager describes the screens: without a stored main screen every screen is a secondary one.
    const ScreenInfos infos({screen, screen}, {}, {qt[A], qt[B]}, std::nullopt, c.main_index, c.main_index, 0, 0,
                            c.secondary, c.secondary, {}, {}, std::nullopt, layouts,
                            {qt[A]->geometry(), qt[B]->geometry()}, {qt[A]->geometry(), qt[B]->geometry()});
    MouseJumpManager manager;
    log.clear();
    manager.reinitialize(infos);
    EXPECT_EQ(manager.screen_count(), 0);
    const std::string line = "MouseJumpManager.reinitialize: the screen configuration's indexes do not match its lists";
    EXPECT_EQ(log.count_containing(line), 1u);
    EXPECT_EQ(log.count_containing(std::string(c.level) + " " + line), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseJumpScreenMismatchTest, ::testing::Values(
    MismatchCase{"NoMainScreenStored", ScreenInfos::INVALID_SCREEN_IDX, {0, 1}, "DEBUG"},
    MismatchCase{"ASecondaryOutsideItsList", 0, {7}, "WARNING"},
    MismatchCase{"ANegativeSecondary", 0, {-1}, "WARNING"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseJumpManagerFixture, APointerOnAnUntrackedScreenIsNeverPulledBack)
{
    auto manager = makeManager();
    _placePointer(-640, 500);
    for (int i = 0; i < 3; ++i)
        manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 0);
    EXPECT_EQ(_pointer(), QPoint(-640, 500));
}

TEST_F(MouseJumpManagerFixture, TheLeftButtonBlocksTheJumpAndTheUserOverrideFollows)
{
    auto manager = makeManager();
    manager->set_mouse_jump_destination_mode(MouseJumpDestinationMode::PreviousLocationInScreen);
    _placePointer(100, 100);
    QGuiApplicationPrivate::mouse_buttons = Qt::LeftButton;
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 0);
    QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
    log.clear();
    manager->update(_result({LOST, ON_B}), 0);
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 0);
    EXPECT_EQ(log.count_containing("mouse was moved by the user"), 2u);
    EXPECT_EQ(_pointer(), QPoint(100, 100));
}

struct DistanceGateCase
{
    const char* name;
    double gaze_y;
    bool jumps;
};

class MouseJumpManagerDistanceGateTest : public MouseJumpManagerFixture,
                                         public ::testing::WithParamInterface<DistanceGateCase>
{
};

TEST_P(MouseJumpManagerDistanceGateTest, WithholdsTheJumpOnlyBelowATenthOfAMetre)
{
    auto manager = makeManager();
    _placePointer(1919, 0);   // A's top-right pixel, one B pixel step left of B
    manager->update(_result({LOST, _gaze(-1, GetParam().gaze_y)}), 0);
    EXPECT_EQ(jumped, GetParam().jumps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseJumpManagerDistanceGateTest,
                         ::testing::Values(DistanceGateCase{"ExactlyATenth", 400, true},
                                           DistanceGateCase{"JustBelow", 399, false},
                                           DistanceGateCase{"Far", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseJumpManagerFixture, AHiddenPointerReturnsToItsScreenOnlyWhileTheMouseMoves)
{
    auto manager = makeManager();
    _placePointer(3000, 700);
    pointer_visible = false;
    manager->update(_result({ON_A, LOST}), 0);   // B -> A, the pointer was hidden on B
    ASSERT_EQ(jumped, 1);
    const QPoint on_a = _pointer();
    manager->update(_result({ON_A, LOST}), 0);
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 1) << "pointer still: stays";
    EXPECT_EQ(_pointer(), on_a);
    _placePointer(on_a.x() + 1, on_a.y());
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(jumped, 2) << "moved by one pixel: jumps";
}

TEST_F(MouseJumpManagerFixture, PreviousLocationLandsWhereThePointerLeftEachScreen)
{
    auto manager = makeManager();
    manager->set_mouse_jump_destination_mode(MouseJumpDestinationMode::PreviousLocationInScreen);
    _placePointer(300, 200);   // P0
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(_pointer(), QPoint(3199, 719)) << "first visit: the centre";
    _placePointer(4000, 1000);   // P1
    manager->update(_result({ON_A, LOST}), 0);
    EXPECT_EQ(_pointer(), QPoint(300, 200));
    manager->update(_result({LOST, ON_B}), 0);
    EXPECT_EQ(_pointer(), QPoint(4000, 1000));
}

TEST_F(MouseJumpManagerFixture, DraggingAwayWhileLookingResetsThatScreensPreviousPositionToItsCentre)
{
    auto manager = makeManager();
    manager->set_mouse_jump_destination_mode(MouseJumpDestinationMode::PreviousLocationInScreen);
    _placePointer(300, 200);
    manager->update(_result({LOST, ON_B}), 0);   // A's previous position: (300, 200)
    manager->update(_result({ON_A, LOST}), 0);   // back to (300, 200); A is the last destination
    ASSERT_EQ(_pointer(), QPoint(300, 200));
    _placePointer(2500, 300);                    // dragged onto B, still looking at A
    manager->update(_result({ON_A, LOST}), 0);
    EXPECT_EQ(_pointer(), QPoint(2500, 300));
    EXPECT_EQ(jumped, 2);
    manager->update(_result({LOST, ON_B}), 0);   // looking at B alone ends the override
    manager->update(_result({ON_A, LOST}), 0);
    EXPECT_EQ(_pointer(), QPoint(959, 539)) << "A's centre, not (300, 200)";
}

TEST_F(MouseJumpManagerFixture, AResultWithoutPeopleLogsOnceAndChangesNothing)
{
    auto manager = makeManager();
    _placePointer(100, 100);
    log.clear();
    manager->update(TrackingInfo(0, {}, TrackingEvent{}, 0), 0);
    EXPECT_EQ(log.count_containing("MouseJumpManager._map_tracking_info_into_gaze_point_on_aois: invalid because of "
                                   "empty people list"),
              1u);
    EXPECT_EQ(jumped, 0);
    EXPECT_EQ(_pointer(), QPoint(100, 100));
}

struct GeometryEdgeCase
{
    const char* name;
    int x;
    int y;
    bool inside;
};

class MouseJumpManagerGeometryTest : public ::testing::TestWithParam<GeometryEdgeCase>
{
};

TEST_P(MouseJumpManagerGeometryTest, IncludesTheLastPixelAndExcludesTheNext)
{
    EXPECT_EQ(MouseJumpManagerUnderTest::_is_cursor_within_geometry(MouseCursorPoint(GetParam().x, GetParam().y),
                                                                    QRect(1920, 0, 2560, 1440)),
              GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseJumpManagerGeometryTest,
                         ::testing::Values(GeometryEdgeCase{"TopLeft", 1920, 0, true},
                                           GeometryEdgeCase{"LastPixel", 4479, 1439, true},
                                           GeometryEdgeCase{"RightOfTheLastColumn", 4480, 10, false},
                                           GeometryEdgeCase{"BelowTheLastRow", 2000, 1440, false},
                                           GeometryEdgeCase{"LeftOfTheScreen", 1919, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- jump to the gaze point, main screen B ----

struct WarpCase
{
    const char* name;
    double gaze_x;
    double gaze_y;
    QPoint destination;
};

class MouseJumpManagerWarpTest : public MouseJumpManagerFixture, public ::testing::WithParamInterface<WarpCase>
{
};

TEST_P(MouseJumpManagerWarpTest, ARequestMovesThePointerToTheClampedGaze)
{
    auto manager = makeManager(1);
    manager->stop_multiscreen_jumps();
    manager->set_mouse_jump_to_gaze_enabled(true, false);
    _placePointer(2000, 100);
    QGuiApplicationPrivate::mouse_buttons = Qt::LeftButton;   // a hotkey request skips the touchpad gates
    manager->jump_to_gaze_on_next_update();
    manager->update(_result({LOST, _gaze(GetParam().gaze_x, GetParam().gaze_y)}, 1), 0);
    EXPECT_EQ(_pointer(), GetParam().destination);
    EXPECT_EQ(warped, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseJumpManagerWarpTest,
                         ::testing::Values(WarpCase{"LeftOfTheScreen", -40, 700, QPoint(1945, 700)},
                                           WarpCase{"BelowRight", 2600, 1500, QPoint(4455, 1415)},
                                           WarpCase{"OnTheMargin", 25, 25, QPoint(1945, 25)},
                                           WarpCase{"Inside", 1000.75, 300.5, QPoint(2920, 300)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseJumpManagerFixture, ARequestIsClearedByTheNextUpdateWhateverHappens)
{
    auto manager = makeManager(1);
    manager->stop_multiscreen_jumps();
    _placePointer(2000, 100);
    manager->jump_to_gaze_on_next_update();   // warping off: no effect
    manager->update(_result({LOST, ON_B}, 1), 0);
    manager->set_mouse_jump_to_gaze_enabled(true, false);
    manager->jump_to_gaze_on_next_update();
    manager->update(_result({LOST, _gaze(5, 5, true)}, 1), 0);   // lost: no warp
    EXPECT_FALSE(manager->jump_to_gaze_armed());
    manager->update(_result({LOST, ON_B}, 1), 0);
    manager->jump_to_gaze_on_next_update();
    log.clear();
    manager->update(TrackingInfo(1, {}, TrackingEvent{}, 0), 0);
    EXPECT_EQ(log.count_containing("_update_mouse_jump_to_gaze_no_lock: invalid because of empty people list"), 1u);
    manager->update(_result({LOST, ON_B}, 1), 0);
    EXPECT_EQ(warped, 0);
    EXPECT_EQ(_pointer(), QPoint(2000, 100));
    manager->jump_to_gaze_on_next_update();
    manager->update(_result({LOST, ON_B}, 0), 0);   // the result's main screen is not the configured one
    EXPECT_EQ(log.count_containing("invalid because of no gaze to main screen"), 1u);
    EXPECT_EQ(warped, 0);
}

class MouseJumpManagerTouchpadFixture : public MouseJumpManagerFixture
{
protected:
    void SetUp() override
    {
        MouseJumpManagerFixture::SetUp();
        manager = makeManager(1);
        manager->stop_multiscreen_jumps();
        manager->set_mouse_jump_to_gaze_enabled(true, true);
        _placePointer(2000, 100);
    }
    // One update with the gaze at B's lower right, far from the pointer.
    void step(int contacts, double dt = 0.02, QPoint pointer_move = {})
    {
        now += dt;
        const QPoint p = _pointer() + pointer_move;
        _placePointer(p.x(), p.y());
        manager->update(_result({LOST, gaze}, 1), contacts);
    }

    std::unique_ptr<MouseJumpManagerUnderTest> manager;
    ScreenGazeInfo gaze = _gaze(2400, 1300);
};

TEST_F(MouseJumpManagerTouchpadFixture, OneFingerThatMovesThePointerWarpsOncePerTouch)
{
    step(0);
    step(1);                      // touch begins
    step(1, 0.04, QPoint(6, 0));  // 0.04 s: too early
    EXPECT_EQ(warped, 0);
    step(1, 0.02, QPoint(0, 0));  // 0.06 s, 6 px from the start
    EXPECT_EQ(warped, 1);
    EXPECT_EQ(_pointer(), QPoint(1920 + 2400, 1300));
    gaze = _gaze(100, 100);       // far from the last warp's gaze: no longer fixated
    step(1, 0.1, QPoint(10, 0));
    EXPECT_EQ(warped, 1) << "the touch is spent";
}

TEST_F(MouseJumpManagerTouchpadFixture, FiveGazePixelsOfMovementNeverTrigger)
{
    step(0);
    step(1);
    step(1, 0.1, QPoint(3, 2));
    EXPECT_EQ(warped, 0);
}

TEST_F(MouseJumpManagerTouchpadFixture, ATouchBegunWithTwoFingersNeverTriggers)
{
    step(0);
    step(2);
    step(1);
    step(1, 0.1, QPoint(20, 0));
    EXPECT_EQ(warped, 0);
}

TEST_F(MouseJumpManagerTouchpadFixture, AButtonDuringTheTouchSpendsIt)
{
    step(0);
    step(1);
    QGuiApplicationPrivate::mouse_buttons = Qt::RightButton;
    step(1, 0.02);
    QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
    step(1, 0.1, QPoint(20, 0));
    EXPECT_EQ(warped, 0);
}

TEST_F(MouseJumpManagerTouchpadFixture, ANearDestinationRefusesTheWarpAndSpendsTheTouch)
{
    gaze = _gaze(80, 200);   // destination (2000, 200): 100 px from the pointer, under 576
    step(0);
    step(1);
    step(1, 0.1, QPoint(6, 0));
    EXPECT_EQ(warped, 0);
    gaze = _gaze(2400, 1300);
    step(1, 0.1, QPoint(6, 0));
    EXPECT_EQ(warped, 0);
}

TEST_F(MouseJumpManagerTouchpadFixture, AFixatedGazeRefusesTouchWarpsUntilItMovesAway)
{
    step(0);
    step(1);
    step(1, 0.1, QPoint(6, 0));
    ASSERT_EQ(warped, 1);
    _placePointer(2000, 100);
    step(0);
    step(1);
    step(1, 0.1, QPoint(6, 0));
    EXPECT_EQ(warped, 1) << "gaze still within 576 px of the last warp";
    gaze = _gaze(2400 - 577, 1300);   // farther than 0.4 x 1440: released
    step(0);
    gaze = _gaze(2400, 1300);
    _placePointer(2000, 100);
    step(1);
    step(1, 0.1, QPoint(6, 0));
    EXPECT_EQ(warped, 2);
}

}   // namespace
