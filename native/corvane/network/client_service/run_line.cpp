#include "corvane/network/client_service/run_line.h"

#include <utility>

namespace corvane::network {

std::optional<std::size_t> RunLine::note(Clock::time_point now)
{
    if (std::exchange(_in_run, true))
        return std::nullopt;
    if (_written_at && now - *_written_at < std::chrono::milliseconds(MIN_INTERVAL_MS)) {
        ++_untold;
        return std::nullopt;
    }
    _written_at = now;
    return std::exchange(_untold, 0);
}

}   // namespace corvane::network
