// A button held in another program's window (a window dragged by its title bar, a text selection) is held on the
// X server, not in the application: no pointer jump may take the pointer away from under it.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/Utils/OS/mouse_cursor_utils.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/ButtonMaps.h"

namespace {

const QRect LEFT(0, 0, 1920, 1080);
const QRect RIGHT(1920, 0, 1920, 1080);

bool _run(const char* program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

bool _qtHasBothMonitors()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.size() == 2 && screens[0]->geometry() == LEFT && screens[1]->geometry() == RIGHT;
}

// Both monitors are tracking screens, the left one the main one, 508 x 286 mm each and side by side.
ScreenInfos _screenInfos()
{
    const QList<QScreen*> qt = QGuiApplication::screens();
    corvane::oculith::ScreenConfig config;
    config.resolution = { 1920, 1080 };
    config.width_in_meters = 0.508;
    config.height_in_meters = 0.286;
    std::vector<OculithScreenConfig> tracking { OculithScreenConfig(OculithScreenDescription("L", "L"), config),
        OculithScreenConfig(OculithScreenDescription("R", "R"), config) };
    ScreenLayoutsMm layouts { { qt[0], QRectF(0, 0, 508, 286) }, { qt[1], QRectF(508, 0, 508, 286) } };
    return ScreenInfos(tracking, {}, { qt[0], qt[1] }, std::nullopt, 0, 0, 0, 0, { 1 }, { 1 }, {}, {}, std::nullopt,
        layouts, { LEFT, RIGHT }, { LEFT, RIGHT });
}

// One gaze per tracking screen, the main (left) one's first.
TrackingInfo _lookingAt(double x_on_main, double x_on_right)
{
    corvane::oculith::TrackedPerson person;
    for (const double x : { x_on_main, x_on_right }) {
        corvane::oculith::ScreenGazeInfo gaze;
        gaze.x_unclipped = x;
        gaze.y_unclipped = 540.0;
        gaze.is_lost = false;
        person.tracking_info.screen_gaze.push_back(gaze);
    }
    TrackingEvent event;
    event.people.push_back(person);
    return TrackingInfo(0, {}, event, 0);
}

// The user looks at the middle of the right monitor.
TrackingInfo _lookingRight()
{
    return _lookingAt(1920.0 + 960.0, 960.0);
}

// Which map turns the physical buttons into the ones programs see: the server's pointer map (xmodmap -e 'pointer =
// 3 2 1'), or the XTEST pointer's own button map (xinput set-button-map), applied before it.
enum class Swap { None, PointerMap, DeviceMap };

bool _swapButtons(Swap swap, bool swapped)
{
    switch (swap) {
    case Swap::None:
        return true;
    case Swap::PointerMap:
        return _run(ORVEL_XMODMAP, { "-e", swapped ? "pointer = 3 2 1" : "pointer = 1 2 3" });
    case Swap::DeviceMap:
        return orvel_test::x11::set_first_device_buttons(qEnvironmentVariable("DISPLAY").toStdString(),
            swapped ? std::array<std::uint8_t, 3> { 3, 2, 1 } : std::array<std::uint8_t, 3> { 1, 2, 3 });
    }
    return false;
}

// A button another client holds on the server (none: no button), the buttons swapped as asked before; released
// and unswapped at the end, so that the next test starts from the usual map.
class ServerButtonHold
{
public:
    explicit ServerButtonHold(Swap swap) : _swap(swap) {}
    ServerButtonHold(const ServerButtonHold&) = delete;
    ServerButtonHold& operator=(const ServerButtonHold&) = delete;
    ~ServerButtonHold()
    {
        release();
        _swapButtons(_swap, false);
    }

    bool hold(const char* button)
    {
        if (!_swapButtons(_swap, true))
            return false;
        if (button != nullptr && !_run(ORVEL_XDOTOOL, { "mousedown", button }))
            return false;
        _held = button;
        return true;
    }

