#pragma once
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
