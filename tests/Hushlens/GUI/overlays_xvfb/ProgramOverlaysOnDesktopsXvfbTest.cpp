// The program on the desktops users have: a window manager with its compositor (openbox with picom, xfwm4, KWin),
// one with a panel and its tray (icewm, i3 with i3bar, lxqt-panel) or none, on a 1920 x 1080 X server. Its overlays
// take no click anywhere, frame included, and stay out of the window list; a window of another program beside the
// program's windows takes the click a user gives it, and the program's own windows take theirs.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/WindowManagerSession.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;
using x11::Desktop;

const QString QUICK_SETUP_TITLE = "Orvel Eye Zevarez - Quick Setup";

enum class Start
{
    First,        // nothing stored: the quick setup opens
    Configured,   // a camera and a main screen stored, the gaze overlay on: tracking starts with its bubble
    Minimized,    // the same, started with --minimized: the tracker waits for the user, in the tray where one is
    Streaming,    // as Configured, with the gaze overlay hidden for streaming: off every screen
};

struct DesktopCase
{
    const char* name;
    Desktop desktop;
    Start start;
};

void PrintTo(const DesktopCase& row, std::ostream* out)
{
    *out << row.name;
}

// The desktops whose own panel holds a tray: there a start with --minimized shows no window but its overlays.
bool _hasTray(Desktop desktop)
{
    return desktop == Desktop::Icewm || desktop == Desktop::I3 || desktop == Desktop::LxqtPanel
        || desktop == Desktop::Lxpanel || desktop == Desktop::I3Polybar || desktop == Desktop::Jwm
        || desktop == Desktop::Awesome || desktop == Desktop::OpenboxTint2;
}

// A window of another program: it counts the presses that reach it.
class ClickTarget : public QWidget
{
public:
    ClickTarget()
    {
        setWindowTitle("Another Program");
        // Top left, clear of the program's windows; the window managers keep a position a program sets. Of a fixed
        // size, so that i3 floats it there rather than tiling it beside the quick setup, under the sign-in window.
        setGeometry(40, 40, 240, 120);
        setFixedSize(240, 120);
    }

    int presses() const { return _presses; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++_presses;
        event->accept();
    }

private:
    int _presses = 0;
};

bool _pointer_at(const QPoint& point)
{
    const orvel_test::ChildResult moved = orvel_test::run_child(
        ORVEL_XDOTOOL, {"mousemove", std::to_string(point.x()), std::to_string(point.y())});
    return moved.exit_code == 0
        && QTest::qWaitFor([&] { return QCursor::pos() == point; }, orvel_test::load_scaled_ms(5000));
}

bool _click_at(const QPoint& point)
{
    return _pointer_at(point) && orvel_test::run_child(ORVEL_XDOTOOL, {"click", "1"}).exit_code == 0;
}

std::string _describe(const x11::TopLevelWindow& window)
{
    return "\"" + window.name.toStdString() + "\" " + window.type.toStdString() + " "
        + std::to_string(window.geometry.width()) + "x" + std::to_string(window.geometry.height()) + "+"
        + std::to_string(window.geometry.x()) + "+" + std::to_string(window.geometry.y());
}

