#include "logging.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "Common/Utils/StripedRing.h"

namespace corvane::logging {
namespace {

struct State {
    StripedRing<NativeBreadcrumb, BREADCRUMB_CAPACITY> trail;
    std::atomic<int> bind_count{0};
    std::atomic<bool> bind_fails{false};
};

// Never destroyed: threads may still log while the process tears down.
State& _state()
{
    static State* state = new State;
    return *state;
}

}   // namespace

void Module::add_sentry_breadcrumb(LogSeverity severity, const std::string& category, const std::string& message)
{
    logging::add_sentry_breadcrumb(severity, category, message);
}

Module& bind()
{
    State& state = _state();
    if (state.bind_fails.load())
        throw std::runtime_error("corvane.logging: module not available");
    static Module* module = new Module;
    state.bind_count.fetch_add(1);
    return *module;
}

void add_sentry_breadcrumb(LogSeverity severity, const std::string& category, const std::string& message)
{
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    _state().trail.push([&](NativeBreadcrumb& slot) {
        slot.severity = severity;
        slot.category.assign(category);
        slot.message.assign(message);
        slot.order_ns = now;
    });
}

namespace testing {

std::vector<NativeBreadcrumb> breadcrumbs()
{
    return _state().trail.newest([](const NativeBreadcrumb& crumb) { return crumb.order_ns; });
}

int bind_count()
{
    return _state().bind_count.load();
}

void set_bind_fails(bool fails)
{
    _state().bind_fails.store(fails);
}

void reset()
{
    State& state = _state();
    state.trail.clear();
    state.bind_count.store(0);
    state.bind_fails.store(false);
}

}   // namespace testing
}   // namespace corvane::logging
