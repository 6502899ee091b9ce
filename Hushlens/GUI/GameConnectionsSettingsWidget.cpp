#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <algorithm>

GameConnectionsSettingsWidget::GameConnectionsSettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

void GameConnectionsSettingsWidget::setGameConnectionMethodsRefreshInProgress(bool in_progress)
{
    _refresh_in_progress = in_progress;
}

void GameConnectionsSettingsWidget::updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes)
{
    _install_scopes = install_scopes;
}

void GameConnectionsSettingsWidget::updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope)
{
    const auto found = std::find_if(_install_scopes.begin(), _install_scopes.end(), [&](const GameInstallScopeConfig& known) {
        return known.stable_id() == install_scope.stable_id();
    });
    if (found == _install_scopes.end())
        _install_scopes.push_back(install_scope);
    else
        *found = install_scope;
}

void GameConnectionsSettingsWidget::updateWithUserSettings(const GameConnectionsSettingsConfig& game_connections_settings_config)
{
    _settings_config = game_connections_settings_config;
}
