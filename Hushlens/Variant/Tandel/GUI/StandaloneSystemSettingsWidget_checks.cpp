// The software-update section: checks, the two switches, the beta-channel lock, the notification-permission
// guidance, release notes and the page being shown.
#include <QShowEvent>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Common/Updater/notification_permissions.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget_section.h"

using namespace software_update_section;

namespace {

QString _status_name(NotificationAuthorizationStatus status)
{
    return QString::fromStdString(corvane::oculith_utils::notification_authorization_status_name(status)).toLower();
}

StandaloneSystemSettingsWidget::ReleaseNotesRunner& _release_notes_runner()
{
    static StandaloneSystemSettingsWidget::ReleaseNotesRunner runner;
    return runner;
}

}   // namespace

void StandaloneSystemSettingsWidget::set_release_notes_runner_for_testing(ReleaseNotesRunner runner)
{
    _release_notes_runner() = std::move(runner);
}

void StandaloneSystemSettingsWidget::checkForSoftwareUpdates()
{
    emit softwareUpdateCheckRequested(_software_update_channel);
}

void StandaloneSystemSettingsWidget::softwareUpdateCheckStarted(const QString& channel_id)
{
    _software_update_check_channel = channel_id;
    _renderSoftwareUpdateState(_SoftwareUpdateViewState::CHECKING);
}

void StandaloneSystemSettingsWidget::softwareUpdateCheckFinished(const UpdateCheckResult& result,
                                                                 bool stable_channel_published,
                                                                 const std::optional<StagedUpdate>& staged_update)
{
    _unlockBetaUpdateChannelIfStableIsPublished(stable_channel_published);
    const QString result_channel = QString::fromStdString(result.channel_id());
    if (result_channel != _software_update_channel) {
        if (_uses_fixed_appimage_channel) {
            _showSoftwareUpdateFailure(UIStrings::SOFTWARE_UPDATES_STATUS_CHECK_FAILED_FRIENDLY());
            return;
        }
        if (_software_update_check_channel != _software_update_channel) {
            checkForSoftwareUpdates();   // the page changed channel while this check ran
            return;
        }
        _software_update_channel = result_channel;
        if (_beta_updates_toggle)
            set_checked_silently(_beta_updates_toggle, result_channel == BETA_CHANNEL);
        _requestSoftwareUpdateConfiguration();
    }
    _setSoftwareUpdateReleaseNotes(result);
    if (staged_update) {
        _showStagedSoftwareUpdate(*staged_update);
        return;
    }
    if (result.update_available()) {
        const std::string& detail = result.available_version().empty() ? result.available_build_id()
                                                                        : result.available_version();
        _renderSoftwareUpdateState(_SoftwareUpdateViewState::AVAILABLE, QString::fromStdString(detail));
    } else {
        _renderSoftwareUpdateState(_SoftwareUpdateViewState::UP_TO_DATE);
    }
}

void StandaloneSystemSettingsWidget::softwareUpdateCheckFailed(const QString& channel_id, const QString&)
{
    if (channel_id != _software_update_channel)
        return;   // the page switched channel during the check: its own check follows
    _showSoftwareUpdateFailure(UIStrings::SOFTWARE_UPDATES_STATUS_CHECK_FAILED_FRIENDLY());
}

void StandaloneSystemSettingsWidget::_onSoftwareUpdatePrimaryActionClicked()
{
    if (_software_update_view_state == _SoftwareUpdateViewState::READY)
        emit softwareUpdateInstallRequested(true);
    else if (_software_update_view_state == _SoftwareUpdateViewState::AVAILABLE)
        emit softwareUpdateStageRequested(_software_update_channel);
    else
        checkForSoftwareUpdates();
}

void StandaloneSystemSettingsWidget::_onAutomaticSoftwareUpdatesToggled(bool enabled)
{
    _automatic_software_updates_enabled = enabled;
    _requestSoftwareUpdateConfiguration();
}

void StandaloneSystemSettingsWidget::_onBetaSoftwareUpdatesToggled(bool enabled)
{
    if (_beta_update_channel_locked)
        return;
    _software_update_channel = enabled ? BETA_CHANNEL : STABLE_CHANNEL;
    _clearSoftwareUpdateReleaseNotes();
    _renderSoftwareUpdateState(_SoftwareUpdateViewState::IDLE);
    _requestSoftwareUpdateConfiguration(true);
}

