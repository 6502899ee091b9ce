// The panel's construction, its interface and the host scope; the environment list is in _list.cpp.
#include "Hushlens/GUI/GameConnectionSetupWidget.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/FocusInView.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

std::string& _system_name_override()
{
    static std::string name;
    return name;
}

bool _hostPartInUse()
{
    const std::string& name = _system_name_override();
    return (name.empty() ? os_system_name() : name) == "Windows";
}

}   // namespace

void GameConnectionSetupWidget::setSystemNameForTesting(const std::string& system_name)
{
    _system_name_override() = system_name;
}

GameConnectionSetupWidget::GameConnectionSetupWidget(QWidget* parent)
    : QWidget(parent)
    , _run_dialog([](QDialog& dialog) { return dialog.exec(); })
{
    _npclient_mode_switch = new ConnectedSwitch(translatedNpclientModeLabels(), this);
    _npclient_mode_switch->select(NPCLIENT_MODE_TO_INDEX().at(NPClientInterfaceMode::OPTIMIZED));
    // Connected after the first selection, so building the panel reports nothing.
    connect(_npclient_mode_switch, &ConnectedSwitch::selectedChanged, this,
            &GameConnectionSetupWidget::_onSystemScopeNPClientModeChanged);

    const QString explainer = tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_OPTIONS_EXPLAINER());
    _npclient_interface_tooltip_description =
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_TOOLTIP_DESCRIPTION()) + explainer;
    _npclient_interface_row_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_MODE()), _npclient_mode_switch, std::nullopt, nullptr,
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_TOOLTIP_TITLE()), _npclient_interface_tooltip_description);
    connect(_npclient_interface_row_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &GameConnectionSetupWidget::toolTipNeedsUpdate);
    _npclient_interface_row_widget->setRowType(toInt(RowBoxType::TOP));

    _npclient_install_button = new BoxShadowPushButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INSTALL()), this);
    connect(_npclient_install_button, &QPushButton::clicked, this,
            &GameConnectionSetupWidget::_onSystemScopeInstallRequested);
    _npclient_registration_row_widget = new RowBoxWidget(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REQUIRED_INTERFACE_REGISTRATION()), _npclient_install_button);
    _npclient_registration_row_widget->setRowType(toInt(RowBoxType::MIDDLE));

    _npclient_registration_warning_box =
        new SimpleInfoBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REGISTRATION_WARNING()), false, true,
                                std::nullopt, this);

    _compatibility_environment_group_widget = new ToolTipCapableQFrame(
        tr_global(UIStrings::GAME_CONNECTIONS_INSTALL_SCOPE_MANAGEMENT_LIST_TOOLTIP_TITLE()),
        tr_global(UIStrings::GAME_CONNECTIONS_INSTALL_SCOPE_MANAGEMENT_LIST_TOOLTIP_DESCRIPTION()) + explainer +
            tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_OPTIONS_ON_COMPATIBILITY_ENVIRONMENT_WARNING()),
        this);
    connect(_compatibility_environment_group_widget, &ToolTipCapableQFrame::toolTipNeedsUpdate, this,
            &GameConnectionSetupWidget::toolTipNeedsUpdate);
    _compatibility_environment_group_widget->setObjectName("CompatibilityEnvironmentGroupWidget");
    _compatibility_environment_group_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    _compatibility_environments_controls_widget = new QWidget(_compatibility_environment_group_widget);
    _compatibility_environments_controls_widget->setObjectName("CompatibilityEnvironmentsControlsWidget");
    _compatibility_environments_search = new QLineEdit(_compatibility_environments_controls_widget);
    _compatibility_environments_search->setObjectName("CompatibilityEnvironmentsSearchEdit");
    _compatibility_environments_search->setPlaceholderText(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_SEARCH_PLACEHOLDER()));
    connect(_compatibility_environments_search, &QLineEdit::textChanged, this,
            &GameConnectionSetupWidget::_filterCompatibilityEnvironments);
    _compatibility_environments_refresh_button =
        new ToolTipCapableQToolButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REFRESH()),
                                      tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REFRESH_TOOLTIP_DESCRIPTION()),
                                      _compatibility_environments_controls_widget);
    _compatibility_environments_refresh_button->setObjectName("CompatibilityEnvironmentsRefreshToolButton");
    _compatibility_environments_refresh_button->setFocusPolicy(Qt::NoFocus);
    connect(_compatibility_environments_refresh_button, &QToolButton::clicked, this,
            [this] { emit installScopesRefreshRequested(); });
    connect(_compatibility_environments_refresh_button, &ToolTipCapableQToolButton::toolTipNeedsUpdate, this,
            &GameConnectionSetupWidget::toolTipNeedsUpdate);
    _compatibility_environments_add_button =
        new ToolTipCapableQToolButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ADD()),
                                      tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ADD_TOOLTIP_DESCRIPTION()),
                                      _compatibility_environments_controls_widget);
    _compatibility_environments_add_button->setObjectName("CompatibilityEnvironmentsAddToolButton");
    _compatibility_environments_add_button->setFocusPolicy(Qt::NoFocus);
    connect(_compatibility_environments_add_button, &ToolTipCapableQToolButton::toolTipNeedsUpdate, this,
            &GameConnectionSetupWidget::toolTipNeedsUpdate);
    connect(_compatibility_environments_add_button, &QToolButton::clicked, this,
            &GameConnectionSetupWidget::_openAddCompatibilityEnvironmentDialog);
    auto* controls_layout = new QHBoxLayout();
    controls_layout->setContentsMargins(0, 0, 0, 0);
    controls_layout->setSpacing(8);
    controls_layout->addWidget(_compatibility_environments_search);
    controls_layout->addWidget(_compatibility_environments_refresh_button);
    controls_layout->addWidget(_compatibility_environments_add_button);
    _compatibility_environments_controls_widget->setLayout(controls_layout);

    _compatibility_environment_header_widget = new QFrame(_compatibility_environment_group_widget);
    _compatibility_environment_header_widget->setObjectName("CompatibilityEnvironmentHeaderWidget");
    auto* environment_header = new QLabel(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_HEADER_ENVIRONMENT()),
                                          _compatibility_environment_header_widget);
    environment_header->setObjectName("CompatibilityEnvironmentHeaderEnvironmentLabel");
    environment_header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* mode_header = new QLabel(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_HEADER_MODE()),
                                   _compatibility_environment_header_widget);
    mode_header->setObjectName("CompatibilityEnvironmentHeaderModeLabel");
    mode_header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* status_header = new QLabel(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_HEADER_STATUS()),
                                     _compatibility_environment_header_widget);
    status_header->setObjectName("CompatibilityEnvironmentHeaderStatusLabel");
    status_header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* header_layout = new QHBoxLayout();
    header_layout->setContentsMargins(0, 0, 0, 0);
    header_layout->setSpacing(0);
    header_layout->addWidget(environment_header, 1);
    header_layout->addWidget(mode_header);
    header_layout->addWidget(status_header);
    _compatibility_environment_header_widget->setLayout(header_layout);

    _compatibility_environment_scroll_content = new QWidget(_compatibility_environment_group_widget);
    _compatibility_environment_scroll_content->setObjectName("CompatibilityEnvironmentScrollContent");
    _compatibility_environment_scroll_layout = new QVBoxLayout();
    _compatibility_environment_scroll_layout->setContentsMargins(2, 2, 2, 2);
    _compatibility_environment_scroll_layout->setSpacing(0);
    _compatibility_environment_scroll_content->setLayout(_compatibility_environment_scroll_layout);
    _compatibility_environment_scroll_area = new QScrollArea(_compatibility_environment_group_widget);
    _compatibility_environment_scroll_area->setObjectName("CompatibilityEnvironmentScrollArea");
    _compatibility_environment_scroll_area->setWidgetResizable(true);
    _compatibility_environment_scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _compatibility_environment_scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _compatibility_environment_scroll_area->setWidget(_compatibility_environment_scroll_content);
    keepFocusInView(_compatibility_environment_scroll_area);
    // Made after the content is in the viewport, so it stacks above the rows.
    _compatibility_environment_refresh_overlay_label =
        new QLabel(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REFRESH_IN_PROGRESS()),
                   _compatibility_environment_scroll_area->viewport());
    _compatibility_environment_refresh_overlay_label->setObjectName("CompatibilityEnvironmentRefreshOverlay");
    _compatibility_environment_refresh_overlay_label->setAlignment(Qt::AlignCenter);
    _compatibility_environment_refresh_overlay_label->setWordWrap(true);
    // Covers the rows while a discovery runs.
    _compatibility_environment_refresh_overlay_label->setProperty("lookOverlay", true);
    _compatibility_environment_refresh_overlay_label->hide();

    _compatibility_environment_refresh_row_widget =
        new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REFRESH_IN_PROGRESS()),
                         new QWidget(_compatibility_environment_scroll_content), std::nullopt, {}, nullptr, nullptr,
                         _compatibility_environment_scroll_content);
    _compatibility_environment_refresh_row_widget->setObjectName("CompatibilityEnvironmentRefreshRowWidget");
    _compatibility_environment_scroll_layout->addWidget(_compatibility_environment_refresh_row_widget);
    auto* group_layout = new QVBoxLayout();
    group_layout->setContentsMargins(6, 6, 6, 6);
    group_layout->setSpacing(6);
    group_layout->addWidget(_compatibility_environments_controls_widget);
    group_layout->addWidget(_compatibility_environment_header_widget);
    group_layout->addWidget(_compatibility_environment_scroll_area);
    _compatibility_environment_group_widget->setLayout(group_layout);
    _compatibility_environment_empty_row_widget =
        new RowBoxWidget(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_COMPATIBILITY_ENVIRONMENTS_EMPTY()),
                         new QWidget(_compatibility_environment_scroll_content), std::nullopt, {}, nullptr, nullptr,
                         _compatibility_environment_scroll_content);
    _compatibility_environment_empty_row_widget->setObjectName("CompatibilityEnvironmentEmptyRowWidget");
    _compatibility_environment_scroll_layout->addWidget(_compatibility_environment_empty_row_widget);
    _compatibility_environment_scroll_layout->addStretch();

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_npclient_interface_row_widget);
    layout->addWidget(_npclient_registration_row_widget);
    layout->addWidget(_npclient_registration_warning_box);
    layout->addWidget(_compatibility_environment_group_widget);
    setLayout(layout);

    updateGameConnectionMethods({});
}

void GameConnectionSetupWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _filterCompatibilityEnvironments(_compatibility_environments_search->text());
    _syncCompatibilityEnvironmentRefreshOverlay();
    // Once more after the layout work the show queued.
    QTimer::singleShot(0, this, &GameConnectionSetupWidget::_syncCompatibilityEnvironmentRefreshOverlay);
}

void GameConnectionSetupWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _syncCompatibilityEnvironmentRefreshOverlay();
}

void GameConnectionSetupWidget::updateGameConnectionMethods(const std::vector<GameInstallScopeConfig>& install_scopes)
{
    _npclient_interface_row_widget->hide();
    _compatibility_environment_group_widget->show();
    _setCompatibilityEnvironmentRowsVisible(true);
    _syncCompatibilityEnvironmentRefreshOverlay();
    _install_scopes_by_id.clear();
    _install_scope_place_by_id.clear();
    for (const GameInstallScopeConfig& install_scope : install_scopes)
        _storeInstallScope(install_scope);
    _npclient_registration_row_widget->hide();
    _npclient_registration_warning_box->hide();
    if (_hostPartInUse())
        _syncWindowsHostPart(install_scopes);
    _syncCompatibilityEnvironmentRows(install_scopes);
    _syncCompatibilityEnvironmentRefreshOverlay();
    _refreshLayoutGeometry();
}

