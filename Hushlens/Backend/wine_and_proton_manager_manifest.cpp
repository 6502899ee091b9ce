// The install-scope manifest: one JSON file in the user folder with a record per prefix, its legacy per-prefix
// predecessor, and the labels that name a prefix in log lines.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <chrono>

#include <utf8.h>

#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/MoveAside.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

std::mutex g_manifest_lock;

using orvel_json::Value;

// "manifest.corrupt-<seconds>.json"; "-1", "-2", ... before ".json" when that name is taken, so every corrupt copy
// survives.
fs::path _kept_aside_path(const fs::path& file)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::string stem = file.filename().string();
    if (stem.size() >= 5 && stem.compare(stem.size() - 5, 5, ".json") == 0)
        stem.resize(stem.size() - 5);
    const std::string base = stem + ".corrupt-" + std::to_string(seconds);
    fs::path candidate = file.parent_path() / (base + ".json");
    for (int n = 1; fs::exists(fs::symlink_status(candidate)); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + ".json");
    return candidate;
}

std::string _text_or_empty(const std::optional<std::string>& text)
{
    return text.value_or("");
}

// What this version can take from a parsed file: scopes that are not an object (a newer schema's list) hold records
// it cannot read, and a write would replace them all.
bool _usable_manifest_shape(const Value& document)
{
    if (!document.is_object())
        return false;
    const auto scopes = document.find("scopes");
    return scopes == document.end() || scopes->is_object();
}

// A file that does not parse is moved aside by the read; one that parses but is of another shape stays for the
// readers and is kept aside only here, before the first write replaces it.
void _keep_aside_a_manifest_of_another_shape(const fs::path& path)
{
    std::error_code status_error;
    if (!fs::is_regular_file(path, status_error))
        return;
    try {
        if (_usable_manifest_shape(JsonFileUtils::read_json_file(path)))
            return;
    } catch (const std::exception&) {
        return;
    }
    const fs::path kept = move_aside(path, "corrupt");
    Logger::logw("WineCompat: kept the install-scope manifest of another shape as " + shown_text(kept.string()));
}

}   // namespace

ManifestTransaction::ManifestTransaction()
    : _held(g_manifest_lock)
{
}

fs::path _game_install_scopes_manifest_path()
{
    return fs::path(UserFolderManager::userFolderPath()).lexically_normal() / std::string(GAME_INSTALL_SCOPES_DIR_NAME)
        / std::string(MANIFEST_FILE_NAME);
}

ManifestDocument _empty_game_install_scopes_manifest()
{
    Value document = Value::object();
    document["schema_version"] = MANIFEST_SCHEMA_VERSION;
    document["scopes"] = Value::object();
    return document;
}

ManifestDocument _read_game_install_scopes_manifest()
{
    const fs::path path = _game_install_scopes_manifest_path();
    std::error_code status_error;
    if (!fs::is_regular_file(path, status_error))
        return _empty_game_install_scopes_manifest();
    Value document;
    try {
        document = JsonFileUtils::read_json_file(path);
    } catch (const std::exception& failure) {
        Logger::logd("WineCompat: install-scope manifest at " + shown_text(path.string()) + " is unreadable ("
                     + shown_text(failure.what())
                     + "); treating as empty");
        // A rename never overwrites: the kept-aside name is free when it is chosen, and a race with another
        // reader at worst fails this move, which leaves the file for the next read.
        try {
            const fs::path kept = _kept_aside_path(path);
            fs::rename(path, kept);
        } catch (const std::exception& move_failure) {
            Logger::logd("WineCompat: failed to preserve corrupt install-scope manifest at " + shown_text(path.string())
                         + ": " + shown_text(move_failure.what()));
        }
        return _empty_game_install_scopes_manifest();
    }
    return _game_install_scopes_manifest_from_document(std::move(document));
}

