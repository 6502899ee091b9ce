#pragma once
#include <optional>
#include <string>

namespace corvane::orvel_eye_tracker {

// The running system's name as the platform branches compare it: "Linux", "Darwin", ...
std::string current_system_name();

namespace testing_api {
// Replaces the system name seen by the library's platform branches; nullopt restores the real one.
void set_system_name(std::optional<std::string> name);
}

}   // namespace corvane::orvel_eye_tracker
