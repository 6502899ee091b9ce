// Every prefix of the machine once, with stored runners, the pruning of the install-scope manifest, and the list
// of runners a user may pick.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

using orvel_json::Value;

std::string _text_field(const Value& record, const char* key)
{
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

std::mutex g_replaced_lock;
std::map<std::string, std::function<WinePrefixCandidates()>> g_replaced;

std::function<WinePrefixCandidates()> _source_or_replacement(const char* name,
                                                             const std::function<WinePrefixCandidates()>& source)
{
    std::lock_guard held(g_replaced_lock);
    const auto found = g_replaced.find(name);
    return found == g_replaced.end() ? source : found->second;
}

}   // namespace

void _replace_discovery_source_for_testing(const std::string& name, std::function<WinePrefixCandidates()> source)
{
    std::lock_guard held(g_replaced_lock);
    if (source)
        g_replaced[name] = std::move(source);
    else
        g_replaced.erase(name);
}

WinePrefixCandidates discover_all_wine_prefixes()
{
    static const std::vector<std::pair<const char*, std::function<WinePrefixCandidates()>>> SOURCES = {
        {"_discover_steam_proton_prefixes", _discover_steam_proton_prefixes},
        {"_discover_crossover_prefixes", _discover_crossover_prefixes},
        {"_discover_lutris_prefixes", _discover_lutris_prefixes},
        {"_discover_bottles_prefixes", _discover_bottles_prefixes},
        {"_discover_heroic_prefixes", _discover_heroic_prefixes},
        {"_discover_vanilla_wine_prefixes", _discover_vanilla_wine_prefixes},
        {"_discover_custom_prefixes", _discover_custom_prefixes},
    };
    WinePrefixCandidates found;
    for (const auto& [name, source] : SOURCES) {
        try {
            const WinePrefixCandidates part = _source_or_replacement(name, source)();
            found.insert(found.end(), part.begin(), part.end());
        } catch (const std::exception& failure) {
            Logger::logd(std::string("WineCompat: discovery via ") + name + " failed: " + shown_text(failure.what()));
        }
    }
    WinePrefixCandidates unique = _deduplicate_prefix_candidates(found);
    for (const WinePrefixCandidatePtr& prefix : unique)
        _prefix_with_persisted_runner(prefix);
    return unique;
}

WinePrefixCandidates _deduplicate_prefix_candidates(const WinePrefixCandidates& prefixes)
{
    WinePrefixCandidates kept;
    std::set<std::string> seen;
    for (const WinePrefixCandidatePtr& prefix : prefixes) {
        if (seen.insert(_normalized_prefix_path(prefix->pfx_path).string()).second)
            kept.push_back(prefix);
    }
    return kept;
}

const WinePrefixCandidatePtr& _prefix_with_persisted_runner(const WinePrefixCandidatePtr& prefix)
{
    if (prefix->source == "steam-proton" || prefix->proton_or_wine_binary)
        return prefix;
    const auto record = _read_manifest(*prefix);
    if (!record || !record->is_object())
        return prefix;
    const auto found = record->find("runner_path");
    if (found == record->end() || !found->is_string() || found->get<std::string>().empty())
        return prefix;
    const std::string runner = found->get<std::string>();
    if (!validate_wine_runner_path(runner).valid)
        return prefix;
    prefix->proton_or_wine_binary = _pure_path(runner);
    return prefix;
}