class ProgramOverlaysOnDesktopsXvfbTest : public ::testing::TestWithParam<DesktopCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_EQ(_home.failure(), "");
        _session = std::make_unique<x11::WindowManagerSession>(GetParam().desktop);
        if (!_session->missing().empty())
            GTEST_SKIP() << "not installed: " << _session->missing();
        ASSERT_TRUE(_session->ready()) << _session->failure();
        for (const auto& [name, value] : _session->environment())
            _home.environment().insert(QString::fromStdString(name), QString::fromStdString(value.value_or("")));
        // A returning user's start: the tracker starts at launch, with the gaze overlay on.
        if (GetParam().start != Start::First) {
            ASSERT_EQ(_home.configureSignedIn({"GazePointerEnabled", "true", "StartTrackerAtAppLaunch", "true",
                                               "GazePointerForStreamingEnabled",
                                               GetParam().start == Start::Streaming ? "true" : "false"}),
                      "");
        }
    }

    void TearDown() override
    {
        stop_program(_program);
        _session.reset();
    }

    std::vector<x11::TopLevelWindow> _shownWindows() const
    {
        std::vector<x11::TopLevelWindow> shown;
        for (const x11::TopLevelWindow& window : x11::client_windows())
            if (window.viewable && window.pid == static_cast<std::uint32_t>(_program.processId()))
                shown.push_back(window);
        return shown;
    }

    // Click-through windows: the overlays. The rest are windows a user works with.
    static bool _isOverlay(const x11::TopLevelWindow& window) { return x11::input_region(window.id).isEmpty(); }

    // Starts the program and waits until its start is over and what a user meets first is mapped: the quick setup
    // and the calibration overlay at the first start, the quick-access window (by the tray, or alone without one;
    // none at a start with --minimized beside a tray) and the calibration overlay over the screen later, and the
    // gaze bubble's overlay while tracking.
    void _startAndSettle()
    {
        QStringList arguments;
        if (GetParam().start == Start::Minimized)
            arguments << "--minimized";
        _program.setProcessEnvironment(_home.environment());
        _program.setProcessChannelMode(QProcess::MergedChannels);
        _program.start(ORVEL_PROGRAM, arguments);
        ASSERT_TRUE(_program.waitForStarted(orvel_test::load_scaled_ms(10000)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto settled = [&] {
            bool overlay_shown = false;
            bool full_screen_overlay = false;
            bool gaze_overlay = false;
            bool quick_setup = false;
            bool user_window = false;
            std::optional<QRect> quick_setup_at;
            // The window a first start shows over the quick setup, once placed there and, under a window manager,
            // active: the start has settled when nothing the program asked for is still on its way.
            bool sign_in = false;
            for (const x11::TopLevelWindow& shown : _shownWindows()) {
                const bool overlay = _isOverlay(shown);
                overlay_shown = overlay_shown || overlay;
                full_screen_overlay = full_screen_overlay || (overlay && shown.geometry == screen);
                gaze_overlay = gaze_overlay || (overlay && shown.name == "Eye Tracking Overlay");
                quick_setup = quick_setup || shown.name == QUICK_SETUP_TITLE;
                if (shown.name == QUICK_SETUP_TITLE)
                    quick_setup_at = shown.geometry;
                user_window = user_window || !overlay;
            }
            for (const x11::TopLevelWindow& shown : _shownWindows())
                sign_in = sign_in
                       || (quick_setup_at && !_isOverlay(shown) && shown.name != QUICK_SETUP_TITLE
                           && quick_setup_at->contains(shown.geometry.center())
                           && (GetParam().desktop == Desktop::Bare || x11::active_window() == shown.id));
            if (_home.log().find("UI watchdog started") == std::string::npos)
                return false;
            if (!user_window && !_startsHiddenInTheTray())
                return false;
            switch (GetParam().start) {
            case Start::First:
                // The sign-in comes over the quick setup, active, and the calibration overlay is made once the
                // quick setup is on screen. No screen is chosen yet, so it waits for one unmapped; mapped, the
                // window list judges it.
                return quick_setup && sign_in
                    && (overlay_shown
                        || _home.log().find("SinglePointCalibrationDialog waits for a screen") != std::string::npos);
            case Start::Configured:
            case Start::Streaming:
                return full_screen_overlay && gaze_overlay;
            case Start::Minimized:
                return full_screen_overlay;
            }
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(settled, orvel_test::load_scaled_ms(60000))) << _windowsText() << _home.log();
    }

    static bool _startsHiddenInTheTray()
    {
        return GetParam().start == Start::Minimized && _hasTray(GetParam().desktop);
    }

    // No overlay is framed or in the taskbar, the pager or Alt+Tab; the windows a user works with are listed.
    void _expectTheWindowList();
    // The gaze overlay hidden for streaming lies off every screen, frame included, and stands in the window
    // manager's list for capture sources, out of the taskbar and the pager, never focused.
    void _expectTheStreamingOverlayListed();
    const x11::TopLevelWindow* _streamingOverlay(const std::vector<x11::TopLevelWindow>& shown) const;
    static bool _offEveryScreen(std::uint32_t top_level);
    std::string _windowListProblems() const;   // empty when the list is as _expectTheWindowList() wants it
    // Over each window a user works with, the pointer is on one of the program's own, not on an overlay.
    void _expectTheProgramsOwnWindowsTakeThePointer();
    void _expectTheQuickAccessWindowOverTheOverlays();
    // A window of another program beside the program's windows takes a click there, and the full-screen overlays
    // still draw over it.
    void _expectAnotherProgramsWindowTakesItsClick();

    std::string _windowsText() const
    {
        std::string text = "windows of the program:\n";
        for (const x11::TopLevelWindow& shown : _shownWindows())
            text += "  " + _describe(shown) + (_isOverlay(shown) ? " (click-through)" : "")
                + (shown.frame != shown.id ? " framed" : "") + "\n";
        return text;
    }

    // Every viewable window on the screen, top first, with the frame that holds it.
    static std::string _screenText()
    {
        std::string text = "on the screen, top first:\n";
        const std::vector<x11::TopLevelWindow> windows = x11::client_windows();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window)
            if (window->viewable)
                text += "  " + std::to_string(window->frame) + ": " + std::to_string(window->id) + " pid "
                    + std::to_string(window->pid) + " " + _describe(*window) + "\n";
        return text + "active: " + std::to_string(x11::active_window()) + "\n";
    }

    ProgramHome _home;
    std::unique_ptr<x11::WindowManagerSession> _session;
    QProcess _program;
};

