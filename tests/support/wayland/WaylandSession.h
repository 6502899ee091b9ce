#pragma once
#include <ostream>
#include <string>
#include <sys/types.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

// A Wayland session of the test's own: a compositor on its headless back end (one 1920 x 1080 output, no input
// devices), listening on a socket in a scratch runtime folder, and with `xwayland` XWayland's X server, which both
// compositors start when an X client first connects. The constructor waits until the socket takes a connection and,
// with XWayland, until the X display answers and its window manager names itself; the destructor ends the compositor
// and what it started (weston's shell clients, XWayland) with its process group. Its output is kept for the failure
// text.
namespace orvel_test::wayland {

enum class Compositor {
    Weston,
    Sway,   // tiles, and focuses each new window
};

inline constexpr Compositor COMPOSITORS[] = { Compositor::Weston, Compositor::Sway };

// "Weston", "Sway": as test names take it.
const char* compositor_name(Compositor compositor);
void PrintTo(Compositor compositor, std::ostream* out);

class WaylandSession
{
public:
    explicit WaylandSession(Compositor compositor, bool xwayland = false);
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Empty where the compositor (and with `xwayland` Xwayland) is installed; otherwise what is missing, for the skip.
    static std::string missing(Compositor compositor, bool xwayland = false);

    // Empty once the compositor listens (and XWayland answers); otherwise what did not come up, with its output.
    const std::string& failure() const { return _failure; }
    bool ready() const { return _failure.empty(); }

    // The name Qt's Wayland platform gives the output ("headless", "HEADLESS-1").
    const std::string& output_name() const { return _output_name; }

    // XWayland's display (":1") and the name its window manager, the compositor's, gives itself (_NET_WM_NAME of
    // _NET_SUPPORTING_WM_CHECK); empty without XWayland.
    const std::string& x_display() const { return _x_display; }
    const std::string& x_window_manager() const { return _x_window_manager; }

    // What a client started in the session needs: the socket, XWayland's display or none, and nothing that would
    // make Qt choose another platform than the one a Wayland session gets.
    EnvironmentChanges environment() const;

private:
    pid_t _start_weston(bool xwayland);
    pid_t _start_sway(bool xwayland);
    // Runs `command` in a process group of its own, with `home` as its home and `home`/runtime as its runtime folder.
    pid_t _spawn(
        const std::vector<std::string>& command, const std::filesystem::path& home, EnvironmentChanges environment);
    bool _read_sway_names();
    bool _read_weston_display();
    void _fail(const std::string& what);

    const Compositor _compositor;
    ScratchFolder _scratch;   // home, runtime folders and the compositor's log
    const std::filesystem::path _runtime;   // the clients'
    std::string _log;
    pid_t _pid = -1;
    std::string _socket_name;
    std::string _output_name;
    std::string _x_display;
    std::string _x_window_manager;
    std::string _failure;
};

}   // namespace orvel_test::wayland
