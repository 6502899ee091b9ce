// The window manager rules that need no X server: which ones leave a managed window off every screen, and what is
// a Wayland session.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Common/GUI/X11WindowState.h"

namespace {

using x11_window_state::OffScreenWindow;

struct ManagerCase {
    const char* name;
    const char* window_manager;
    bool wayland_session;
    OffScreenWindow placement;
};

void PrintTo(const ManagerCase& row, std::ostream* out)
{
    *out << row.name;
}

class OffScreenManagerTest : public ::testing::TestWithParam<ManagerCase>
{
};

TEST_P(OffScreenManagerTest, ManagedOnlyWhereTheWindowManagerIsSeenToLeaveItOffScreen)
{
    const ManagerCase& row = GetParam();
    EXPECT_EQ(x11_window_state::managed_off_screen_window(row.window_manager, row.wayland_session), row.placement);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffScreenManagerTest,
    ::testing::Values(ManagerCase { "Openbox", "Openbox", false, OffScreenWindow::LeftThere },
        ManagerCase { "Xfwm4", "Xfwm4", false, OffScreenWindow::LeftThere },
        ManagerCase { "KWin", "KWin", false, OffScreenWindow::LeftThere },
        ManagerCase { "IceWMWithItsVersion", "IceWM 3.3.1 (Linux/x86_64)", false, OffScreenWindow::LeftThere },
        ManagerCase { "Mutter", "Mutter", false, OffScreenWindow::LeftThere },
        ManagerCase { "GnomeShell", "GNOME Shell", false, OffScreenWindow::LeftThere },
        ManagerCase { "Metacity", "Metacity", false, OffScreenWindow::LeftThere },
        ManagerCase { "MarcoOfMate", "Metacity (Marco)", false, OffScreenWindow::LeftThere },
        ManagerCase { "MuffinOfCinnamon", "Mutter (Muffin)", false, OffScreenWindow::LeftThere },
        ManagerCase { "NoName", "", false, OffScreenWindow::LeftThere },
        ManagerCase { "I3", "i3", false, OffScreenWindow::PutOnAScreen },
        ManagerCase { "Awesome", "awesome", false, OffScreenWindow::PutOnAScreen },
        ManagerCase { "Fluxbox", "Fluxbox", false, OffScreenWindow::PutOnAScreen },
        ManagerCase { "Jwm", "JWM", false, OffScreenWindow::PutOnAScreen },
        // A name only begins like a known one's.
        ManagerCase { "IceWMLike", "IceWMX", false, OffScreenWindow::Unknown },
        ManagerCase { "AnotherMutterFork", "Mutter (Other)", false, OffScreenWindow::Unknown },
        ManagerCase { "Bspwm", "bspwm", false, OffScreenWindow::Unknown },
        ManagerCase { "OpenboxInAnotherCase", "openbox", false, OffScreenWindow::Unknown },
        // XWayland's window manager is the compositor, whatever it calls itself.
        ManagerCase { "SwayOnXWayland", "wlroots wm", true, OffScreenWindow::PutOnAScreen },
        ManagerCase { "KWinOnXWayland", "KWin", true, OffScreenWindow::PutOnAScreen },
        ManagerCase { "NoNameOnXWayland", "", true, OffScreenWindow::PutOnAScreen }),
    [](const auto& info) { return std::string(info.param.name); });

struct SessionCase {
    const char* name;
    const char* session_type;   // nullptr: unset
    const char* wayland_display;
    bool wayland;
};

void PrintTo(const SessionCase& row, std::ostream* out)
{
    *out << row.name;
}

class WaylandSessionTest : public ::testing::TestWithParam<SessionCase>
{
};

TEST_P(WaylandSessionTest, BySessionTypeOrDisplay)
{
    const SessionCase& row = GetParam();
    EXPECT_EQ(x11_window_state::is_wayland_session(row.session_type, row.wayland_display), row.wayland);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaylandSessionTest,
    ::testing::Values(SessionCase { "SessionType", "wayland", nullptr, true },
        SessionCase { "SessionTypeInCapitals", "WAYLAND", nullptr, true },
        SessionCase { "DisplayAlone", nullptr, "wayland-0", true },
        SessionCase { "X11SessionWithADisplay", "x11", "wayland-1", false },
        SessionCase { "OtherSessionWithADisplay", "tty", "wayland-1", true },
        SessionCase { "X11Session", "x11", nullptr, false }, SessionCase { "EmptyDisplay", "tty", "", false },
        SessionCase { "Nothing", nullptr, nullptr, false }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