std::string ProgramOverlaysOnDesktopsXvfbTest::_windowListProblems() const
{
    const std::vector<x11::TopLevelWindow> shown = _shownWindows();
    const std::vector<std::uint32_t> listed = x11::managed_clients();
    const bool managed = GetParam().desktop != Desktop::Bare;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::string problems;

    for (const x11::TopLevelWindow& window : shown) {
        const bool in_list = std::find(listed.begin(), listed.end(), window.id) != listed.end();
        const QStringList states = x11::net_wm_states(window.id);
        if (_isOverlay(window)) {
            // What holds it on the screen takes no click either: no frame of a window manager's around it there.
            if (!x11::input_region(window.frame).isEmpty() && !_offEveryScreen(window.frame))
                problems += _describe(window) + " is framed\n";
            // Nothing at start shows a toast or a pointer clone: a smaller overlay is one mapped before its screen
            // was known, a box at Qt's default size over whatever lies there.
            if (window.geometry != screen && !_offEveryScreen(window.frame))
                problems += _describe(window) + " covers no screen\n";
            if (in_list && !states.contains("_NET_WM_STATE_SKIP_TASKBAR"))
                problems += _describe(window) + " is in the taskbar\n";
            if (in_list && !states.contains("_NET_WM_STATE_SKIP_PAGER"))
                problems += _describe(window) + " is in the pager and Alt+Tab\n";
        } else if (managed && !window.override_redirect && !in_list) {
            // A window a user works with, as a window manager keeps it. A dialog over its window may stay out of
            // the taskbar (xfwm4 leaves it to the window it stands over).
            problems += _describe(window) + " is not in the window list\n";
        }
    }
    if (GetParam().start == Start::First
        && !std::any_of(shown.begin(), shown.end(), [&](const x11::TopLevelWindow& window) {
               return window.name == QUICK_SETUP_TITLE
                   && (!managed
                       || (std::find(listed.begin(), listed.end(), window.id) != listed.end()
                           && !x11::net_wm_states(window.id).contains("_NET_WM_STATE_SKIP_TASKBAR")));
           }))
        problems += "the quick setup is not in the taskbar\n";
    return problems;
}

void ProgramOverlaysOnDesktopsXvfbTest::_expectTheWindowList()
{
    // A window mapped late in the start (the sign-in window) reaches the list, its frame and its states a moment
    // after it shows, later on a busy machine: the list is judged once it holds or the bound has passed.
    std::string problems;
    // Its result is not checked: the check below reports the same problems.
    (void)QTest::qWaitFor(
        [&] {
            problems = _windowListProblems();
            return problems.empty();
        },
        orvel_test::load_scaled_ms(10000));
    EXPECT_EQ(problems, "") << _windowsText();
}

bool ProgramOverlaysOnDesktopsXvfbTest::_offEveryScreen(std::uint32_t top_level)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const x11::TopLevelWindow& window : x11::top_level_windows())
        if (window.id == top_level)
            return std::none_of(screens.begin(), screens.end(),
                                [&](const QScreen* screen) { return screen->geometry().intersects(window.geometry); });
    return false;
}

const x11::TopLevelWindow* ProgramOverlaysOnDesktopsXvfbTest::_streamingOverlay(
    const std::vector<x11::TopLevelWindow>& shown) const
{
    const auto found = std::find_if(shown.begin(), shown.end(), [](const x11::TopLevelWindow& window) {
        return window.name == "Eye Tracking Overlay";
    });
    return found != shown.end() ? &*found : nullptr;
}

