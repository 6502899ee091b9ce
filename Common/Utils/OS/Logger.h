#pragma once
#include <atomic>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <QString>

#include "Common/Utils/PyText.h"

// One frozen-GUI-thread report, handed by the UI watchdog to Logger::report_anr_event.
struct ANREventData {
    std::string message;
    std::string stack_text;
    std::optional<std::string> function_name;
    std::optional<std::string> filename;
};

namespace logger_detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::same_as<T, std::nullptr_t>;

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>
    && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t>
    && !std::same_as<T, char32_t>;

template <typename T>
void append_text(std::string& out, const T& value);

template <typename T>
concept Loggable = TextLike<T> || WholeNumber<T> || std::floating_point<T> || std::same_as<T, bool>
    || std::same_as<T, QString> || std::same_as<T, std::nullopt_t> || std::same_as<T, std::nullptr_t>
    || std::derived_from<T, std::exception> || IsOptional<T>::value;

template <typename T>
void append_text(std::string& out, const T& value)
{
    if constexpr (std::same_as<T, bool>) {
        out += py_text::bool_text(value);
    } else if constexpr (std::same_as<T, std::nullopt_t> || std::same_as<T, std::nullptr_t>) {
        out += py_text::NONE_TEXT;
    } else if constexpr (IsOptional<T>::value) {
        if (value.has_value())
            append_text(out, *value);
        else
            out += py_text::NONE_TEXT;
    } else if constexpr (std::same_as<T, QString>) {
        out += value.toUtf8().toStdString();
    } else if constexpr (TextLike<T>) {
        out += std::string_view(value);
    } else if constexpr (WholeNumber<T>) {
        out += std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        out += py_text::float_repr(static_cast<double>(value));
    } else if constexpr (std::derived_from<T, std::exception>) {
        out += value.what();
    } else {
        static_assert(Loggable<T>, "Logger cannot show a value of this type");
    }
}

template <typename... Values>
std::string message(const Values&... values)
{
    std::string out;
    bool first = true;
    ((out += first ? "" : " ", first = false, append_text(out, values)), ...);
    return out;
}

}   // namespace logger_detail

// The process-wide log: static operations only, callable from any thread without a lock of its own.
// Each line is built whole and handed to the output descriptor in one write; nothing here throws.
class Logger
{
public:
    Logger() = delete;

    // Set once by the start-up on the main thread before other threads exist.
    static std::atomic<bool> ENABLE_DEBUG_LOG;
    static std::atomic<bool> ENABLE_DEBUG_FRAME_LOG;
    static std::atomic<bool> ENABLE_DEBUG_STARTUP_LOG;
    static std::atomic<bool> SENTRY_ENABLED;
    static std::atomic<bool> SENTRY_NATIVE_ENABLED;

    static void setPath(const std::string& path);
    // true: appends to the file at the path and points descriptors 1 and 2 at it; false changes nothing. Only a
    // regular file is opened (or made), never waited for: a FIFO, a socket, a device or a folder there is refused.
    // Throws std::logic_error without a path, std::filesystem::filesystem_error when the file cannot be opened or is
    // refused (its code: RegularFile.h). While redirected, a line first looks, about once a second, whether the file
    // was removed or moved aside (logrotate): the path is then opened again the same way; when it cannot be, lines
    // go on to the old file, the console's error stream says so once, and the next look tries again.
    static void setPrintToFile(bool value);

    template <logger_detail::Loggable... Values>
    static void logi(const Values&... values)
    {
        const std::string text = logger_detail::message(values...);
        _write_line(text);
        _add_sentry_breadcrumb("info", "log", text);
    }

    template <logger_detail::Loggable... Values>
    static void logw(const Values&... values)
    {
        _log_tagged("(WARNING ", sizeof...(Values) > 0, "warning", "log", logger_detail::message(values...));
    }

    template <logger_detail::Loggable... Values>
    static void loge(const Values&... values)
    {
        _log_tagged("(ERROR ", sizeof...(Values) > 0, "error", "log", logger_detail::message(values...));
    }

    template <logger_detail::Loggable... Values>
    static void logd(const Values&... values)
    {
        if (ENABLE_DEBUG_LOG.load(std::memory_order_relaxed))
            _log_tagged("(DEBUG ", sizeof...(Values) > 0, "debug", "log", logger_detail::message(values...));
        else
            _add_sentry_breadcrumb_if_enabled("debug", "log", values...);
    }

    template <logger_detail::Loggable... Values>
    static void logdf(const Values&... values)
    {
        if (ENABLE_DEBUG_FRAME_LOG.load(std::memory_order_relaxed))
            _log_tagged("(FRAMEDEBUG ", sizeof...(Values) > 0, "debug", "frame", logger_detail::message(values...));
        else
            _add_sentry_breadcrumb_if_enabled("debug", "frame", values...);
    }

    template <logger_detail::Loggable... Values>
    static void log_startup(const Values&... values)
    {
        _log_breadcrumb_first("(STARTUP ", sizeof...(Values) > 0, "startup", logger_detail::message(values...));
    }

    template <logger_detail::Loggable... Values>
    static void log_import(const Values&... values)
    {
        _log_breadcrumb_first("(IMPORT ", sizeof...(Values) > 0, "import", logger_detail::message(values...));
    }

    // The local wall-clock time as HH:MM:SS.mmm, milliseconds truncated.
    static std::string get_timestamp();

    // Reaches the console even while output is redirected, then logs the values with logd.
    template <logger_detail::Loggable... Values>
    static void print_sys(const Values&... values)
    {
        _write_console(logger_detail::message(values...));
        logd(values...);
    }

    // Sends one freeze event through the crash-reporting client and waits for its flush for at most 5 s.
    // Does nothing while SENTRY_ENABLED is off; never throws.
    static void report_anr_event(const ANREventData& data) noexcept;

    // Hands one breadcrumb to the crash-reporting client and the native handler, each while its switch is on.
    static void _add_sentry_breadcrumb(const std::string& level, const std::string& category,
                                       const std::string& message) noexcept;

    using Clock = std::chrono::system_clock::time_point (*)();
    // Test seams: where lines go (-1: descriptor 1 again), the wall clock (nullptr: the system's) and how often the
    // redirected log file is looked at (zero: before every line).
    static void set_output_fd_for_testing(int fd);
    static void set_clock_for_testing(Clock clock);
    static void set_log_file_check_interval_for_testing(std::chrono::milliseconds interval);
    // Switches off, seams back, bound handles forgotten.
    static void reset_for_testing();

private:
    static void _log_tagged(const char* tag, bool has_values, const char* level, const char* category,
                            const std::string& text) noexcept;
    static void _log_breadcrumb_first(const char* tag, bool has_values, const char* category,
                                      const std::string& text) noexcept;
    static std::string _tagged_line(const char* tag, bool has_values, const std::string& text);
    static void _write_line(const std::string& text) noexcept;
    static void _write_console(const std::string& text) noexcept;
    static bool _breadcrumbs_enabled();

    // A suppressed line still leaves its breadcrumb; the message is only built when one is wanted.
    template <typename... Values>
    static void _add_sentry_breadcrumb_if_enabled(const char* level, const char* category, const Values&... values)
    {
        if (_breadcrumbs_enabled())
            _add_sentry_breadcrumb(level, category, logger_detail::message(values...));
    }
};
