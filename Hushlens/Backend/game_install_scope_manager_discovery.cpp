// Discovery of the Wine-family scopes and the translation between prefix and scope records.
#include "Hushlens/Backend/game_install_scope_manager.h"

#include <QCoreApplication>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager_names.h"

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;

namespace {

struct SourceRow {
    const char* prefix_source;
    GameInstallScopeSource source;
};

// WHISKY stays although no discoverer yields it: records of older releases may carry it.
constexpr SourceRow SOURCE_TABLE[] = {
    {"steam-proton", GameInstallScopeSource::STEAM_PROTON}, {"crossover", GameInstallScopeSource::CROSSOVER},
    {"whisky", GameInstallScopeSource::WHISKY},             {"lutris", GameInstallScopeSource::LUTRIS},
    {"bottles", GameInstallScopeSource::BOTTLES},           {"heroic", GameInstallScopeSource::HEROIC},
    {"vanilla-wine", GameInstallScopeSource::WINE},         {"custom", GameInstallScopeSource::CUSTOM_WINE},
};

// Later records of one id replace the earlier one at its place.
void _insert_or_replace(std::vector<GameInstallScopeConfig>& records, const GameInstallScopeConfig& record)
{
    for (GameInstallScopeConfig& held : records) {
        if (held.stable_id() == record.stable_id()) {
            held = record;
            return;
        }
    }
    records.push_back(record);
}

}   // namespace

void GameInstallScopeManager::_refresh_install_scopes_worker()
{
    if (is_stopped())
        return;
    emit installScopesRefreshStarted();
    try {
        std::vector<GameInstallScopeConfig> discovered_scopes;
        bool stopped = false;
        _iter_discovered_install_scope_configs([&](const GameInstallScopeConfig& install_scope) {
            if (is_stopped()) {
                stopped = true;
                return false;
            }
            discovered_scopes.push_back(install_scope);
            _set_or_update_install_scope_config(install_scope);
            emit installScopeDiscoveredOrChanged(install_scope);
            return true;
        });
        if (stopped)
            return;
        std::vector<GameInstallScopeConfig> snapshot;
        {
            std::lock_guard held(_install_scopes_lock);
            std::vector<GameInstallScopeConfig> replaced;
            for (const GameInstallScopeConfig& install_scope : discovered_scopes)
                _insert_or_replace(replaced, install_scope);
            _install_scopes_by_id = std::move(replaced);
            snapshot = _install_scopes_by_id;
        }
        emit installScopesRefreshFinished(GameInstallScopeConfigList(std::move(snapshot)));
    } catch (const std::exception& failure) {
        Logger::logd("GameInstallScopeManager: refresh failed: "
                     + install_scope_names::shown(QString::fromUtf8(failure.what())));
        emit installScopesRefreshFinished(GameInstallScopeConfigList(get_all_install_scope_configs()));
    }
}

void GameInstallScopeManager::_iter_discovered_install_scope_configs(
    const std::function<bool(const GameInstallScopeConfig&)>& consume)
{
    wpm::WinePrefixCandidates prefixes;
    try {
        prefixes = wpm::discover_all_wine_prefixes();
    } catch (const std::exception& failure) {
        Logger::logd("GameInstallScopeManager: failed to discover Wine-family install scopes: "
                     + install_scope_names::shown(QString::fromUtf8(failure.what())));
        return;
    }
    wpm::prune_install_scope_manifest_for_discovered_prefixes(prefixes);
    for (const wpm::WinePrefixCandidatePtr& prefix : prefixes) {
        std::optional<GameInstallScopeConfig> install_scope;
        try {
            install_scope = _install_scope_from_wine_prefix(*prefix);
        } catch (const std::exception& failure) {
            Logger::logd("GameInstallScopeManager: failed to inspect Wine-family install scope: "
                         + install_scope_names::shown(QString::fromUtf8(failure.what())));
            continue;
        }
        if (!consume(*install_scope))
            return;
    }
}

