// The five registry values that wire a prefix, what the prefix holds now, and the values it held before the first
// write (kept in its manifest record, also in the older list form).
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <cctype>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace wine_and_proton_manager {

namespace {

using orvel_json::Value;

RegistryEdit _edit(std::string_view key, std::string_view value_name, std::string value)
{
    return {{"key", std::string(key)}, {"value_name", std::string(value_name)}, {"orvel_value", std::move(value)}};
}

}   // namespace

std::string _registry_edit_field(const RegistryEdit& edit, const char* name)
{
    const auto found = edit.find(name);
    return found == edit.end() ? std::string() : found->second;
}

std::string _quoted_value(const std::optional<std::string>& value)
{
    return value ? py_text::str_repr(*value) : std::string(py_text::NONE_TEXT);
}

std::string _command_failure_detail(const CompletedCommand& completed)
{
    const std::string_view error = py_text::strip(completed.stderr_text);
    const std::string detail(error.empty() ? py_text::strip(completed.stdout_text) : error);
    // Named so, the user is sent to the runner: every retry with it fails the same way.
    if (_runner_could_not_run(completed))
        return "the runner could not run: " + detail;
    return detail;
}

bool _runner_could_not_run(const CompletedCommand& completed)
{
    return completed.returncode == 126 || completed.returncode == 127;
}

bool _failure_names_a_missing_entry(const CompletedCommand& completed)
{
    // The shell's "exec: wine64: not found" is about the runner, not the registry.
    if (_runner_could_not_run(completed))
        return false;
    const std::string detail = ascii_lowered(_command_failure_detail(completed));
    return detail.find("unable to find") != std::string::npos || detail.find("not found") != std::string::npos;
}

std::vector<RegistryEdit> _desired_registry_edits(const fs::path& npclient_modules_dir,
                                                  const fs::path& sdk_contract_path)
{
    return {
        _edit(NPCLIENT_LOCATION_KEY, NPCLIENT_LOCATION_VALUE_NAME, _host_path_to_wine_z_drive(npclient_modules_dir) + "\\"),
        _edit(ORV_COMMS_FILE_KEY, ORV_COMMS_FILE_VALUE_NAME, _host_path_to_wine_z_drive(sdk_contract_path)),
        _edit(ORVEL_URI_SCHEME_KEY, REGISTRY_DEFAULT_VALUE_NAME, std::string(ORVEL_URI_DESCRIPTION)),
        _edit(ORVEL_URI_SCHEME_KEY, ORVEL_URI_URL_PROTOCOL_VALUE_NAME, ""),
        _edit(ORVEL_URI_OPEN_COMMAND_KEY, REGISTRY_DEFAULT_VALUE_NAME, std::string(ORVEL_URI_OPEN_COMMAND)),
    };
}

bool _manifest_records_an_apply(const std::optional<Value>& manifest)
{
    if (!manifest || !manifest->is_object())
        return false;
    // A record imported from an older release carries its prior values without an apply time.
    for (const std::string_view key :
         {std::string_view("applied_at_unix_seconds"), std::string_view("registry_changes"),
          MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY, MANIFEST_PREVIOUS_ORV_COMMS_FILE_KEY,
          MANIFEST_PREVIOUS_ORVEL_URI_DESCRIPTION_KEY, MANIFEST_PREVIOUS_ORVEL_URI_URL_PROTOCOL_KEY,
          MANIFEST_PREVIOUS_ORVEL_URI_OPEN_COMMAND_KEY}) {
        if (manifest->contains(std::string(key)))
            return true;
    }
    return false;
}

std::pair<RegistryValues, bool> _read_current_values_for_registry_edits(
    const WinePrefixCandidate& prefix, const fs::path& wine_binary, const std::vector<RegistryEdit>& edits,
    const fs::path& extracted_compat_dir, const fs::path& sdk_contract_path,
    const std::optional<Value>& existing_manifest)
{
    if (_manifest_records_an_apply(existing_manifest) && !_manifest_pending_registry_change(existing_manifest)
        && !_manifest_is_due_for_full_registry_verification(existing_manifest)
        && _user_reg_likely_contains_orvel_configuration(prefix.pfx_path, extracted_compat_dir, sdk_contract_path)) {
        Logger::logd("WineCompat: using fast user.reg heuristic for managed prefix:", _prefix_debug_label(prefix));
        RegistryValues values;
        for (const RegistryEdit& edit : edits)
            values.emplace_back(_registry_edit_field(edit, "orvel_value"));
        return {values, false};
    }
    RegistryValues values;
    for (const RegistryEdit& edit : edits)
        values.push_back(_query_registry_value(prefix.pfx_path, wine_binary, _registry_edit_field(edit, "key"), _registry_edit_field(edit, "value_name")));
    return {values, true};
}

std::optional<std::string> _current_registry_value_from_edits(const std::vector<RegistryEdit>& edits,
                                                              const RegistryValues& current_values,
                                                              const std::string& key, const std::string& value_name)
{
    for (std::size_t i = 0; i < edits.size() && i < current_values.size(); ++i) {
        if (_registry_edit_field(edits[i], "key") == key && _registry_edit_field(edits[i], "value_name") == value_name)
            return current_values[i];
    }
    return std::nullopt;
}

const Value* _legacy_registry_change(const Value& manifest, const std::string& key, const std::string& value_name)
{
    if (!manifest.is_object())
        return nullptr;
    const auto changes = manifest.find("registry_changes");
    // A list that is not an array of objects holds nothing usable.
    if (changes == manifest.end() || !changes->is_array())
        return nullptr;
    for (const Value& change : *changes) {
        if (!change.is_object())
            continue;
        const auto found_key = change.find("key");
        const auto found_name = change.find("value_name");
        if (found_key == change.end() || found_name == change.end() || !found_key->is_string()
            || !found_name->is_string())
            continue;
        if (found_key->get<std::string>() == key && found_name->get<std::string>() == value_name)
            return &change;
    }
    return nullptr;
}

std::optional<std::string> _previous_registry_value_from_manifest(const std::optional<Value>& manifest,
                                                                  const std::string& rollback_key,
                                                                  const std::string& legacy_key,
                                                                  const std::string& legacy_value_name)
{
    if (!manifest || !manifest->is_object())
        return std::nullopt;
    const auto direct = manifest->find(rollback_key);
    if (direct != manifest->end())
        return direct->is_string() ? std::optional<std::string>(direct->get<std::string>()) : std::nullopt;
    const Value* change = _legacy_registry_change(*manifest, legacy_key, legacy_value_name);
    if (change == nullptr)
        return std::nullopt;
    const auto previous = change->find("previous_value");
    if (previous != change->end() && previous->is_string())
        return previous->get<std::string>();
    return std::nullopt;
}

bool _prior_value_not_read_exactly(const std::optional<Value>& manifest, std::string_view manifest_key)
{
    if (!manifest || !manifest->is_object())
        return false;
    const auto names = manifest->find(std::string(MANIFEST_PREVIOUS_VALUES_NOT_READ_EXACTLY_KEY));
    if (names == manifest->end() || !names->is_array())
        return false;
    return std::any_of(names->begin(), names->end(), [&](const Value& name) {
        return name.is_string() && name.get<std::string>() == manifest_key;
    });
}

void _set_optional_previous_value(Value& manifest, const std::string& key, const std::optional<std::string>& value)
{
    if (value)
        manifest[key] = *value;
    else if (manifest.is_object())
        manifest.erase(key);
}

CompletedCommand _restore_registry_value(const fs::path& pfx_path, const fs::path& wine_binary, const std::string& key,
                                         const std::string& value_name,
                                         const std::optional<std::string>& previous_value)
{
    if (!previous_value) {
        CompletedCommand deleted = _delete_registry_value(pfx_path, wine_binary, key, value_name);
        // Already gone is restored: a revert cut short and run again finds its first values so.
        if (deleted.returncode != 0 && _failure_names_a_missing_entry(deleted))
            deleted.returncode = 0;
        return deleted;
    }
    return _write_registry_value(pfx_path, wine_binary, key, value_name, *previous_value);
}

}   // namespace wine_and_proton_manager
