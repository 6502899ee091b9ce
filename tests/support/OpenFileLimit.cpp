#include "tests/support/OpenFileLimit.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace orvel_test {

LoweredOpenFileLimit::LoweredOpenFileLimit(long free_now, long at_least)
{
    if (::getrlimit(RLIMIT_NOFILE, &_kept) != 0)
        return;
    if (at_least > static_cast<long>(_kept.rlim_cur))
        at_least = static_cast<long>(_kept.rlim_cur);
    rlimit lowered = _kept;
    // Descriptors above the new limit do not count against it: a few steps settle a gap among them, each limit
    // below `at_least` filled up from the limit it found.
    for (int step = 0; step < 16 && !_ok; ++step) {
        const std::optional<long> free = descriptor_reserve::free_descriptors();
        if (!free)
            break;
        const long limit = static_cast<long>(lowered.rlim_cur) - (*free - free_now);
        if (limit >= 0 && limit < at_least) {
            lowered = _kept;
            if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
                break;
            long filled = limit;
            for (; filled < at_least; ++filled) {
                const int filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (filler < 0)
                    break;
                _fillers.push_back(filler);
            }
            if (filled < at_least)
                break;
            continue;
        }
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
    for (int filler : _fillers)
        ::close(filler);
}

}   // namespace orvel_test
