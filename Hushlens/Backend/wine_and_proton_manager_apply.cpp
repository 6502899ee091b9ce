// Wiring head tracking into one prefix: the five values, the bridge service, the read-back and the record that
// keeps the values the prefix held before.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Hushlens/Info.h"

namespace wine_and_proton_manager {

namespace {

using orvel_json::Value;

std::string _values_text(const std::vector<RegistryEdit>& edits, const RegistryValues& values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string orvel_value = _registry_edit_field(edits[i], "orvel_value");
        const bool matches = _registry_value_reads_back_as(values[i], orvel_value);
        out += (i > 0 ? ", " : "") + std::string("{'key': ") + py_text::str_repr(_registry_edit_field(edits[i], "key"))
            + ", 'value_name': " + py_text::str_repr(_registry_edit_field(edits[i], "value_name"))
            + ", 'current_value': "
            + _quoted_value(values[i] ? std::optional(_printed_registry_value_text(*values[i])) : std::nullopt)
            + ", 'orvel_value': " + py_text::str_repr(_decode_utf8_replacing(orvel_value))
            + ", 'already_matches': " + std::string(py_text::bool_text(matches)) + "}";
    }
    return out + "]";
}

std::string _processes_text(const ProcessMap& processes)
{
    std::string out = "{";
    bool first = true;
    for (const auto& [name, ids] : processes) {
        out += (first ? "" : ", ") + py_text::str_repr(name) + ": [";
        for (std::size_t i = 0; i < ids.size(); ++i)
            out += (i > 0 ? ", " : "") + std::to_string(ids[i]);
        out += "]";
        first = false;
    }
    return out + "}";
}

PrefixApplyOutcome _failed(const WinePrefixCandidatePtr& prefix, std::string message)
{
    return _prefix_apply_outcome(prefix, false, std::move(message));
}

struct PriorValueRow {
    std::string_view manifest_key;
    std::string_view key;
    std::string_view value_name;
};

constexpr std::array<PriorValueRow, 5> PRIOR_VALUE_ROWS = {{
    {MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY, NPCLIENT_LOCATION_KEY, NPCLIENT_LOCATION_VALUE_NAME},
    {MANIFEST_PREVIOUS_ORV_COMMS_FILE_KEY, ORV_COMMS_FILE_KEY, ORV_COMMS_FILE_VALUE_NAME},
    {MANIFEST_PREVIOUS_ORVEL_URI_DESCRIPTION_KEY, ORVEL_URI_SCHEME_KEY, REGISTRY_DEFAULT_VALUE_NAME},
    {MANIFEST_PREVIOUS_ORVEL_URI_URL_PROTOCOL_KEY, ORVEL_URI_SCHEME_KEY, ORVEL_URI_URL_PROTOCOL_VALUE_NAME},
    {MANIFEST_PREVIOUS_ORVEL_URI_OPEN_COMMAND_KEY, ORVEL_URI_OPEN_COMMAND_KEY, REGISTRY_DEFAULT_VALUE_NAME},
}};

// Writes the apply's own fields into the prefix's record as it stands now, from the read to the rename under the
// manifest's lock: the wine commands take seconds, and meanwhile the GUI thread may record the user's choice of
// mode. That choice is kept when it changed since `read_before`, the record this apply last read or wrote.
// `fields` is the apply's whole record: a prior value it lacks is taken out of the record. Returns the record written.
Value _write_apply_fields(const WinePrefixCandidate& prefix, const Value& fields, const std::optional<Value>& read_before)
{
    const ManifestTransaction held;
    const std::optional<Value> current = _read_manifest(prefix, held);
    if (!current || !current->is_object()) {
        _write_manifest(prefix, fields, held);
        return fields;
    }
    Value merged = *current;
    const bool keep_users_choice = !_same_npclient_intent(merged, read_before);
    for (const PriorValueRow& row : PRIOR_VALUE_ROWS)
        merged.erase(std::string(row.manifest_key));
    merged.erase(std::string(MANIFEST_PREVIOUS_VALUES_NOT_READ_EXACTLY_KEY));
    merged.erase(std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY));
    for (const auto& [key, value] : fields.items()) {
        const bool names_the_choice =
            std::find(NPCLIENT_INTENT_KEYS.begin(), NPCLIENT_INTENT_KEYS.end(), key) != NPCLIENT_INTENT_KEYS.end();
        if (!keep_users_choice || !names_the_choice)
            merged[key] = value;
    }
    _write_manifest(prefix, merged, held);
    return merged;
}

}   // namespace

PrefixApplyOutcome _prefix_apply_outcome(const WinePrefixCandidatePtr& prefix, bool success, std::string message)
{
    PrefixApplyOutcome outcome;
    outcome.prefix = prefix;
    outcome.success = success;
    outcome.error_message = std::move(message);
    return outcome;
}

