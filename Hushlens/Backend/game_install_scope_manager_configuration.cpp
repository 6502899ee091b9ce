// Applying an NPClient interface mode to one scope, and the start-up pass over the discovered scopes.
#include "Hushlens/Backend/game_install_scope_manager.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager_names.h"

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;
using install_scope_names::mode_name;
using install_scope_names::shown;
using install_scope_names::type_name;

namespace {

bool _contains_any(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

}   // namespace

void GameInstallScopeManager::_configure_install_scope_npclient_mode_worker(const QString& install_scope_id,
                                                                            NPClientInterfaceMode mode)
{
    if (is_stopped())
        return;
    const std::optional<GameInstallScopeConfig> stored = get_install_scope_config(install_scope_id);
    if (!stored)
        return;
    const auto remove_if_equal = [this, &install_scope_id, mode](std::map<QString, NPClientInterfaceMode>& map) {
        std::lock_guard held(_mode_maps_lock);
        const auto found = map.find(install_scope_id);
        if (found != map.end() && found->second == mode)
            map.erase(found);
    };
    remove_if_equal(_pending_configuration_modes_by_scope);
    if (stored->source() != GameInstallScopeSource::WINDOWS && stored->prefix_or_bottle_path().isEmpty()
        && !stored->readiness_error_details().isEmpty()) {
        // No folder to act on (its name is not UTF-8): the reason the scope was shown with stays, not a failure
        // that would blame a running game.
        Logger::logd("GameInstallScopeManager: install scope " + shown(install_scope_id)
                     + " has no folder to configure: "
                     + shown(stored->readiness_error_details()));
        emit installScopeDiscoveredOrChanged(*stored);
        return;
    }
    _set_mode(_running_configuration_modes_by_scope, install_scope_id, mode);
    const GameInstallScopeConfig install_scope = _set_or_update_install_scope_config(
        stored->with_npclient_interface_mode(mode)
            .with_readiness_status(GameInstallScopeReadinessStatus::CONFIGURING)
            .with_readiness_error_details(QString()));
    emit installScopeDiscoveredOrChanged(install_scope);
    Logger::logd("GameInstallScopeManager: applying NPClient mode configuration: install_scope_id="
                 + shown(install_scope_id)
                 + ", mode=" + mode_name(mode));
    if (is_stopped()) {
        remove_if_equal(_running_configuration_modes_by_scope);
        return;
    }
    std::optional<GameInstallScopeOperationOutcome> outcome;
    try {
        outcome = _write_registry_with_npclient_mode_for_install_scope(install_scope, mode);
    } catch (const std::exception& failure) {
        const QString error = QString::fromStdString(type_name(typeid(failure))) + ": " + QString::fromUtf8(failure.what());
        outcome = GameInstallScopeOperationOutcome{install_scope, false, false, false, error};
        Logger::logd("GameInstallScopeManager: exception while applying NPClient mode configuration: install_scope_id="
                     + shown(install_scope_id) + ", mode=" + mode_name(mode) + ", error=" + shown(error)
                     + "\n  in GameInstallScopeManager._write_registry_with_npclient_mode_for_install_scope");
    }
    remove_if_equal(_running_configuration_modes_by_scope);
    const std::optional<NPClientInterfaceMode> latest = latest_requested_npclient_mode(install_scope_id);
    if (latest && *latest != mode) {
        // The newer request's own run applies it; until then the scope shows that mode.
        _record_install_scope_npclient_mode_intent(install_scope_id, *latest);
        return;
    }
    const QString readiness_error_details = _user_facing_install_scope_error_message(*outcome);
    emit installScopeDiscoveredOrChanged(
        _refresh_install_scope_config_based_on_registry_content(install_scope, readiness_error_details));
}

void GameInstallScopeManager::_configure_install_scope_current_npclient_mode_worker(const QString& install_scope_id)
{
    const std::optional<GameInstallScopeConfig> stored = get_install_scope_config(install_scope_id);
    if (!stored)
        return;
    _configure_install_scope_npclient_mode_worker(install_scope_id, stored->npclient_interface_mode());
}

GameInstallScopeOperationOutcome GameInstallScopeManager::_write_registry_with_npclient_mode_for_install_scope(
    const GameInstallScopeConfig& install_scope, NPClientInterfaceMode npclient_mode)
{
    if (install_scope.source() == GameInstallScopeSource::WINDOWS)
        return _configure_windows_system_npclient_interface(install_scope, npclient_mode);
    const wpm::WinePrefixCandidatePtr prefix = _wine_prefix_from_install_scope(install_scope);
    if (!prefix)
        return {install_scope, false, false, false, "install scope does not contain a configurable Wine-family prefix"};
    wpm::PrefixApplyOutcome prefix_outcome;
    if (npclient_mode == NPClientInterfaceMode::NOT_INSTALLED) {
        prefix_outcome = wpm::set_wine_prefix_npclient_not_installed(prefix);
    } else {
        const fs::path modules = _npclient_modules_path_for_mode(npclient_mode);
        const fs::path contract = wpm::get_sdk_contract_file_path_on_host();
        const std::optional<fs::path> service = _runtime_assets_manager != nullptr
            ? std::optional<fs::path>(_runtime_assets_manager->compatibility_opentrack_path()) : std::nullopt;
        prefix_outcome = wpm::apply_wine_prefix_setup(prefix, modules, contract, npclient_mode, service);
    }
    return {install_scope, prefix_outcome.success, prefix_outcome.no_change, prefix_outcome.refused_because_game_running,
            QString::fromStdString(prefix_outcome.error_message)};
}

GameInstallScopeConfig GameInstallScopeManager::_refresh_install_scope_config_based_on_registry_content(
    const GameInstallScopeConfig& install_scope, const QString& readiness_error_details)
{
    GameInstallScopeConfig rebuilt = install_scope;
    if (install_scope.source() == GameInstallScopeSource::WINDOWS) {
        rebuilt = _windows_system_install_scope();
    } else if (const wpm::WinePrefixCandidatePtr prefix = _wine_prefix_from_install_scope(install_scope)) {
        rebuilt = _install_scope_from_wine_prefix(*prefix);
    }
    if (!readiness_error_details.isEmpty())
        rebuilt = rebuilt.with_readiness_error_details(readiness_error_details);
    _set_or_update_install_scope_config(rebuilt);
    return rebuilt;
}

QString GameInstallScopeManager::_user_facing_install_scope_error_message(const GameInstallScopeOperationOutcome& outcome)
{
    if (outcome.success)
        return {};
    const QString text = outcome.error_message.trimmed().toLower();
    const QString active_text =
        _translate_ui_string("Close the game and any app using this compatibility environment, then try again.");
    const QString runner_text =
        _translate_ui_string("Edit this environment and choose a valid runner, then click Install again.");
    if (outcome.refused_because_game_running)
        return active_text;
    // A reg command whose runner could not run at all fails on every retry: closing the game cannot help.
    if (_contains_any(text, {"the runner could not run", "the runner could not start"}))
        return runner_text;
    if (_contains_any(text, {"wine reg add", "wine reg delete", "wine reg restore", "wine service registration",
                             "did not persist after writing"}))
        return active_text;
    if (_contains_any(text, {"no wine binary", "runner"}))
        return runner_text;
    return _translate_ui_string(
        "Orvel could not configure this environment. Close the game if it is running, then try again.");
}

bool GameInstallScopeManager::_install_scope_registration_should_be_configured(const GameInstallScopeConfig& install_scope)
{
    if (install_scope.readiness_status() != GameInstallScopeReadinessStatus::NEEDS_SETUP)
        return false;
    // The host scope's mode is a page setting the user chose.
    if (install_scope.source() == GameInstallScopeSource::WINDOWS)
        return true;
    // A prefix is wired at start only when its record says the user asked for it (or an earlier run wired it):
    // nothing on the machine is changed without the user's action.
    const wpm::WinePrefixCandidatePtr prefix = _wine_prefix_from_install_scope(install_scope);
    if (!prefix)
        return false;
    const std::optional<orvel_json::Value> manifest = wpm::_read_manifest(*prefix);
    const NPClientInterfaceMode recorded = wpm::_manifest_intended_npclient_mode(manifest, NPClientInterfaceMode::NOT_INSTALLED);
    // An apply or revert an earlier run left halfway is finished in the mode the record now asks for.
    if (wpm::_manifest_pending_registry_change(manifest))
        return true;
    return recorded != NPClientInterfaceMode::NOT_INSTALLED && !wpm::_manifest_intentionally_not_installed(manifest);
}

void GameInstallScopeManager::_configure_discovered_install_scopes_worker()
{
    if (is_stopped())
        return;
    emit installScopesRefreshStarted();
    std::vector<GameInstallScopeConfig> discovered;
    bool stopped = false;
    _iter_discovered_install_scope_configs([&](const GameInstallScopeConfig& install_scope) {
        if (is_stopped()) {
            stopped = true;
            return false;
        }
        const GameInstallScopeConfig stored = _set_or_update_install_scope_config(install_scope);
        discovered.push_back(stored);
        emit installScopeDiscoveredOrChanged(stored);
        return true;
    });
    if (stopped)
        return;
    for (const GameInstallScopeConfig& install_scope : discovered) {
        if (is_stopped())
            return;
        if (!_install_scope_registration_should_be_configured(install_scope))
            continue;
        Logger::logd("GameInstallScopeManager: applying discovered install-scope configuration: install_scope_id="
                     + shown(install_scope.stable_id())
                     + ", mode=" + mode_name(install_scope.npclient_interface_mode()));
        _configure_install_scope_npclient_mode_worker(install_scope.stable_id(), install_scope.npclient_interface_mode());
    }
    std::vector<GameInstallScopeConfig> snapshot;
    {
        std::lock_guard held(_install_scopes_lock);
        std::vector<GameInstallScopeConfig> replaced;
        for (const GameInstallScopeConfig& install_scope : discovered) {
            GameInstallScopeConfig current = install_scope;
            for (const GameInstallScopeConfig& stored : _install_scopes_by_id) {
                if (stored.stable_id() == install_scope.stable_id())
                    current = stored;
            }
            bool replaced_in_place = false;
            for (GameInstallScopeConfig& held_record : replaced) {
                if (held_record.stable_id() == current.stable_id()) {
                    held_record = current;
                    replaced_in_place = true;
                }
            }
            if (!replaced_in_place)
                replaced.push_back(current);
        }
        _install_scopes_by_id = std::move(replaced);
        snapshot = _install_scopes_by_id;
    }
    emit installScopesRefreshFinished(GameInstallScopeConfigList(std::move(snapshot)));
}