void prune_install_scope_manifest_for_discovered_prefixes(const WinePrefixCandidates& prefixes)
{
    // The read and the write stay under the store's lock, so a record written meanwhile on another thread is kept.
    const ManifestTransaction held;
    Value document;
    try {
        document = _read_game_install_scopes_manifest();
    } catch (const std::exception& failure) {
        Logger::logd(std::string("WineCompat: failed to read install-scope manifest for pruning: ")
                     + shown_text(failure.what()));
        return;
    }
    if (!document.contains("scopes"))
        document["scopes"] = Value::object();
    Value& scopes = document["scopes"];
    if (!scopes.is_object())
        return;
    std::set<std::string> discovered;
    for (const WinePrefixCandidatePtr& prefix : prefixes)
        discovered.insert(_install_scope_manifest_key_for_prefix(*prefix));

    Value kept = Value::object();
    bool changed = false;
    for (const auto& [key, record] : scopes.items()) {
        bool keep = false;
        if (key == "windows-system")
            keep = true;
        else if (!record.is_object())
            keep = false;
        else if (_text_field(record, "origin") == "custom" || _text_field(record, "source") == "custom")
            keep = true;
        else
            keep = discovered.count(key) > 0;
        if (keep)
            kept[key] = record;
        else
            changed = true;
    }
    if (!changed)
        return;
    scopes = std::move(kept);
    try {
        _write_game_install_scopes_manifest(document);
    } catch (const fs::filesystem_error& failure) {
        Logger::logd(std::string("WineCompat: failed to write pruned install-scope manifest: ")
                     + shown_text(failure.what()));
    }
}

std::vector<WineRunnerCandidate> discover_known_wine_runners()
{
    std::vector<WineRunnerCandidate> gathered;
    for (const char* name : {"wine64", "wine"}) {
        if (const auto found = _find_program_on_search_path(name))
            gathered.push_back({_runner_label(std::string("System ") + name, found->string()), found->string(),
                                "system"});
    }
    for (const fs::path& steam_root : _find_steam_roots()) {
        for (const fs::path& proton_root : _find_proton_roots_in_steam_root(steam_root)) {
            if (const auto binary = _find_wine_binary_under_proton_root(proton_root))
                gathered.push_back({_runner_label(proton_root.filename().string(), binary->string()), binary->string(),
                                    "steam-proton"});
        }
    }
    for (const fs::path& bundle : _known_crossover_app_bundle_paths()) {
        const auto wrapper = _crossover_wrapper_wine_binary_for_app_bundle(bundle);
        if (!wrapper)
            continue;
        const std::string version = _crossover_app_bundle_version(bundle);
        const std::string label = version.empty() ? "CrossOver" : "CrossOver " + version;
        gathered.push_back({_runner_label(label, wrapper->string()), wrapper->string(), "crossover"});
    }
    for (const CustomPrefixRecord& record : _load_custom_prefix_records()) {
        if (record.runner_path.empty())
            continue;
        const std::string name = !record.display_name.empty() ? record.display_name
            : !record.pfx_path.empty()                        ? record.pfx_path
                                                              : std::string("Custom");
        const std::string label = record.display_name.empty() && record.pfx_path.empty() ? "Custom" : "Custom " + name;
        gathered.push_back({_runner_label(label, record.runner_path), record.runner_path, "custom"});
    }
    const Value manifest = _read_game_install_scopes_manifest();
    for (const auto& [key, record] : manifest["scopes"].items()) {
        if (!record.is_object())
            continue;
        // A runner that is not text (only a hand-edited file holds one) names no program.
        const std::string runner = _text_field(record, "runner_path");
        if (runner.empty())
            continue;
        std::string label = JsonFileUtils::coerce_str(JsonFileUtils::member(record, "display_name"));
        if (label.empty())
            label = JsonFileUtils::coerce_str(JsonFileUtils::member(record, "prefix_or_bottle_path"));
        if (label.empty())
            label = "Saved";
        std::string source = JsonFileUtils::coerce_str(JsonFileUtils::member(record, "source"));
        if (source.empty())
            source = "manifest";
        gathered.push_back({_runner_label(label, runner), runner, source});
    }

    std::vector<WineRunnerCandidate> kept;
    std::set<std::string> taken;
    for (const WineRunnerCandidate& candidate : gathered) {
        const std::string canonical = _canonical_runner_path(candidate.path);
        if (taken.count(canonical) > 0 || !validate_wine_runner_path(candidate.path).valid)
            continue;
        taken.insert(canonical);
        kept.push_back({candidate.label, canonical, candidate.source});
    }
    return kept;
}

}   // namespace wine_and_proton_manager
