#include "crash_client.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace crash_client {
namespace {

struct State {
    std::mutex lock;   // guards everything below
    bool initialised = false;
    Options options;
    std::deque<Breadcrumb> trail;
    int bind_count = 0;
    bool bind_fails = false;
    std::function<void(const Breadcrumb&)> breadcrumb_observer;
};

// Never destroyed: detached threads may still report while the process tears down.
State& _state()
{
    static State* state = new State;
    return *state;
}

double _now_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}   // namespace

void init(const Options& options)
{
    if (!options.folder.empty())
        std::filesystem::create_directories(options.folder);
    State& state = _state();
    std::lock_guard held(state.lock);
    state.options = options;
    state.initialised = true;
}

Client& bind()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    if (state.bind_fails)
        throw std::runtime_error("crash client: binding failed");
    if (!state.initialised)
        throw std::runtime_error("crash client: not initialised");
    static Client* client = new Client;
    ++state.bind_count;
    return *client;
}

void Client::add_breadcrumb(const std::string& category, const std::string& level, const std::string& message)
{
    const Breadcrumb crumb{category, level, message, _now_seconds()};
    std::function<void(const Breadcrumb&)> observer;
    {
        State& state = _state();
        std::lock_guard held(state.lock);
        state.trail.push_back(crumb);
        while (state.trail.size() > BREADCRUMB_CAPACITY)
            state.trail.pop_front();
        observer = state.breadcrumb_observer;
    }
    if (observer)
        observer(crumb);
}

namespace testing {

std::vector<Breadcrumb> breadcrumbs()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    return {state.trail.begin(), state.trail.end()};
}

int bind_count()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    return state.bind_count;
}

void set_bind_fails(bool fails)
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.bind_fails = fails;
}

void set_breadcrumb_observer(std::function<void(const Breadcrumb&)> observer)
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.breadcrumb_observer = std::move(observer);
}

void reset()
{
    State& state = _state();
    std::lock_guard held(state.lock);
    state.initialised = false;
    state.options = Options{};
    state.trail.clear();
    state.bind_count = 0;
    state.bind_fails = false;
    state.breadcrumb_observer = nullptr;
}

}   // namespace testing
}   // namespace crash_client
