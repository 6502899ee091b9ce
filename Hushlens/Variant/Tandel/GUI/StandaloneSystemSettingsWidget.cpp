#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

#include <optional>
#include <tuple>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/SpinnerWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget_section.h"

namespace {

// One part as Python's int() reads it: blanks around, one sign, digits with single underscores between them.
std::optional<QString> _shortest_integer(const QString& part)
{
    const QString text = part.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    QString digits;
    bool previous_was_digit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= '0' && c <= '9') {
            digits.append(c);
            previous_was_digit = true;
        } else if (c == '_' && previous_was_digit && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            previous_was_digit = false;
        } else {
            return std::nullopt;
        }
    }
    if (digits.isEmpty())
        return std::nullopt;
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == '0')
        ++first;
    digits = digits.mid(first);
    if (digits == "0")
        negative = false;
    return negative ? "-" + digits : digits;
}

}   // namespace

QString _prettySoftwareUpdateVersion(const QString& version)
{
    QStringList written;
    for (const QString& part : version.split('.')) {
        const auto integer = _shortest_integer(part);
        if (!integer)
            return version;
        written.append(*integer);
    }
    return written.join('.');
}

QString softwareUpdateAvailableActionText(const std::string& system_name)
{
    return system_name == "Linux" ? UIStrings::SOFTWARE_UPDATES_UPDATE_NOW() : UIStrings::SOFTWARE_UPDATES_PREPARE_UPDATE();
}

QString softwareUpdateReadyActionText(const std::string& system_name)
{
    return system_name == "Linux" ? UIStrings::SOFTWARE_UPDATES_RELAUNCH_NOW() : UIStrings::SOFTWARE_UPDATES_INSTALL();
}

// ---- The section: construction and stored settings ----

using namespace software_update_section;

namespace {

std::optional<StandaloneSystemSettingsWidget::Environment>& _environment_override()
{
    static std::optional<StandaloneSystemSettingsWidget::Environment> environment;
    return environment;
}

StandaloneSystemSettingsWidget::Environment _environment()
{
    StandaloneSystemSettingsWidget::Environment environment{
        [] { return os_system_name(); }, [] { return PackageTree::RUNTIME_PACKAGE_KIND(); },
        [] { return PackageTree::get_linux_appimage_update_channel(); }};
    if (const auto& override_environment = _environment_override()) {
        if (override_environment->system_name)
            environment.system_name = override_environment->system_name;
        if (override_environment->package_kind)
            environment.package_kind = override_environment->package_kind;
        if (override_environment->appimage_update_channel)
            environment.appimage_update_channel = override_environment->appimage_update_channel;
    }
    return environment;
}

// "stable" -> "Stable", "beta" -> "Beta"; any other id as the package names it.
QString _channel_display_name(const QString& channel_id)
{
    if (channel_id == STABLE_CHANNEL || channel_id == BETA_CHANNEL)
        return channel_id.left(1).toUpper() + channel_id.mid(1).toLower();
    return channel_id;
}

QString _version_text(const QString& pretty_version)
{
    return py_text::qformat(tr_global(UIStrings::SOFTWARE_UPDATES_VERSION()), {py_text::text_value(pretty_version)});
}

}   // namespace

void StandaloneSystemSettingsWidget::set_environment_for_testing(std::optional<Environment> environment)
{
    _environment_override() = std::move(environment);
}

std::string StandaloneSystemSettingsWidget::_system_name()
{
    return _environment().system_name();
}

