// A button held in another program's window (a window dragged by its title bar, a text selection) is held on the
// X server, not in the application: no pointer jump may take the pointer away from under it.
#include <ostream>
#include <string>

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

// The user looks at the middle of the right monitor.
TrackingInfo _lookingRight()
{
    corvane::oculith::TrackedPerson person;
    for (const double x : { 1920.0 + 960.0, 960.0 }) {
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

struct HeldCase {
    const char* name;
    const char* button;   // xdotool's button number, or none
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
        if (_held != nullptr)
            _run(ORVEL_XDOTOOL, { "mouseup", _held });
        GazeClock::set_for_testing(nullptr);
    }

    const char* _held = nullptr;
};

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
    if (row.button != nullptr) {
        ASSERT_TRUE(_run(ORVEL_XDOTOOL, { "mousedown", row.button }));
        _held = row.button;
    }
    // Each result after the events that came in meanwhile, as the application's event loop runs them.
    for (int i = 0; i < 6; ++i, now += 0.05) {
        QTest::qWait(20);
        manager.update(_lookingRight(), 0);
    }

    const MouseCursorPoint pointer = MouseCursorUtils::get_cursor_pos();
    if (row.jumps) {
        EXPECT_EQ(jumped, 1);
        EXPECT_EQ(pointer.x, RIGHT.center().x());
        EXPECT_EQ(pointer.y, RIGHT.center().y());
    } else {
        EXPECT_EQ(jumped, 0);
        EXPECT_EQ(pointer.x, 500);
        EXPECT_EQ(pointer.y, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseJumpHeldButtonXvfbTest,
    ::testing::Values(HeldCase { "NoneHeld", nullptr, true }, HeldCase { "LeftHeld", "1", false }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
