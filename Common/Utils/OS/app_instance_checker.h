#pragma once
#include <string>

// Tells whether another instance of the application runs for this user, and asks it to show itself.
// The channel is a local socket in the user folder (mode 0700), so no other account can take or block it.
// Main thread, before the Qt application exists; no state beyond the names.
class AppInstanceChecker
{
public:
    explicit AppInstanceChecker(std::string app_name, std::string executable_filename = "",
                                std::string main_window_name = "");

    // false for an empty main window name, an unusable path or nothing listening. A socket file of ours that
    // refuses connections is stale and removed; a listener that does not answer in time counts as running.
    bool instance_already_running() const;

    // Sends the four bytes "show"; the action message travels only on Windows. false on any system error.
    bool try_activate_main_window_in_already_running_instance(const std::string& action_message = "") const;

    const std::string& mutex_name() const { return _mutex_name; }
    const std::string& executable_filename() const { return _executable_filename; }
    const std::string& main_window_name() const { return _main_window_name; }

    static constexpr int PROBE_TIMEOUT_MS = 200;
    static constexpr int ACTIVATE_TIMEOUT_MS = 500;

private:
    std::string _mutex_name;
    std::string _executable_filename;
    std::string _main_window_name;
};

// The one place both ends take the channel path from: the user folder joined with the main window name.
// Empty when the user folder is not known yet or the name is empty.
std::string single_instance_channel_path(const std::string& main_window_name);
