// A configured start of the program on an X server without a compositing manager: its overlays are mapped and kept
// on top, yet the desktop outside the program's own windows stays as it was.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;

const char* const UTILITY = "_NET_WM_WINDOW_TYPE_UTILITY";

std::vector<x11::TopLevelWindow> _shown_windows_of(qint64 pid)
{
    std::vector<x11::TopLevelWindow> shown;
    for (const x11::TopLevelWindow& window : x11::top_level_windows())
        if (window.viewable && window.pid == static_cast<std::uint32_t>(pid))
            shown.push_back(window);
    return shown;
}

class ProgramOverlaysXvfbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_EQ(_home.failure(), "");
        ASSERT_EQ(_home.configureSignedIn(), "");

        _desktop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_desktop, orvel_test::load_scaled_ms(5000)));
        ASSERT_TRUE(QTest::qWaitFor([] { return x11::white_share_outside(x11::grab_root(), {}) == 1.0; },
                                    orvel_test::load_scaled_ms(5000)));
    }

    void TearDown() override { stop_program(_program); }

    // Starts the program and waits until the start is over, the calibration overlay is mapped over the screen, and
    // the quick-access window (there is no tray here), mapped after it, has painted; so has the overlay, painted
    // first. Keeps the program's other windows in _windows.
    void _startAndSettle()
    {
        _program.setProcessEnvironment(_home.environment());
        _program.setProcessChannelMode(QProcess::MergedChannels);
        _program.start(ORVEL_PROGRAM, QStringList());
        ASSERT_TRUE(_program.waitForStarted(orvel_test::load_scaled_ms(10000)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto settled = [&] {
            bool overlay = false;
            _windows = QRegion();
            for (const x11::TopLevelWindow& shown : _shown_windows_of(_program.processId())) {
                overlay = overlay || (shown.type == UTILITY && shown.geometry == screen);
                if (shown.type != UTILITY)
                    _windows += shown.geometry;
            }
            return overlay && !_windows.isEmpty() && _log().find("UI watchdog started") != std::string::npos
                && x11::white_share_outside(x11::grab_root(), QRegion(screen) - _windows) < 0.5;
        };
        ASSERT_TRUE(QTest::qWaitFor(settled, orvel_test::load_scaled_ms(60000))) << _log();
        // What the program shows besides its overlays is its own to cover, and it leaves most of the screen.
        ASSERT_LT(_windows.boundingRect().width() * _windows.boundingRect().height(),
                  screen.width() * screen.height() / 2);
    }

    void _expectTheDesktopOutsideTheWindows()
    {
        double white = 0.0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                white = x11::white_share_outside(x11::grab_root(), _windows);
                return white >= 0.99;
            },
            orvel_test::load_scaled_ms(10000)))
            << "white share " << white;
    }

    std::uint32_t _calibrationOverlay() const
    {
        for (const x11::TopLevelWindow& shown : _shown_windows_of(_program.processId()))
            if (shown.type == UTILITY && shown.geometry == QGuiApplication::primaryScreen()->geometry())
                return shown.id;
        return 0;
    }

    std::string _log() const { return _home.log(); }

    ProgramHome _home;
    x11::WhiteDesktop _desktop;
    QProcess _program;
    QRegion _windows;
};

TEST_F(ProgramOverlaysXvfbTest, AConfiguredStartLeavesTheDesktopOutsideItsWindowsAndMapsNoGazeOverlay)
{
    _startAndSettle();
    if (HasFatalFailure())
        return;
    _expectTheDesktopOutsideTheWindows();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // No overlay is shown for the gaze yet, so its window stays unmapped; every mapped one covers the screen.
    for (const x11::TopLevelWindow& shown : _shown_windows_of(_program.processId())) {
        if (shown.type != UTILITY)
            continue;
        EXPECT_EQ(shown.geometry, screen) << shown.name.toStdString() << " " << shown.geometry.width() << "x"
                                          << shown.geometry.height();
        EXPECT_NE(shown.name, "Eye Tracking Overlay");
    }
}

TEST_F(ProgramOverlaysXvfbTest, ACompositorStartingBlendsTheProgramsOverlaysAndItsStopCutsThemAgain)
{
    if (::access(ORVEL_XCOMPMGR, X_OK) != 0)
        GTEST_SKIP() << "not installed: xcompmgr";
    _startAndSettle();
    if (HasFatalFailure())
        return;
    const std::uint32_t overlay = _calibrationOverlay();
    ASSERT_NE(overlay, 0u);
    EXPECT_TRUE(x11::bounding_shape(overlay).shaped);

    QProcess compositor;
    compositor.start(ORVEL_XCOMPMGR, QStringList());
    ASSERT_TRUE(compositor.waitForStarted(orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !x11::bounding_shape(overlay).shaped; },
                                orvel_test::load_scaled_ms(10000)))
        << _log();
    _expectTheDesktopOutsideTheWindows();

    compositor.terminate();
    ASSERT_TRUE(compositor.waitForFinished(orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const x11::BoundingShape shape = x11::bounding_shape(overlay);
            return shape.shaped && shape.region.isEmpty();
        },
        orvel_test::load_scaled_ms(10000)))
        << _log();
    _expectTheDesktopOutsideTheWindows();
}

}   // namespace
