#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <algorithm>

#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/GUI/UnitsAwareValidators.h"
#include "Hushlens/GUI/GameCommunicationMethodWidget.h"
#include "Hushlens/GUI/GameConnectionSetupWidget.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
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

    _communication_method_widget = new GameCommunicationMethodWidget(this);
    connect(_communication_method_widget, &GameCommunicationMethodWidget::gameCommunicationMethodChanged, this,
            &GameConnectionsSettingsWidget::_onCommunicationMethodChanged);
    connect(_communication_method_widget, &GameCommunicationMethodWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _communication_title_row_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_TITLE()), new QWidget(this), std::nullopt, nullptr,
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_TOOLTIP_TITLE()),
        tr_global(UIStrings::GAME_CONNECTIONS_COMMUNICATION_METHOD_TOOLTIP_DESCRIPTION()), this);
    connect(_communication_title_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _communication_title_row_widget->setRowType(toInt(RowBoxType::TOP));

    const QString port_title = tr_global(UIStrings::GAME_CONNECTIONS_UDP_PORT_TOOLTIP_TITLE());
    const QString port_description = tr_global(UIStrings::GAME_CONNECTIONS_UDP_PORT_TOOLTIP_DESCRIPTION());
    _udp_port_line_edit = new ToolTipCapableQLineEdit(port_title, port_description, this);
    // Judged as _udpPort() reads it, not by the user's locale's digits and group separators.
    _udp_port_line_edit->setValidator(new UnitsAwareIntValidator(
        static_cast<int>(GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN),
        static_cast<int>(GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX), QString(), _udp_port_line_edit));
    _udp_port_line_edit->setObjectName("GameConnectionsUdpPortLineEdit");
    _udp_port_line_edit->setAlignment(Qt::AlignCenter | Qt::AlignVCenter);
    _udp_port_line_edit->setFixedWidth(88);
    connect(_udp_port_line_edit, &QLineEdit::textChanged, this, [this] { emit settingsChanged(); });
    connect(_udp_port_line_edit, &ToolTipCapableQLineEdit::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _udp_port_row_widget = new ToolTipCapableRowBoxWidget(tr_global(UIStrings::GAME_CONNECTIONS_UDP_PORT()),
                                                          _udp_port_line_edit, std::nullopt, nullptr, port_title,
                                                          port_description, this);
    connect(_udp_port_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _udp_port_row_widget->setRowType(toInt(RowBoxType::STANDALONE));

    _opentrack_setup_button = new PushButtonWithHyperlinkIcon(tr_global(UIStrings::SETUP_GUIDE_BUTTON()), this);
    connect(_opentrack_setup_button, &QPushButton::clicked, this, [this] { emit setupOpentrackGuideButtonClicked(); });
    _opentrack_application_row_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_OPENTRACK_APPLICATION()), _opentrack_setup_button, std::nullopt,
        nullptr, tr_global(UIStrings::SYSTEM_GAME_CONNECTION_OPENTRACK_TOOLTIP_TITLE()),
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_OPENTRACK_TOOLTIP_DESCRIPTION()), this);
    connect(_opentrack_application_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);
    _opentrack_application_row_widget->setRowType(toInt(RowBoxType::STANDALONE));

    _device_emulation_setup_widget = new GameConnectionSetupWidget(this);
    GameConnectionSetupWidget* setup = _device_emulation_setup_widget;
    connect(setup, &GameConnectionSetupWidget::toolTipNeedsUpdate, this, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    connect(setup, &GameConnectionSetupWidget::installScopesRefreshRequested, this,
            &GameConnectionsSettingsWidget::installScopesRefreshRequested);
    connect(setup, &GameConnectionSetupWidget::installScopeModeChanged, this,
            &GameConnectionsSettingsWidget::_onInstallScopeModeChanged);
    connect(setup, &GameConnectionSetupWidget::installScopeInstallRequested, this,
            &GameConnectionsSettingsWidget::installScopeInstallRequested);
    connect(setup, &GameConnectionSetupWidget::installScopeRunnerChanged, this,
            &GameConnectionsSettingsWidget::installScopeRunnerChanged);
    connect(setup, &GameConnectionSetupWidget::installScopeRemoveRequested, this,
            &GameConnectionsSettingsWidget::installScopeRemoveRequested);
    connect(setup, &GameConnectionSetupWidget::compatibilityEnvironmentAddRequested, this,
            &GameConnectionsSettingsWidget::compatibilityEnvironmentAddRequested);

    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    layout->addWidget(_communication_title_row_widget);
    layout->addWidget(_communication_method_widget);
    layout->addWidget(_udp_port_row_widget);
    layout->addWidget(_opentrack_application_row_widget);
    _device_emulation_section_header = new SettingsTabSectionHeader(
        tr_global(UIStrings::GAME_CONNECTIONS_DEVICE_EMULATION_CONFIGURATION_TITLE()), this, false, false);
    layout->addWidget(_device_emulation_section_header);
    layout->addWidget(_device_emulation_setup_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bottom_spacing = new QWidget(this);
    bottom_spacing->setObjectName("SettingsTabBottomSpacing");
    layout->addWidget(bottom_spacing);
    _syncConditionalRows();
}

void GameConnectionsSettingsWidget::setGameConnectionMethodsRefreshInProgress(bool in_progress)
{
    _device_emulation_setup_widget->setGameConnectionMethodsRefreshInProgress(in_progress);
}

void GameConnectionsSettingsWidget::updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes)
{
    _device_emulation_setup_widget->updateGameConnectionMethods(install_scopes);
}

