#pragma once
#include <ostream>
#include <string>
#include <sys/types.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

struct xcb_connection_t;

// A Wayland session of the test's own: a compositor on its headless back end (one 1920 x 1080 output, no input
// devices), listening on a socket in a scratch runtime folder, and with `xwayland` XWayland's X server, which weston
// and sway start when an X client first connects, mutter and kwin as they start. mutter and kwin get a session bus of
// their own. The constructor waits until the socket takes a connection and, with XWayland, until the X display
// answers and its window manager names itself; the destructor ends the compositor, which ends what it started
// (weston's shell clients, XWayland), then the rest of its process group, and removes the X server's locks it left.
// Its output is kept for the failure text.
namespace orvel_test::wayland {

enum class Compositor {
    Weston,
    Sway,   // tiles, and focuses each new window
    Mutter,   // GNOME's, without its shell
    KWin,   // KDE's
};

inline constexpr Compositor COMPOSITORS[]
    = { Compositor::Weston, Compositor::Sway, Compositor::Mutter, Compositor::KWin };

// "Weston", "Sway", "Mutter", "KWin": as test names take it.
const char* compositor_name(Compositor compositor);
void PrintTo(Compositor compositor, std::ostream* out);

class WaylandSession
{
public:
    // `weston_transform`: weston's output turned ("rotate-90", "flipped-rotate-270"), as its --transform takes it; empty
    // for none.
    explicit WaylandSession(Compositor compositor, bool xwayland = false, std::string weston_transform = {});
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Empty where the compositor (and with `xwayland` Xwayland) is installed; otherwise what is missing, for the skip.
    static std::string missing(Compositor compositor, bool xwayland = false);

    // Empty once the compositor listens (and XWayland answers); otherwise what did not come up, with its output.
    const std::string& failure() const { return _failure; }
    bool ready() const { return _failure.empty(); }

    // The name Qt's Wayland platform gives the output ("headless", "HEADLESS-1", "Meta-0", "Virtual-0").
    const std::string& output_name() const { return _output_name; }

    // XWayland's display (":1") and the name its window manager, the compositor's, gives itself (_NET_WM_NAME of
    // _NET_SUPPORTING_WM_CHECK); empty without XWayland.
    const std::string& x_display() const { return _x_display; }
    const std::string& x_window_manager() const { return _x_window_manager; }
    // A connection to XWayland's display as the session's clients make one, with the compositor's cookie where its X
    // server asks for one (mutter's); the caller disconnects it, also when it has an error.
    xcb_connection_t* connect_to_x() const;

    // What a client started in the session needs: the socket, XWayland's display (and cookie) or none, and nothing
    // that would make Qt choose another platform than the one a Wayland session gets.
    EnvironmentChanges environment() const;

private:
    pid_t _start_weston(bool xwayland, const std::string& transform);
    pid_t _start_sway(bool xwayland);
    pid_t _start_mutter(bool xwayland);
    pid_t _start_kwin(bool xwayland);
    bool _start_bus();
    // Runs `command` in a process group of its own, with `home` as its home and `home`/runtime as its runtime folder,
    // its output going to `log`.
    pid_t _spawn(const std::vector<std::string>& command, const std::filesystem::path& home,
        EnvironmentChanges environment, const std::string& log);
    // The socket's name and XWayland's display that a client the compositor started wrote to `home`/names.
    bool _read_started_names(const std::filesystem::path& home);
    // XWayland's display as the compositor's log says it, after `said`.
    bool _read_x_display(const std::string& said);
    void _remove_x_locks_left() const;
    void _fail(const std::string& what);

    const Compositor _compositor;
    ScratchFolder _scratch;   // home, runtime folders and the compositor's log
    const std::filesystem::path _runtime;   // the clients'
    std::string _log;
    pid_t _bus_pid = -1;
    std::string _bus_address;
    pid_t _pid = -1;
    std::string _socket_name;
    std::string _output_name;
    std::string _x_display;
    std::string _x_authority;   // the cookie's file, where XWayland asks for one
    std::string _x_window_manager;
    std::string _failure;
};

}   // namespace orvel_test::wayland
