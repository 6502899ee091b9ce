// Taking the wiring out of a prefix again, marking a prefix as not installed, and reading what a prefix asks for and
// holds without starting wine.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

struct RestoreRow {
    std::string_view key;
    std::string_view value_name;
    std::string_view manifest_key;
};

// The scheme's values come back in the reverse order of the plan: the open command first.
constexpr std::array<RestoreRow, 5> RESTORE_ORDER = {{
    {NPCLIENT_LOCATION_KEY, NPCLIENT_LOCATION_VALUE_NAME, MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY},
    {ORV_COMMS_FILE_KEY, ORV_COMMS_FILE_VALUE_NAME, MANIFEST_PREVIOUS_ORV_COMMS_FILE_KEY},
    {ORVEL_URI_OPEN_COMMAND_KEY, REGISTRY_DEFAULT_VALUE_NAME, MANIFEST_PREVIOUS_ORVEL_URI_OPEN_COMMAND_KEY},
    {ORVEL_URI_SCHEME_KEY, ORVEL_URI_URL_PROTOCOL_VALUE_NAME, MANIFEST_PREVIOUS_ORVEL_URI_URL_PROTOCOL_KEY},
    {ORVEL_URI_SCHEME_KEY, REGISTRY_DEFAULT_VALUE_NAME, MANIFEST_PREVIOUS_ORVEL_URI_DESCRIPTION_KEY},
}};


// What an apply leaves in a record beside the user's choice of mode: all of it goes with the revert.
constexpr std::array<std::string_view, 10> APPLY_FIELDS = {
    "orvel_version", "applied_at_unix_seconds", "bridge_service_registered", "registry_changes",
    MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY, MANIFEST_PREVIOUS_ORV_COMMS_FILE_KEY,
    MANIFEST_PREVIOUS_ORVEL_URI_DESCRIPTION_KEY, MANIFEST_PREVIOUS_ORVEL_URI_URL_PROTOCOL_KEY,
    MANIFEST_PREVIOUS_ORVEL_URI_OPEN_COMMAND_KEY, MANIFEST_PREVIOUS_VALUES_NOT_READ_EXACTLY_KEY};

// Ends a successful revert under the manifest's lock: the record goes, unless the user chose a mode while the revert
// ran (`chosen_before_mark`, or a change since `seen`, the record as the revert last wrote it; the wine commands take
// seconds, and the GUI thread records a choice meanwhile). Then only the revert's own fields go and the choice stays.
// Returns the record left, if any.
std::optional<orvel_json::Value> _end_revert(const WinePrefixCandidate& prefix, const orvel_json::Value& seen,
                                             bool chosen_before_mark)
{
    const ManifestTransaction held;
    std::optional<orvel_json::Value> current = _read_manifest(prefix, held);
    const bool chosen = chosen_before_mark || !_same_npclient_intent(current, seen);
    if (!current || !current->is_object() || !chosen) {
        _delete_manifest(prefix, held);
        return std::nullopt;
    }
    for (const std::string_view field : APPLY_FIELDS)
        current->erase(std::string(field));
    current->erase(std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY));
    _write_manifest(prefix, *current, held);
    return current;
}

// How a revert left the prefix's record, for the write of the not-installed intent that follows it.
struct RevertEnd {
    std::optional<orvel_json::Value> left;   // the record as the revert last read or wrote it; none when it deleted it
    bool kept_users_choice = false;          // a mode the user chose while the revert ran stands in the record
};

