#pragma once
#include <sys/resource.h>

namespace orvel_test {

// Lowers the soft limit of open files so that exactly `free_now` descriptors can still be opened, for as long as it
// lives; the limit it found comes back at its end. Descriptors opened meanwhile count against it.
class LoweredOpenFileLimit
{
public:
    explicit LoweredOpenFileLimit(long free_now);
    ~LoweredOpenFileLimit();
    LoweredOpenFileLimit(const LoweredOpenFileLimit&) = delete;
    LoweredOpenFileLimit& operator=(const LoweredOpenFileLimit&) = delete;

    bool ok() const { return _ok; }   // false: the limit could not be set so (it is back as it was)

private:
    rlimit _kept{};
    bool _ok = false;
};

}   // namespace orvel_test
