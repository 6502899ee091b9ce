// Bringing a prefix the user points to under management, wiring every discovered prefix in one pass, and listing
// the prefixes that are ready.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <system_error>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

std::string _joined_words(const std::vector<std::string>& words)
{
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
        out += (i > 0 ? " " : "") + words[i];
    return out;
}

}   // namespace

PrefixApplyOutcome add_custom_wine_prefix_to_manage(const std::string& pfx_path, const std::string& display_name,
                                                    const std::string& runner_path,
                                                    const std::optional<fs::path>& npclient_modules_dir,
                                                    const std::optional<fs::path>& sdk_contract_path,
                                                    const std::optional<fs::path>& service_opentrack_dir,
                                                    bool configure_immediately)
{
    const std::string candidate_path = _expand_user_text(pfx_path);
    const WinePrefixCandidatePtr prefix = make_candidate(
        "custom", fs::path(candidate_path), display_name.empty() ? candidate_path : display_name, std::nullopt,
        runner_path.empty() ? std::nullopt : std::optional<fs::path>(fs::path(runner_path)));
    const WinePathValidationResult prefix_validation = validate_wine_prefix_path(candidate_path);
    if (!prefix_validation.valid)
        return _prefix_apply_outcome(prefix, false, prefix_validation.untranslated_error_message());
    // The list would leave the entry out, and a folder decoded with U+FFFD would be another folder.
    if (!py_text::is_valid_utf8(candidate_path))
        return _prefix_apply_outcome(prefix, false,
                                     "the custom prefix list cannot hold this folder, its path is not UTF-8: "
                                         + py_text::backslash_replace(candidate_path));
    try {
        _upsert_custom_prefix_record(fs::path(candidate_path), display_name, runner_path);
    } catch (const fs::filesystem_error& failure) {
        return _prefix_apply_outcome(prefix, false, std::string("failed to persist custom prefix list: ") + failure.what());
    }
    if (!runner_path.empty()) {
        WinePathValidationResult runner_validation = validate_wine_runner_path(runner_path);
        if (runner_validation.valid)
            runner_validation = _validate_runner_path_can_be_stored(runner_path);
        if (!runner_validation.valid)
            return _prefix_apply_outcome(prefix, false, runner_validation.untranslated_error_message());
    }
    if (runner_path.empty() || !configure_immediately) {
        PrefixApplyOutcome outcome = _prefix_apply_outcome(prefix, true);
        outcome.no_change = true;
        return outcome;
    }
    if (!npclient_modules_dir || !sdk_contract_path)
        return _prefix_apply_outcome(prefix, false, "custom Wine prefix configuration requires runtime asset paths");
    return apply_wine_prefix_setup(prefix, *npclient_modules_dir, *sdk_contract_path, NPClientInterfaceMode::OPTIMIZED,
                                   service_opentrack_dir);
}

std::vector<PrefixApplyOutcome> apply_discovered_wine_prefix_setups(const fs::path& npclient_modules_dir,
                                                                    const fs::path& sdk_contract_path,
                                                                    const std::optional<fs::path>& service_opentrack_dir)
{
    const WinePrefixCandidates prefixes = discover_all_wine_prefixes();
    Logger::logd("WineCompat: discovered " + std::to_string(prefixes.size()) + " Wine/Proton prefix(es)");
    std::vector<PrefixApplyOutcome> outcomes;
    for (const WinePrefixCandidatePtr& prefix : prefixes) {
        Logger::logd("WineCompat: applying discovered prefix:", _prefix_debug_label(*prefix));
        PrefixApplyOutcome outcome;
        try {
            outcome = apply_wine_prefix_setup(prefix, npclient_modules_dir, sdk_contract_path,
                                              NPClientInterfaceMode::OPTIMIZED, service_opentrack_dir);
        } catch (const WineCommandTimeout& timeout) {
            outcome = _prefix_apply_outcome(prefix, false, "wine reg command timed out after "
                                                  + py_text::fixed_text(timeout.timeout_seconds, 1) + "s: "
                                                  + _joined_words(timeout.command));
        } catch (const WineCommandError& failure) {
            outcome = _prefix_apply_outcome(prefix, false, failure.what());
        } catch (const std::system_error& failure) {   // file-system errors included
            outcome = _prefix_apply_outcome(prefix, false, failure.what());
        }
        outcomes.push_back(outcome);
        if (outcome.success && outcome.no_change) {
            Logger::logd("WineCompat: prefix already configured: " + shown_text(prefix->pfx_path.string()) + " (source="
                         + prefix->source + ")");
        } else if (outcome.success) {
            Logger::logi("WineCompat: configured Wine/Proton prefix: " + _prefix_log_label(*prefix));
        } else {
            Logger::logw("WineCompat: failed to configure Wine/Proton prefix: " + _prefix_log_label(*prefix));
            Logger::logd("WineCompat: prefix configuration failure detail: " + shown_text(outcome.error_message));
        }
    }
    return outcomes;
}

WinePrefixCandidates get_managed_wine_prefixes(const fs::path& optimized_modules_dir,
                                               const fs::path& compatibility_modules_dir,
                                               NPClientInterfaceMode default_mode,
                                               const std::optional<fs::path>& service_opentrack_dir)
{
    WinePrefixCandidates managed;
    for (const WinePrefixCandidatePtr& prefix : discover_all_wine_prefixes()) {
        if (is_prefix_managed_by_orvel(*prefix, optimized_modules_dir, compatibility_modules_dir, default_mode,
                                       service_opentrack_dir))
            managed.push_back(prefix);
    }
    return managed;
}

bool is_prefix_managed_by_orvel(const WinePrefixCandidate& prefix, const fs::path& optimized_modules_dir,
                                const fs::path& compatibility_modules_dir, NPClientInterfaceMode default_mode,
                                const std::optional<fs::path>& service_opentrack_dir)
{
    return inspect_prefix_npclient_state(prefix, optimized_modules_dir, compatibility_modules_dir, default_mode,
                                         service_opentrack_dir)
        .ready;
}

}   // namespace wine_and_proton_manager
