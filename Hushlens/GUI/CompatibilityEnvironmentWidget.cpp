#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SpinnerWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/UIStrings.h"

const std::vector<QString>& NPCLIENT_MODE_LABELS()
{
    static const std::vector<QString> labels = {UIStrings::SYSTEM_GAME_CONNECTION_MODE_NOT_INSTALLED(),
                                                UIStrings::SYSTEM_GAME_CONNECTION_MODE_COMPATIBILITY(),
                                                UIStrings::SYSTEM_GAME_CONNECTION_MODE_OPTIMIZED()};
    return labels;
}

const std::map<int, NPClientInterfaceMode>& NPCLIENT_MODE_INDEX_TO_MODE()
{
    static const std::map<int, NPClientInterfaceMode> table = {{0, NPClientInterfaceMode::NOT_INSTALLED},
                                                               {1, NPClientInterfaceMode::COMPATIBILITY},
                                                               {2, NPClientInterfaceMode::OPTIMIZED}};
    return table;
}

const std::map<NPClientInterfaceMode, int>& NPCLIENT_MODE_TO_INDEX()
{
    static const std::map<NPClientInterfaceMode, int> table = [] {
        std::map<NPClientInterfaceMode, int> inverted;
        for (const auto& [index, mode] : NPCLIENT_MODE_INDEX_TO_MODE())
            inverted.emplace(mode, index);
        return inverted;
    }();
    return table;
}

QStringList translatedNpclientModeLabels()
{
    QStringList labels;
    for (const QString& label : NPCLIENT_MODE_LABELS())
        labels.append(tr_global(label));
    return labels;
}

namespace {

int _switchPosition(NPClientInterfaceMode mode)
{
    const auto found = NPCLIENT_MODE_TO_INDEX().find(mode);
    return found == NPCLIENT_MODE_TO_INDEX().end() ? -1 : found->second;
}

}   // namespace

CompatibilityEnvironmentWidget::CompatibilityEnvironmentWidget(const QString& npclient_interface_tooltip_description,
                                                               const GameInstallScopeConfig& install_scope,
                                                               QWidget* parent)
    : CompatibilityEnvironmentWidget(_buildParts(npclient_interface_tooltip_description, install_scope, parent),
                                     install_scope, parent)
{
}

CompatibilityEnvironmentWidget::CompatibilityEnvironmentWidget(Parts parts, const GameInstallScopeConfig& install_scope,
                                                               QWidget* parent)
    : DroppableRowBoxWidgetGroupWidget(parts.compact_row, {parts.mode_row, parts.registration_row, parts.warning_box},
                                       nullptr, parent)
    , _install_scope(install_scope)
    , _mode(install_scope.npclient_interface_mode())
    , _parts(parts)
{
    setObjectName("CompatibilityEnvironmentWidget");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The ids are read at click time: a newer record may carry another id than the first one.
    connect(_parts.edit_button, &QToolButton::clicked, this, [this] { emit editRequested(_install_scope.stable_id()); });
    connect(_parts.install_button, &QPushButton::clicked, this,
            [this] { emit installRequested(_install_scope.stable_id()); });
    // Connected after the first position was selected: building a row reports no mode change.
    connect(_parts.mode_switch, &ConnectedSwitch::selectedChanged, this, &CompatibilityEnvironmentWidget::_onModeChanged);
    connect(_parts.mode_row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &CompatibilityEnvironmentWidget::_forwardToolTipUpdate);
    connect(_parts.warning_icon, &ToolTipCapableSvgWidget::toolTipNeedsUpdate, this,
            &CompatibilityEnvironmentWidget::_forwardToolTipUpdate);
    connect(_parts.warning_box, &ToolTipCapableQFrame::toolTipNeedsUpdate, this,
            &CompatibilityEnvironmentWidget::_forwardToolTipUpdate);

    _syncStatusIcon();
    _syncAttentionWidgets();
}

