#include "client_runtime/framework/logger.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <unordered_map>

#include <pthread.h>
#include <signal.h>

#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/never_destroyed.h"

namespace corvane::framework::log {

const std::array<const char*, 6> SEVERITY_TO_STR = {"FATAL", "ERROR", "WARN", "INFO", "DEBUG", "TRACE"};

namespace detail_ {

// Callers keep references to loggers, and the library's threads may still log while the host process exits and
// runs static destructors: the registry is made once and never destroyed.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<SimpleLogger>> loggers;

    // Across a fork of the host: the registry's lock, then every logger's, as init_singleton nests them.
    static void hold_all();
    static void release_all();
};

Registry& registry()
{
    static NeverDestroyed<Registry> instance;
    return instance.get();
}

void Registry::hold_all()
{
    Registry& held = registry();
    held.mutex.lock();
    for (auto& [name, logger] : held.loggers)
        logger->_lock.lock();
}

void Registry::release_all()
{
    Registry& held = registry();
    for (auto& [name, logger] : held.loggers)
        logger->_lock.unlock();
    held.mutex.unlock();
}

[[maybe_unused]] const bool g_loggers_held_across_fork = fork_guard::hold_across_fork(
    {Registry::hold_all, Registry::release_all, Registry::release_all}, fork_guard::Depth::LOGGER);

}   // namespace detail_

namespace {

std::string _upper(std::string_view name)
{
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// localtime_r holds the C library's time zone lock, which a fork does not free in the child: the library's own
// calls are made under this lock, held across a fork, so no child starts with that lock held by one of them.
std::mutex g_local_time_lock;
[[maybe_unused]] const bool g_local_time_lock_held_across_fork =
    fork_guard::hold_across_fork(g_local_time_lock, fork_guard::Depth::LEAF);

// Standard output is the host's: the logger never closes or frees it.
std::shared_ptr<std::ostream> _standard_output()
{
    return std::shared_ptr<std::ostream>(&std::cout, [](std::ostream*) {});
}

// The host's standard output may be a pipe whose reader has gone, or a file at the size limit the host was started
// under: a line is then dropped, never the host ended by SIGPIPE or SIGXFSZ. Both are blocked on this thread around
// the write and one that the write raised is taken before the host's mask comes back; one that was pending already
// stays for the host.
class WriteSignalsHeld
{
public:
    WriteSignalsHeld()
    {
        sigset_t pending;
        sigemptyset(&pending);
        const bool looked = sigpending(&pending) == 0;
        sigemptyset(&_held);
        for (const int signal_number : SIGNALS) {
            sigaddset(&_held, signal_number);
            if (looked && sigismember(&pending, signal_number) == 1)
                sigaddset(&_was_pending, signal_number);
        }
        _blocked = pthread_sigmask(SIG_BLOCK, &_held, &_previous) == 0;
    }
    ~WriteSignalsHeld()
    {
        if (!_blocked)
            return;
        sigset_t pending;
        sigemptyset(&pending);
        if (sigpending(&pending) == 0) {
            for (const int signal_number : SIGNALS) {
                if (sigismember(&_was_pending, signal_number) == 1 || sigismember(&pending, signal_number) != 1)
                    continue;
                sigset_t raised;
                sigemptyset(&raised);
                sigaddset(&raised, signal_number);
                const timespec no_wait{0, 0};
                sigtimedwait(&raised, nullptr, &no_wait);
            }
        }
        pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
    }
    WriteSignalsHeld(const WriteSignalsHeld&) = delete;
    WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

private:
    static constexpr int SIGNALS[] = {SIGPIPE, SIGXFSZ};

    sigset_t _held;
    sigset_t _previous;
    sigset_t _was_pending = _empty();
    bool _blocked = false;

    static sigset_t _empty()
    {
        sigset_t none;
        sigemptyset(&none);
        return none;
    }
};

}   // namespace

std::string get_logging_timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    {
        std::lock_guard held(g_local_time_lock);
        localtime_r(&seconds, &local);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  int(millis < 0 ? millis + 1000 : millis));
    return text;
}

SimpleLogger::SimpleLogger(std::string name, std::shared_ptr<std::ostream> stream, LogSeverity threshold)
    : _stream(std::move(stream)), _threshold(threshold), _name(std::move(name))
{
}

SimpleLogger& SimpleLogger::get_singleton(std::string_view name)
{
    const std::string key = _upper(name);
    detail_::Registry& registry = detail_::registry();
    std::lock_guard held(registry.mutex);
    auto found = registry.loggers.find(key);
    if (found != registry.loggers.end())
        return *found->second;
    auto logger = std::make_unique<SimpleLogger>(key, _standard_output(), ERROR);
    SimpleLogger& ref = *logger;
    registry.loggers.emplace(key, std::move(logger));
    return ref;
}

SimpleLogger& SimpleLogger::init_singleton(std::string_view name, std::shared_ptr<std::ostream> stream,
                                           LogSeverity severity)
{
    const std::string key = _upper(name);
    detail_::Registry& registry = detail_::registry();
    std::lock_guard held(registry.mutex);
    auto found = registry.loggers.find(key);
    if (found == registry.loggers.end())
        found = registry.loggers.emplace(key, std::make_unique<SimpleLogger>(key, stream, severity)).first;
    SimpleLogger& logger = *found->second;
    std::lock_guard line_held(logger._lock);
    logger._stream = std::move(stream);
    logger._threshold = severity;
    return logger;
}

void SimpleLogger::log_f(LogSeverity severity, const char* format, ...)
{
    if (static_cast<int>(severity) < 0 || format == nullptr)
        return;
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const std::string timestamp = get_logging_timestamp();
    const int index = std::min(static_cast<int>(severity), static_cast<int>(SEVERITY_TO_STR.size()) - 1);

    std::lock_guard held(_lock);
    if (severity > _threshold || !_stream)
        return;
    std::string line;
    line.reserve(timestamp.size() + 16 + sizeof message);
    line.append(timestamp).append(" ").append(SEVERITY_TO_STR[index]).append(": ").append(message).append("\n");
    {
        WriteSignalsHeld no_write_signals;
        _stream->write(line.data(), static_cast<std::streamsize>(line.size()));
        _stream->flush();
    }
    // A refused line is dropped; the next one is tried again.
    if (!*_stream)
        _stream->clear();
}

}   // namespace corvane::framework::log
