// The game-connection managers: runtime assets, install scopes, FreeTrack game tables and presence processes.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>
#include <utility>
#include <vector>
#include <QVariant>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"

namespace {

// The page shows the scopes in the order they were first reported: an updated id keeps its place.
template <class Value>
void _putKeepingPlace(std::vector<std::pair<QString, Value>>& entries, const QString& key, const Value& value)
{
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(key, value);
}

QString _flagText(bool flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

template <class Enum>
QString _memberText(Enum member)
{
    const auto name = memberName(member);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

}   // namespace

GameConnectionRuntimeAssetsManager* MainWindow::_initOpentrackAndGameInstallScopeManagers()
{
    GameConnectionRuntimeAssetsManager::Options assets_options;
    assets_options.hold_network_until_released = true;
    _game_connection_runtime_assets_manager = std::make_unique<GameConnectionRuntimeAssetsManager>(assets_options);
    GameConnectionRuntimeAssetsManager* assets = _game_connection_runtime_assets_manager.get();
    const auto default_mode = static_cast<NPClientInterfaceMode>(main_window_store::stored_int(
        _user_settings_manager, UserSettingsManager::GameInstallScopeDefaultNPClientInterfaceMode));
    _refreshWindowsNPClientModeForInstallScopes();
    // The worker asks on its own thread; it reads the copy, never the settings store, nor this window.
    _game_install_scope_manager = std::make_unique<GameInstallScopeManager>(
        assets, default_mode, [mode = _windows_npclient_interface_mode_for_install_scopes] {
            return static_cast<NPClientInterfaceMode>(mode->load());
        });
    // The manager's signals come from its worker thread.
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopesRefreshStarted, this,
        &MainWindow::_onGameInstallScopesRefreshStarted, Qt::QueuedConnection);
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopeDiscoveredOrChanged, this,
        &MainWindow::_onGameInstallScopeDiscoveredOrChanged, Qt::QueuedConnection);
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopesRefreshFinished, this,
        &MainWindow::_onGameInstallScopesRefreshFinished, Qt::QueuedConnection);
    _freetrack_game_data_provider = std::make_unique<FreetrackGameDataProvider>(assets);
    _freetrack_game_table_provider.store(_freetrack_game_data_provider.get());
    _game_connection_presence_process_manager = std::make_unique<GameConnectionPresenceProcessManager>(assets);
    _game_connection_presence_process_manager->start();
    connect(this, &MainWindow::_showCustomOpentrackDeregisteredWindow, this,
        &MainWindow::_createAndShowCustomOpentrackDeregisteredWindow, Qt::QueuedConnection);
    _game_install_scope_manager->configure_discovered_install_scopes_async();
    return assets;
}

void MainWindow::_releaseGameConnectionNetworkStep()
{
    if (_game_connection_runtime_assets_manager != nullptr)
        _game_connection_runtime_assets_manager->release_network_step();
}

std::string MainWindow::_get_freetrack_game_table(int game_id)
{
    FreetrackGameDataProvider* provider = _freetrack_game_table_provider.load();
    if (provider == nullptr)
        return std::string(FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE, '\0');
    return provider->get_freetrack_game_table(game_id);
}

void MainWindow::_refreshWindowsNPClientModeForInstallScopes()
{
    _windows_npclient_interface_mode_for_install_scopes->store(
        toInt(_getGameConnectionsSettingsConfig().windows_npclient_interface_mode()));
}

NPClientInterfaceMode MainWindow::_windowsNPClientModeForInstallScopes() const
{
    return static_cast<NPClientInterfaceMode>(_windows_npclient_interface_mode_for_install_scopes->load());
}

void MainWindow::_checkForDeregistrationOfFreetrackInSystemOnTrackingStart()
{
    if (!main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::FreetrackDeregisteredShowAgain))
        return;
    // Only Windows keeps a system FreeTrack registration that can go missing; elsewhere the check ends here.
}

void MainWindow::_onRequestOpenGamesList()
{
    if (!_quitAsked() && _settingsDialog())
        _settingsDialog()->show();
}

void MainWindow::_onGameInstallScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode)
{
    _putKeepingPlace(_pending_game_install_scope_mode_changes, install_scope_id, mode);
    _game_install_scope_mode_change_debounce_timer->start(GAME_INSTALL_SCOPE_MODE_CHANGE_DEBOUNCE_MS);
}

void MainWindow::_applyPendingGameInstallScopeModeChanges()
{
    // Without a manager the changes wait for the next run of the timer.
    if (!_game_install_scope_manager)
        return;
    std::vector<std::pair<QString, NPClientInterfaceMode>> pending;
    pending.swap(_pending_game_install_scope_mode_changes);
    for (const auto& [install_scope_id, mode] : pending)
        _game_install_scope_manager->configure_install_scope_npclient_mode_async(install_scope_id, mode);
}