CompatibilityEnvironmentWidget::Parts CompatibilityEnvironmentWidget::_buildParts(
    const QString& npclient_interface_tooltip_description, const GameInstallScopeConfig& install_scope, QWidget* parent)
{
    Parts parts;
    const NPClientInterfaceMode mode = install_scope.npclient_interface_mode();
    const QString warning_title = tr_global(UIStrings::SYSTEM_GAME_CONNECTION_CONFIGURATION_WARNING_TOOLTIP_TITLE());
    const QString warning_description =
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_CONFIGURATION_WARNING_TOOLTIP_DESCRIPTION());

    auto* compact_widget = new QWidget(parent);
    parts.mode_label = new QLabel(_modeLabel(mode), compact_widget);
    parts.status_stack = new QStackedWidget(compact_widget);
    parts.status_stack->setObjectName("CompatibilityEnvironmentStatusStack");
    parts.configuring_indicator = new SpinnerWidget(parts.status_stack);
    parts.configuring_indicator->setObjectName("CompatibilityEnvironmentConfiguringIndicator");
    parts.ready_icon = new QSvgWidget(":/Icons/icon_calibration_check.svg", parts.status_stack);
    parts.ready_icon->setObjectName("CompatibilityEnvironmentStatusIcon");
    parts.warning_icon = new ToolTipCapableSvgWidget(":/Icons/icon_warning.svg", warning_title, warning_description,
                                                     parts.status_stack);
    parts.warning_icon->setObjectName("CompatibilityEnvironmentStatusIcon");
    parts.status_stack->addWidget(parts.configuring_indicator);
    parts.status_stack->addWidget(parts.ready_icon);
    parts.status_stack->addWidget(parts.warning_icon);

    auto* compact_layout = new QHBoxLayout();
    compact_layout->setContentsMargins(0, 0, 0, 0);
    compact_layout->setSpacing(8);
    compact_layout->addWidget(parts.mode_label);
    compact_layout->addWidget(parts.status_stack);
    parts.edit_button = new ToolTipCapableQToolButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_ENVIRONMENT_SAVE()),
                                                      QString(), compact_widget);
    parts.edit_button->setObjectName("CompatibilityEnvironmentEditToolButton");
    parts.edit_button->setFocusPolicy(Qt::NoFocus);
    compact_layout->addWidget(parts.edit_button);
    compact_widget->setLayout(compact_layout);

    parts.compact_row = new RowBoxWidget(install_scope.user_facing_label(), compact_widget);

    parts.mode_switch = new ConnectedSwitch(translatedNpclientModeLabels(), parent);
    parts.mode_switch->select(_switchPosition(mode));
    parts.mode_row = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_MODE()), parts.mode_switch, std::nullopt, nullptr,
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_TOOLTIP_TITLE()),
        npclient_interface_tooltip_description +
            tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INTERFACE_OPTIONS_ON_COMPATIBILITY_ENVIRONMENT_WARNING()));

    parts.install_button = new BoxShadowPushButton(tr_global(UIStrings::SYSTEM_GAME_CONNECTION_INSTALL()), parent);
    parts.install_button->setObjectName("MainButtonOfARowBoxWidget");
    parts.registration_row = new RowBoxWidget(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REQUIRED_INTERFACE_REGISTRATION()), parts.install_button);

    parts.warning_box = _buildRegistrationWarningBox(install_scope, parent, parts);
    return parts;
}

ToolTipCapableQFrame* CompatibilityEnvironmentWidget::_buildRegistrationWarningBox(
    const GameInstallScopeConfig& install_scope, QWidget* parent, Parts& parts)
{
    parts.warning_message_label = new QLabel(_registrationWarningText(install_scope), parent);
    parts.warning_message_label->setTextFormat(Qt::PlainText);   // may name the environment's files
    parts.warning_message_label->setAlignment(Qt::AlignCenter);
    parts.warning_message_label->setWordWrap(true);
    parts.warning_message_label->setObjectName("GameConnectionRegistrationWarningLabel");

    auto* box_icon = new QSvgWidget(":/Icons/icon_warning.svg", parent);
    box_icon->setObjectName("ConfigurationNeededIcon");

    auto* icon_frame = new QFrame(parent);
    auto* icon_layout = new QVBoxLayout();
    icon_layout->setContentsMargins(0, 0, 0, 0);
    icon_layout->setSpacing(0);
    icon_layout->addWidget(box_icon, 0, Qt::AlignCenter);
    icon_frame->setLayout(icon_layout);
    icon_frame->setObjectName("GameConnectionRegistrationWarningIconFrame");

    auto* box = new ToolTipCapableQFrame(
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_CONFIGURATION_WARNING_TOOLTIP_TITLE()),
        tr_global(UIStrings::SYSTEM_GAME_CONNECTION_CONFIGURATION_WARNING_TOOLTIP_DESCRIPTION()), parent);
    auto* box_layout = new QHBoxLayout();
    box_layout->setContentsMargins(0, 0, 0, 0);
    box_layout->setSpacing(0);
    box_layout->addWidget(icon_frame);
    box_layout->addWidget(parts.warning_message_label);
    box->setLayout(box_layout);
    box->setObjectName("GameConnectionRegistrationWarningBox");
    return box;
}

QString CompatibilityEnvironmentWidget::_modeLabel(NPClientInterfaceMode mode)
{
    const int position = _switchPosition(mode);
    if (position < 0)
        return QString();
    return tr_global(NPCLIENT_MODE_LABELS()[static_cast<std::size_t>(position)]);
}

QString CompatibilityEnvironmentWidget::_registrationWarningText(const GameInstallScopeConfig& install_scope)
{
    if (!install_scope.readiness_error_details().isEmpty())
        return install_scope.readiness_error_details();
    return tr_global(UIStrings::SYSTEM_GAME_CONNECTION_REGISTRATION_WARNING());
}