void ProgramOverlaysOnDesktopsXvfbTest::_expectTheStreamingOverlayListed()
{
    const std::vector<x11::TopLevelWindow> shown = _shownWindows();
    const x11::TopLevelWindow* overlay = _streamingOverlay(shown);
    ASSERT_NE(overlay, nullptr) << _windowsText();
    EXPECT_TRUE(_offEveryScreen(overlay->frame)) << _describe(*overlay) << " or its frame is on a screen";
    const Desktop desktop = GetParam().desktop;
    if (desktop == Desktop::I3 || desktop == Desktop::I3Polybar || desktop == Desktop::Fluxbox
        || desktop == Desktop::Jwm || desktop == Desktop::Awesome) {
        // i3 puts every window it manages on a screen, a dock in its bar area, and fluxbox, JWM and awesome move it
        // into the screen: there the overlay stays a top-level window of the X server's own, outside the window manager, and
        // takes no place in a bar.
        EXPECT_TRUE(overlay->override_redirect) << _describe(*overlay) << " is managed";
        EXPECT_EQ(overlay->frame, overlay->id) << _describe(*overlay) << " is framed";
        EXPECT_NE(x11::active_window(), overlay->id) << "the overlay took the focus";
        return;
    }
    EXPECT_FALSE(overlay->override_redirect) << _describe(*overlay) << " stands outside the window manager";
    const std::vector<std::uint32_t> listed = x11::managed_clients();
    EXPECT_NE(std::find(listed.begin(), listed.end(), overlay->id), listed.end())
        << _describe(*overlay) << " is not in _NET_CLIENT_LIST";
    const QStringList states = x11::net_wm_states(overlay->id);
    EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_TASKBAR")) << states.join(' ').toStdString();
    EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_PAGER")) << states.join(' ').toStdString();
    EXPECT_NE(x11::active_window(), overlay->id) << "the overlay took the focus";
}

void ProgramOverlaysOnDesktopsXvfbTest::_expectAnotherProgramsWindowTakesItsClick()
{
    ClickTarget target;
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target, orvel_test::load_scaled_ms(10000)));
    // A user clicks a window once it shows; KWin can drop a click given before it has taken the window over.
    if (GetParam().desktop != Desktop::Bare) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::vector<std::uint32_t> listed = x11::managed_clients();
                return std::find(listed.begin(), listed.end(), target.winId()) != listed.end();
            },
            orvel_test::load_scaled_ms(10000)))
            << "the window manager does not manage the other program's window";
    }
    // Where the window manager has put it, once framed: the frame moves the window by its title bar, and awesome
    // may place it elsewhere than it asked, which Qt hears of only later.
    const auto target_on_screen = [&]() -> std::optional<x11::TopLevelWindow> {
        for (const x11::TopLevelWindow& window : x11::client_windows())
            if (window.id == target.winId() && window.viewable)
                return window;
        return std::nullopt;
    };
    const auto target_frame = [&] {
        const std::optional<x11::TopLevelWindow> window = target_on_screen();
        return window ? window->frame : std::uint32_t{0};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return target_frame() != 0; }, orvel_test::load_scaled_ms(10000)))
        << "the other program's window is not on the screen\n" << _screenText();
    // Beside the program's windows, or above them: i3 tiles the quick setup over the whole screen, and floats the
    // other program's window over it.
    const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
    const auto level_of = [&](std::uint32_t frame) {
        return std::find_if(stacking.begin(), stacking.end(),
                            [&](const x11::TopLevelWindow& window) { return window.id == frame; })
            - stacking.begin();
    };
    QRegion program_windows_above;
    for (const x11::TopLevelWindow& window : _shownWindows())
        if (!_isOverlay(window) && level_of(window.frame) > level_of(target_frame()))
            program_windows_above += window.geometry;
    const std::optional<x11::TopLevelWindow> placed = target_on_screen();
    ASSERT_TRUE(placed.has_value()) << "the other program's window went from the screen\n" << _screenText();
    const QPoint point = placed->geometry.center();
    ASSERT_FALSE(program_windows_above.contains(point))
        << "a window of the program stands over the target\n" << _screenText();
    // The click is given once the window stands under the pointer, as a user sees it before clicking.
    ASSERT_TRUE(_pointer_at(point));
    // Its result is not checked: the click's check below fails if it never did, and names what is under the pointer.
    (void)QTest::qWaitFor([&] { return x11::top_level_under_pointer() == target_frame(); },
                          orvel_test::load_scaled_ms(10000));
    ASSERT_TRUE(_click_at(point));
    const bool reached = QTest::qWaitFor([&] { return target.presses() > 0; }, orvel_test::load_scaled_ms(10000));
    EXPECT_TRUE(reached)
        << "the click at " << point.x() << "," << point.y() << " did not reach the other program's window; under "
        << "the pointer: " << x11::top_level_under_pointer() << "\n"
        << _screenText();

    // The overlays that cover the screen are put back over the window the click raised.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::string below;
    const auto overlays_above = [&] {
        const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
        const auto level_of = [&](std::uint32_t frame) {
            return std::find_if(stacking.begin(), stacking.end(),
                                [&](const x11::TopLevelWindow& window) { return window.id == frame; })
                - stacking.begin();
        };
        std::uint32_t target_frame = 0;
        for (const x11::TopLevelWindow& window : x11::client_windows())
            if (window.id == target.winId())
                target_frame = window.frame;
        below.clear();
        for (const x11::TopLevelWindow& window : _shownWindows())
            if (_isOverlay(window) && window.geometry == screen && level_of(window.frame) < level_of(target_frame))
                below += _describe(window) + " ";
        return target_frame != 0 && below.empty();
    };
    EXPECT_TRUE(QTest::qWaitFor(overlays_above, orvel_test::load_scaled_ms(10000))) << below << "stay below";
}