void GameConnectionsSettingsWidget::updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope)
{
    _device_emulation_setup_widget->updateGameConnectionMethodScope(install_scope);
}

bool GameConnectionsSettingsWidget::isGameConnectionMethodsRefreshInProgress() const
{
    return _device_emulation_setup_widget->refreshInProgress();
}

std::vector<GameInstallScopeConfig> GameConnectionsSettingsWidget::gameConnectionMethods() const
{
    return _device_emulation_setup_widget->installScopes();
}

void GameConnectionsSettingsWidget::updateWithUserSettings(const GameConnectionsSettingsConfig& game_connections_settings_config)
{
    const GameConnectionsSettingsConfig& config = game_connections_settings_config;
    const bool was_blocked = blockSignals(true);
    _communication_method_widget->blockSignals(true);
    _communication_method_widget->setGameCameraOutputMode(config.game_camera_output_mode());
    _communication_method_widget->blockSignals(false);
    // Shown as stored, not clamped: the reading clamps it.
    _udp_port_line_edit->blockSignals(true);
    _udp_port_line_edit->setText(QString::number(config.opentrack_udp_port()));
    _udp_port_line_edit->blockSignals(false);
    _device_emulation_setup_widget->setWindowsNPClientInterfaceMode(config.windows_npclient_interface_mode());
    blockSignals(was_blocked);
    _syncConditionalRows();
}

GameConnectionsSettingsConfig GameConnectionsSettingsWidget::getUserSettingsConfig() const
{
    return GameConnectionsSettingsConfig(_communication_method_widget->gameCameraOutputMode(), _udpPort(),
                                         _device_emulation_setup_widget->windowsNPClientInterfaceMode());
}

int GameConnectionsSettingsWidget::_udpPort() const
{
    const QString text = _udp_port_line_edit->text().trimmed();
    bool is_number = false;
    const qlonglong number = text.toLongLong(&is_number, 10);
    // A lone sign and other texts the validator lets stand while typing read as the default.
    if (text.isEmpty() || !is_number)
        return static_cast<int>(DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT);
    return static_cast<int>(std::clamp<qlonglong>(number, GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN,
                                                  GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX));
}

void GameConnectionsSettingsWidget::_onCommunicationMethodChanged(int)
{
    _syncConditionalRows();
    emit settingsChanged();
}

void GameConnectionsSettingsWidget::_onInstallScopeModeChanged(const QString& install_scope_id,
                                                               NPClientInterfaceMode mode)
{
    const std::optional<GameInstallScopeConfig> install_scope = _device_emulation_setup_widget->installScope(install_scope_id);
    // The system scope's mode is a setting of this page, saved with the others.
    if (install_scope && install_scope->source() == GameInstallScopeSource::WINDOWS) {
        emit settingsChanged();
        return;
    }
    emit installScopeModeChanged(install_scope_id, mode);
}

void GameConnectionsSettingsWidget::_syncConditionalRows()
{
    const GameCameraOutputMode method = _communication_method_widget->gameCameraOutputMode();
    _udp_port_row_widget->setVisible(method == GameCameraOutputMode::OPENTRACK_UDP);
    _opentrack_application_row_widget->setVisible(method == GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION);
    const bool device_emulation_visible = method == GameCameraOutputMode::DEVICE_INTERFACE;
    _device_emulation_section_header->setVisible(device_emulation_visible);
    _device_emulation_setup_widget->setVisible(device_emulation_visible);
    _refreshLayoutGeometry();
}

void GameConnectionsSettingsWidget::_refreshLayoutGeometry()
{
    updateGeometry();
    if (layout() != nullptr)
        layout()->invalidate();
    adjustSize();
}