// The list's scroll bar appears once a row opens and narrows the row: its open sub rows, in no layout, follow at
// once so they stay beside the scroll bar instead of reaching under it.
void CompatibilityEnvironmentWidget::resizeEvent(QResizeEvent* event)
{
    DroppableRowBoxWidgetGroupWidget::resizeEvent(event);
    for (QWidget* sub : {static_cast<QWidget*>(_parts.mode_row), static_cast<QWidget*>(_parts.registration_row),
                         static_cast<QWidget*>(_parts.warning_box)})
        if (sub != nullptr && sub->width() != width())
            sub->resize(width(), sub->height());
}

void CompatibilityEnvironmentWidget::updateInstallScope(const GameInstallScopeConfig& install_scope)
{
    GameInstallScopeConfig taken = install_scope;
    // Details of a failed attempt stay visible while the next attempt runs.
    if (taken.readiness_status() == GameInstallScopeReadinessStatus::CONFIGURING &&
        taken.readiness_error_details().isEmpty() && !_install_scope.readiness_error_details().isEmpty())
        taken = taken.with_readiness_error_details(_install_scope.readiness_error_details());
    _install_scope = taken;
    _mode = _install_scope.npclient_interface_mode();
    _parts.compact_row->setTitleText(_install_scope.user_facing_label());
    _parts.mode_label->setText(_modeLabel(_mode));
    const bool was_blocked = _parts.mode_switch->blockSignals(true);
    _parts.mode_switch->select(_switchPosition(_mode));
    _parts.mode_switch->blockSignals(was_blocked);
    _syncStatusIcon();
    _syncWarningText();
    _syncAttentionWidgets();
}

bool CompatibilityEnvironmentWidget::matchesFilter(const QString& text) const
{
    const QString filter = text.toLower().trimmed();
    if (filter.isEmpty())
        return true;
    return _install_scope.user_facing_label().toLower().contains(filter);
}

void CompatibilityEnvironmentWidget::_onModeChanged(int index)
{
    const auto found = NPCLIENT_MODE_INDEX_TO_MODE().find(index);
    if (found == NPCLIENT_MODE_INDEX_TO_MODE().end())
        return;
    _mode = found->second;
    _install_scope = _install_scope.with_npclient_interface_mode(_mode)
                         .with_readiness_status(GameInstallScopeReadinessStatus::CONFIGURING)
                         .with_readiness_error_details(QString());
    _parts.mode_label->setText(_modeLabel(_mode));
    _syncStatusIcon();
    _syncAttentionWidgets();
    // Last: receivers already find the row configuring.
    emit modeChanged(_install_scope.stable_id(), _mode);
}

void CompatibilityEnvironmentWidget::_syncStatusIcon()
{
    if (_isConfiguring()) {
        _parts.status_stack->setCurrentWidget(_parts.configuring_indicator);
        _parts.configuring_indicator->setSpinning(true);
    } else if (_isReady()) {
        _parts.configuring_indicator->setSpinning(false);
        _parts.status_stack->setCurrentWidget(_parts.ready_icon);
    } else {
        _parts.configuring_indicator->setSpinning(false);
        _parts.status_stack->setCurrentWidget(_parts.warning_icon);
    }
}

void CompatibilityEnvironmentWidget::_syncAttentionWidgets()
{
    const bool attention = _isMisconfigured() || _isConfiguringWithWarningDetails();
    const bool show_registration = attention && !_isMissingRunner();
    const bool show_warning = attention || !_install_scope.readiness_error_details().isEmpty();
    _parts.edit_button->setVisible(_canEditRunner());
    _parts.install_button->setEnabled(!_isConfiguring());
    setSubwidgetVisible(_parts.registration_row, show_registration);
    setSubwidgetVisible(_parts.warning_box, show_warning);
}

void CompatibilityEnvironmentWidget::_syncWarningText()
{
    if (_parts.warning_message_label != nullptr)
        _parts.warning_message_label->setText(_registrationWarningText(_install_scope));
}

void CompatibilityEnvironmentWidget::_forwardToolTipUpdate(const QString& title, const QString& description)
{
    emit toolTipNeedsUpdate(title, description);
}

bool CompatibilityEnvironmentWidget::_isReady() const
{
    return _install_scope.readiness_status() == GameInstallScopeReadinessStatus::READY;
}

bool CompatibilityEnvironmentWidget::_isConfiguring() const
{
    return _install_scope.readiness_status() == GameInstallScopeReadinessStatus::CONFIGURING;
}

bool CompatibilityEnvironmentWidget::_isConfiguringWithWarningDetails() const
{
    return _isConfiguring() && !_install_scope.readiness_error_details().isEmpty();
}

bool CompatibilityEnvironmentWidget::_isMisconfigured() const
{
    return !_isReady() && !_isConfiguring();
}

bool CompatibilityEnvironmentWidget::_isMissingRunner() const
{
    return _install_scope.readiness_status() == GameInstallScopeReadinessStatus::MISSING_RUNNER;
}

bool CompatibilityEnvironmentWidget::_canEditRunner() const
{
    return _install_scope.source() == GameInstallScopeSource::CUSTOM_WINE || _isMissingRunner();
}
