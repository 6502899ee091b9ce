#pragma once
#include <string>
#include <sys/types.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

// A Wayland session of the test's own: weston on its headless back end (one 1920 x 1080 output, no input devices),
// listening on a socket in a scratch runtime folder. The constructor waits until the socket takes a connection; the
// destructor ends weston and what it started (its shell's clients) with its process group. Its output is kept for
// the failure text.
namespace orvel_test::wayland {

class WestonSession
{
public:
    WestonSession();
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Empty where weston is installed; otherwise what is missing, for the skip.
    static std::string missing();

    // Empty once weston listens; otherwise what did not come up, with weston's output.
    const std::string& failure() const { return _failure; }
    bool ready() const { return _failure.empty(); }

    // What a client started in the session needs: the socket, and nothing that would send it to an X server or
    // make Qt choose another platform than the one a Wayland session gets.
    EnvironmentChanges environment() const;

private:
    void _fail(const std::string& what);

    ScratchFolder _scratch;   // home, runtime folder and weston's log
    std::string _log;
    pid_t _pid = -1;
    std::string _failure;
};

}   // namespace orvel_test::wayland