    bool release()
    {
        const char* held = std::exchange(_held, nullptr);
        return held == nullptr || _run(ORVEL_XDOTOOL, { "mouseup", held });
    }

private:
    Swap _swap;
    const char* _held = nullptr;
};

struct HeldCase {
    const char* name;
    const char* button;   // the physical button xdotool holds, or none
    Swap swap;
    bool jumps;
};

void PrintTo(const HeldCase& row, std::ostream* out)
{
    *out << row.name;
}

class MouseJumpHeldButtonXvfbTest : public ::testing::TestWithParam<HeldCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_run(ORVEL_XRANDR, { "--setmonitor", "L", "1920/508x1080/286+0+0", "none" }));
        ASSERT_TRUE(_run(ORVEL_XRANDR, { "--setmonitor", "R", "1920/508x1080/286+1920+0", "screen" }));
        ASSERT_TRUE(QTest::qWaitFor(_qtHasBothMonitors, orvel_test::load_scaled_ms(10000)))
            << "Qt never saw both monitors";
    }

    void TearDown() override
    {
        GazeClock::set_for_testing(nullptr);
    }

    ServerButtonHold _hold { GetParam().swap };
};

void _expectPointerAt(const MouseCursorPoint& pointer, int x, int y)
{
    EXPECT_EQ(pointer.x, x);
    EXPECT_EQ(pointer.y, y);
}

TEST_P(MouseJumpHeldButtonXvfbTest, JumpsToTheLookedAtScreenOnlyWithNoButtonHeldOnTheServer)
{
    const HeldCase& row = GetParam();
    double now = 0.0;
    GazeClock::set_for_testing([&now] { return now; });
    int jumped = 0;
    MouseJumpManager manager(
        0.1, [] { return true; }, [&jumped] { ++jumped; });
    manager.reinitialize(_screenInfos());
    manager.start_multiscreen_jumps();

    ASSERT_TRUE(_run(ORVEL_XDOTOOL, { "mousemove", "500", "300" }));
    ASSERT_TRUE(_hold.hold(row.button));
    // Each result after the events that came in meanwhile, as the application's event loop runs them.
    for (int i = 0; i < 6; ++i, now += 0.05) {
        QTest::qWait(20);
        manager.update(_lookingRight(), 0);
    }

    if (row.jumps) {
        EXPECT_EQ(jumped, 1);
        _expectPointerAt(MouseCursorUtils::get_cursor_pos(), RIGHT.center().x(), RIGHT.center().y());
    } else {
        EXPECT_EQ(jumped, 0);
        _expectPointerAt(MouseCursorUtils::get_cursor_pos(), 500, 300);
    }
}

// Only the user's primary button, the one that drags, holds the pointer on its screen: with the buttons swapped
// that is the physical right one.
INSTANTIATE_TEST_SUITE_P(Buttons, MouseJumpHeldButtonXvfbTest,
    ::testing::Values(HeldCase { "NoneHeld", nullptr, Swap::None, true },
        HeldCase { "LeftHeld", "1", Swap::None, false },
        HeldCase { "RightHeld", "3", Swap::None, true },
        HeldCase { "MiddleHeld", "2", Swap::None, true },
        HeldCase { "SwappedByPointerMapPrimaryHeld", "3", Swap::PointerMap, false },
        HeldCase { "SwappedByPointerMapSecondaryHeld", "1", Swap::PointerMap, true },
        HeldCase { "SwappedByDeviceMapPrimaryHeld", "3", Swap::DeviceMap, false },
        HeldCase { "SwappedByDeviceMapSecondaryHeld", "1", Swap::DeviceMap, true }),
    [](const auto& info) { return std::string(info.param.name); });

// The button queries themselves, for a button another client holds on the server.
struct QueryCase {
    const char* name;
    const char* button;   // the physical button xdotool holds, or none
    Swap swap;
    bool left;
    bool right;
    bool middle;
};

void PrintTo(const QueryCase& row, std::ostream* out)
{
    *out << row.name;
}

