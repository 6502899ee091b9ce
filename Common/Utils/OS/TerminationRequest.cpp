#include "Common/Utils/OS/TerminationRequest.h"

#include <pthread.h>

#include <time.h>

#include <atomic>

namespace {

// Nanoseconds on CLOCK_MONOTONIC, which is the steady clock's; 0 for none.
std::atomic<long long> g_noted_ns{0};
static_assert(std::atomic<long long>::is_always_lock_free, "a signal handler stores it");

}   // namespace

void TerminationRequest::note_now() noexcept
{
    timespec now{};
    if (::clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return;
    long long none = 0;
    g_noted_ns.compare_exchange_strong(none, static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
}

std::optional<std::chrono::steady_clock::time_point> TerminationRequest::noted_at()
{
    const long long noted = g_noted_ns.load();
    if (noted == 0)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(noted)));
}

void TerminationRequest::forget_for_testing()
{
    g_noted_ns.store(0);
}

TerminationSignalsBlocked::TerminationSignalsBlocked() noexcept
{
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    sigaddset(&termination, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &termination, &_previous);
}

TerminationSignalsBlocked::~TerminationSignalsBlocked()
{
    pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
}