// The host part follows the first host record: its mode on the switch, the install row and warning while it is
// not ready. Without a host record it stays hidden.
void GameConnectionSetupWidget::_syncWindowsHostPart(const std::vector<GameInstallScopeConfig>& install_scopes)
{
    const std::optional<GameInstallScopeConfig> host = _windowsInstallScope(install_scopes);
    if (!host)
        return;
    setWindowsNPClientInterfaceMode(host->npclient_interface_mode());
    _npclient_interface_row_widget->show();
    const auto status = host->readiness_status();
    const bool needs_attention = status != GameInstallScopeReadinessStatus::READY &&
                                 status != GameInstallScopeReadinessStatus::CONFIGURING;
    _npclient_install_button->setEnabled(status != GameInstallScopeReadinessStatus::CONFIGURING);
    _npclient_registration_row_widget->setVisible(needs_attention);
    _npclient_registration_warning_box->setVisible(needs_attention);
}

void GameConnectionSetupWidget::updateGameConnectionMethodScope(const GameInstallScopeConfig& install_scope)
{
    _storeInstallScope(install_scope);
    if (install_scope.source() == GameInstallScopeSource::WINDOWS) {
        updateGameConnectionMethods(installScopes());
        return;
    }
    // The worker posts one record per environment in a burst: only this record's row changes.
    if (isVisible())
        _deferCompatibilityEnvironmentListLayout();
    _syncCompatibilityEnvironmentRow(install_scope);
    if (!_compatibility_environment_list_layout_deferred)
        _refreshLayoutGeometry();
}

