#pragma once
#include <signal.h>

#include <chrono>
#include <optional>

// When a termination signal first asked this process to quit. Noted in the signal handler; read by the quit order,
// which runs later (much later when the signal came during start-up) and counts its grace periods from the asking.
class TerminationRequest
{
public:
    static void note_now() noexcept;   // async-signal-safe; the first note counts
    static std::optional<std::chrono::steady_clock::time_point> noted_at();
    static void forget_for_testing();
};

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread while it lives, so that a thread started meanwhile
// inherits the block: the GUI thread keeps answering them between start-up steps. Crash signals stay unblocked.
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
