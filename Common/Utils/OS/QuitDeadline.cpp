#include "Common/Utils/OS/QuitDeadline.h"

#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/LinuxStackCapturer.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Common/Utils/PyText.h"

struct QuitDeadline::Shared {
    Shared() { ::sem_init(&arming, 0, 0); }
    ~Shared() { ::sem_destroy(&arming); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    double timeout_sec = quit_deadline::TIMEOUT_SEC;
    double report_timeout_sec = quit_deadline::REPORT_TIMEOUT_SEC;
    std::shared_ptr<StackCapturer> capturer;
    Ending ending;
    // The process's bound: its thread runs from the program's start and counts from the quit's first instant.
    bool whole_process = false;
    std::atomic<std::chrono::steady_clock::rep> armed_at{0};   // since the clock's epoch; 0: arm() not called
    sem_t arming;   // posted by arm() and by a termination signal, which may only post
    EventFlag finished;
    EventFlag thread_ended;
    EventFlag reported;
    std::function<QuitDeadline::ClockReading()> clock = &QuitDeadline::read_clocks;
    std::mutex lock;   // guards `what` only; never held around a call
    std::string what = "the quit order";
};

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_bound_ends_the_process{false};
// Made once and never freed: a signal handler, the threads and the static destructors may all still reach it.
std::atomic<QuitDeadline*> g_process_bound{nullptr};
std::atomic<QuitDeadline::Shared*> g_process_shared{nullptr};

void _default_ending(int status)
{
    if (g_bound_ends_the_process.load())
        ::_exit(status);
    Logger::logw("QuitDeadline: the process goes on: only the program's main lets the bound end it");
}

std::string _waited_for(QuitDeadline::Shared& shared)
{
    std::lock_guard held(shared.lock);
    return shared.what;
}

// The line first: should the rest of the report hang, the log still says why the process is about to end.
void _report(const std::shared_ptr<QuitDeadline::Shared>& shared)
{
    pthread_setname_np(pthread_self(), "QuitReport");
    try {
        const std::string line = "QuitDeadline: the quit has not finished within "
            + py_text::float_repr(shared->timeout_sec) + " s; it waits for " + _waited_for(*shared)
            + "; ending the process with status " + std::to_string(quit_deadline::EXIT_STATUS);
        Logger::loge(line);
        if (logger_console::log_is_redirected())
            logger_console::print_error(line);
        const ANREventData report =
            ui_watchdog::report_frozen_thread(shared->capturer.get(), "UI frozen (ANR) in the quit");
        Logger::logw("QuitDeadline: the GUI thread's stack:\n" + report.stack_text);
    } catch (...) {
        // Out of memory: the process ends all the same.
    }
    shared->reported.set();
}

// The report has a bound of its own: its writes go through the log, which may block for good.
void _end_the_process(const std::shared_ptr<QuitDeadline::Shared>& shared)
{
    try {
        // Started from the watcher, whose block of the termination signals it inherits.
        std::thread(_report, shared).detach();
        shared->reported.wait_for(std::chrono::duration<double>(shared->report_timeout_sec));
    } catch (const std::system_error&) {
        // No thread for the report: the process ends without it rather than risk the log.
    }
    shared->ending(quit_deadline::EXIT_STATUS);
}

Clock::time_point _at(Clock::rep ticks)
{
    return Clock::time_point(Clock::duration(ticks));
}

// The quit's first instant: the first termination signal's asking, the quit order's first step or arm(), whichever
// came first.
Clock::time_point _armed_at(const QuitDeadline::Shared& shared)
{
    std::optional<Clock::time_point> first;
    const auto take = [&first](std::optional<Clock::time_point> at) {
        if (at && (!first || *at < *first))
            first = at;
    };
    if (const Clock::rep ticks = shared.armed_at.load(); ticks != 0)
        take(_at(ticks));
    if (shared.whole_process) {
        take(TerminationRequest::noted_at());
        take(TerminationRequest::quit_begun_at());
    }
    return first.value_or(Clock::now());
}

// Whether the process's bound was armed; false when its semaphore failed, which leaves the quit unbounded.
bool _wait_to_be_armed(QuitDeadline::Shared& shared)
{
    while (::sem_wait(&shared.arming) != 0) {
        if (errno != EINTR) {
            Logger::logw("QuitDeadline: the quit goes unbounded, its arming cannot be waited for:",
                         std::strerror(errno));
            return false;
        }
    }
    return true;
}

// Whether the quit finished after all. A watcher that wakes well past the bound, or across a suspend, was held with
// the whole process, and the GUI thread resumed with it has not had its next step yet: the quit gets a grace first.
bool _finished_after_the_wake(QuitDeadline::Shared& shared, Clock::time_point bound,
                              const QuitDeadline::ClockReading& start)
{
    const QuitDeadline::ClockReading wake = shared.clock();
    const auto grace = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(quit_deadline::HELD_GRACE_SEC));
    const auto late = wake.steady - bound.time_since_epoch();
    const auto suspended = (wake.boottime - start.boottime) - (wake.steady - start.steady);
    if (late <= grace && suspended <= grace)
        return shared.finished.is_set();
    const auto seconds = [](std::chrono::nanoseconds span) {
        return py_text::fixed_text(std::chrono::duration<double>(span).count(), 1);
    };
    try {
        Logger::logd("QuitDeadline: the watcher woke " + seconds(late) + " s past the "
                     + py_text::float_repr(shared.timeout_sec) + " s bound (" + seconds(late + suspended)
                     + " s counting a suspend); the quit gets " + py_text::float_repr(quit_deadline::HELD_GRACE_SEC)
                     + " s more");
    } catch (...) {
        // Out of memory: the grace goes without its line.
    }
    return shared.finished.wait_for(grace);
}

