#include "Common/Utils/OS/TerminationRequest.h"

#include <pthread.h>

#include <time.h>

#include <algorithm>
#include <atomic>

namespace {

// Nanoseconds on CLOCK_MONOTONIC, which is the steady clock's; 0 for none.
std::atomic<long long> g_noted_ns{0};
std::atomic<long long> g_quit_begun_ns{0};
static_assert(std::atomic<long long>::is_always_lock_free, "a signal handler stores it");

// 0 when the clock cannot be read.
long long _now_ns() noexcept
{
    timespec now{};
    if (::clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return 0;
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void _note_first(std::atomic<long long>& noted) noexcept
{
    const long long now = _now_ns();
    long long none = 0;
    if (now != 0)
        noted.compare_exchange_strong(none, now);
}

bool _asks_again_at_ns(long long now) noexcept
{
    const long long signalled = g_noted_ns.load();
    const long long begun = g_quit_begun_ns.load();
    const long long first = signalled == 0 ? begun : begun == 0 ? signalled : std::min(signalled, begun);
    return first != 0 && now - first >= TerminationRequest::SAME_ASKING_WITHIN_MS * 1'000'000LL;
}

std::optional<std::chrono::steady_clock::time_point> _time_point(long long noted)
{
    if (noted == 0)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(noted)));
}

}   // namespace

void TerminationRequest::note_now() noexcept
{
    _note_first(g_noted_ns);
}

void TerminationRequest::note_quit_begun() noexcept
{
    _note_first(g_quit_begun_ns);
}

std::optional<std::chrono::steady_clock::time_point> TerminationRequest::quit_begun_at()
{
    return _time_point(g_quit_begun_ns.load());
}

bool TerminationRequest::asks_again_now() noexcept
{
    const long long now = _now_ns();
    return now != 0 && _asks_again_at_ns(now);
}

bool TerminationRequest::asks_again_at(std::chrono::steady_clock::time_point now) noexcept
{
    return _asks_again_at_ns(std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
}

std::optional<std::chrono::steady_clock::time_point> TerminationRequest::noted_at()
{
    return _time_point(g_noted_ns.load());
}

void TerminationRequest::forget_for_testing()
{
    g_noted_ns.store(0);
    g_quit_begun_ns.store(0);
}

namespace {

sigset_t _termination_signals() noexcept
{
    sigset_t termination;
    sigemptyset(&termination);
    for (const int signal_number : TERMINATION_SIGNALS)
        sigaddset(&termination, signal_number);
    return termination;
}

}   // namespace

TerminationSignalsBlocked::TerminationSignalsBlocked() noexcept
{
    const sigset_t termination = _termination_signals();
    pthread_sigmask(SIG_BLOCK, &termination, &_previous);
}

TerminationSignalsBlocked::~TerminationSignalsBlocked()
{
    pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
}

void unblock_termination_signals() noexcept
{
    const sigset_t termination = _termination_signals();
    pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
}
