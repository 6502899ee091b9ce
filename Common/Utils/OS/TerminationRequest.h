#pragma once
#include <signal.h>

#include <chrono>
#include <optional>

// When a termination signal first asked this process to quit. Noted in the signal handler; read by the quit order,
// which runs later (much later when the signal came during start-up) and counts its grace periods from the asking.
// A signal that asks again once the quit was asked for, or has begun from the menu, ends the process at once.
class TerminationRequest
{
public:
    // A signal this soon after the first asking is the same asking: a session's end sends SIGTERM and SIGHUP
    // together, and cutting that quit short would lose what it saves.
    static constexpr int SAME_ASKING_WITHIN_MS = 200;

    static void note_now() noexcept;   // async-signal-safe; the first note counts
    static std::optional<std::chrono::steady_clock::time_point> noted_at();
    // The quit order has begun; the first note counts.
    static void note_quit_begun() noexcept;
    static std::optional<std::chrono::steady_clock::time_point> quit_begun_at();
    // Whether a signal that comes at `now` asks again: SAME_ASKING_WITHIN_MS or more after the first signal or the
    // quit's beginning, whichever came first. asks_again_now is async-signal-safe.
    static bool asks_again_now() noexcept;
    static bool asks_again_at(std::chrono::steady_clock::time_point now) noexcept;
    static void forget_for_testing();
};

inline constexpr int TERMINATION_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread while it lives, so that a thread started meanwhile
// inherits the block: the GUI thread keeps answering them between start-up steps. Crash signals stay unblocked.
// A program started from such a thread keeps the block through its exec unless its spawner resets it (the program's
// own spawns do): a thread that starts a library's programs must not have it (see unblock_termination_signals).
class TerminationSignalsBlocked
{
public:
    TerminationSignalsBlocked() noexcept;
    ~TerminationSignalsBlocked();
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

private:
    sigset_t _previous;
};

// Lets SIGTERM, SIGINT and SIGHUP reach the calling thread again, and every thread it starts from now on. For a
// start-up worker that starts a library's own thread, when that thread starts programs with its own mask (libdbus
// starts the session bus it cannot find so: with the block the bus and its launcher would ignore the SIGTERM that
// ends them at the session's end, and be killed 3 s later, their socket left in /tmp).
void unblock_termination_signals() noexcept;
