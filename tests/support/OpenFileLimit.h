#pragma once
#include <sys/resource.h>

#include <vector>

#include "descriptor_reserve/descriptor_reserve.h"

namespace orvel_test {

// Lowers the soft limit of open files so that exactly `free_now` descriptors can still be opened, for as long as it
// lives; the limit it found comes back at its end. Descriptors opened meanwhile count against it. The soft limit
// stays at `at_least` or above, descriptors of /dev/null it holds taking the places between, so that the reserve
// is whole unless a case asks for a small limit.
class LoweredOpenFileLimit
{
public:
    explicit LoweredOpenFileLimit(long free_now, long at_least = descriptor_reserve::SERVING_LIMIT);
    ~LoweredOpenFileLimit();
    LoweredOpenFileLimit(const LoweredOpenFileLimit&) = delete;
    LoweredOpenFileLimit& operator=(const LoweredOpenFileLimit&) = delete;

    bool ok() const { return _ok; }   // false: the limit could not be set so (it is back as it was)

private:
    rlimit _kept{};
    std::vector<int> _fillers;
    bool _ok = false;
};

}   // namespace orvel_test
