#pragma once
#include <optional>
#include <string>

// Stand-in of the native half of crash reporting. Records what it was started with; 0 means started.
namespace corvane::logging {

int init_sentry_native(const std::string& dsn, const std::string& release, const std::string& environment,
                       const std::string& database_path, const std::string& handler_path,
                       const std::string& user_id);

namespace testing {
struct SentryNativeCall {
    std::string dsn;
    std::string release;
    std::string environment;
    std::string database_path;
    std::string handler_path;
    std::string user_id;
};
std::optional<SentryNativeCall> last_sentry_native_call();
void set_sentry_native_result(int code);              // answered by later calls; 0 by default
void set_sentry_native_throws(bool throws);           // std::runtime_error instead of a result
void reset_sentry_native();
}   // namespace testing

}   // namespace corvane::logging