void StandaloneSystemSettingsWidget::_addWidgetsBetweenGeneralAndPerformance(QVBoxLayout* layout)
{
    // The request may be delivered queued, whole.
    qRegisterMetaType<SoftwareUpdateConfigurationRequest>();

    // 1. State, then the package's channel rule.
    const Environment environment = _environment();
    _software_update_busy = false;
    _software_update_view_state = _SoftwareUpdateViewState::IDLE;
    _uses_fixed_appimage_channel = environment.package_kind() == PackageTree::RuntimePackageKind::LinuxAppImage;
    if (_uses_fixed_appimage_channel) {
        if (const auto channel = environment.appimage_update_channel())
            _appimage_update_channel = QString::fromStdString(*channel);
    }
    _beta_update_channel_locked = !_uses_fixed_appimage_channel;
    _automatic_software_updates_enabled = DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG().automatic_software_updates_enabled();
    _software_update_channel = DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG().software_update_channel();
    if (_appimage_update_channel && !_appimage_update_channel->isEmpty())
        _software_update_channel = *_appimage_update_channel;
    else if (_beta_update_channel_locked)
        _software_update_channel = BETA_CHANNEL;

    // 2. Timers.
    _software_update_failure_clear_timer = new QTimer(this);
    _software_update_failure_clear_timer->setSingleShot(true);
    _software_update_failure_clear_timer->setInterval(FAILURE_CLEAR_MS);
    connect(_software_update_failure_clear_timer, &QTimer::timeout, this,
            &StandaloneSystemSettingsWidget::_clearSoftwareUpdateFailureIfCurrent);
    _software_update_success_clear_timer = new QTimer(this);
    _software_update_success_clear_timer->setSingleShot(true);
    _software_update_success_clear_timer->setInterval(SUCCESS_CLEAR_MS);
    connect(_software_update_success_clear_timer, &QTimer::timeout, this,
            &StandaloneSystemSettingsWidget::_clearSoftwareUpdateSuccessIfCurrent);

    // 3. Header.
    _software_update_section =
        new SettingsTabSectionHeader(tr_global(UIStrings::SOFTWARE_UPDATES_GROUP_TITLE()), this, false, false);

    // 4. Automatic updates.
    std::tie(_automatic_updates_row, _automatic_updates_toggle) =
        _buildToggleRowBox(tr_global(UIStrings::SOFTWARE_UPDATES_AUTOMATIC()),
                           [this](bool enabled) { _onAutomaticSoftwareUpdatesToggled(enabled); },
                           tr_global(UIStrings::SOFTWARE_UPDATES_AUTOMATIC_TOOLTIP_TITLE()),
                           tr_global(UIStrings::SOFTWARE_UPDATES_AUTOMATIC_TOOLTIP_DESCRIPTION()));
    _automatic_updates_row->setRowType(toInt(RowBoxType::TOP));

    // 5. Channel rows.
    if (_uses_fixed_appimage_channel) {
        const QString message =
            _appimage_update_channel && !_appimage_update_channel->isEmpty()
                ? py_text::qformat(tr_global(UIStrings::SOFTWARE_UPDATES_APPIMAGE_CHANNEL()),
                                   {py_text::text_value(_channel_display_name(*_appimage_update_channel))})
                : tr_global(UIStrings::SOFTWARE_UPDATES_APPIMAGE_CHANNEL_UNAVAILABLE());
        _appimage_update_channel_info_box = new SimpleInfoBoxWidget(message, false, true, std::nullopt, this);
        _automatic_updates_row->setRowType(toInt(RowBoxType::STANDALONE));
    } else {
        std::tie(_beta_updates_row, _beta_updates_toggle) =
            _buildToggleRowBox(tr_global(UIStrings::SOFTWARE_UPDATES_BETA()),
                               [this](bool enabled) { _onBetaSoftwareUpdatesToggled(enabled); },
                               tr_global(UIStrings::SOFTWARE_UPDATES_BETA_TOOLTIP_TITLE()),
                               tr_global(UIStrings::SOFTWARE_UPDATES_BETA_TOOLTIP_DESCRIPTION()));
        _setBetaUpdateChannelLocked(true);
    }

    // 6. Versions.
    const QString pretty_version = _prettySoftwareUpdateVersion(Info::version());
    const QString exact_version = pretty_version + "+" + Info::BUILD_ID();

    // 7. Installed-version row.
    _installed_version_label = new QLabel(_version_text(pretty_version), this);
    _installed_version_label->setObjectName("SoftwareUpdateInstalledVersion");
    _installed_version_label->setToolTip(exact_version);
    _software_update_installed_version_row = new RowBoxWidget(tr_global(UIStrings::SOFTWARE_UPDATES_INSTALLED()),
                                                              _installed_version_label, std::nullopt, {}, nullptr,
                                                              nullptr, this);
    _software_update_installed_version_row->setRowType(toInt(RowBoxType::BOTTOM));

    // 8. Spinner.
    _software_update_spinner = new SpinnerWidget(this);
    _software_update_spinner->setFixedSize(20, 20);
    _software_update_spinner->hide();

    // 9, 10. Buttons.
    _software_update_release_notes_button = new QPushButton(tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES()), this);
    _software_update_release_notes_button->setObjectName("MainButtonOfARowBoxWidget");
    connect(_software_update_release_notes_button, &QPushButton::clicked, this,
            &StandaloneSystemSettingsWidget::_onSoftwareUpdateReleaseNotesClicked);
    _software_update_release_notes_button->hide();
    _software_update_primary_button = new QPushButton(this);
    _software_update_primary_button->setObjectName("MainButtonOfARowBoxWidget");
    connect(_software_update_primary_button, &QPushButton::clicked, this,
            &StandaloneSystemSettingsWidget::_onSoftwareUpdatePrimaryActionClicked);

    // 11. Actions.
    _software_update_actions_widget = new QWidget(this);
    _software_update_actions_widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* actions_layout = new QHBoxLayout();
    actions_layout->setContentsMargins(0, 0, 0, 0);
    actions_layout->setSpacing(8);
    actions_layout->setSizeConstraint(QLayout::SetFixedSize);
    _software_update_version_label = new QLabel(_version_text(pretty_version), this);
    _software_update_version_label->setObjectName("SoftwareUpdateVersion");
    _software_update_version_label->setToolTip(exact_version);
    actions_layout->addWidget(_software_update_version_label);
    actions_layout->addWidget(_software_update_spinner);
    actions_layout->addWidget(_software_update_release_notes_button);
    actions_layout->addWidget(_software_update_primary_button);
    _software_update_actions_widget->setLayout(actions_layout);

    // 12. Status row.
    _software_update_result_row =
        new RowBoxWidget(QString(), _software_update_actions_widget, std::nullopt, {}, nullptr, nullptr, this);
    _software_update_result_row->setObjectName("SoftwareUpdateResultRow");
    _software_update_result_row->titleLabel()->setObjectName("SoftwareUpdateStatus");
    _software_update_result_row->setRowType(toInt(RowBoxType::STANDALONE));

    // 13. Permission guidance.
    InputAccessInfoBoxWidget::Options guidance;
    guidance.action_text = tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_PERMISSION_OPEN_SETTINGS());
    guidance.action_callback = [this] { emit softwareUpdateNotificationSettingsRequested(); };
    guidance.severity = QStringLiteral("warning");
    guidance.add_close_button = true;
    _software_update_notification_permission_box = new InputAccessInfoBoxWidget(
        tr_global(UIStrings::SOFTWARE_UPDATES_NOTIFICATION_PERMISSION_GUIDANCE()), guidance, this);
    _software_update_notification_permission_box->setObjectName("SoftwareUpdateNotificationPermissionInfoBox");
    connect(_software_update_notification_permission_box, &InputAccessInfoBoxWidget::closed, this,
            &StandaloneSystemSettingsWidget::_onSoftwareUpdateNotificationPermissionGuidanceClosed);
    _software_update_notification_permission_box->hide();

    // 14. Placement.
    layout->addWidget(_software_update_section);
    layout->addWidget(_software_update_result_row);
    layout->addWidget(_software_update_installed_version_row);
    layout->addWidget(_automatic_updates_row);
    if (_uses_fixed_appimage_channel)
        layout->addWidget(_appimage_update_channel_info_box);
    else
        layout->addWidget(_beta_updates_row);
    layout->addWidget(_software_update_notification_permission_box);

    // 15. First rendering.
    _refreshMacOSNotificationPermissionGuidance();
    _renderSoftwareUpdateState(_SoftwareUpdateViewState::IDLE);
}