void ProgramOverlaysOnDesktopsXvfbTest::_expectTheQuickAccessWindowOverTheOverlays()
{
    // The quick-access window is the one of its own that no window manager stacks; mapped before the overlays over
    // the screen, it is still seen over them.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::string under;
    const auto over = [&] {
        const std::vector<x11::TopLevelWindow> stacking = x11::top_level_windows();
        const auto level_of = [&](std::uint32_t frame) {
            return std::find_if(stacking.begin(), stacking.end(),
                                [&](const x11::TopLevelWindow& window) { return window.id == frame; })
                - stacking.begin();
        };
        const std::vector<x11::TopLevelWindow> shown = _shownWindows();
        const auto popup = std::find_if(shown.begin(), shown.end(), [](const x11::TopLevelWindow& window) {
            return window.override_redirect && !_isOverlay(window);
        });
        under.clear();
        for (const x11::TopLevelWindow& window : shown)
            if (popup != shown.end() && _isOverlay(window) && window.geometry == screen
                && level_of(window.frame) > level_of(popup->frame))
                under += _describe(window) + " ";
        return popup != shown.end() && under.empty();
    };
    EXPECT_TRUE(QTest::qWaitFor(over, orvel_test::load_scaled_ms(10000)))
        << "the quick-access window stands under " << under << "\n" << _windowsText();
}

void ProgramOverlaysOnDesktopsXvfbTest::_expectTheProgramsOwnWindowsTakeThePointer()
{
    std::vector<std::uint32_t> user_windows;
    for (const x11::TopLevelWindow& window : _shownWindows())
        if (!_isOverlay(window))
            user_windows.push_back(window.id);
    ASSERT_FALSE(user_windows.empty()) << _windowsText();
    // Read afresh at each look: a window of its own mapped meanwhile (the sign-in window over the quick setup) may
    // stand there, and a window manager may still be placing one.
    const auto user_frames = [&] {
        std::vector<std::uint32_t> frames;
        for (const x11::TopLevelWindow& window : _shownWindows())
            if (!_isOverlay(window))
                frames.push_back(window.frame);
        return frames;
    };
    const auto current = [&](std::uint32_t id) {
        for (const x11::TopLevelWindow& window : _shownWindows())
            if (window.id == id)
                return std::optional<x11::TopLevelWindow>(window);
        return std::optional<x11::TopLevelWindow>();
    };
    for (const std::uint32_t id : user_windows) {
        std::uint32_t under = 0;
        std::string over;
        const bool own = QTest::qWaitFor(
            [&] {
                const std::optional<x11::TopLevelWindow> window = current(id);
                if (!window)
                    return true;   // closed meanwhile: nothing of it to point at
                over = _describe(*window);
                if (!_pointer_at(window->geometry.center()))
                    return false;
                under = x11::top_level_under_pointer();
                const std::vector<std::uint32_t> frames = user_frames();
                // Windows of its own may overlap there (the sign-in window over the quick setup), none of its
                // overlays.
                return std::find(frames.begin(), frames.end(), under) != frames.end();
            },
            orvel_test::load_scaled_ms(10000));
        EXPECT_TRUE(own) << "over " << over << " the pointer is on " << under << "\n" << _windowsText();
    }
}

// One start a row: what a user meets of it is read in one go, so that a few programs start per desktop.
TEST_P(ProgramOverlaysOnDesktopsXvfbTest, NoOverlayTakesAClickOrIsListedWhileTheProgramsWindowsAndOthersTakeTheirs)
{
    _startAndSettle();
    if (HasFatalFailure())
        return;
    // To look at it as a user sees it: ORVEL_KEEP_SCREENSHOT=folder.
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/" + GetParam().name + ".png");
    _expectTheWindowList();
    if (_startsHiddenInTheTray()) {
        for (const x11::TopLevelWindow& shown : _shownWindows())
            EXPECT_TRUE(_isOverlay(shown)) << _describe(shown) << " shows at a start hidden in the tray";
    } else {
        _expectTheProgramsOwnWindowsTakeThePointer();
        if (GetParam().start != Start::First)
            _expectTheQuickAccessWindowOverTheOverlays();
    }
    _expectAnotherProgramsWindowTakesItsClick();
}

