#include "logs.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include <corvane/logging/module_logs.h>

namespace corvane::streaming {

namespace {

constexpr std::size_t KEPT_LINES = 200;

struct LogState {
    std::mutex lock;   // guards everything below
    std::string path;
    logging::LogSeverity severity = logging::LogSeverity::DEBUG;
    std::deque<std::string> latest;
};

LogState& _state()
{
    static LogState* state = new LogState;   // outlives late callers at exit
    return *state;
}

}   // namespace

void configure_logs(const std::string& folder, logging::LogSeverity severity)
{
    logging::configure_module_log("corvane.streaming", folder, "streaming.log", severity);
    LogState& state = _state();
    std::lock_guard held(state.lock);
    state.path = folder + "/streaming.log";
    state.severity = severity;
}

void log_line(logging::LogSeverity severity, const std::string& text)
{
    const std::string line = logging::log_severity_name(severity) + " " + text;
    LogState& state = _state();
    std::lock_guard held(state.lock);
    state.latest.push_back(line);
    if (state.latest.size() > KEPT_LINES)
        state.latest.pop_front();
    if (static_cast<int>(severity) < static_cast<int>(state.severity))
        return;
    if (state.path.empty()) {
        std::fprintf(stderr, "corvane.streaming: %s\n", line.c_str());
        return;
    }
    logging::append_to_module_log("corvane.streaming", state.path, line + '\n');
}

namespace testing {

std::vector<std::string> logged_lines()
{
    LogState& state = _state();
    std::lock_guard held(state.lock);
    return {state.latest.begin(), state.latest.end()};
}

void forget_logged_lines()
{
    LogState& state = _state();
    std::lock_guard held(state.lock);
    state.latest.clear();
}

}   // namespace testing

}   // namespace corvane::streaming
