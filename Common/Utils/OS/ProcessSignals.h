#pragma once
#include <csignal>

// Ignores SIGPIPE for the whole process, once: a write to a closed pipe or socket must fail, not end the
// process. Header-only so that packages below the logger can use it without linking it.
inline void ignore_sigpipe_once() noexcept
{
    static const bool ignored = [] {
        struct sigaction action = {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGPIPE, &action, nullptr) == 0;
    }();
    (void)ignored;
}

// Ignores SIGXFSZ for the whole process, once: a write past the file size limit that a launcher, a container or a
// shell set must fail with EFBIG, so that the writer keeps the previous file and says so, not end the process.
inline void ignore_sigxfsz_once() noexcept
{
    static const bool ignored = [] {
        struct sigaction action = {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGXFSZ, &action, nullptr) == 0;
    }();
    (void)ignored;
}
