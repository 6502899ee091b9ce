// The installed update's release notes at start-up, and What's New.
#include "Common/Updater/updater.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"

namespace {

OrvelWebcamMainWindowStandalone::WhatsNewRunner& _whats_new_runner()
{
    static OrvelWebcamMainWindowStandalone::WhatsNewRunner runner;
    return runner;
}

}   // namespace

void OrvelWebcamMainWindowStandalone::set_whats_new_runner_for_testing(WhatsNewRunner runner)
{
    _whats_new_runner() = std::move(runner);
}

bool OrvelWebcamMainWindowStandalone::_shouldShowCurrentReleaseNotes()
{
    if (!_bundled_release_notes)
        return false;
    const BundledReleaseNotesDocument& document = *_bundled_release_notes;
    if (_software_update_controller != nullptr
        && _software_update_controller->release_notes_were_viewed(document.channel_id.toStdString(),
                                                                  document.build_id.toStdString()))
        return false;
    if (!_user_settings_manager.settings_file_existed_at_startup())
        return false;
    return should_show_release_notes_for_version_change(
        QString::fromStdString(_user_settings_manager.app_version_at_startup()), Info::version(),
        document.whats_new_version);
}

void OrvelWebcamMainWindowStandalone::_showInstalledUpdateReleaseNotesIfNeeded()
{
    if (_software_update_release_notes_dialog)
        return;
    // Not shown, they stay due for the next start.
    if (_installed_update_release_notes_deferred_to_next_start || _quitAsked())
        return;
    if (!_shouldShowCurrentReleaseNotes() || !_bundled_release_notes)
        return;
    auto* dialog = new SoftwareUpdateReleaseNotesDialog(_prettySoftwareUpdateVersion(_bundled_release_notes->version),
                                                        _bundled_release_notes->html, nullptr, true);
    _software_update_release_notes_dialog = dialog;
    connect(dialog, &QDialog::finished, this, &OrvelWebcamMainWindowStandalone::_onInstalledUpdateReleaseNotesClosed);
    _hideAllExceptThisWindow(dialog);
    dialog->showProminently();
}

void OrvelWebcamMainWindowStandalone::_onInstalledUpdateReleaseNotesClosed(int /*result*/)
{
    if (_bundled_release_notes && _software_update_controller != nullptr)
        _software_update_controller->mark_release_notes_viewed(_bundled_release_notes->channel_id.toStdString(),
                                                               _bundled_release_notes->build_id.toStdString());
    _finishInstalledUpdateReleaseNotes();
}

void OrvelWebcamMainWindowStandalone::_forgetInstalledUpdateReleaseNotesDialog()
{
    if (_software_update_release_notes_dialog)
        _software_update_release_notes_dialog->deleteLater();
    _software_update_release_notes_dialog.clear();
}

void OrvelWebcamMainWindowStandalone::_onWhatsNewClicked()
{
    if (!_bundled_release_notes)
        return;
    SoftwareUpdateReleaseNotesDialog dialog(_prettySoftwareUpdateVersion(_bundled_release_notes->version),
                                            _bundled_release_notes->html, _settingsDialog(), false);
    if (_whats_new_runner())
        _whats_new_runner()(dialog);
    else
        dialog.exec();
    // However it closed, it counts as viewed.
    if (_software_update_controller != nullptr)
        _software_update_controller->mark_release_notes_viewed(_bundled_release_notes->channel_id.toStdString(),
                                                               _bundled_release_notes->build_id.toStdString());
}
