#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Stand-in for the closed native logging module: the native crash handler's breadcrumb trail.
// Safe for concurrent callers; its state lives until the process ends.
namespace corvane::logging {

enum class LogSeverity { DEBUG, INFO, WARN, ERROR };

struct NativeBreadcrumb {
    LogSeverity severity = LogSeverity::INFO;
    std::string category;
    std::string message;
    std::int64_t order_ns = 0;   // steady clock: the trail's order
};

// The bound module. Obtained through bind(), valid for the life of the process.
class Module
{
public:
    void add_sentry_breadcrumb(LogSeverity severity, const std::string& category, const std::string& message);

private:
    Module() = default;
    friend Module& bind();
};

// Throws std::runtime_error while binding is switched to fail.
Module& bind();

// Keeps the last BREADCRUMB_CAPACITY breadcrumbs; the oldest falls out first.
void add_sentry_breadcrumb(LogSeverity severity, const std::string& category, const std::string& message);

inline constexpr std::size_t BREADCRUMB_CAPACITY = 100;

namespace testing {
std::vector<NativeBreadcrumb> breadcrumbs();   // oldest first
int bind_count();                             // successful bind() calls since the last reset()
void set_bind_fails(bool fails);
void reset();   // clears the trail, the bind count and the switch
}   // namespace testing

}   // namespace corvane::logging
