#pragma once
#include <string>
#include <sys/types.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

// A Wayland session of the test's own: weston on its headless back end (one 1920 x 1080 output, no input devices),
// listening on a socket in a scratch runtime folder, and with `xwayland` XWayland's X server, which weston starts
// when a client first connects. The constructor waits until the socket takes a connection (and weston names the X
// display); the destructor ends weston and what it started (its shell's clients, XWayland) with its process group.
// Its output is kept for the failure text.
namespace orvel_test::wayland {

class WestonSession
{
public:
    explicit WestonSession(bool xwayland = false);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Empty where weston (and with `xwayland` Xwayland) is installed; otherwise what is missing, for the skip.
    static std::string missing(bool xwayland = false);

    // Empty once weston listens; otherwise what did not come up, with weston's output.
    const std::string& failure() const { return _failure; }
    bool ready() const { return _failure.empty(); }

    // XWayland's display (":1"); empty without XWayland.
    const std::string& x_display() const { return _x_display; }

    // What a client started in the session needs: the socket, XWayland's display or none, and nothing that would
    // make Qt choose another platform than the one a Wayland session gets.
    EnvironmentChanges environment() const;

private:
    void _fail(const std::string& what);

    ScratchFolder _scratch;   // home, runtime folder and weston's log
    std::string _log;
    pid_t _pid = -1;
    std::string _x_display;
    std::string _failure;
};

}   // namespace orvel_test::wayland
