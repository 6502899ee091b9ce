#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <algorithm>

#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

GameConnectionsSettingsWidget::GameConnectionsSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::GAME_CONNECTIONS_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void GameConnectionsSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    _createPageLayoutWithTitleRow()->addStretch();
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
