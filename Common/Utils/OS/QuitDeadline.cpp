#include "Common/Utils/OS/QuitDeadline.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/LinuxStackCapturer.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Common/Utils/PyText.h"

struct QuitDeadline::Shared {
    double timeout_sec = quit_deadline::TIMEOUT_SEC;
    std::shared_ptr<StackCapturer> capturer;
    Ending ending;
    std::chrono::steady_clock::time_point armed_at;
    EventFlag finished;
    EventFlag thread_ended;
    std::mutex lock;   // guards `what` only; never held around a call
    std::string what = "the quit order";
};

namespace {

std::atomic<bool> g_bound_ends_the_process{false};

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

// The line first: should the report itself hang, the log still says why the process is about to end.
void _end_the_process(QuitDeadline::Shared& shared)
{
    try {
        const std::string line = "QuitDeadline: the quit has not finished within "
            + py_text::float_repr(shared.timeout_sec) + " s; it waits for " + _waited_for(shared)
            + "; ending the process with status " + std::to_string(quit_deadline::EXIT_STATUS);
        Logger::loge(line);
        if (logger_console::log_is_redirected())
            logger_console::print_error(line);
        const ANREventData report =
            ui_watchdog::report_frozen_thread(shared.capturer.get(), "UI frozen (ANR) in the quit");
        Logger::logw("QuitDeadline: the GUI thread's stack:\n" + report.stack_text);
    } catch (...) {
        // Out of memory: the process ends all the same.
    }
    shared.ending(quit_deadline::EXIT_STATUS);
}

void _watch(const std::shared_ptr<QuitDeadline::Shared>& shared)
{
    pthread_setname_np(pthread_self(), "QuitDeadline");
    try {
        if (shared->capturer)
            shared->capturer->prepare();
    } catch (...) {
        // The report then goes without the stack it could not prepare for.
    }
    using Duration = std::chrono::steady_clock::duration;
    const auto bound =
        shared->armed_at + std::chrono::duration_cast<Duration>(std::chrono::duration<double>(shared->timeout_sec));
    if (!shared->finished.wait_for(bound - std::chrono::steady_clock::now()))
        _end_the_process(*shared);
    shared->thread_ended.set();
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
}

QuitDeadline::QuitDeadline(double timeout_sec, std::shared_ptr<StackCapturer> capturer, Ending ending)
    : _shared(std::make_shared<Shared>())
{
    _shared->timeout_sec = timeout_sec;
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
    _shared->armed_at = std::chrono::steady_clock::now();
    if (!_shared->capturer)
        _shared->capturer = std::make_shared<LinuxStackCapturer>();
    try {
        std::thread(_watch, _shared).detach();
    } catch (const std::system_error& error) {
        Logger::logw("QuitDeadline.arm: the quit goes unbounded, its thread did not start:", error.what());
        _shared->thread_ended.set();
    }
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

bool QuitDeadline::wait_for_thread_end_for_testing(std::chrono::milliseconds timeout) const
{
    return _shared->thread_ended.wait_for(timeout);
}