ManifestDocument _game_install_scopes_manifest_from_document(Value document)
{
    if (!document.is_object())
        return _empty_game_install_scopes_manifest();
    if (!_usable_manifest_shape(document) || !document.contains("scopes"))
        document["scopes"] = Value::object();
    document["schema_version"] = MANIFEST_SCHEMA_VERSION;
    return document;
}

void _write_game_install_scopes_manifest(ManifestDocument& document)
{
    document["schema_version"] = MANIFEST_SCHEMA_VERSION;
    if (!document.contains("scopes"))
        document["scopes"] = Value::object();
    _keep_aside_a_manifest_of_another_shape(_game_install_scopes_manifest_path());
    // Every write runs under the manifest's one lock, in the one process that holds the user folder, so another
    // temporary of this form is a killed write's.
    JsonFileUtils::atomic_write_json_file(_game_install_scopes_manifest_path(), document, "game-install-scopes-", 2,
                                          false, true, true, ".json", true);
}

std::string _install_scope_manifest_key_for_prefix(const WinePrefixCandidate& prefix)
{
    if (prefix.source == "steam-proton" && prefix.appid && !prefix.appid->empty())
        return "steam-" + *prefix.appid;
    return prefix.source + "-" + stable_id_for_path(prefix.pfx_path);
}

fs::path _manifest_path(const fs::path& pfx_path)
{
    return pfx_path / "drive_c" / std::string(ORVEL_MANAGED_DIR_NAME) / std::string(MANIFEST_FILE_NAME);
}

std::optional<Value> _read_legacy_prefix_manifest(const fs::path& pfx_path)
{
    const fs::path path = _manifest_path(pfx_path);
    std::error_code status_error;
    if (!fs::is_regular_file(path, status_error))
        return std::nullopt;
    try {
        return JsonFileUtils::read_json_file(path);
    } catch (const std::exception& failure) {
        Logger::logd("WineCompat: manifest at " + shown_text(path.string()) + " is unreadable ("
                     + shown_text(failure.what())
                     + "); treating as absent");
        return std::nullopt;
    }
}

void _delete_legacy_prefix_manifest(const fs::path& pfx_path)
{
    const fs::path folder = pfx_path / "drive_c" / std::string(ORVEL_MANAGED_DIR_NAME);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error)
        return;
    // A link in the folder's place is removed itself, never what it points to.
    if (fs::is_symlink(status)) {
        std::error_code target_error;
        if (!fs::is_directory(folder, target_error))
            return;
        if (!fs::remove(folder, error) || error)
            Logger::logd("WineCompat: failed to remove " + shown_text(folder.string()) + ": " + error.message());
        return;
    }
    if (!fs::is_directory(status))
        return;
    fs::remove_all(folder, error);
    if (error)
        Logger::logd("WineCompat: failed to remove " + shown_text(folder.string()) + ": " + error.message());
}

std::optional<Value> _read_manifest(const WinePrefixCandidate& prefix)
{
    // A plain read needs no lock (the file is replaced whole); the lock is taken only for a legacy import.
    {
        const Value document = _read_game_install_scopes_manifest();
        const auto found = document["scopes"].find(_install_scope_manifest_key_for_prefix(prefix));
        if (found != document["scopes"].end() && found->is_object())
            return *found;
        if (!_read_legacy_prefix_manifest(prefix.pfx_path))
            return std::nullopt;
    }
    const ManifestTransaction held;
    return _read_manifest(prefix, held);
}

std::optional<Value> _read_manifest(const WinePrefixCandidate& prefix, const ManifestTransaction& held)
{
    const Value document = _read_game_install_scopes_manifest();
    const auto found = document["scopes"].find(_install_scope_manifest_key_for_prefix(prefix));
    if (found != document["scopes"].end() && found->is_object())
        return *found;
    const auto legacy = _read_legacy_prefix_manifest(prefix.pfx_path);
    if (!legacy || !legacy->is_object())
        return std::nullopt;
    Logger::logd("WineCompat: importing legacy prefix manifest for " + shown_text(prefix.pfx_path.string()));
    _write_manifest(prefix, *legacy, held);
    _delete_legacy_prefix_manifest(prefix.pfx_path);
    return legacy;
}

