#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"

// Starting the application from the contract's launch methods, fully detached from the game, and the two
// process queries that describe the client in its handshake.
namespace corvane::orvel_eye_tracker {

inline constexpr const char* CLIENT_LOGGER = "ORVEL_EYE_TRACKER_CLIENT";
inline constexpr const char* CLIENT_MARKER_FILE_NAME = "client_marker.bin";

// True when one launch method started a detached process. Runs on the request thread.
bool try_launching_orvel_app();

int get_current_process_id();
std::filesystem::path get_current_process_executable_path();

// Writes (or renews) the empty marker beside the contract file; never follows a link, never creates a folder.
void create_client_auto_launch_marker_file();

// Whether a method may be launched on the given system; a target the rules refuse is passed over.
bool is_launchable_method(const SdkLaunchMethod& method, const std::string& system_name);

// Starts `file` with `args` (argv[0] is `file`) and waits for that short-lived starter to finish.
bool launch_detached_posix(const std::string& file, const std::vector<std::string>& args,
                           const std::string& working_directory);

namespace testing_api {
// Replaces the URI and bundle opener ("/usr/bin/open", "/usr/bin/xdg-open"); nullopt restores it.
void set_opener(std::optional<std::string> opener);
// Replaces the owner a trusted contract must have (the effective uid); nullopt restores it.
void set_contract_owner(std::optional<uid_t> owner);
}

}   // namespace corvane::orvel_eye_tracker