void GameConnectionSetupWidget::_storeInstallScope(const GameInstallScopeConfig& install_scope)
{
    const auto place = _install_scope_place_by_id.constFind(install_scope.stable_id());
    if (place != _install_scope_place_by_id.cend()) {
        _install_scopes_by_id[*place].second = install_scope;
        return;
    }
    _install_scope_place_by_id.insert(install_scope.stable_id(), _install_scopes_by_id.size());
    _install_scopes_by_id.emplace_back(install_scope.stable_id(), install_scope);
}

std::optional<GameInstallScopeConfig> GameConnectionSetupWidget::installScope(const QString& install_scope_id) const
{
    const auto place = _install_scope_place_by_id.constFind(install_scope_id);
    if (place == _install_scope_place_by_id.cend())
        return std::nullopt;
    return _install_scopes_by_id[*place].second;
}

std::vector<GameInstallScopeConfig> GameConnectionSetupWidget::installScopes() const
{
    std::vector<GameInstallScopeConfig> install_scopes;
    install_scopes.reserve(_install_scopes_by_id.size());
    for (const auto& entry : _install_scopes_by_id)
        install_scopes.push_back(entry.second);
    return install_scopes;
}

std::optional<GameInstallScopeConfig> GameConnectionSetupWidget::_windowsInstallScope(
    const std::vector<GameInstallScopeConfig>& install_scopes)
{
    for (const GameInstallScopeConfig& install_scope : install_scopes) {
        if (install_scope.source() == GameInstallScopeSource::WINDOWS)
            return install_scope;
    }
    return std::nullopt;
}

void GameConnectionSetupWidget::setGameConnectionMethodsRefreshInProgress(bool refresh_in_progress)
{
    _compatibility_environments_refresh_in_progress = refresh_in_progress;
    _compatibility_environments_refresh_button->setEnabled(!refresh_in_progress);
    _compatibility_environments_add_button->setEnabled(!refresh_in_progress);
    _syncCompatibilityEnvironmentRefreshOverlay();
    _syncCompatibilityEnvironmentEmptyState(_compatibility_environment_widgets_by_id.empty());
    QTimer::singleShot(0, this, &GameConnectionSetupWidget::_syncCompatibilityEnvironmentRefreshOverlay);
    _refreshLayoutGeometry();
}

NPClientInterfaceMode GameConnectionSetupWidget::windowsNPClientInterfaceMode() const
{
    const auto found = NPCLIENT_MODE_INDEX_TO_MODE().find(_npclient_mode_switch->selectedId());
    return found == NPCLIENT_MODE_INDEX_TO_MODE().end() ? NPClientInterfaceMode::OPTIMIZED : found->second;
}

void GameConnectionSetupWidget::setWindowsNPClientInterfaceMode(NPClientInterfaceMode mode)
{
    const auto found = NPCLIENT_MODE_TO_INDEX().find(mode);
    if (found == NPCLIENT_MODE_TO_INDEX().end())
        return;
    const bool was_blocked = _npclient_mode_switch->blockSignals(true);
    _npclient_mode_switch->select(found->second);
    _npclient_mode_switch->blockSignals(was_blocked);
}

void GameConnectionSetupWidget::_onSystemScopeNPClientModeChanged(int index)
{
    const std::optional<GameInstallScopeConfig> host = _windowsInstallScope(installScopes());
    const auto mode = NPCLIENT_MODE_INDEX_TO_MODE().find(index);
    if (!host || mode == NPCLIENT_MODE_INDEX_TO_MODE().end())
        return;
    emit installScopeModeChanged(host->stable_id(), mode->second);
}

void GameConnectionSetupWidget::_onSystemScopeInstallRequested()
{
    const std::optional<GameInstallScopeConfig> host = _windowsInstallScope(installScopes());
    if (host)
        emit installScopeInstallRequested(host->stable_id());
}