// The streaming overlay is managed, for window-capture sources; the overlays on the screen still take no click, and
// it stays mapped while another program is active.
class StreamingOverlayOnDesktopsXvfbTest : public ProgramOverlaysOnDesktopsXvfbTest
{
};

TEST_P(StreamingOverlayOnDesktopsXvfbTest, IsListedForCaptureOffEveryScreenWhileNoOverlayTakesAClick)
{
    _startAndSettle();
    if (HasFatalFailure())
        return;
    _expectTheStreamingOverlayListed();
    _expectTheWindowList();
    _expectAnotherProgramsWindowTakesItsClick();
    const std::vector<x11::TopLevelWindow> shown = _shownWindows();
    EXPECT_NE(_streamingOverlay(shown), nullptr) << "unmapped once another program is active\n" << _windowsText();
}

// A window manager replaced while the program runs (`kwin_x11 --replace`, as users mend a desktop with): the new
// one takes over the windows already mapped, the overlay for streaming among them. Each row's replacement, by the
// row's name.
struct Replacement
{
    const char* row;
    const char* program;
    QStringList arguments;
    QStringList environment;   // NAME=value pairs beside the session's
};

const Replacement REPLACEMENTS[] = {
    {"KWinReplacedByKWin", "kwin_x11", {"--replace"}, {"KWIN_COMPOSE=O"}},
    {"Xfwm4ReplacedByKWin", "kwin_x11", {"--replace"}, {"KWIN_COMPOSE=O"}},
    {"OpenboxPicomReplacedByOpenbox", "openbox", {"--replace"}, {}},
    {"Xfwm4ReplacedByXfwm4", "xfwm4", {"--replace", "--compositor=on"}, {}},
    {"OpenboxPicomReplacedByXfwm4", "xfwm4", {"--replace"}, {}},
};

class StreamingOverlayAfterReplaceXvfbTest : public ProgramOverlaysOnDesktopsXvfbTest
{
protected:
    void TearDown() override
    {
        stop_program(_replacement);
        ProgramOverlaysOnDesktopsXvfbTest::TearDown();
    }

    // Where the X server holds the window: in a frame or on the root, mapped or not, and whether a window manager
    // lists it; what the windows of the program leave out (an unmapped one).
    static std::string _serverStateOf(std::uint32_t window)
    {
        const std::vector<std::uint32_t> listed = x11::managed_clients();
        std::string text = "the overlay " + std::to_string(window);
        const std::vector<x11::TopLevelWindow> clients = x11::client_windows();
        const auto client = std::find_if(clients.begin(), clients.end(),
                                         [&](const x11::TopLevelWindow& each) { return each.id == window; });
        if (client != clients.end())
            text += client->frame == client->id ? std::string(" stands on the root")
                                                : " is held in frame " + std::to_string(client->frame);
        else
            text += " is not found among the programs' windows";
        if (client != clients.end())
            text += std::string(client->viewable ? ", viewable" : ", not viewable")
                + (client->override_redirect ? ", override-redirect" : "");
        text += std::find(listed.begin(), listed.end(), window) != listed.end() ? ", listed\n" : ", not listed\n";
        return text;
    }

    QProcess _replacement;
};

