#include "sentry_native.h"

#include <mutex>
#include <stdexcept>

namespace corvane::logging {
namespace {

struct SentryNativeState {
    std::mutex lock;   // guards everything below
    std::optional<testing::SentryNativeCall> last_call;
    int result = 0;
    bool throws = false;
};

SentryNativeState& _sentry_state()
{
    static SentryNativeState* state = new SentryNativeState;   // outlives late callers at exit
    return *state;
}

}   // namespace

int init_sentry_native(const std::string& dsn, const std::string& release, const std::string& environment,
                       const std::string& database_path, const std::string& handler_path,
                       const std::string& user_id)
{
    SentryNativeState& state = _sentry_state();
    std::lock_guard held(state.lock);
    state.last_call = testing::SentryNativeCall{dsn, release, environment, database_path, handler_path, user_id};
    if (state.throws)
        throw std::runtime_error("corvane.logging: native crash handler failed to start");
    return state.result;
}

namespace testing {

std::optional<SentryNativeCall> last_sentry_native_call()
{
    SentryNativeState& state = _sentry_state();
    std::lock_guard held(state.lock);
    return state.last_call;
}

void set_sentry_native_result(int code)
{
    SentryNativeState& state = _sentry_state();
    std::lock_guard held(state.lock);
    state.result = code;
}

void set_sentry_native_throws(bool throws)
{
    SentryNativeState& state = _sentry_state();
    std::lock_guard held(state.lock);
    state.throws = throws;
}

void reset_sentry_native()
{
    SentryNativeState& state = _sentry_state();
    std::lock_guard held(state.lock);
    state.last_call.reset();
    state.result = 0;
    state.throws = false;
}

}   // namespace testing
}   // namespace corvane::logging