void _watch(const std::shared_ptr<QuitDeadline::Shared>& shared)
{
    pthread_setname_np(pthread_self(), "QuitDeadline");
    if (shared->whole_process && !_wait_to_be_armed(*shared)) {
        shared->thread_ended.set();
        return;
    }
    const QuitDeadline::ClockReading start = shared->clock();
    const Clock::time_point armed_at = _armed_at(*shared);
    try {
        if (shared->capturer)
            shared->capturer->prepare();
    } catch (...) {
        // The report then goes without the stack it could not prepare for.
    }
    const auto bound =
        armed_at + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(shared->timeout_sec));
    if (!shared->finished.wait_for(bound - Clock::now()) && !_finished_after_the_wake(*shared, bound, start))
        _end_the_process(shared);
    shared->thread_ended.set();
}

// The thread leaves SIGTERM, SIGINT and SIGHUP to the GUI thread; false (logged) when it cannot start.
bool _start_watching(const std::shared_ptr<QuitDeadline::Shared>& shared)
{
    try {
        const TerminationSignalsBlocked blocked;
        std::thread(_watch, shared).detach();
        return true;
    } catch (const std::system_error& error) {
        Logger::logw("QuitDeadline.arm: the quit goes unbounded, its thread did not start:", error.what());
        shared->thread_ended.set();
        return false;
    }
}

}   // namespace

double quit_deadline::timeout_sec_from_environment()
{
    const char* text = std::getenv(TIMEOUT_VARIABLE);
    if (text == nullptr)
        return TIMEOUT_SEC;
    double value = 0.0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error == std::errc() && stop == end && value > 0.0 && value <= TIMEOUT_SEC)
        return value;
    const std::string most = py_text::float_repr(TIMEOUT_SEC);
    Logger::logw(std::string("QuitDeadline: ") + TIMEOUT_VARIABLE + "=" + py_text::str_repr(text)
                 + " is not a number of seconds above 0 and at most " + most + "; the quit takes " + most + " s at most");
    return TIMEOUT_SEC;
}

void QuitDeadline::let_the_bound_end_the_process() noexcept
{
    g_bound_ends_the_process.store(true);
    if (g_process_bound.load() != nullptr)
        return;
    try {
        auto bound = std::make_unique<QuitDeadline>(quit_deadline::timeout_sec_from_environment(),
                                                    std::make_shared<LinuxStackCapturer>());
        bound->_shared->whole_process = true;
        if (!_start_watching(bound->_shared))
            return;
        g_process_shared.store(bound->_shared.get());
        g_process_bound.store(bound.release());
        // A signal that came before the bound existed could not arm it.
        if (TerminationRequest::noted_at())
            arm_process_bound_from_signal();
    } catch (const std::exception& error) {
        Logger::logw("QuitDeadline: the quit goes unbounded:", error.what());
    }
}

QuitDeadline* QuitDeadline::process_bound() noexcept
{
    return g_process_bound.load();
}

void QuitDeadline::arm_process_bound_from_signal() noexcept
{
    if (Shared* shared = g_process_shared.load())
        ::sem_post(&shared->arming);
}

void QuitDeadline::process_waits_for(std::string what)
{
    if (QuitDeadline* bound = process_bound())
        bound->waiting_for(std::move(what));
}

QuitDeadline::QuitDeadline(double timeout_sec, std::shared_ptr<StackCapturer> capturer, Ending ending,
                           double report_timeout_sec)
    : _shared(std::make_shared<Shared>())
{
    _shared->timeout_sec = timeout_sec;
    _shared->report_timeout_sec = report_timeout_sec;
    _shared->capturer = std::move(capturer);
    _shared->ending = ending ? std::move(ending) : Ending(&_default_ending);
}

QuitDeadline::~QuitDeadline()
{
    finish();
}

void QuitDeadline::arm()
{
    if (_armed)
        return;
    _armed = true;
    _shared->armed_at.store(Clock::now().time_since_epoch().count());
    if (_shared->whole_process) {
        ::sem_post(&_shared->arming);
        return;
    }
    if (!_shared->capturer)
        _shared->capturer = std::make_shared<LinuxStackCapturer>();
    _start_watching(_shared);
}

void QuitDeadline::waiting_for(std::string what)
{
    std::lock_guard held(_shared->lock);
    _shared->what = std::move(what);
}

void QuitDeadline::finish()
{
    _shared->finished.set();
}

double QuitDeadline::timeout_sec() const
{
    return _shared->timeout_sec;
}

QuitDeadline::ClockReading QuitDeadline::read_clocks()
{
    const UIWatchdog::ClockReading reading = UIWatchdog::read_clocks();
    return {reading.steady, reading.boottime};
}

void QuitDeadline::set_clock_for_testing(std::function<ClockReading()> clock)
{
    _shared->clock = std::move(clock);
}

bool QuitDeadline::wait_for_thread_end_for_testing(std::chrono::milliseconds timeout) const
{
    return _shared->thread_ended.wait_for(timeout);
}
