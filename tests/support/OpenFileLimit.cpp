#include "tests/support/OpenFileLimit.h"

#include <optional>

#include "descriptor_reserve/descriptor_reserve.h"

namespace orvel_test {

LoweredOpenFileLimit::LoweredOpenFileLimit(long free_now)
{
    if (::getrlimit(RLIMIT_NOFILE, &_kept) != 0)
        return;
    rlimit lowered = _kept;
    // Descriptors above the new limit do not count against it: a few steps settle a gap among them.
    for (int step = 0; step < 8 && !_ok; ++step) {
        const std::optional<long> free = descriptor_reserve::free_descriptors();
        if (!free)
            break;
        const long limit = static_cast<long>(lowered.rlim_cur) - (*free - free_now);
        if (limit < 0 || static_cast<rlim_t>(limit) > _kept.rlim_cur)
            break;
        lowered.rlim_cur = static_cast<rlim_t>(limit);
        if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            break;
        _ok = descriptor_reserve::free_descriptors() == std::optional<long>(free_now);
    }
    if (!_ok)
        ::setrlimit(RLIMIT_NOFILE, &_kept);
}

LoweredOpenFileLimit::~LoweredOpenFileLimit()
{
    ::setrlimit(RLIMIT_NOFILE, &_kept);
}

}   // namespace orvel_test
