#pragma once
#include <map>
#include <optional>
#include <string>

#include <sys/types.h>

// Starts a desktop entry file as a desktop session does (GLib's desktop app info: the Desktop Entry rules for the
// Exec key's escapes, quoting and field codes), with this process's environment changed by `environment` (nullopt
// removes a variable). Answers the started program's process id, left for the caller to reap, or -1 with the
// reason in `error`.
namespace orvel_test {

pid_t launch_desktop_entry(const std::string& entry_path,
                           const std::map<std::string, std::optional<std::string>>& environment, std::string& error);

}   // namespace orvel_test
