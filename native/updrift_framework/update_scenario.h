#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The script the update-framework stand-in plays: which updater it makes, how the start goes and the
// callbacks of one update cycle, one step a turn of the event loop.
namespace updrift {

struct ScenarioStep {
    enum class Kind { UPDATE_FOUND, NO_UPDATE, DOWNLOAD, DOWNLOAD_FAILED, ABORTED, READY_TO_INSTALL, WAIT, CYCLE_FINISHED };

    Kind kind = Kind::WAIT;
    std::string version;
    std::string display_version;
    bool information_only = false;
    std::optional<std::string> error;
    std::uint64_t total = 0;
    std::vector<std::uint64_t> blocks;
    std::uint64_t ms = 0;
};

struct Scenario {
    std::optional<std::string> feed_url;   // none: the delegate's address
    bool create_fails = false;
    std::optional<std::string> start_error;
    std::vector<ScenarioStep> steps;
};

// The scenario of a JSON text, or the problem that makes it unusable (naming the key or step).
std::variant<Scenario, std::string> parse_scenario(const std::string& text);

// The same for a file; a file that cannot be read is a problem too.
std::variant<Scenario, std::string> load_scenario(const std::filesystem::path& path);

}   // namespace updrift
