// The software-update section: staging and installation reports, and the one rendering of a view state.
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SpinnerWidget.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget_section.h"

using namespace software_update_section;

namespace {

using State = _SoftwareUpdateViewState;

bool _in(State state, std::initializer_list<State> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

QString _filled(const QString& untranslated_template, const QString& value)
{
    return py_text::qformat(tr_global(untranslated_template), {py_text::text_value(value)});
}

QString _version_or_build(const std::string& version, const std::string& build_id)
{
    return QString::fromStdString(version.empty() ? build_id : version);
}

}   // namespace

void StandaloneSystemSettingsWidget::softwareUpdateStageStarted(const QString& channel_id,
                                                                const std::optional<UpdateCheckResult>&)
{
    if (channel_id != _software_update_channel)
        return;   // a download of the channel the page left: its own check follows
    _renderSoftwareUpdateState(State::DOWNLOADING);
}

void StandaloneSystemSettingsWidget::softwareUpdateDownloadProgress(const QString& channel_id, int percent)
{
    if (channel_id != _software_update_channel || _software_update_view_state != State::DOWNLOADING)
        return;   // a late or foreign report must not pull the view back
    _renderSoftwareUpdateState(State::DOWNLOADING, QString::number(percent));
}

void StandaloneSystemSettingsWidget::softwareUpdateStageFinished(const StagedUpdate& staged_update)
{
    if (QString::fromStdString(staged_update.channel_id()) != _software_update_channel)
        return;
    _showStagedSoftwareUpdate(staged_update);
}

void StandaloneSystemSettingsWidget::softwareUpdateStageFailed(const QString& channel_id, const QString&,
                                                               SoftwareUpdateFailureKind failure_kind)
{
    if (channel_id != _software_update_channel)
        return;   // the page switched channel during the download: its own check follows
    _showSoftwareUpdateFailure(failure_kind == SoftwareUpdateFailureKind::DOWNLOAD
                                   ? UIStrings::SOFTWARE_UPDATES_STATUS_DOWNLOAD_FAILED_FRIENDLY()
                                   : UIStrings::SOFTWARE_UPDATES_STATUS_UPDATE_FAILED_FRIENDLY());
}

void StandaloneSystemSettingsWidget::softwareUpdateApplyStarted()
{
    _renderSoftwareUpdateState(State::INSTALLING);
}

void StandaloneSystemSettingsWidget::softwareUpdateApplyFinished(
    const UpdateApplyResult& result, const std::optional<UpdateCheckResult>& last_check_result)
{
    if (result.application_shutdown_requested())
        return;   // the application closes for the installer; stay on "Starting update..."
    if (last_check_result && last_check_result->update_available()) {
        _renderSoftwareUpdateState(State::AVAILABLE, _version_or_build(last_check_result->available_version(),
                                                                       last_check_result->available_build_id()));
        return;
    }
    _renderSoftwareUpdateState(State::IDLE);
}

void StandaloneSystemSettingsWidget::softwareUpdateApplyFailed(const QString& channel_id, const QString&)
{
    if (channel_id != _software_update_channel)
        return;   // the page switched channel during the installation: its own check follows
    _showSoftwareUpdateFailure(UIStrings::SOFTWARE_UPDATES_STATUS_UPDATE_FAILED_FRIENDLY());
}

void StandaloneSystemSettingsWidget::_showStagedSoftwareUpdate(const StagedUpdate& staged_update)
{
    _renderSoftwareUpdateState(State::READY, _version_or_build(staged_update.version(), staged_update.build_id()));
}

void StandaloneSystemSettingsWidget::_setSoftwareUpdateReleaseNotes(const UpdateCheckResult& result)
{
    _software_update_release_notes_html = QString::fromStdString(result.release_notes_html());
    _software_update_release_notes_version =
        _prettySoftwareUpdateVersion(_version_or_build(result.available_version(), result.available_build_id()));
    _software_update_release_notes_channel = QString::fromStdString(result.channel_id());
    _software_update_release_notes_build = QString::fromStdString(result.available_build_id());
}

void StandaloneSystemSettingsWidget::_clearSoftwareUpdateReleaseNotes()
{
    _software_update_release_notes_html.clear();
    _software_update_release_notes_version.clear();
    _software_update_release_notes_channel.clear();
    _software_update_release_notes_build.clear();
}

void StandaloneSystemSettingsWidget::_showSoftwareUpdateFailure(const QString& user_message)
{
    _renderSoftwareUpdateState(State::FAILED, user_message);
}

void StandaloneSystemSettingsWidget::_clearSoftwareUpdateFailureIfCurrent()
{
    if (_software_update_view_state == State::FAILED)
        _renderSoftwareUpdateState(State::IDLE);
}

void StandaloneSystemSettingsWidget::_clearSoftwareUpdateSuccessIfCurrent()
{
    if (_software_update_view_state == State::UP_TO_DATE)
        _renderSoftwareUpdateState(State::IDLE);
}

void StandaloneSystemSettingsWidget::_renderSoftwareUpdateState(_SoftwareUpdateViewState state, const QString& detail)
{
    _software_update_failure_clear_timer->stop();
    _software_update_success_clear_timer->stop();
    _software_update_view_state = state;

    const bool update_on_offer = offers_update(state);
    _software_update_result_row->setProperty("updateAvailable", update_on_offer);
    _software_update_result_row->style()->unpolish(_software_update_result_row);
    _software_update_result_row->style()->polish(_software_update_result_row);
    emit softwareUpdateAvailabilityChanged(update_on_offer);

    _software_update_busy = is_busy(state);
    const bool show_installed_version = _in(state, {State::CHECKING, State::AVAILABLE, State::DOWNLOADING, State::READY});
    _software_update_spinner->setVisible(_software_update_busy);
    _software_update_installed_version_row->setVisible(show_installed_version);
    _software_update_result_row->setRowType(toInt(show_installed_version ? RowBoxType::TOP : RowBoxType::STANDALONE));
    _software_update_version_label->setVisible(state == State::IDLE);

    QString status;
    QString action = tr_global(UIStrings::SOFTWARE_UPDATES_CHECK_NOW());
    switch (state) {
    case State::IDLE:
        status = tr_global(UIStrings::SOFTWARE_UPDATES_INSTALLED());
        break;
    case State::CHECKING:
        status = tr_global(UIStrings::SOFTWARE_UPDATES_STATUS_CHECKING());
        break;
    case State::UP_TO_DATE:
        status = tr_global(UIStrings::SOFTWARE_UPDATES_STATUS_UP_TO_DATE_FRIENDLY());
        _software_update_success_clear_timer->start();
        break;
    case State::AVAILABLE:
        status = _filled(UIStrings::SOFTWARE_UPDATES_STATUS_AVAILABLE_FRIENDLY(), _prettySoftwareUpdateVersion(detail));
        action = tr_global(softwareUpdateAvailableActionText(_system_name()));
        break;
    case State::DOWNLOADING:
        status = detail.isEmpty() ? tr_global(UIStrings::SOFTWARE_UPDATES_STATUS_DOWNLOADING())
                                  : _filled(UIStrings::SOFTWARE_UPDATES_STATUS_DOWNLOADING_PROGRESS(), detail);
        action = tr_global(UIStrings::SOFTWARE_UPDATES_RELAUNCH_NOW());
        break;
    case State::READY: {
        const std::string system_name = _system_name();   // one answer for both texts
        status = _filled(system_name == "Linux" ? UIStrings::SOFTWARE_UPDATES_STATUS_READY_TO_RELAUNCH()
                                                : UIStrings::SOFTWARE_UPDATES_STATUS_READY_TO_INSTALL(),
                         _prettySoftwareUpdateVersion(detail));
        action = tr_global(softwareUpdateReadyActionText(system_name));
        break;
    }
    case State::INSTALLING:
        status = tr_global(UIStrings::SOFTWARE_UPDATES_STATUS_STARTING());
        action = tr_global(UIStrings::SOFTWARE_UPDATES_RELAUNCH_NOW());
        break;
    case State::FAILED:
        status = tr_global(detail);
        _software_update_failure_clear_timer->start();
        break;
    }
    _software_update_result_row->setTitleText(status);
    _software_update_primary_button->setText(action);
    _software_update_primary_button->setEnabled(!_software_update_busy);
    _software_update_primary_button->setVisible(!_software_update_busy);
    _updateSoftwareUpdateReleaseNotesButton();
}

void StandaloneSystemSettingsWidget::_updateSoftwareUpdateReleaseNotesButton()
{
    const State state = _software_update_view_state;
    const bool show_update_notes = !_software_update_release_notes_html.isEmpty()
                                   && offers_update(state);
    const bool show_current_notes =
        _current_release_notes_available && _in(state, {State::IDLE, State::UP_TO_DATE, State::FAILED});
    _software_update_release_notes_button->setText(show_update_notes
                                                       ? tr_global(UIStrings::SOFTWARE_UPDATES_SEE_WHATS_NEW())
                                                       : tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES()));
    _software_update_release_notes_button->setVisible(show_update_notes || show_current_notes);
    _software_update_actions_widget->adjustSize();
    _software_update_actions_widget->updateGeometry();
    _software_update_result_row->updateGeometry();
    adjustSize();
}