PrefixApplyOutcome _revert_wine_prefix_setup(const WinePrefixCandidatePtr& prefix, RevertEnd& end)
{
    const auto record = _read_manifest(*prefix);
    end.left = record;
    // A record that only holds an intent (written before the work is queued) has no prior values: reverting it
    // would delete values the user set up, so it counts as no record.
    if (!_manifest_records_an_apply(record)) {
        PrefixApplyOutcome outcome = _prefix_apply_outcome(prefix, true);
        outcome.no_change = true;
        return outcome;
    }
    const auto wine_binary = _resolve_wine_binary(*prefix);
    if (!wine_binary)
        return _prefix_apply_outcome(prefix, false, "no wine binary available for prefix " + prefix->pfx_path.string());
    const ProcessMap processes = _processes_for_prefix(prefix->pfx_path);
    if (_is_game_running_in_prefix(processes)) {
        PrefixApplyOutcome outcome =
            _prefix_apply_outcome(prefix, false, "a wine process is running against this prefix \u2014 close the game first");
        outcome.refused_because_game_running = true;
        outcome.running_processes = processes;
        return outcome;
    }
    if (processes.count("wineserver") > 0)
        _stop_wineserver(prefix->pfx_path, *wine_binary);

    // Marked before the first restore and asking for no wiring, so a revert killed halfway is finished by the
    // next start; the priors stay in the record until the end. A mode the user chose since the first read stays.
    orvel_json::Value pending;
    bool chosen_before_mark = false;
    {
        const ManifestTransaction held;
        const std::optional<orvel_json::Value> current = _read_manifest(*prefix, held);
        pending = current.value_or(*record);
        pending[std::string(MANIFEST_PENDING_REGISTRY_CHANGE_KEY)] = std::string(PENDING_REGISTRY_CHANGE_REVERT);
        chosen_before_mark = !_same_npclient_intent(current, record);
        if (!chosen_before_mark) {
            pending[std::string(MANIFEST_INTENDED_NPCLIENT_MODE_KEY)] =
                static_cast<int>(NPClientInterfaceMode::NOT_INSTALLED);
            pending[std::string(MANIFEST_INTENTIONALLY_NOT_INSTALLED_KEY)] = true;
        }
        _write_manifest(*prefix, pending, held);
    }
    end.left = pending;
    std::vector<std::optional<std::string>> priors;
    for (const RestoreRow& row : RESTORE_ORDER)
        priors.push_back(_previous_registry_value_from_manifest(record, std::string(row.manifest_key),
                                                                std::string(row.key), std::string(row.value_name)));
    for (std::size_t i = 0; i < RESTORE_ORDER.size(); ++i) {
        const RestoreRow& row = RESTORE_ORDER[i];
        if (_prior_value_not_read_exactly(record, row.manifest_key)) {
            Logger::logw("WineCompat: the value " + std::string(row.key) + "\\" + std::string(row.value_name)
                         + " of prefix " + shown_text(prefix->pfx_path.string())
                         + " before Orvel wrote it is not known exactly; it is left as Orvel wrote it");
            continue;
        }
        const CompletedCommand completed = _restore_registry_value(
            prefix->pfx_path, *wine_binary, std::string(row.key), std::string(row.value_name), priors[i]);
        if (completed.returncode != 0)
            return _prefix_apply_outcome(prefix, false,
                            "wine reg restore for " + std::string(row.key) + "\\" + std::string(row.value_name)
                                + " failed (rc=" + std::to_string(completed.returncode)
                                + "): " + _command_failure_detail(completed));
    }
    if (const auto failure = _remove_bridge_service_registration(prefix->pfx_path, *wine_binary);
        failure && !failure->empty())
        return _prefix_apply_outcome(prefix, false, *failure);
    end.left = _end_revert(*prefix, pending, chosen_before_mark);
    end.kept_users_choice = end.left.has_value();
    Logger::logd("WineCompat: reverted prefix " + shown_text(prefix->pfx_path.string()) + " (source=" + prefix->source
                 + ")");
    return _prefix_apply_outcome(prefix, true);
}

}   // namespace

PrefixApplyOutcome revert_wine_prefix_setup(const WinePrefixCandidatePtr& prefix)
{
    RevertEnd end;
    return _revert_wine_prefix_setup(prefix, end);
}

PrefixApplyOutcome set_wine_prefix_npclient_not_installed(const WinePrefixCandidatePtr& prefix)
{
    RevertEnd end;
    PrefixApplyOutcome outcome = _revert_wine_prefix_setup(prefix, end);
    if (!outcome.success || end.kept_users_choice)
        return outcome;
    // A mode the user chose after the revert last read or wrote the record stands.
    const ManifestTransaction held;
    if (_same_npclient_intent(_read_manifest(*prefix, held), end.left))
        _write_npclient_intent_manifest(*prefix, NPClientInterfaceMode::NOT_INSTALLED, true, held);
    return outcome;
}

PrefixNPClientState inspect_prefix_npclient_state(const WinePrefixCandidate& prefix,
                                                  const fs::path& optimized_modules_dir,
                                                  const fs::path& compatibility_modules_dir,
                                                  NPClientInterfaceMode default_mode,
                                                  const std::optional<fs::path>& service_opentrack_dir)
{
    const auto record = _read_manifest(prefix);
    NPClientInterfaceMode intended = _manifest_intended_npclient_mode(record, default_mode);
    const bool flag = _manifest_intentionally_not_installed(record);
    const auto installed_path = _read_npclient_path_from_user_reg(prefix.pfx_path);
    const auto installed_mode =
        _classify_npclient_path_from_user_reg(installed_path, optimized_modules_dir, compatibility_modules_dir);
    if (!record && installed_mode) {
        _write_npclient_intent_manifest(prefix, *installed_mode, false);
        intended = *installed_mode;
    }
    const fs::path service_dir =
        service_opentrack_dir.value_or(_compatibility_opentrack_dir_from_modules_dir(compatibility_modules_dir));
    const bool bridge_ready =
        _system_reg_likely_contains_bridge_service_registration(prefix.pfx_path, service_dir, intended);

    PrefixNPClientState state;
    state.actual_mode = installed_mode;
    state.actual_npclient_path = installed_path.value_or("");
    // A revert cut short still holds (some of) the wiring; it asks for the rest of the revert.
    const bool revert_pending = _manifest_pending_registry_change(record) == PENDING_REGISTRY_CHANGE_REVERT;
    if (flag && (!installed_mode || revert_pending)) {
        state.intended_mode = NPClientInterfaceMode::NOT_INSTALLED;
        state.ready = !_manifest_pending_registry_change(record);
        state.intentionally_not_installed = true;
        return state;
    }
    if (intended == NPClientInterfaceMode::NOT_INSTALLED)
        intended = NPClientInterfaceMode::OPTIMIZED;
    state.intended_mode = intended;
    // A run of registry commands that did not finish needs the next configuration, whatever the values read.
    state.ready = installed_mode == intended && bridge_ready && !_manifest_pending_registry_change(record);
    return state;
}

}   // namespace wine_and_proton_manager
