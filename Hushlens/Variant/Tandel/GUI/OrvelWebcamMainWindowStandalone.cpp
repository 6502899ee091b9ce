// Construction, deferred start, start-up display and quit of the standalone window.
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"

#include <QTimer>

#include "Common/Updater/update_notifications.h"
#include "Common/Updater/updater.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

UserSettingsManager& OrvelWebcamMainWindowStandalone::_synchronizedUpdateChannels(
    UserSettingsManager& user_settings_manager)
{
    synchronizeLinuxAppImageUpdateChannel(user_settings_manager);
    synchronizeBetaOnlyStandaloneUpdateChannel(user_settings_manager);
    return user_settings_manager;
}

OrvelWebcamMainWindowStandalone::OrvelWebcamMainWindowStandalone(const ConfigIni& config_ini,
                                                                 UserSettingsManager& user_settings_manager,
                                                                 bool start_minimized,
                                                                 std::filesystem::path application_executable_path)
    : OrvelWebcamMainWindow(config_ini, _synchronizedUpdateChannels(user_settings_manager), start_minimized)
    , _application_executable_path(std::move(application_executable_path))
{
}

OrvelWebcamMainWindowStandalone::~OrvelWebcamMainWindowStandalone()
{
    _cutConnectionsIntoThisWindow();
    // The service's callbacks reach this window; they end before anything else goes.
    _user_authentication_manager.reset();
    // The start-up release notes are a window of their own, without a parent.
    delete _software_update_release_notes_dialog.data();
}

void OrvelWebcamMainWindowStandalone::initialize()
{
    // The base steps with this window's overrides, then the variant's analytics start.
    OrvelWebcamMainWindow::initialize();
    connect(this, &OrvelWebcamMainWindowStandalone::UserAuthenticationStatusChanged, this,
            &OrvelWebcamMainWindowStandalone::_onSignInStatusChanged, Qt::QueuedConnection);
    _user_authentication_manager = std::make_unique<corvane::user_auth::UserAuthenticationManager>(
        corvane::user_auth::UserAuthFirebaseConfigSource::DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER,
        [this](UserAuthStatus status) { _forwardUserAuthenticationStatusFromService(status); });
    _signOutIfUserHasNotSelectedKeepSignedIn();
    if (_mixpanel_instance)
        _mixpanel_instance->flush();
}

void OrvelWebcamMainWindowStandalone::_init_functionality()
{
    std::optional<corvane::user_auth::AuthenticatedUserInfo> user;
    if (_user_authentication_manager)
        user = _user_authentication_manager->current_user_info();
    _showUserProfileOnTrayMenu(user ? QString::fromStdString(user->email) : QString());
    OrvelWebcamMainWindow::_init_functionality();
}

void OrvelWebcamMainWindowStandalone::_init_app_as_access_has_been_granted_and_show()
{
    const bool release_notes_due = _shouldShowCurrentReleaseNotes();
    // The base step opens the quick setup then; notes shown over it would hide it for good.
    const bool quick_setup_path
        = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid).empty()
        || main_window_store::stored_text(_user_settings_manager, UserSettingsManager::MainScreenUid).empty();
    if (release_notes_due && quick_setup_path) {
        _installed_update_release_notes_deferred_to_next_start = true;
        Logger::logi("OrvelWebcamMainWindowStandalone: the installed update's release notes wait for the next start; "
                     "the quick setup opens first.");
    } else if (release_notes_due) {
        _start_minimized = true;
    }
    OrvelWebcamMainWindow::_init_app_as_access_has_been_granted_and_show();
    _showWaitingUserAuthenticationDialogOverTheQuickSetup();
    QTimer::singleShot(INSTALLED_UPDATE_RELEASE_NOTES_DELAY_MS, this,
                       &OrvelWebcamMainWindowStandalone::_showInstalledUpdateReleaseNotesIfNeeded);
}

void OrvelWebcamMainWindowStandalone::_onDisplayGone()
{
    const bool first = !is_quitting();
    OrvelWebcamMainWindow::_onDisplayGone();
    // A notification's tool waits for its answer: it would outlive the process.
    if (first && _software_update_notification_manager != nullptr)
        _software_update_notification_manager->endLinuxNotifications();
}

void OrvelWebcamMainWindowStandalone::_onQuit()
{
    _armQuitDeadline();
    // A second quit (the controller's shutdown request after a tray quit) goes to the base steps only.
    if (_standalone_quit_steps_done) {
        OrvelWebcamMainWindow::_onQuit();
        return;
    }
    _standalone_quit_steps_done = true;
    Logger::logd("OrvelWebcamMainWindowStandalone._onQuit: start");
    if (_software_update_configuration_timer != nullptr) {
        _software_update_configuration_timer->stop();
        _applyPendingSoftwareUpdateConfiguration();
    }
    if (_software_update_controller != nullptr) {
        _quitWaitsFor("the software update controller's stop");
        _software_update_controller->prepare_staged_update_for_quit();
        _software_update_controller->stop();
    }
    // Quitting signs nobody out: the manager is only released.
    _user_authentication_manager.reset();
    if (_user_authentication_dialog)
        _user_authentication_dialog->close();
    Logger::logd("OrvelWebcamMainWindowStandalone._onQuit: done");
    OrvelWebcamMainWindow::_onQuit();
}