void StandaloneSystemSettingsWidget::_requestSoftwareUpdateConfiguration(bool check_for_updates)
{
    emit softwareUpdateConfigurationRequested(
        SoftwareUpdateConfigurationRequest(getSoftwareUpdateSettingsConfig(), check_for_updates));
}

void StandaloneSystemSettingsWidget::_setBetaUpdateChannelLocked(bool locked)
{
    _beta_update_channel_locked = locked;
    _automatic_updates_row->setRowType(toInt(locked ? RowBoxType::STANDALONE : RowBoxType::TOP));
    if (_beta_updates_row) {
        _beta_updates_row->setRowType(toInt(RowBoxType::BOTTOM));
        _beta_updates_row->setVisible(!locked);
    }
    if (locked) {
        _software_update_channel = BETA_CHANNEL;
        if (_beta_updates_toggle)
            set_checked_silently(_beta_updates_toggle, true);
    }
    if (_beta_updates_toggle)
        _beta_updates_toggle->setEnabled(!locked);
    adjustSize();
}

void StandaloneSystemSettingsWidget::_unlockBetaUpdateChannelIfStableIsPublished(bool stable_channel_published)
{
    if (_beta_update_channel_locked && stable_channel_published)
        _setBetaUpdateChannelLocked(false);
}

void StandaloneSystemSettingsWidget::_refreshMacOSNotificationPermissionGuidance()
{
    const NotificationAuthorizationStatus status = notification_authorization_status();
    const QString status_name = _status_name(status);
    _software_update_notification_permission_status = status_name;
    const bool needs_guidance = should_show_notification_permission_guidance(status);
    if (!_software_update_notification_permission_dismissed_status.isEmpty()
        && _software_update_notification_permission_dismissed_status != status_name) {
        _software_update_notification_permission_dismissed_status.clear();
        emit softwareUpdateNotificationPermissionGuidanceDismissed(QString());
    }
    const bool visible = needs_guidance && _software_update_notification_permission_dismissed_status != status_name;
    const QString dismissed = _software_update_notification_permission_dismissed_status.isEmpty()
                                  ? QStringLiteral("none")
                                  : _software_update_notification_permission_dismissed_status;
    Logger::logd("macOS software update notification permission UI: status=", status_name.toStdString(),
                 " dismissed_status=", dismissed.toStdString(), " guidance_visible=", visible);
    _software_update_notification_permission_box->setVisible(visible);
}

void StandaloneSystemSettingsWidget::_onSoftwareUpdateNotificationPermissionGuidanceClosed()
{
    _software_update_notification_permission_dismissed_status = _software_update_notification_permission_status;
    emit softwareUpdateNotificationPermissionGuidanceDismissed(_software_update_notification_permission_dismissed_status);
}

void StandaloneSystemSettingsWidget::setSoftwareUpdateNotificationPermissionGuidanceDismissedStatus(
    const QString& status)
{
    _software_update_notification_permission_dismissed_status = status;
    _refreshMacOSNotificationPermissionGuidance();
}

void StandaloneSystemSettingsWidget::setWhatsNewAvailable(bool available)
{
    _current_release_notes_available = available;
    _updateSoftwareUpdateReleaseNotesButton();
}

void StandaloneSystemSettingsWidget::_onSoftwareUpdateReleaseNotesClicked()
{
    if (!offers_update(_software_update_view_state)) {
        emit whatsNewClicked();
        return;
    }
    if (_software_update_release_notes_html.isEmpty())
        return;
    // Copies: the dialog runs a nested loop in which the fields may change.
    const QString channel = _software_update_release_notes_channel;
    const QString build = _software_update_release_notes_build;
    if (const auto& runner = _release_notes_runner()) {
        runner(_software_update_release_notes_version, _software_update_release_notes_html, window());
    } else {
        SoftwareUpdateReleaseNotesDialog dialog(_software_update_release_notes_version,
                                                _software_update_release_notes_html, window());
        dialog.exec();
    }
    emit softwareUpdateReleaseNotesViewed(channel, build);
}

void StandaloneSystemSettingsWidget::showEvent(QShowEvent* event)
{
    SystemSettingsWidget::showEvent(event);
    _refreshMacOSNotificationPermissionGuidance();
    if (is_busy(_software_update_view_state)) {
        Logger::logd("Software update check on System tab show skipped because an update operation is active: state=",
                     software_update_view_state_name(_software_update_view_state));
        return;
    }
    checkForSoftwareUpdates();
}