GameInstallScopeConfig GameInstallScopeManager::_install_scope_from_wine_prefix(const wpm::WinePrefixCandidate& prefix)
{
    const GameInstallScopeSource source = _install_scope_source_from_prefix_source(prefix.source);
    const bool game_specific = source == GameInstallScopeSource::STEAM_PROTON && prefix.appid && !prefix.appid->empty();
    const GameInstallScopeTargetType target = game_specific ? GameInstallScopeTargetType::GAME_SPECIFIC
                                                            : GameInstallScopeTargetType::SHARED;
    const fs::path optimized = _runtime_assets_manager != nullptr
        ? _runtime_assets_manager->optimized_npclient_modules_path() : fs::path();
    const fs::path compatibility = _runtime_assets_manager != nullptr
        ? _runtime_assets_manager->compatibility_npclient_modules_path() : fs::path();
    const std::optional<fs::path> service = _runtime_assets_manager != nullptr
        ? std::optional<fs::path>(_runtime_assets_manager->compatibility_opentrack_path()) : std::nullopt;
    const wpm::PrefixNPClientState state = wpm::inspect_prefix_npclient_state(
        prefix, optimized, compatibility, _default_npclient_mode_for_new_install_scopes, service);
    const bool missing_runner = _install_scope_requires_user_selected_runner(prefix);
    // The registry may point at the compatibility folder before its downloaded files are there; a game would then
    // find no interface module, so such a scope is not ready.
    const bool missing_compatibility_files = !missing_runner && state.ready
        && state.intended_mode == NPClientInterfaceMode::COMPATIBILITY
        && !(service && _are_required_windows_compatibility_files_present(*service));
    const GameInstallScopeReadinessStatus readiness = missing_runner ? GameInstallScopeReadinessStatus::MISSING_RUNNER
        : state.ready && !missing_compatibility_files ? GameInstallScopeReadinessStatus::READY
                                                      : GameInstallScopeReadinessStatus::NEEDS_SETUP;
    QString details;
    if (missing_runner)
        details = _translate_ui_string("Edit this profile to set a valid Wine runner.");
    else if (missing_compatibility_files)
        details = _translate_ui_string("Orvel has not downloaded the OpenTrack compatibility files yet. Check the "
                                       "internet connection and click Refresh in a minute, or choose the Optimized "
                                       "driver.");
    const QString id = _install_scope_id_for_prefix(prefix);
    const QString label = _install_scope_label_for_prefix(prefix, source);
    const QString summary = _install_scope_impact_summary(target);
    const std::string& folder = prefix.pfx_path.native();
    if (!py_text::is_valid_utf8(folder)) {
        // The record's path is text, and decoding would name another folder, which setup would then change: the
        // scope is shown unusable, with no path to act on, and the folder named as it stands.
        const QString shown = QString::fromStdString(py_text::backslash_replace(folder));
        Logger::logw("GameInstallScopeManager: the folder of install scope " + install_scope_names::shown(id)
                     + " is not UTF-8, it cannot be set up: " + install_scope_names::shown(shown));
        return GameInstallScopeConfig(
            id, source, target, prefix.display_name.empty() ? shown : label, summary, QString(),
            QString::fromStdString(prefix.appid.value_or("")), QString(), QString::fromStdString(prefix.source), state.intended_mode,
            GameInstallScopeManagedState::UNMANAGED, GameInstallScopeReadinessStatus::UNMANAGED,
            _translate_ui_string("Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename "
                                 "the folder, then click Refresh: {}")
                .replace(QStringLiteral("{}"), shown));
    }
    return GameInstallScopeConfig(
        id, source, target, label, summary, QString::fromStdString(prefix.pfx_path.string()),
        QString::fromStdString(prefix.appid.value_or("")),
        prefix.proton_or_wine_binary ? QString::fromStdString(prefix.proton_or_wine_binary->string()) : QString(),
        QString::fromStdString(prefix.source), state.intended_mode,
        missing_runner ? GameInstallScopeManagedState::UNMANAGED : GameInstallScopeManagedState::MANAGED, readiness,
        details);
}

