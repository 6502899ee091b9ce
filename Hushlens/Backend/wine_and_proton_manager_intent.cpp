// The user's intent for a prefix (mode and not-installed flag), the runner chosen for it, the 30-day rule of full
// registry verification, and forgetting a custom prefix.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cmath>

#include "Common/Utils/OS/Logger.h"

namespace wine_and_proton_manager {

namespace {

std::mutex g_clock_lock;
std::optional<std::int64_t> g_fixed_unix_time;

using orvel_json::Value;

bool _truthy(const Value& value)
{
    switch (orvel_json::kind_of(value)) {
    case orvel_json::Kind::Bool:
        return value.get<bool>();
    case orvel_json::Kind::Integer:
        return value.get<std::int64_t>() != 0;
    case orvel_json::Kind::Real:
        return value.get<double>() != 0.0;
    case orvel_json::Kind::Text:
        return !value.get<std::string>().empty();
    case orvel_json::Kind::Array:
    case orvel_json::Kind::Object:
        return !value.empty();
    default:
        return false;
    }
}

Value _record_or_empty(const std::optional<Value>& record)
{
    if (record && record->is_object() && !record->empty())
        return *record;
    return Value::object();
}

}   // namespace

std::int64_t _unix_time_seconds()
{
    {
        std::lock_guard held(g_clock_lock);
        if (g_fixed_unix_time)
            return *g_fixed_unix_time;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void _set_unix_time_for_testing(std::optional<std::int64_t> seconds)
{
    std::lock_guard held(g_clock_lock);
    g_fixed_unix_time = seconds;
}

NPClientInterfaceMode _manifest_intended_npclient_mode(const std::optional<Value>& manifest,
                                                       NPClientInterfaceMode default_mode)
{
    if (!manifest || !manifest->is_object())
        return default_mode;
    const auto found = manifest->find(std::string(MANIFEST_INTENDED_NPCLIENT_MODE_KEY));
    if (found == manifest->end())
        return default_mode;
    double number = 0.0;
    const orvel_json::Kind kind = orvel_json::kind_of(*found);
    if (kind == orvel_json::Kind::Integer)
        number = static_cast<double>(found->get<std::int64_t>());
    else if (kind == orvel_json::Kind::Real)
        number = found->get<double>();
    else
        return default_mode;
    for (const NPClientInterfaceMode mode :
         {NPClientInterfaceMode::NOT_INSTALLED, NPClientInterfaceMode::COMPATIBILITY, NPClientInterfaceMode::OPTIMIZED}) {
        if (number == static_cast<double>(static_cast<int>(mode)))
            return mode;
    }
    return default_mode;
}

bool _manifest_intentionally_not_installed(const std::optional<Value>& manifest)
{
    if (!manifest || !manifest->is_object())
        return false;
    const auto found = manifest->find(std::string(MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY));
    return found != manifest->end() && _truthy(*found);
}

std::optional<std::string> _manifest_pending_registry_change(const std::optional<Value>& manifest)
{
    if (!manifest || !manifest->is_object())
        return std::nullopt;
    const auto found = manifest->find(std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY));
    if (found == manifest->end() || !found->is_string())
        return std::nullopt;
    const std::string change = found->get<std::string>();
    if (change != PENDING_REGISTRY_CHANGE_APPLY && change != PENDING_REGISTRY_CHANGE_REVERT)
        return std::nullopt;
    return change;
}

bool _same_npclient_intent(const std::optional<Value>& a, const std::optional<Value>& b)
{
    for (const std::string_view name : NPCLIENT_INTENT_KEYS) {
        const std::string key(name);
        const bool in_a = a && a->is_object() && a->contains(key);
        const bool in_b = b && b->is_object() && b->contains(key);
        if (in_a != in_b || (in_a && (*a)[key] != (*b)[key]))
            return false;
    }
    return true;
}

void _write_npclient_intent_manifest(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode,
                                     bool intentionally_not_installed)
{
    const ManifestTransaction held;
    _write_npclient_intent_manifest(prefix, mode, intentionally_not_installed, held);
}

void _write_npclient_intent_manifest(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode,
                                     bool intentionally_not_installed, const ManifestTransaction& held)
{
    Value record = _record_or_empty(_read_manifest(prefix, held));
    record["schema_version"] = MANIFEST_SCHEMA_VERSION;
    record[std::string(MANIFEST_INTENDED_NPCLIENT_MODE_KEY)] = static_cast<int>(mode);
    record[std::string(MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY)] = intentionally_not_installed;
    record[std::string(MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY)] = _unix_time_seconds();
    _write_manifest(prefix, record, held);
}

void record_wine_prefix_npclient_intent(const WinePrefixCandidate& prefix, NPClientInterfaceMode mode)
{
    _write_npclient_intent_manifest(prefix, mode, mode == NPClientInterfaceMode::NOT_INSTALLED);
}

WinePathValidationResult record_wine_prefix_runner(WinePrefixCandidate& prefix, const std::string& runner_path)
{
    WinePathValidationResult validation = validate_wine_runner_path(runner_path);
    if (!validation.valid)
        return validation;
    validation = _validate_runner_path_can_be_stored(runner_path);
    if (!validation.valid)
        return validation;
    const std::string selected = _absolute_user_selected_runner_path(runner_path);
    {
        const ManifestTransaction held;
        Value record = _record_or_empty(_read_manifest(prefix, held));
        record["runner_path"] = selected;
        record["resolved_runner_path"] = _canonical_runner_path(runner_path);
        prefix.proton_or_wine_binary = fs::path(selected);
        _write_manifest(prefix, record, held);
    }
    if (prefix.source == "custom")
        _upsert_custom_prefix_record(prefix.pfx_path, prefix.display_name, selected);
    return WinePathValidationResult{true, {}, {}};
}

void remove_custom_wine_prefix(const WinePrefixCandidate& prefix)
{
    const std::string wanted = _normalized_prefix_path(prefix.pfx_path).string();
    std::vector<CustomPrefixRecord> kept;
    bool unusable = false;
    for (const CustomPrefixRecord& record : _load_custom_prefix_records(&unusable)) {
        if (_normalized_prefix_path(_pure_path(record.pfx_path)).string() != wanted)
            kept.push_back(record);
    }
    _write_custom_prefix_records(kept, unusable);
    _delete_manifest(prefix);
}

bool _manifest_is_due_for_full_registry_verification(const std::optional<Value>& manifest)
{
    if (!manifest || !manifest->is_object())
        return true;
    const auto found = manifest->find(std::string(MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY));
    if (found == manifest->end() || orvel_json::kind_of(*found) != orvel_json::Kind::Integer)
        return true;
    return _unix_time_seconds() - found->get<std::int64_t>() >= FULL_REGISTRY_VERIFICATION_INTERVAL_SECONDS;
}

}   // namespace wine_and_proton_manager