void _write_manifest(const WinePrefixCandidate& prefix, const Value& record)
{
    const ManifestTransaction held;
    _write_manifest(prefix, record, held);
}

void _write_manifest(const WinePrefixCandidate& prefix, const Value& record, const ManifestTransaction&)
{
    Value document = _read_game_install_scopes_manifest();
    const std::string key = _install_scope_manifest_key_for_prefix(prefix);
    // The list form is not kept: its priors become the record's own fields first, also when a caller writes back
    // the older record a first read handed it.
    Value copy = record.is_object() ? _record_with_priors_from_legacy_list(record) : Value::object();
    copy.erase("registry_changes");
    copy.erase("files");
    copy["schema_version"] = MANIFEST_SCHEMA_VERSION;
    copy["stable_id"] = key;
    copy["source"] = prefix.source;
    copy["origin"] = prefix.source == "custom" ? "custom" : "auto-discovered";
    // The manifest is UTF-8 JSON, and one text in other bytes (a home folder named in Latin-1) would leave every
    // record unwritten. The prefix path and the name are only shown, so they go in with U+FFFD; a runner is run
    // again from here, and a replaced path would name no program, so it is left out. A link's target is only
    // noted: a link that is UTF-8 is kept without it.
    const std::string pfx_path = _normalized_prefix_path(prefix.pfx_path).string();
    copy["prefix_or_bottle_path"] = utf8::replace_invalid(pfx_path);
    copy["display_name"] = utf8::replace_invalid(prefix.display_name);
    copy["appid"] = utf8::replace_invalid(_text_or_empty(prefix.appid));
    std::optional<std::string> runner_path;
    std::optional<std::string> resolved_runner_path;
    if (prefix.proton_or_wine_binary) {
        runner_path = prefix.proton_or_wine_binary->string();
        resolved_runner_path = _canonical_runner_path(*runner_path);
        if (!py_text::is_valid_utf8(*runner_path)) {
            Logger::logw("WineCompat: the runner of the prefix " + shown_text(py_text::backslash_replace(pfx_path))
                         + " is not stored: its path is not UTF-8");
            runner_path.reset();
            resolved_runner_path.reset();
        } else if (!py_text::is_valid_utf8(*resolved_runner_path)) {
            resolved_runner_path.reset();
        }
    }
    copy["runner_path"] = runner_path.value_or(std::string());
    if (resolved_runner_path)
        copy["resolved_runner_path"] = *resolved_runner_path;
    else
        copy.erase("resolved_runner_path");
    document["scopes"][key] = std::move(copy);
    _write_game_install_scopes_manifest(document);
}

void _delete_manifest(const WinePrefixCandidate& prefix)
{
    const ManifestTransaction held;
    _delete_manifest(prefix, held);
}

void _delete_manifest(const WinePrefixCandidate& prefix, const ManifestTransaction&)
{
    Value document = _read_game_install_scopes_manifest();
    document["scopes"].erase(_install_scope_manifest_key_for_prefix(prefix));
    _write_game_install_scopes_manifest(document);
    _delete_legacy_prefix_manifest(prefix.pfx_path);
}

// Both labels go only into log lines; the name, the appid and the path come from files a store or the user wrote.
std::string _prefix_debug_label(const WinePrefixCandidate& prefix)
{
    return shown_text("display_name=" + prefix.display_name + ", appid=" + _text_or_empty(prefix.appid)
                      + ", source=" + prefix.source + ", path=" + prefix.pfx_path.string());
}

std::string _prefix_log_label(const WinePrefixCandidate& prefix)
{
    std::string label;
    if (!prefix.display_name.empty())
        label += prefix.display_name + ", ";
    if (prefix.appid && !prefix.appid->empty())
        label += "Steam appid " + *prefix.appid + ", ";
    return shown_text(label + "source=" + prefix.source + ", path=" + prefix.pfx_path.string());
}

}   // namespace wine_and_proton_manager