bool GameInstallScopeManager::_install_scope_requires_user_selected_runner(const wpm::WinePrefixCandidate& prefix)
{
    if (prefix.source == "steam-proton")
        return false;
    if (!prefix.proton_or_wine_binary)
        return true;
    return !wpm::validate_wine_runner_path(prefix.proton_or_wine_binary->string()).valid;
}

wpm::WinePrefixCandidatePtr GameInstallScopeManager::_wine_prefix_from_install_scope(const GameInstallScopeConfig& install_scope)
{
    if (install_scope.prefix_or_bottle_path().isEmpty())
        return nullptr;
    const std::string source = !install_scope.runner_source().isEmpty()
        ? install_scope.runner_source().toStdString()
        : _prefix_source_from_install_scope_source(install_scope.source());
    return wpm::make_candidate(
        source, fs::path(install_scope.prefix_or_bottle_path().toStdString()),
        _prefix_display_name_from_install_scope(install_scope).toStdString(),
        install_scope.app_id_or_game_identifier().isEmpty()
            ? std::nullopt
            : std::optional<std::string>(install_scope.app_id_or_game_identifier().toStdString()),
        install_scope.runner_path().isEmpty()
            ? std::nullopt
            : std::optional<fs::path>(fs::path(install_scope.runner_path().toStdString())));
}

QString GameInstallScopeManager::_prefix_display_name_from_install_scope(const GameInstallScopeConfig& install_scope)
{
    const QString display_name = install_scope.user_facing_label();
    if (install_scope.source() != GameInstallScopeSource::STEAM_PROTON)
        return display_name;
    const QString translated = _translate_ui_string("Steam Proton: {}");
    const int placeholder = translated.indexOf("{}");
    const QString lead = placeholder < 0 ? translated : translated.left(placeholder);
    if (!lead.isEmpty() && display_name.startsWith(lead))
        return display_name.mid(lead.size());
    return display_name;
}

GameInstallScopeSource GameInstallScopeManager::_install_scope_source_from_prefix_source(const std::string& source)
{
    for (const SourceRow& row : SOURCE_TABLE) {
        if (source == row.prefix_source)
            return row.source;
    }
    return GameInstallScopeSource::UNKNOWN;
}

std::string GameInstallScopeManager::_prefix_source_from_install_scope_source(GameInstallScopeSource source)
{
    for (const SourceRow& row : SOURCE_TABLE) {
        if (source == row.source)
            return row.prefix_source;
    }
    return "unknown";
}

QString GameInstallScopeManager::_install_scope_id_for_prefix(const wpm::WinePrefixCandidate& prefix)
{
    // The manifest keys its records by the same id.
    return QString::fromStdString(wpm::_install_scope_manifest_key_for_prefix(prefix));
}

QString GameInstallScopeManager::_install_scope_label_for_prefix(const wpm::WinePrefixCandidate& prefix,
                                                                 GameInstallScopeSource source)
{
    const QString name = QString::fromStdString(prefix.display_name);
    if (source == GameInstallScopeSource::STEAM_PROTON && !name.isEmpty()) {
        // Only the template is formatted: braces in the name stay as they are.
        const QString templ = _translate_ui_string("Steam Proton: {}");
        const int placeholder = templ.indexOf("{}");
        return placeholder < 0 ? templ : templ.left(placeholder) + name + templ.mid(placeholder + 2);
    }
    if (!name.isEmpty())
        return name;
    return QString::fromStdString(prefix.pfx_path.string());
}

QString GameInstallScopeManager::_install_scope_impact_summary(GameInstallScopeTargetType target_type)
{
    if (target_type == GameInstallScopeTargetType::GAME_SPECIFIC)
        return _translate_ui_string("Changes apply only to this game compatibility environment.");
    return _translate_ui_string("Changes affect games using this shared compatibility environment.");
}

QString GameInstallScopeManager::_translate_ui_string(const char* ui_string)
{
    return QCoreApplication::translate("global", ui_string);
}
