#pragma once
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class GameCommunicationMethodWidget;
class GameConnectionSetupWidget;
class PushButtonWithHyperlinkIcon;
class SettingsTabSectionHeader;
class ToolTipCapableQLineEdit;
class ToolTipCapableRowBoxWidget;

// The game connections page of the settings window: how camera output reaches games (device emulation, OpenTrack
// UDP to a port, or the OpenTrack application), the port, the setup guide and, for device emulation, the
// interface installation per environment. Its three values live in its widgets; every edit is reported through
// settingsChanged (the dialog saves the page automatically). Install-scope records come in from the main window and
// requests leave through the signals. GUI thread only.
class GameConnectionsSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit GameConnectionsSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    void setGameConnectionMethodsRefreshInProgress(bool in_progress);
    void updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes);
    void updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope);
    // Emits nothing; an outer block of the page's signals stays as it was.
    void updateWithUserSettings(const GameConnectionsSettingsConfig& game_connections_settings_config);
    GameConnectionsSettingsConfig getUserSettingsConfig() const;

    // What the installation panel holds, for the main window's tests.
    bool isGameConnectionMethodsRefreshInProgress() const;
    std::vector<GameInstallScopeConfig> gameConnectionMethods() const;

    GameCommunicationMethodWidget* _communication_method_widget = nullptr;
    ToolTipCapableRowBoxWidget* _communication_title_row_widget = nullptr;
    ToolTipCapableQLineEdit* _udp_port_line_edit = nullptr;
    ToolTipCapableRowBoxWidget* _udp_port_row_widget = nullptr;
    PushButtonWithHyperlinkIcon* _opentrack_setup_button = nullptr;
    ToolTipCapableRowBoxWidget* _opentrack_application_row_widget = nullptr;
    GameConnectionSetupWidget* _device_emulation_setup_widget = nullptr;
    SettingsTabSectionHeader* _device_emulation_section_header = nullptr;

    int _udpPort() const;

signals:
    void installScopeModeChanged(QString install_scope_id, NPClientInterfaceMode mode);
    void installScopeInstallRequested(QString install_scope_id);
    void installScopeRunnerChanged(QString install_scope_id, QString display_name, QString runner,
                                   NPClientInterfaceMode mode);
    void installScopeRemoveRequested(QString install_scope_id);
    // location, display name, runner and mode (an NPClientInterfaceMode)
    void compatibilityEnvironmentAddRequested(QString location, QString display_name, QString runner, QVariant mode);
    void installScopesRefreshRequested();
    void settingsChanged();
    void setupOpentrackGuideButtonClicked();

private:
    void _onCommunicationMethodChanged(int option_id);
    void _onInstallScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode);
    void _syncConditionalRows();
    void _refreshLayoutGeometry();
};