Value _record_with_priors_from_legacy_list(const Value& record)
{
    Value out = record;
    if (!out.is_object())
        return out;
    bool names_a_value = false;
    for (const PriorValueRow& row : PRIOR_VALUE_ROWS) {
        const std::string field(row.manifest_key);
        // A field of the record's own wins, as in the reading of priors.
        if (out.contains(field) || !_legacy_registry_change(record, std::string(row.key), std::string(row.value_name)))
            continue;
        names_a_value = true;
        _set_optional_previous_value(
            out, field,
            _previous_registry_value_from_manifest(record, field, std::string(row.key), std::string(row.value_name)));
    }
    // A value the list names without a prior still asks the revert to delete it: the record must count as an
    // apply's even when no prior field is left. The list carries no time of its own.
    if (names_a_value && !out.contains("applied_at_unix_seconds"))
        out["applied_at_unix_seconds"] = _unix_time_seconds();
    return out;
}

std::string _orvel_version_string()
{
    try {
        if (!Info::is_initialized() || !Info::value_of("version"))
            return {};
        return Info::version().toStdString();
    } catch (...) {
        return {};
    }
}

PrefixApplyOutcome apply_wine_prefix_setup(const WinePrefixCandidatePtr& prefix, const fs::path& npclient_modules_dir,
                                           const fs::path& sdk_contract_path, NPClientInterfaceMode npclient_mode,
                                           const std::optional<fs::path>& service_opentrack_dir)
{
    const std::string pfx_text = prefix->pfx_path.string();
    const auto wine_binary = _resolve_wine_binary(*prefix);
    if (!wine_binary)
        return _failed(prefix, "no wine binary available for prefix " + pfx_text);
    const std::string label = _prefix_debug_label(*prefix);
    const std::string pfx_shown = shown_text(pfx_text);   // for log lines; the messages keep the real path

    const std::vector<RegistryEdit> edits = _desired_registry_edits(npclient_modules_dir, sdk_contract_path);
    const std::optional<Value> record = _read_manifest(*prefix);
    const auto [current_values, used_full_registry_verification] = _read_current_values_for_registry_edits(
        *prefix, *wine_binary, edits, npclient_modules_dir, sdk_contract_path, record);
    Logger::logd("WineCompat: prefix registry state before apply:", label,
                 "manifest_present=" + std::string(py_text::bool_text(record.has_value())),
                 "used_full_registry_verification=" + std::string(py_text::bool_text(used_full_registry_verification)),
                 "values=" + _values_text(edits, current_values));

    bool registry_already_matches = true;
    for (std::size_t i = 0; i < edits.size(); ++i)
        registry_already_matches = registry_already_matches
            && _registry_value_reads_back_as(current_values[i], _registry_edit_field(edits[i], "orvel_value"));
    const fs::path service_dir = service_opentrack_dir.value_or(
        _compatibility_opentrack_dir_from_modules_dir(npclient_modules_dir));
    const bool bridge_service_registered =
        _system_reg_likely_contains_bridge_service_registration(prefix->pfx_path, service_dir, npclient_mode);
    const bool wants_bridge = npclient_mode != NPClientInterfaceMode::NOT_INSTALLED;
    const bool bridge_service_registration_matches =
        wants_bridge ? bridge_service_registered : !bridge_service_registered;

    // A run cut short is done again in full: the service check reads only some of its values.
    const bool run_cut_short = _manifest_pending_registry_change(record).has_value();
    if (registry_already_matches && bridge_service_registration_matches && !run_cut_short) {
        if (!record) {
            _write_npclient_intent_manifest(*prefix, npclient_mode, false);
        } else if (used_full_registry_verification) {
            const ManifestTransaction held;
            Value refreshed = _read_manifest(*prefix, held).value_or(*record);
            refreshed[std::string(MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY)] = _unix_time_seconds();
            if (_same_npclient_intent(refreshed, record)) {   // else the user chose again while the values were read
                refreshed[std::string(MANIFEST_INTENDED_NPCLIENT_MODE_KEY)] = static_cast<int>(npclient_mode);
                refreshed[std::string(MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY)] = false;
            }
            refreshed["bridge_service_registered"] = wants_bridge;
            _write_manifest(*prefix, refreshed, held);
        }
        Logger::logd("WineCompat: prefix already contains Orvel configuration:", label);
        PrefixApplyOutcome outcome = _prefix_apply_outcome(prefix, true);
        outcome.no_change = true;
        return outcome;
    }

    Value written = Value::object();
    written["schema_version"] = MANIFEST_SCHEMA_VERSION;
    written["orvel_version"] = _orvel_version_string();
    written["applied_at_unix_seconds"] = _unix_time_seconds();
    written[std::string(MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY)] = _unix_time_seconds();
    written[std::string(MANIFEST_INTENDED_NPCLIENT_MODE_KEY)] = static_cast<int>(npclient_mode);
    written[std::string(MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY)] = false;
    written["bridge_service_registered"] = wants_bridge;
    // An intent-only record holds no prior values: the values read before this apply's writes are the priors,
    // except those that already were the wiring's own.
    const bool priors_from_record = _manifest_records_an_apply(record);
    Value not_read_exactly = Value::array();
    for (std::size_t i = 0; i < PRIOR_VALUE_ROWS.size(); ++i) {
        const PriorValueRow& row = PRIOR_VALUE_ROWS[i];
        std::optional<std::string> prior;
        if (priors_from_record) {
            prior = _previous_registry_value_from_manifest(record, std::string(row.manifest_key), std::string(row.key),
                                                           std::string(row.value_name));
            if (_prior_value_not_read_exactly(record, row.manifest_key))
                not_read_exactly.push_back(std::string(row.manifest_key));
        } else {
            prior = _current_registry_value_from_edits(edits, current_values, std::string(row.key),
                                                       std::string(row.value_name));
            if (_registry_value_reads_back_as(prior, _registry_edit_field(edits[i], "orvel_value"))) {
                prior.reset();
            } else if (prior && !_printed_registry_value_is_exact(*prior)) {
                // Written back as printed, it would name what never was: the record keeps it as shown.
                Logger::logw("WineCompat: the value " + std::string(row.key) + "\\" + std::string(row.value_name)
                             + " of prefix " + pfx_shown + " could not be read exactly before it was replaced ("
                             + _quoted_value(_printed_registry_value_text(*prior))
                             + " as Wine printed it); a revert leaves it as Orvel wrote it");
                prior = _printed_registry_value_text(*prior);
                not_read_exactly.push_back(std::string(row.manifest_key));
            }
        }
        _set_optional_previous_value(written, std::string(row.manifest_key), prior);
    }
    if (!not_read_exactly.empty())
        written[std::string(MANIFEST_PREVIOUS_VALUES_NOT_READ_EXACTLY_KEY)] = not_read_exactly;
    // The record and its priors go down before the first write: a run killed halfway leaves them for the next
    // start, which finishes the apply instead of taking half-written values for the user's own.
    written[std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY)] = std::string(PENDING_REGISTRY_CHANGE_APPLY);
    const Value marked = _write_apply_fields(*prefix, written, record);

    const ProcessMap processes = _processes_for_prefix(prefix->pfx_path);
    if (_is_game_running_in_prefix(processes)) {
        Logger::logd("WineCompat: Wine app is running for prefix; attempting registry writes without stopping wineserver:",
                     label, "processes=" + _processes_text(processes));
    } else if (processes.count("wineserver") > 0) {
        _stop_wineserver(prefix->pfx_path, *wine_binary);
    }

    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string key = _registry_edit_field(edits[i], "key");
        const std::string value_name = _registry_edit_field(edits[i], "value_name");
        const std::string orvel_value = _registry_edit_field(edits[i], "orvel_value");
        const std::string named = key + "\\" + value_name;
        if (_registry_value_reads_back_as(current_values[i], orvel_value)) {
            Logger::logd("WineCompat: registry value already matches Orvel configuration: " + named + " for "
                         + pfx_shown);
            continue;
        }
        Logger::logd("WineCompat: applying registry value: " + named + " for " + pfx_shown);
        const CompletedCommand completed =
            _write_registry_value(prefix->pfx_path, *wine_binary, key, value_name, orvel_value);
        if (completed.returncode != 0)
            return _failed(prefix, "wine reg add for " + named + " failed (rc=" + std::to_string(completed.returncode)
                                       + "): " + _command_failure_detail(completed));
        Logger::logd("WineCompat: applied registry value successfully: " + named + " for " + pfx_shown);
    }

    const std::optional<std::string> service_failure = wants_bridge
        ? _write_bridge_service_registration(prefix->pfx_path, *wine_binary, service_dir, npclient_mode)
        : _remove_bridge_service_registration(prefix->pfx_path, *wine_binary);
    if (service_failure && !service_failure->empty())
        return _failed(prefix, *service_failure);
    if (const auto mismatch = _verify_registry_edits(*prefix, *wine_binary, edits); mismatch && !mismatch->empty())
        return _failed(prefix, *mismatch);
    if (_query_bridge_service_registration_matches(prefix->pfx_path, *wine_binary, service_dir, npclient_mode)
        != wants_bridge)
        return _failed(prefix, "Wine service registration for " + std::string(BRIDGE_SERVICE_NAME)
                                   + " did not persist after writing for prefix " + pfx_text + ".");

    written.erase(std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY));
    written["applied_at_unix_seconds"] = _unix_time_seconds();
    written[std::string(MANIFEST_LAST_FULL_VERIFICATION_UNIX_SECONDS_KEY)] = _unix_time_seconds();
    // The mode the first write left stands: the user's, when they chose while the values were read.
    for (const std::string_view name : NPCLIENT_INTENT_KEYS) {
        if (marked.contains(std::string(name)))
            written[std::string(name)] = marked[std::string(name)];
    }
    _write_apply_fields(*prefix, written, marked);
    Logger::logd("WineCompat: applied to prefix " + pfx_shown + " (source=" + prefix->source + ")");
    return _prefix_apply_outcome(prefix, true);
}

}   // namespace wine_and_proton_manager
