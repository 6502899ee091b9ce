// The user's own edits: adding a custom environment, changing a runner and name, removing a custom environment.
#include "Hushlens/Backend/game_install_scope_manager.h"

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;

void GameInstallScopeManager::_add_custom_install_scope_worker(const QString& location, const QString& runner,
                                                               NPClientInterfaceMode mode, const QString& display_name)
{
    if (is_stopped())
        return;
    const GameInstallScopeOperationOutcome outcome = _add_custom_compatibility_environment(location, display_name, runner);
    if (!outcome.success)
        return;
    _refresh_install_scopes_worker();
    if (!runner.isEmpty())
        configure_install_scope_npclient_mode_async(outcome.install_scope.stable_id(), mode);
}

GameInstallScopeOperationOutcome GameInstallScopeManager::_add_custom_compatibility_environment(const QString& prefix_path,
                                                                                                const QString& display_name,
                                                                                                const QString& runner_path)
{
    const wpm::PrefixApplyOutcome prefix_outcome = wpm::add_custom_wine_prefix_to_manage(
        prefix_path.toStdString(), display_name.toStdString(), runner_path.toStdString(), std::nullopt, std::nullopt,
        std::nullopt, false);
    const wpm::WinePrefixCandidatePtr prefix = prefix_outcome.prefix
        ? prefix_outcome.prefix
        : wpm::make_candidate("custom", fs::path(prefix_path.toStdString()), display_name.toStdString());
    GameInstallScopeConfig install_scope = _install_scope_from_wine_prefix(*prefix);
    const QString error_message = QString::fromStdString(prefix_outcome.error_message);
    if (!error_message.isEmpty())
        install_scope = install_scope.with_readiness_error_details(error_message);
    return {install_scope, prefix_outcome.success, prefix_outcome.no_change, prefix_outcome.refused_because_game_running,
            error_message};
}

void GameInstallScopeManager::_update_install_scope_runner_worker(const QString& install_scope_id, const QString& runner,
                                                                  NPClientInterfaceMode mode, const QString& display_name)
{
    const std::optional<GameInstallScopeConfig> install_scope = get_install_scope_config(install_scope_id);
    if (!install_scope)
        return;
    const wpm::WinePrefixCandidatePtr prefix = _wine_prefix_from_install_scope(*install_scope);
    if (!prefix)
        return;
    const bool custom = install_scope->source() == GameInstallScopeSource::CUSTOM_WINE;
    QString custom_display_name;
    if (custom)
        custom_display_name = !display_name.isEmpty() ? display_name : QString::fromStdString(prefix->pfx_path.string());
    prefix->display_name = custom_display_name.toStdString();
    const wpm::WinePathValidationResult validation_result = wpm::record_wine_prefix_runner(*prefix, runner.toStdString());
    const GameInstallScopeConfig updated =
        install_scope->with_user_facing_label(custom ? custom_display_name : install_scope->user_facing_label())
            .with_runner_path(runner)
            .with_npclient_interface_mode(mode)
            .with_readiness_status(validation_result.valid ? GameInstallScopeReadinessStatus::NEEDS_SETUP
                                                           : GameInstallScopeReadinessStatus::MISSING_RUNNER)
            .with_readiness_error_details(validation_result.valid ? QString() : _validation_error_text(validation_result));
    emit installScopeDiscoveredOrChanged(_set_or_update_install_scope_config(updated));
    if (validation_result.valid)
        configure_install_scope_npclient_mode_async(install_scope_id, mode);
}

void GameInstallScopeManager::_remove_custom_install_scope_worker(const QString& install_scope_id)
{
    const std::optional<GameInstallScopeConfig> install_scope = get_install_scope_config(install_scope_id);
    if (!install_scope || install_scope->source() != GameInstallScopeSource::CUSTOM_WINE)
        return;
    if (const wpm::WinePrefixCandidatePtr prefix = _wine_prefix_from_install_scope(*install_scope))
        wpm::remove_custom_wine_prefix(*prefix);
    std::vector<GameInstallScopeConfig> snapshot;
    {
        std::lock_guard held(_install_scopes_lock);
        std::erase_if(_install_scopes_by_id, [&](const GameInstallScopeConfig& stored) {
            return stored.stable_id() == install_scope_id;
        });
        snapshot = _install_scopes_by_id;
    }
    emit installScopesRefreshFinished(GameInstallScopeConfigList(std::move(snapshot)));
}

QString GameInstallScopeManager::_validation_error_text(const wpm::WinePathValidationResult& validation_result)
{
    if (validation_result.error_ui_string.empty())
        return {};
    wpm::WinePathValidationResult translated = validation_result;
    translated.error_ui_string = _translate_ui_string(validation_result.error_ui_string.c_str()).toStdString();
    return QString::fromStdString(translated.untranslated_error_message());
}
