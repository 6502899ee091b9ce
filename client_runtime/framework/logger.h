#pragma once
#include <array>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

// Named loggers of the client runtime library. The library has no log file of its own: lines go to the host
// process's standard output, one whole line at a time under the logger's lock.
namespace corvane::framework::log {

namespace detail_ {
struct Registry;
}

enum LogSeverity : int { FATAL = 0, ERROR = 1, WARN = 2, INFO = 3, DEBUG = 4, TRACE = 5 };

extern const std::array<const char*, 6> SEVERITY_TO_STR;

// The current local time as "HH:MM:SS.mmm", from one reading of the system clock.
std::string get_logging_timestamp();

class SimpleLogger
{
public:
    // The logger registered under the upper-cased name; created on first use, writing to standard output at ERROR.
    static SimpleLogger& get_singleton(std::string_view name);
    // Gives the named logger a stream and threshold, creating it when absent; an existing logger is updated in place.
    static SimpleLogger& init_singleton(std::string_view name, std::shared_ptr<std::ostream> stream,
                                        LogSeverity severity);

    // printf-style; the message is cut at 1023 characters.
    void log_f(LogSeverity severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    const std::string& name() const { return _name; }

    SimpleLogger(std::string name, std::shared_ptr<std::ostream> stream, LogSeverity threshold);
    SimpleLogger(const SimpleLogger&) = delete;
    SimpleLogger& operator=(const SimpleLogger&) = delete;

private:
    friend struct detail_::Registry;   // holds every logger's lock across a fork of the host

    std::shared_ptr<std::ostream> _stream;   // guarded by _lock
    std::mutex _lock;
    LogSeverity _threshold;                  // guarded by _lock
    std::string _name;
};

// The calling file's path from the tree's top folder, so log lines name our own source layout. The compiler
// may see the file by an absolute path or, through the compiler cache, relative to the build folder.
constexpr const char* source_path_in_tree(const char* file)
{
    std::string_view path(file);
    while (path.starts_with("../") || path.starts_with("./"))
        path.remove_prefix(path.starts_with("../") ? 3 : 2);
    if (!path.starts_with("/"))
        return file + (std::string_view(file).size() - path.size());
    for (std::string_view root : {std::string_view("/tests/client_runtime/"), std::string_view("/client_runtime/")}) {
        const auto at = path.rfind(root);
        if (at != std::string_view::npos)
            return file + (std::string_view(file).size() - path.size()) + at + 1;
    }
    return file;
}

}   // namespace corvane::framework::log

// Logs at ERROR with the source location prefix " (path:line): " that every library message carries.
#define ORV_LOG_ERROR(logger_name, format, ...)                                                                   \
    ::corvane::framework::log::SimpleLogger::get_singleton(logger_name)                                           \
        .log_f(::corvane::framework::log::ERROR, " (%s:%d): " format,                                            \
               ::corvane::framework::log::source_path_in_tree(__FILE__), __LINE__ __VA_OPT__(, ) __VA_ARGS__)
