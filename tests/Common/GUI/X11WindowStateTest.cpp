// The window manager rules that need no X server: which ones leave a managed window off every screen, and what is
// a Wayland session.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Common/GUI/X11WindowState.h"

namespace {

struct ManagerCase {
    const char* name;
    const char* window_manager;
    bool wayland_session;
    bool keeps_off_screen;
};

void PrintTo(const ManagerCase& row, std::ostream* out)
{
    *out << row.name;
}

class OffScreenManagerTest : public ::testing::TestWithParam<ManagerCase>
{
};

TEST_P(OffScreenManagerTest, OnlyAnX11WindowManagerThatLeavesWindowsWhereTheyAsk)
{
    const ManagerCase& row = GetParam();
    EXPECT_EQ(x11_window_state::keeps_managed_windows_off_screen(row.window_manager, row.wayland_session),
        row.keeps_off_screen);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffScreenManagerTest,
    ::testing::Values(ManagerCase { "Openbox", "Openbox", false, true }, ManagerCase { "KWin", "KWin", false, true },
        ManagerCase { "I3", "i3", false, false }, ManagerCase { "NoName", "", false, true },
        // XWayland's window manager is the compositor, whatever it calls itself.
        ManagerCase { "SwayOnXWayland", "wlroots wm", true, false },
        ManagerCase { "KWinOnXWayland", "KWin", true, false }, ManagerCase { "NoNameOnXWayland", "", true, false }),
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
