#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The activation URI that a click on a Windows update notification hands to a new process:
// orvel-eye-tracker-update://action?action=<action>&build=<build id>, form-encoded. Pure functions, any thread,
// except where noted.
inline constexpr std::string_view WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME = "orvel-eye-tracker-update";
inline constexpr std::string_view WINDOWS_UPDATE_NOTIFICATION_ACTIONS[] = {"later", "prepare", "install"};

// Thrown for an action outside the list or an empty build id.
class InvalidWindowsUpdateNotificationAction : public std::invalid_argument
{
public:
    InvalidWindowsUpdateNotificationAction() : std::invalid_argument("Invalid Windows update notification action") {}
};

std::string windows_update_notification_action_uri(const std::string& action, const std::string& build_id);

// The first argument after the program name whose lower-case form starts with the scheme and "://",
// unchanged; "" when there is none.
std::string windows_update_notification_activation_uri(const std::vector<std::string>& arguments);

// (action, build id), or none for anything that is not a valid action URI.
std::optional<std::pair<std::string, std::string>> parse_windows_update_notification_activation_uri(
    const std::string& uri);

// True when an activation URI in `arguments` was handed to an instance already running (Windows only).
bool forward_windows_update_notification_activation_to_running_instance(const std::vector<std::string>& arguments,
                                                                       const std::string& app_name,
                                                                       const std::string& executable_filename,
                                                                       const std::string& main_window_name);

// The command line to register for the scheme, ending in "%1" in double quotes. In a run from source the
// first application argument (the start script) follows the interpreter.
std::string windows_update_notification_protocol_command(const std::filesystem::path& application_executable_path,
                                                         const std::vector<std::string>& application_arguments);

// Joins arguments by the quoting rules of the Windows C runtime.
std::string windows_command_line(const std::vector<std::string>& arguments);

// Both do nothing and answer false off Windows.
bool register_windows_update_notification_protocol(const std::filesystem::path& application_executable_path);
bool show_windows_update_notification(const std::string& kind, const std::string& build_id, const std::string& title,
                                      const std::string& body, const std::string& later_action,
                                      const std::string& primary_action);

// Waits for the child that submits a notification and logs its outcome. Blocks: a worker thread only.
// `wait_for_exit_code` waits for the child and answers its exit code.
void _wait_for_windows_notification_process(const std::function<int()>& wait_for_exit_code, const std::string& kind,
                                            const std::string& build_id);
