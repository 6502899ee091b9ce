#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The update helper's command line: one mode, then options that each take the next argument as value.
enum class Command { probe, downloadInBackground, installStagedUpdate };

// Exact, case-sensitive: any other text gives no command.
std::optional<Command> command_from_raw_text(std::string_view text);
std::string_view raw_text(Command command);

struct Arguments {
    Command command = Command::probe;
    std::string applicationBundlePath;        // as passed
    std::optional<std::string> appcastURL;    // the option, else the environment variable
    double timeoutSeconds = 30.0;             // effective: 0 means none in download-in-background
    std::optional<std::string> handoffReadyFile;
};

// A rejected command line: domain "OrvelUpdriftUpdater", code 1, the message as its description.
struct ArgumentError {
    static constexpr const char* DOMAIN = "OrvelUpdriftUpdater";
    static constexpr int CODE = 1;
    std::string message;
};

inline constexpr const char* UPDATE_HELPER_USAGE_TEXT =
    "Usage: OrvelUpdriftUpdater probe|download-in-background|install-staged-update --application-bundle APP "
    "[--appcast-url URL] [--timeout SECONDS] [--handoff-ready-file PATH]";
inline constexpr const char* APPCAST_URL_ENVIRONMENT_VARIABLE = "ORVEL_UPDRIFT_APPCAST_URL";
inline constexpr double DEFAULT_TIMEOUT_SECONDS = 30.0;

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// `arguments` excludes the program path. The first problem from the left wins.
std::variant<Arguments, ArgumentError> parse_update_helper_arguments(const std::vector<std::string>& arguments,
                                                                     const EnvironmentLookup& environment);

// The whole text must be one C-locale floating-point number: no leading or trailing white space.
std::optional<double> parse_timeout_seconds(const std::string& text);