TEST_P(StreamingOverlayAfterReplaceXvfbTest, StaysListedOffEveryScreenOnceTheNewWindowManagerHasTakenIt)
{
    const Replacement* replacement = nullptr;
    for (const Replacement& candidate : REPLACEMENTS)
        if (std::string(candidate.row) == GetParam().name)
            replacement = &candidate;
    ASSERT_NE(replacement, nullptr) << "no replacement for " << GetParam().name;
    const QString program = QStandardPaths::findExecutable(replacement->program);
    if (program.isEmpty())
        GTEST_SKIP() << "not installed: " << replacement->program;
    _startAndSettle();
    if (HasFatalFailure())
        return;
    _expectTheStreamingOverlayListed();
    if (HasFailure())
        return;
    const auto overlay_now = [&]() -> std::optional<x11::TopLevelWindow> {
        const std::vector<x11::TopLevelWindow> shown = _shownWindows();
        const x11::TopLevelWindow* overlay = _streamingOverlay(shown);
        return overlay != nullptr ? std::optional<x11::TopLevelWindow>(*overlay) : std::nullopt;
    };
    const std::uint32_t old_frame = overlay_now()->frame;
    const std::uint32_t overlay_id = overlay_now()->id;

    QProcessEnvironment environment = _home.environmentWith(_session->environment());
    for (const QString& pair : replacement->environment)
        environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    _replacement.setProcessEnvironment(environment);
    _replacement.setProcessChannelMode(QProcess::MergedChannels);
    _replacement.start(program, replacement->arguments);
    ASSERT_TRUE(_replacement.waitForStarted(orvel_test::load_scaled_ms(10000)));
    // Taken over: held in a frame of the new window manager (each of these frames a dock) and in its list. Between
    // the two it stands alone on the root, still named in the old one's list. A window manager that ends meanwhile
    // (one that could not take the screen) takes nothing: the wait ends with it.
    bool taken = false;
    (void)QTest::qWaitFor(
        [&] {
            const std::optional<x11::TopLevelWindow> overlay = overlay_now();
            const std::vector<std::uint32_t> listed = x11::managed_clients();
            taken = overlay && overlay->frame != overlay->id && overlay->frame != old_frame
                && std::find(listed.begin(), listed.end(), overlay->id) != listed.end();
            return taken || _replacement.state() == QProcess::NotRunning;
        },
        orvel_test::load_scaled_ms(30000));
    ASSERT_TRUE(taken) << "the new window manager did not take the overlay\n"
                       << (_replacement.state() == QProcess::NotRunning
                               ? "it ended, exit code " + std::to_string(_replacement.exitCode())
                               : std::string("it still runs"))
                       << "\n" << _serverStateOf(overlay_id) << _windowsText() << _replacement.readAll().toStdString();
    // Where the new window manager left it, once it is done placing it.
    (void)QTest::qWaitFor(
        [&] {
            const std::optional<x11::TopLevelWindow> overlay = overlay_now();
            return overlay && _offEveryScreen(overlay->frame);
        },
        orvel_test::load_scaled_ms(10000));
    _expectTheStreamingOverlayListed();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, StreamingOverlayAfterReplaceXvfbTest,
    ::testing::Values(DesktopCase{"KWinReplacedByKWin", Desktop::KWin, Start::Streaming},
                      DesktopCase{"Xfwm4ReplacedByKWin", Desktop::Xfwm4, Start::Streaming},
                      DesktopCase{"OpenboxPicomReplacedByOpenbox", Desktop::OpenboxPicom, Start::Streaming},
                      DesktopCase{"Xfwm4ReplacedByXfwm4", Desktop::Xfwm4, Start::Streaming},
                      DesktopCase{"OpenboxPicomReplacedByXfwm4", Desktop::OpenboxPicom, Start::Streaming}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Desktops, StreamingOverlayOnDesktopsXvfbTest,
    ::testing::Values(DesktopCase{"OpenboxPicomStreaming", Desktop::OpenboxPicom, Start::Streaming},
                      DesktopCase{"Xfwm4Streaming", Desktop::Xfwm4, Start::Streaming},
                      DesktopCase{"KWinStreaming", Desktop::KWin, Start::Streaming},
                      DesktopCase{"IcewmStreaming", Desktop::Icewm, Start::Streaming},
                      DesktopCase{"I3Streaming", Desktop::I3, Start::Streaming},
                      DesktopCase{"LxqtPanelStreaming", Desktop::LxqtPanel, Start::Streaming},
                      DesktopCase{"LxpanelStreaming", Desktop::Lxpanel, Start::Streaming},
                      DesktopCase{"I3PolybarStreaming", Desktop::I3Polybar, Start::Streaming},
                      DesktopCase{"JwmStreaming", Desktop::Jwm, Start::Streaming},
                      DesktopCase{"FluxboxStreaming", Desktop::Fluxbox, Start::Streaming},
                      DesktopCase{"AwesomeStreaming", Desktop::Awesome, Start::Streaming},
                      DesktopCase{"OpenboxTint2Streaming", Desktop::OpenboxTint2, Start::Streaming},
                      DesktopCase{"MutterStreaming", Desktop::Mutter, Start::Streaming},
                      DesktopCase{"MetacityStreaming", Desktop::Metacity, Start::Streaming},
                      DesktopCase{"MarcoStreaming", Desktop::Marco, Start::Streaming},
                      DesktopCase{"MuffinStreaming", Desktop::Muffin, Start::Streaming}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Desktops, ProgramOverlaysOnDesktopsXvfbTest,
    ::testing::Values(DesktopCase{"BareFirstStart", Desktop::Bare, Start::First},
                      DesktopCase{"BareConfigured", Desktop::Bare, Start::Configured},
                      DesktopCase{"BareMinimized", Desktop::Bare, Start::Minimized},
                      DesktopCase{"OpenboxPicomFirstStart", Desktop::OpenboxPicom, Start::First},
                      DesktopCase{"OpenboxPicomConfigured", Desktop::OpenboxPicom, Start::Configured},
                      DesktopCase{"OpenboxPicomMinimized", Desktop::OpenboxPicom, Start::Minimized},
                      DesktopCase{"Xfwm4FirstStart", Desktop::Xfwm4, Start::First},
                      DesktopCase{"Xfwm4Configured", Desktop::Xfwm4, Start::Configured},
                      DesktopCase{"Xfwm4Minimized", Desktop::Xfwm4, Start::Minimized},
                      DesktopCase{"KWinFirstStart", Desktop::KWin, Start::First},
                      DesktopCase{"KWinConfigured", Desktop::KWin, Start::Configured},
                      DesktopCase{"KWinMinimized", Desktop::KWin, Start::Minimized},
                      DesktopCase{"MutterFirstStart", Desktop::Mutter, Start::First},
                      DesktopCase{"MutterConfigured", Desktop::Mutter, Start::Configured},
                      DesktopCase{"MutterMinimized", Desktop::Mutter, Start::Minimized},
                      DesktopCase{"MetacityFirstStart", Desktop::Metacity, Start::First},
                      DesktopCase{"MetacityConfigured", Desktop::Metacity, Start::Configured},
                      DesktopCase{"MetacityMinimized", Desktop::Metacity, Start::Minimized},
                      DesktopCase{"MarcoFirstStart", Desktop::Marco, Start::First},
                      DesktopCase{"MarcoConfigured", Desktop::Marco, Start::Configured},
                      DesktopCase{"MarcoMinimized", Desktop::Marco, Start::Minimized},
                      DesktopCase{"MuffinFirstStart", Desktop::Muffin, Start::First},
                      DesktopCase{"MuffinConfigured", Desktop::Muffin, Start::Configured},
                      DesktopCase{"MuffinMinimized", Desktop::Muffin, Start::Minimized},
                      // With a tray a later start shows the quick-access window by it, and one with --minimized
                      // shows none.
                      DesktopCase{"IcewmFirstStart", Desktop::Icewm, Start::First},
                      DesktopCase{"IcewmConfigured", Desktop::Icewm, Start::Configured},
                      DesktopCase{"IcewmMinimized", Desktop::Icewm, Start::Minimized},
                      DesktopCase{"I3FirstStart", Desktop::I3, Start::First},
                      DesktopCase{"I3Configured", Desktop::I3, Start::Configured},
                      DesktopCase{"I3Minimized", Desktop::I3, Start::Minimized},
                      DesktopCase{"LxqtPanelFirstStart", Desktop::LxqtPanel, Start::First},
                      DesktopCase{"LxqtPanelConfigured", Desktop::LxqtPanel, Start::Configured},
                      DesktopCase{"LxqtPanelMinimized", Desktop::LxqtPanel, Start::Minimized},
                      DesktopCase{"LxpanelFirstStart", Desktop::Lxpanel, Start::First},
                      DesktopCase{"LxpanelConfigured", Desktop::Lxpanel, Start::Configured},
                      DesktopCase{"LxpanelMinimized", Desktop::Lxpanel, Start::Minimized},
                      DesktopCase{"I3PolybarFirstStart", Desktop::I3Polybar, Start::First},
                      DesktopCase{"I3PolybarConfigured", Desktop::I3Polybar, Start::Configured},
                      DesktopCase{"I3PolybarMinimized", Desktop::I3Polybar, Start::Minimized},
                      DesktopCase{"JwmFirstStart", Desktop::Jwm, Start::First},
                      DesktopCase{"JwmConfigured", Desktop::Jwm, Start::Configured},
                      DesktopCase{"JwmMinimized", Desktop::Jwm, Start::Minimized},
                      DesktopCase{"AwesomeFirstStart", Desktop::Awesome, Start::First},
                      DesktopCase{"AwesomeConfigured", Desktop::Awesome, Start::Configured},
                      DesktopCase{"AwesomeMinimized", Desktop::Awesome, Start::Minimized},
                      DesktopCase{"OpenboxTint2FirstStart", Desktop::OpenboxTint2, Start::First},
                      DesktopCase{"OpenboxTint2Configured", Desktop::OpenboxTint2, Start::Configured},
                      DesktopCase{"OpenboxTint2Minimized", Desktop::OpenboxTint2, Start::Minimized}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
