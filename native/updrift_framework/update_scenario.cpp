#include <updrift_framework/update_scenario.h>

#include <limits>
#include <map>
#include <set>

#include "Common/Utils/Json.h"
#include "Common/Utils/RegularFile.h"

namespace updrift {
namespace {

using orvel_json::Value;

struct ScenarioProblem {
    std::string text;
};

void _only_keys(const Value& object, const std::set<std::string>& allowed, const std::string& where)
{
    for (const auto& [key, value] : object.items()) {
        if (!allowed.contains(key))
            throw ScenarioProblem{where + ": unknown key \"" + key + "\""};
    }
}

std::string _text(const Value& object, const char* key, const std::string& where)
{
    const Value& value = object.at(key);
    if (!value.is_string())
        throw ScenarioProblem{where + ": \"" + key + "\" must be a text"};
    return value.get<std::string>();
}

bool _flag(const Value& object, const char* key, const std::string& where)
{
    const Value& value = object.at(key);
    if (!value.is_boolean())
        throw ScenarioProblem{where + ": \"" + key + "\" must be true or false"};
    return value.get<bool>();
}

std::uint64_t _count(const Value& value, const std::string& what)
{
    if (orvel_json::kind_of(value) != orvel_json::Kind::Integer || value < 0)
        throw ScenarioProblem{what + " must be a whole number of at least 0"};
    return value.get<std::uint64_t>();
}

std::optional<std::string> _optional_text(const Value& object, const char* key, const std::string& where)
{
    if (!object.contains(key))
        return std::nullopt;
    return _text(object, key, where);
}

ScenarioStep _step(const Value& value, std::size_t index)
{
    const std::string where = "step " + std::to_string(index + 1);
    if (!value.is_object())
        throw ScenarioProblem{where + ": must be an object"};
    if (!value.contains("step"))
        throw ScenarioProblem{where + ": \"step\" is missing"};
    static const std::map<std::string, std::pair<ScenarioStep::Kind, std::set<std::string>>> KINDS{
        {"update_found", {ScenarioStep::Kind::UPDATE_FOUND, {"step", "version", "display_version", "information_only"}}},
        {"no_update", {ScenarioStep::Kind::NO_UPDATE, {"step", "error"}}},
        {"download", {ScenarioStep::Kind::DOWNLOAD, {"step", "total", "blocks"}}},
        {"download_failed", {ScenarioStep::Kind::DOWNLOAD_FAILED, {"step", "error"}}},
        {"aborted", {ScenarioStep::Kind::ABORTED, {"step", "error"}}},
        {"ready_to_install", {ScenarioStep::Kind::READY_TO_INSTALL, {"step"}}},
        {"wait", {ScenarioStep::Kind::WAIT, {"step", "ms"}}},
        {"cycle_finished", {ScenarioStep::Kind::CYCLE_FINISHED, {"step", "error"}}},
    };
    const std::string name = _text(value, "step", where);
    const auto found = KINDS.find(name);
    if (found == KINDS.end())
        throw ScenarioProblem{where + ": unknown step \"" + name + "\""};
    _only_keys(value, found->second.second, where + " (" + name + ")");

    ScenarioStep step;
    step.kind = found->second.first;
    switch (step.kind) {
    case ScenarioStep::Kind::UPDATE_FOUND:
        step.version = value.contains("version") ? _text(value, "version", where) : std::string();
        step.display_version = value.contains("display_version") ? _text(value, "display_version", where)
                                                                   : step.version;
        step.information_only = value.contains("information_only") && _flag(value, "information_only", where);
        break;
    case ScenarioStep::Kind::DOWNLOAD:
        step.total = value.contains("total") ? _count(value.at("total"), where + ": \"total\"") : 0;
        if (value.contains("blocks")) {
            if (!value.at("blocks").is_array())
                throw ScenarioProblem{where + ": \"blocks\" must be a list"};
            for (const Value& block : value.at("blocks"))
                step.blocks.push_back(_count(block, where + ": each block"));
        }
        break;
    case ScenarioStep::Kind::DOWNLOAD_FAILED:
    case ScenarioStep::Kind::ABORTED:
        step.error = _optional_text(value, "error", where).value_or(name == "aborted" ? "The update was aborted"
                                                                                       : "The download failed");
        break;
    case ScenarioStep::Kind::NO_UPDATE:
    case ScenarioStep::Kind::CYCLE_FINISHED:
        step.error = _optional_text(value, "error", where);
        break;
    case ScenarioStep::Kind::WAIT:
        step.ms = value.contains("ms") ? _count(value.at("ms"), where + ": \"ms\"") : 0;
        if (step.ms > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw ScenarioProblem{where + ": \"ms\" is too large"};
        break;
    case ScenarioStep::Kind::READY_TO_INSTALL:
        break;
    }
    return step;
}

}   // namespace

std::variant<Scenario, std::string> parse_scenario(const std::string& text)
{
    try {
        const Value document = orvel_json::parse(text);
        if (!document.is_object())
            return std::string("the scenario must be a JSON object");
        _only_keys(document, {"feed_url", "create_fails", "start_error", "steps"}, "scenario");
        Scenario scenario;
        scenario.feed_url = _optional_text(document, "feed_url", "scenario");
        scenario.create_fails = document.contains("create_fails") && _flag(document, "create_fails", "scenario");
        scenario.start_error = _optional_text(document, "start_error", "scenario");
        if (document.contains("steps")) {
            if (!document.at("steps").is_array())
                return std::string("scenario: \"steps\" must be a list");
            const Value& steps = document.at("steps");
            for (std::size_t index = 0; index < steps.size(); ++index)
                scenario.steps.push_back(_step(steps.at(index), index));
        }
        return scenario;
    } catch (const ScenarioProblem& problem) {
        return problem.text;
    } catch (const orvel_json::JsonError& error) {
        return std::string("not valid JSON: ") + error.what();
    }
}

std::variant<Scenario, std::string> load_scenario(const std::filesystem::path& path)
{
    // A stream copy would take a read that fails once open for an empty text, and so for bad JSON.
    std::string text;
    try {
        text = regular_file::read(path, "cannot open the scenario", "cannot read the scenario");
    } catch (const std::filesystem::filesystem_error&) {
        return std::string("cannot be read");
    }
    return parse_scenario(text);
}

}   // namespace updrift