class MouseButtonsHeldOnTheServerXvfbTest : public ::testing::TestWithParam<QueryCase>
{
protected:
    ServerButtonHold _hold { GetParam().swap };
};

TEST_P(MouseButtonsHeldOnTheServerXvfbTest, AnswerForTheButtonTheUserHolds)
{
    const QueryCase& row = GetParam();
    ASSERT_TRUE(_hold.hold(row.button));
    QTest::qWait(20);
    EXPECT_EQ(MouseCursorUtils::is_mouse_left_button_pressed(), row.left);
    EXPECT_EQ(MouseCursorUtils::is_mouse_right_button_pressed(), row.right);
    EXPECT_EQ(MouseCursorUtils::is_mouse_middle_button_pressed(), row.middle);
    EXPECT_EQ(MouseCursorUtils::is_any_mouse_button_pressed(), row.left || row.right || row.middle);
    ASSERT_TRUE(_hold.release());
    EXPECT_FALSE(MouseCursorUtils::is_any_mouse_button_pressed());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonsHeldOnTheServerXvfbTest,
    ::testing::Values(QueryCase { "NoneHeld", nullptr, Swap::None, false, false, false },
        QueryCase { "LeftHeld", "1", Swap::None, true, false, false },
        QueryCase { "RightHeld", "3", Swap::None, false, true, false },
        QueryCase { "MiddleHeld", "2", Swap::None, false, false, true },
        QueryCase { "SwappedByPointerMapPhysicalRightHeld", "3", Swap::PointerMap, true, false, false },
        QueryCase { "SwappedByPointerMapPhysicalLeftHeld", "1", Swap::PointerMap, false, true, false },
        QueryCase { "SwappedByDeviceMapPhysicalRightHeld", "3", Swap::DeviceMap, true, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// A touch on the touchpad warps the pointer to the gaze, but never while any button is held on the server.
class TouchpadHeldButtonXvfbTest : public MouseJumpHeldButtonXvfbTest
{
};

TEST_P(TouchpadHeldButtonXvfbTest, WarpsToTheGazeOnlyWithNoButtonHeldOnTheServer)
{
    const HeldCase& row = GetParam();
    double now = 0.0;
    GazeClock::set_for_testing([&now] { return now; });
    int warped = 0;
    MouseJumpManager manager(0.1, {}, {}, [&warped] { ++warped; });
    manager.reinitialize(_screenInfos());
    manager.set_mouse_jump_to_gaze_enabled(true, true);
    // The gaze lies far from the pointer on the main monitor, the one that holds it.
    const TrackingInfo gaze = _lookingAt(1500.0, -500.0);

    ASSERT_TRUE(_run(ORVEL_XDOTOOL, { "mousemove", "500", "300" }));
    ASSERT_TRUE(_hold.hold(row.button));
    QTest::qWait(20);
    manager.update(gaze, 0);
    // One finger on the pad moves the pointer on, until the pointer warps.
    for (int i = 0; i < 4 && warped == 0; ++i, now += 0.05) {
        ASSERT_TRUE(_run(ORVEL_XDOTOOL, { "mousemove", QString::number(510 + 10 * i), "300" }));
        QTest::qWait(20);
        manager.update(gaze, 1);
    }

    if (row.jumps) {
        EXPECT_EQ(warped, 1);
        _expectPointerAt(MouseCursorUtils::get_cursor_pos(), 1500, 540);
    } else {
        EXPECT_EQ(warped, 0);
        _expectPointerAt(MouseCursorUtils::get_cursor_pos(), 540, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, TouchpadHeldButtonXvfbTest,
    ::testing::Values(HeldCase { "NoneHeld", nullptr, Swap::None, true },
        HeldCase { "LeftHeld", "1", Swap::None, false },
        HeldCase { "RightHeld", "3", Swap::None, false },
        HeldCase { "MiddleHeld", "2", Swap::None, false },
        HeldCase { "SwappedByPointerMapPrimaryHeld", "3", Swap::PointerMap, false }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
