#pragma once
#include <sys/stat.h>
#include <sys/types.h>

namespace orvel_test {

// Sets the process's file-creation mask for the lifetime of the object, then restores the old one. The mask is the
// process's, not the thread's: only for tests that make no files on other threads meanwhile.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask)
        : _previous(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

}   // namespace orvel_test