void StandaloneSystemSettingsWidget::updateWithSoftwareUpdateSettings(
    const SoftwareUpdateSettingsConfig& user_settings_config)
{
    _automatic_software_updates_enabled = user_settings_config.automatic_software_updates_enabled();
    _software_update_channel = user_settings_config.software_update_channel().isEmpty()
                                   ? STABLE_CHANNEL
                                   : user_settings_config.software_update_channel();
    set_checked_silently(_automatic_updates_toggle, _automatic_software_updates_enabled);
    if (_appimage_update_channel && !_appimage_update_channel->isEmpty()) {
        _software_update_channel = *_appimage_update_channel;
        return;
    }
    if (_uses_fixed_appimage_channel)
        return;   // an AppImage without a channel: the stored one stands
    if (_beta_update_channel_locked && _software_update_channel == STABLE_CHANNEL)
        _setBetaUpdateChannelLocked(false);
    if (_beta_update_channel_locked)
        _software_update_channel = BETA_CHANNEL;
    set_checked_silently(_beta_updates_toggle, _software_update_channel == BETA_CHANNEL);
}

SoftwareUpdateSettingsConfig StandaloneSystemSettingsWidget::getSoftwareUpdateSettingsConfig() const
{
    return SoftwareUpdateSettingsConfig(_automatic_updates_toggle->isChecked(), _software_update_channel);
}

void StandaloneSystemSettingsWidget::initializeSoftwareUpdates(bool automatic_updates_enabled,
                                                               const std::optional<StagedUpdate>& staged_update)
{
    if (_automatic_updates_toggle->isChecked() != automatic_updates_enabled) {
        set_checked_silently(_automatic_updates_toggle, automatic_updates_enabled);
        _automatic_software_updates_enabled = automatic_updates_enabled;
    }
    if (staged_update)
        _showStagedSoftwareUpdate(*staged_update);
}

const char* software_update_view_state_name(_SoftwareUpdateViewState state)
{
    switch (state) {
    case _SoftwareUpdateViewState::IDLE: return "IDLE";
    case _SoftwareUpdateViewState::CHECKING: return "CHECKING";
    case _SoftwareUpdateViewState::UP_TO_DATE: return "UP_TO_DATE";
    case _SoftwareUpdateViewState::AVAILABLE: return "AVAILABLE";
    case _SoftwareUpdateViewState::DOWNLOADING: return "DOWNLOADING";
    case _SoftwareUpdateViewState::READY: return "READY";
    case _SoftwareUpdateViewState::INSTALLING: return "INSTALLING";
    case _SoftwareUpdateViewState::FAILED: return "FAILED";
    }
    return "UNKNOWN";
}
