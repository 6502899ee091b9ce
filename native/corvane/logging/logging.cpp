#include "logging.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace corvane::logging {
namespace {

struct State {
    std::mutex lock;   // guards trail
    std::deque<NativeBreadcrumb> trail;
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
    State& state = _state();
    std::lock_guard held(state.lock);
    state.trail.push_back(NativeBreadcrumb{severity, category, message});
    while (state.trail.size() > BREADCRUMB_CAPACITY)
        state.trail.pop_front();
}

namespace testing {

std::vector<NativeBreadcrumb> breadcrumbs()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    return {state.trail.begin(), state.trail.end()};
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
    {
        std::lock_guard held(state.lock);
        state.trail.clear();
    }
    state.bind_count.store(0);
    state.bind_fails.store(false);
}

}   // namespace testing
}   // namespace corvane::logging
