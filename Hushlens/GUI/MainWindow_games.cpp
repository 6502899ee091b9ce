// The game-connection managers: runtime assets, install scopes, FreeTrack game tables and presence processes.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Hushlens/Backend/FreetrackGameDataProvider.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/GameConnectionRuntimeAssetsManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/MainWindow_store.h"

GameConnectionRuntimeAssetsManager* MainWindow::_initOpentrackAndGameInstallScopeManagers()
{
    _game_connection_runtime_assets_manager = std::make_unique<GameConnectionRuntimeAssetsManager>();
    GameConnectionRuntimeAssetsManager* assets = _game_connection_runtime_assets_manager.get();
    const auto default_mode = static_cast<NPClientInterfaceMode>(main_window_store::stored_int(
        _user_settings_manager, UserSettingsManager::GameInstallScopeDefaultNPClientInterfaceMode));
    _game_install_scope_manager = std::make_unique<GameInstallScopeManager>(
        assets, default_mode, [this] { return _getGameConnectionsSettingsConfig().windows_npclient_interface_mode(); });
    // The manager's signals come from its worker thread.
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopesRefreshStarted, this,
        &MainWindow::_onGameInstallScopesRefreshStarted, Qt::QueuedConnection);
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopeDiscoveredOrChanged, this,
        &MainWindow::_onGameInstallScopeDiscoveredOrChanged, Qt::QueuedConnection);
    connect(_game_install_scope_manager.get(), &GameInstallScopeManager::installScopesRefreshFinished, this,
        &MainWindow::_onGameInstallScopesRefreshFinished, Qt::QueuedConnection);
    _freetrack_game_data_provider = std::make_unique<FreetrackGameDataProvider>(assets);
    _game_connection_presence_process_manager = std::make_unique<GameConnectionPresenceProcessManager>(assets);
    _game_connection_presence_process_manager->start();
    connect(this, &MainWindow::_showCustomOpentrackDeregisteredWindow, this,
        &MainWindow::_createAndShowCustomOpentrackDeregisteredWindow, Qt::QueuedConnection);
    QTimer::singleShot(0, _game_install_scope_manager.get(),
        [manager = _game_install_scope_manager.get()] { manager->configure_discovered_install_scopes_async(); });
    return assets;
}

std::string MainWindow::_get_freetrack_game_table(int game_id)
{
    if (!_freetrack_game_data_provider)
        return std::string(FreetrackGameDataProvider::FREETRACK_GAME_TABLE_SIZE, '\0');
    return _freetrack_game_data_provider->get_freetrack_game_table(game_id);
}

void MainWindow::_onGameInstallScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode)
{
    _pending_game_install_scope_mode_changes[install_scope_id] = mode;
    _game_install_scope_mode_change_debounce_timer->start(GAME_INSTALL_SCOPE_MODE_CHANGE_DEBOUNCE_MS);
}

void MainWindow::_applyPendingGameInstallScopeModeChanges()
{
    std::map<QString, NPClientInterfaceMode> pending;
    pending.swap(_pending_game_install_scope_mode_changes);
    if (!_game_install_scope_manager)
        return;
    for (const auto& [install_scope_id, mode] : pending)
        _game_install_scope_manager->configure_install_scope_npclient_mode_async(install_scope_id, mode);
}
