#pragma once
#include <chrono>
#include <cstddef>
#include <optional>

namespace corvane::network {

// The log line of a run of like events (clients let go, turned away, refused): one line at the start of a run, and
// no more than one every MIN_INTERVAL_MS however quickly runs follow each other, so that peers that come and go
// cannot fill the log. A run that starts sooner is counted and the next line says how many went untold. One owner
// (the caller's lock or thread); allocates nothing.
class RunLine
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int MIN_INTERVAL_MS = 10'000;

    // One event of the run at `now`. When a line is due (the first event of a run, and none written for the
    // interval): how many runs before it had no line; else none.
    std::optional<std::size_t> note(Clock::time_point now);
    // The run has ended: the next event starts another.
    void end() { _in_run = false; }

private:
    bool _in_run = false;
    std::optional<Clock::time_point> _written_at;
    std::size_t _untold = 0;
};

}   // namespace corvane::network
