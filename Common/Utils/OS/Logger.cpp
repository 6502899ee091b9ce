#include "Common/Utils/OS/Logger.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include <corvane/logging/logging.h>
#include <crash_client/crash_client.h>

#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/ProcessSignals.h"
#include "Common/Utils/RegularFile.h"

std::atomic<bool> Logger::ENABLE_DEBUG_LOG{false};
std::atomic<bool> Logger::ENABLE_DEBUG_FRAME_LOG{false};
std::atomic<bool> Logger::ENABLE_DEBUG_STARTUP_LOG{false};
std::atomic<bool> Logger::SENTRY_ENABLED{false};
std::atomic<bool> Logger::SENTRY_NATIVE_ENABLED{false};

namespace {

constexpr std::chrono::milliseconds ANR_FLUSH_TIMEOUT{5000};

constexpr int LOG_FILE_FLAGS = O_WRONLY | O_APPEND | O_CREAT;
constexpr mode_t LOG_FILE_MODE = 0644;
// A stat of the descriptor and one of the path: cheap, but not for every line of a busy log.
constexpr std::chrono::milliseconds LOG_FILE_CHECK_INTERVAL{1000};

// Marks our breadcrumbs apart from the native module's own.
constexpr const char* NATIVE_CATEGORY_PREFIX = "app_";

// Only trivially destructible state at namespace scope, and the path never freed:
// threads may still log while static destructors run.
std::atomic<int> g_output_fd{-1};   // -1: descriptor 1
std::atomic<int> g_sys_out{-1};     // the console, duplicated before the first redirection
std::atomic<int> g_sys_err{-1};     // the console's error stream, likewise
std::atomic<int> g_refused_errno{0};   // why the log file last refused a line; 0 after a line it took
// The file descriptors 1 and 2 were pointed at, to notice it removed or moved aside. The identity's two halves
// may be read torn while another thread opens the file again: that costs one needless open at most.
std::atomic<const std::string*> g_log_path{nullptr};
std::atomic<dev_t> g_log_device{0};
std::atomic<ino_t> g_log_inode{0};
std::atomic<std::int64_t> g_log_checked_ns{0};   // steady clock
std::atomic<std::int64_t> g_log_check_interval_ns{std::chrono::nanoseconds(LOG_FILE_CHECK_INTERVAL).count()};
std::atomic<int> g_reopen_refused{0};   // the reason last said for a log file that could not be opened again
std::atomic<Logger::Clock> g_clock{nullptr};
std::atomic<std::string*> g_path{nullptr};
std::atomic<crash_client::Client*> g_client{nullptr};
std::atomic<corvane::logging::Module*> g_native{nullptr};

int _output_fd()
{
    const int fd = g_output_fd.load(std::memory_order_relaxed);
    return fd >= 0 ? fd : STDOUT_FILENO;
}

// Short writes are retried; a failed write drops the rest of the line. Answers the failure's errno, 0 for none.
int _write_all(int fd, const char* data, std::size_t size) noexcept
{
    ignore_sigpipe_once();
    ignore_sigxfsz_once();
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The log file refused a line: said where the user sees it, once for each reason in a row.
void _note_log_write(int error) noexcept
{
    if (g_sys_err.load(std::memory_order_relaxed) < 0)
        return;   // not redirected: the console itself failed, nowhere left to say it
    if (error == 0) {
        if (g_refused_errno.load(std::memory_order_relaxed) != 0)
            g_refused_errno.store(0, std::memory_order_relaxed);
        return;
    }
    if (g_refused_errno.exchange(error) == error)
        return;
    try {
        const std::string* path = g_path.load();
        char reason[128];
        const char* text = ::strerror_r(error, reason, sizeof reason);
        logger_console::print_error("Logger: cannot write the log file " + (path != nullptr ? *path : std::string())
                                    + ": " + text + "; log lines are lost until it can be written");
    } catch (...) {
    }
}

std::int64_t _steady_ns() noexcept
{
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Descriptors 1 and 2 write the log file `fd` has open from now on; the spare is closed.
void _take_log_file(int fd, const std::string* path) noexcept
{
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        g_log_device.store(info.st_dev, std::memory_order_relaxed);
        g_log_inode.store(info.st_ino, std::memory_order_relaxed);
    }
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    g_log_checked_ns.store(_steady_ns(), std::memory_order_relaxed);
    g_log_path.store(path);
}

// The log file could not be opened again: said once for each reason in a row, as a refused line is.
void _note_log_reopen(const std::string& path, const std::error_code& refused) noexcept
{
    const int reason = refused.value() * 2 + (refused.category() == regular_file::category() ? 1 : 0);
    if (g_reopen_refused.exchange(reason) == reason)
        return;
    try {
        logger_console::print_error("Logger: the log file " + path + " was removed or moved aside and cannot be opened "
                                    "again: " + refused.message() + "; log lines go to the old file until it can be");
    } catch (...) {
    }
}

void _reopen_log_file(const std::string* path) noexcept
{
    std::error_code refused;
    try {
        _take_log_file(regular_file::open(*path, LOG_FILE_FLAGS, LOG_FILE_MODE, "Logger: cannot open the log again"),
                       path);
        g_reopen_refused.store(0);
        return;
    } catch (const std::system_error& error) {
        refused = error.code();
    } catch (...) {
        refused = std::make_error_code(std::errc::not_enough_memory);
    }
    _note_log_reopen(*path, refused);
}

// A user clearing the folder, or logrotate renaming the file and making a new one, would leave every later line
// in a file nobody reads. A descriptor 1 that another part of the process put elsewhere is left to it.
void _follow_log_path() noexcept
{
    const std::string* path = g_log_path.load();
    if (path == nullptr)
        return;   // not redirected
    const std::int64_t now = _steady_ns();
    std::int64_t checked = g_log_checked_ns.load(std::memory_order_relaxed);
    if (now - checked < g_log_check_interval_ns.load(std::memory_order_relaxed))
        return;
    if (!g_log_checked_ns.compare_exchange_strong(checked, now, std::memory_order_relaxed))
        return;   // another thread looks this time
    struct stat written {};
    if (::fstat(STDOUT_FILENO, &written) != 0 || written.st_dev != g_log_device.load(std::memory_order_relaxed)
        || written.st_ino != g_log_inode.load(std::memory_order_relaxed))
        return;
    struct stat named {};
    if (written.st_nlink > 0 && ::stat(path->c_str(), &named) == 0 && named.st_dev == written.st_dev
        && named.st_ino == written.st_ino)
        return;
    _reopen_log_file(path);
}

corvane::logging::LogSeverity _native_severity(const std::string& level)
{
    using corvane::logging::LogSeverity;
    if (level == "debug")
        return LogSeverity::DEBUG;
    if (level == "warning")
        return LogSeverity::WARN;
    if (level == "error")
        return LogSeverity::ERROR;
    return LogSeverity::INFO;
}

}   // namespace

void Logger::setPath(const std::string& path)
{
    // The old text is kept alive on purpose: another thread may be reading it.
    g_path.store(new std::string(path));
}

void Logger::setPrintToFile(bool value)
{
    if (!value)
        return;
    const std::string* path = g_path.load();
    if (path == nullptr)
        throw std::logic_error("Logger.setPrintToFile: no log file path set");
    const int fd = regular_file::open(*path, LOG_FILE_FLAGS, LOG_FILE_MODE, "Logger.setPrintToFile: cannot open");
    if (g_sys_out.load() < 0)
        g_sys_out.store(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
    if (g_sys_err.load() < 0)
        g_sys_err.store(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    // Whatever stdio and iostreams still buffer belongs to the old target.
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    _take_log_file(fd, path);
}

std::string Logger::get_timestamp()
{
    using namespace std::chrono;
    const Clock clock = g_clock.load(std::memory_order_relaxed);
    const system_clock::time_point now = clock != nullptr ? clock() : system_clock::now();
    const system_clock::time_point whole = floor<seconds>(now);
    const auto millis = duration_cast<milliseconds>(now - whole).count();
    const std::time_t seconds_since_epoch = system_clock::to_time_t(whole);
    std::tm local = {};
    localtime_r(&seconds_since_epoch, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::string Logger::_tagged_line(const char* tag, bool has_values, const std::string& text)
{
    std::string line = tag;
    line += get_timestamp();
    line += ')';
    if (has_values) {
        line += ' ';
        line += text;
    }
    return line;
}

void Logger::_log_tagged(const char* tag, bool has_values, const char* level, const char* category,
                         const std::string& text) noexcept
{
    try {
        _write_line(_tagged_line(tag, has_values, text));
    } catch (...) {
        // out of memory while building the line: the line is dropped
    }
    _add_sentry_breadcrumb(level, category, text);
}

void Logger::_log_breadcrumb_first(const char* tag, bool has_values, const char* category,
                                   const std::string& text) noexcept
{
    _add_sentry_breadcrumb("info", category, text);
    if (!ENABLE_DEBUG_STARTUP_LOG.load(std::memory_order_relaxed))
        return;
    try {
        _write_line(_tagged_line(tag, has_values, text));
    } catch (...) {
    }
}

void Logger::_write_line(const std::string& text) noexcept
{
    try {
        std::string line;
        line.reserve(text.size() + 1);
        line += text;
        line += '\n';
        if (g_output_fd.load(std::memory_order_relaxed) < 0)
            _follow_log_path();
        const int error = _write_all(_output_fd(), line.data(), line.size());
        if (g_output_fd.load(std::memory_order_relaxed) < 0)
            _note_log_write(error);
    } catch (...) {
    }
}

bool logger_console::log_is_redirected()
{
    return g_sys_err.load() >= 0;
}

void logger_console::print_error(const std::string& text) noexcept
{
    try {
        const std::string line = text + '\n';
        const int console = g_sys_err.load();
        _write_all(console >= 0 ? console : STDERR_FILENO, line.data(), line.size());
    } catch (...) {
    }
}

void Logger::_write_console(const std::string& text) noexcept
{
    try {
        const std::string line = text + '\n';
        const int console = g_sys_out.load();
        _write_all(console >= 0 ? console : _output_fd(), line.data(), line.size());
    } catch (...) {
    }
}

bool Logger::_breadcrumbs_enabled()
{
    return SENTRY_ENABLED.load(std::memory_order_relaxed) || SENTRY_NATIVE_ENABLED.load(std::memory_order_relaxed);
}

namespace {

crash_client::Client& _bound_client()
{
    crash_client::Client* client = g_client.load();
    if (client == nullptr) {
        client = &crash_client::bind();
        g_client.store(client);
    }
    return *client;
}

}   // namespace

void Logger::report_anr_event(const ANREventData& data) noexcept
{
    if (!SENTRY_ENABLED.load(std::memory_order_relaxed))
        return;
    std::string failure;
    try {
        crash_client::Client& client = _bound_client();
        crash_client::Scope scope;
        scope.set_extra("main_thread_stack", data.stack_text);
        scope.set_tag("issue_type", "anr");
        const bool has_function = data.function_name.has_value() && !data.function_name->empty();
        scope.set_fingerprint({"ui-watchdog-anr", has_function ? *data.function_name : std::string("unknown")});
        if (data.function_name)
            scope.set_tag("anr.function", *data.function_name);
        if (data.filename)
            scope.set_tag("anr.filename", *data.filename);
        client.capture_message(data.message, "error");
        client.flush(ANR_FLUSH_TIMEOUT);
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    try {
        _write_line("(ERROR) report_anr_event failed: " + failure);
    } catch (...) {
    }
}

void Logger::_add_sentry_breadcrumb(const std::string& level, const std::string& category,
                                    const std::string& message) noexcept
{
    if (SENTRY_ENABLED.load(std::memory_order_relaxed)) {
        try {
            _bound_client().add_breadcrumb(category, level, message);
        } catch (...) {
            // the client stays unbound and is tried again on the next breadcrumb
        }
    }
    if (SENTRY_NATIVE_ENABLED.load(std::memory_order_relaxed)) {
        try {
            corvane::logging::Module* native = g_native.load();
            if (native == nullptr) {
                native = &corvane::logging::bind();
                g_native.store(native);
            }
            native->add_sentry_breadcrumb(_native_severity(level), NATIVE_CATEGORY_PREFIX + category, message);
        } catch (...) {
        }
    }
}

void Logger::set_output_fd_for_testing(int fd)
{
    g_output_fd.store(fd);
}

void Logger::set_clock_for_testing(Clock clock)
{
    g_clock.store(clock);
}

void Logger::set_log_file_check_interval_for_testing(std::chrono::milliseconds interval)
{
    g_log_check_interval_ns.store(std::chrono::nanoseconds(interval).count());
}

void Logger::reset_for_testing()
{
    ENABLE_DEBUG_LOG = false;
    ENABLE_DEBUG_FRAME_LOG = false;
    ENABLE_DEBUG_STARTUP_LOG = false;
    SENTRY_ENABLED = false;
    SENTRY_NATIVE_ENABLED = false;
    g_output_fd.store(-1);
    g_refused_errno.store(0);
    g_clock.store(nullptr);
    g_log_check_interval_ns.store(std::chrono::nanoseconds(LOG_FILE_CHECK_INTERVAL).count());
    g_client.store(nullptr);
    g_native.store(nullptr);
}
