#pragma once
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

// The game connections page of the settings window: how camera output reaches games and the install scopes of
// the game interface. Requests leave through its signals; the scopes come in from the main window. Its changes are
// saved automatically (settingsChanged). For now it keeps the group it is filled with and gives it back unchanged.
// GUI thread only.
class GameConnectionsSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit GameConnectionsSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    void setGameConnectionMethodsRefreshInProgress(bool in_progress);
    void updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes);
    // Replaces the row of the scope with the same stable id, or adds one.
    void updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope);
    void updateWithUserSettings(const GameConnectionsSettingsConfig& game_connections_settings_config);
    std::optional<GameConnectionsSettingsConfig> getUserSettingsConfig() const { return _settings_config; }

    bool isGameConnectionMethodsRefreshInProgress() const { return _refresh_in_progress; }
    const std::vector<GameInstallScopeConfig>& gameConnectionMethods() const { return _install_scopes; }
    const std::optional<GameConnectionsSettingsConfig>& gameConnectionsSettingsConfig() const { return _settings_config; }

signals:
    void installScopeModeChanged(QString install_scope_id, NPClientInterfaceMode mode);
    void installScopeInstallRequested(QString install_scope_id);
    void installScopeRunnerChanged(QString install_scope_id, QString display_name, QString runner,
                                   NPClientInterfaceMode mode);
    void installScopeRemoveRequested(QString install_scope_id);
    // location, display name, runner and mode (an NPClientInterfaceMode, or empty)
    void compatibilityEnvironmentAddRequested(QString location, QString display_name, QString runner, QVariant mode);
    void installScopesRefreshRequested();
    void settingsChanged();
    void setupOpentrackGuideButtonClicked();

private:
    bool _refresh_in_progress = false;
    std::vector<GameInstallScopeConfig> _install_scopes;
    std::optional<GameConnectionsSettingsConfig> _settings_config;
};