void MainWindow::_syncGameConnectionMethodsSettingsDialogState()
{
    if (!_settings_dialog)
        return;
    Logger::logd("MainWindow: syncing game connection methods settings dialog: scope_count="
        + QString::number(_game_install_scope_configs_by_id.size())
        + ", refresh_in_progress=" + _flagText(_game_install_scopes_refresh_in_progress));
    GameConnectionsSettingsWidget* page = _settings_dialog->_game_connections_settings_widget;
    page->setGameConnectionMethodsRefreshInProgress(_game_install_scopes_refresh_in_progress);
    std::vector<GameInstallScopeConfig> install_scopes;
    for (const auto& [install_scope_id, install_scope] : _game_install_scope_configs_by_id)
        install_scopes.push_back(install_scope);
    page->updateGameConnectionMethods(install_scopes);
}

void MainWindow::_updateGameConnectionMethodsSettingsDialog(const GameInstallScopeConfigList& install_scope_configs)
{
    if (!_settings_dialog)
        return;
    Logger::logd("MainWindow: updating game connection methods settings dialog: scope_count="
        + QString::number(install_scope_configs.install_scopes.size())
        + ", refresh_in_progress=" + _flagText(_game_install_scopes_refresh_in_progress));
    _settings_dialog->_game_connections_settings_widget->updateGameConnectionMethods(install_scope_configs.install_scopes);
}

void MainWindow::_onGameInstallScopesRefreshRequested()
{
    if (_game_install_scope_manager)
        _game_install_scope_manager->start_install_scopes_refresh();
}

void MainWindow::_onGameInstallScopesRefreshStarted()
{
    _game_install_scopes_refresh_in_progress = true;
    Logger::logd("MainWindow: game install scopes refresh started");
    if (_settings_dialog)
        _settings_dialog->_game_connections_settings_widget->setGameConnectionMethodsRefreshInProgress(true);
}

void MainWindow::_onGameInstallScopeDiscoveredOrChanged(const GameInstallScopeConfig& install_scope)
{
    _putKeepingPlace(_game_install_scope_configs_by_id, install_scope.stable_id(), install_scope);
    Logger::logd("MainWindow: game install scope discovered/changed: install_scope_id=" + install_scope.stable_id()
        + ", mode=" + _memberText(install_scope.npclient_interface_mode())
        + ", readiness=" + _memberText(install_scope.readiness_status())
        + ", cached_scope_count=" + QString::number(_game_install_scope_configs_by_id.size()));
    if (_settings_dialog)
        _settings_dialog->_game_connections_settings_widget->updateGameConnectionMethodScope(install_scope);
}

void MainWindow::_onGameInstallScopesRefreshFinished(const GameInstallScopeConfigList& install_scope_configs)
{
    _game_install_scopes_refresh_in_progress = false;
    _game_install_scope_configs_by_id.clear();
    for (const GameInstallScopeConfig& install_scope : install_scope_configs.install_scopes)
        _putKeepingPlace(_game_install_scope_configs_by_id, install_scope.stable_id(), install_scope);
    // The count is the list's, duplicates included, though the cache keeps one record per id.
    Logger::logd("MainWindow: game install scopes refresh finished: scope_count="
        + QString::number(install_scope_configs.install_scopes.size()));
    if (!_settings_dialog)
        return;
    _settings_dialog->_game_connections_settings_widget->setGameConnectionMethodsRefreshInProgress(false);
    _updateGameConnectionMethodsSettingsDialog(install_scope_configs);
}

void MainWindow::_onGameInstallScopeInstallRequested(const QString& install_scope_id)
{
    if (_game_install_scope_manager)
        _game_install_scope_manager->configure_install_scope_current_npclient_mode_async(install_scope_id);
}

void MainWindow::_onGameInstallScopeRunnerChanged(
    const QString& install_scope_id, const QString& display_name, const QString& runner, NPClientInterfaceMode mode)
{
    if (_game_install_scope_manager)
        _game_install_scope_manager->update_install_scope_runner_async(install_scope_id, runner, mode, display_name);
}

void MainWindow::_onGameInstallScopeRemoveRequested(const QString& install_scope_id)
{
    if (_game_install_scope_manager)
        _game_install_scope_manager->remove_custom_install_scope_async(install_scope_id);
}

void MainWindow::_onCompatibilityEnvironmentAddRequested(
    const QString& location, const QString& display_name, const QString& runner, const QVariant& mode)
{
    if (!_game_install_scope_manager)
        return;
    std::optional<NPClientInterfaceMode> chosen_mode;
    if (mode.metaType() == QMetaType::fromType<NPClientInterfaceMode>())
        chosen_mode = mode.value<NPClientInterfaceMode>();
    else if (mode.isValid() && !mode.isNull())
        chosen_mode = static_cast<NPClientInterfaceMode>(mode.toInt());
    _game_install_scope_manager->add_custom_install_scope_async(location, runner, chosen_mode, display_name);
}
