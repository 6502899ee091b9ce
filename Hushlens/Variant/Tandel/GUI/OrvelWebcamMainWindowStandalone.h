#pragma once
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QString>

#include <corvane/user_auth/user_auth.h>

#include "Common/Updater/updater_records.h"
#include "Hushlens/BundledReleaseNotes.h"
#include "Hushlens/GUI/UserAuthenticationDialog.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

class QTimer;
class SoftwareUpdateController;
class SoftwareUpdateNotificationManager;
class TrackerInactiveNotificationGate;

// An AppImage carries its own update channel: it replaces the stored one at every start, without a change signal.
// Returns the channel written, none when the package has none.
std::optional<std::string> synchronizeLinuxAppImageUpdateChannel(
    UserSettingsManager& user_settings_manager,
    const PackageTree::PackageContext& package_context = PackageTree::classified_process_context());
// Every other package follows "beta" from its first start; later starts keep what the user chose.
void synchronizeBetaOnlyStandaloneUpdateChannel(
    UserSettingsManager& user_settings_manager,
    const PackageTree::PackageContext& package_context = PackageTree::classified_process_context());

// What a software-update notification shows, composed for one system ("Linux", "Darwin", "Windows").
struct SoftwareUpdateNotificationContent {
    QString kind;   // "available" or "ready"
    QString version;
    QString build_id;
    QString primary_action;
    std::optional<QString> body;   // none: the manager's version line

    bool operator==(const SoftwareUpdateNotificationContent&) const = default;
};

// The standalone edition's window: the variant window plus the online account, software updates (controller,
// channels, settings, status, notifications) and the release notes of an installed update. GUI thread only; the
// account service's callbacks arrive on its own thread and are re-emitted as queued signals.
//
// Bodies by concern: construction, start and quit (.cpp), update channels, the tray menu and settings dialog and
// the update controller's wiring (_updates.cpp), update notifications (_update_notifications.cpp), release notes and
// What's New (_release_notes.cpp), account (_account.cpp), community profile content through the account
// (_workshop.cpp).
class OrvelWebcamMainWindowStandalone : public OrvelWebcamMainWindow
{
    Q_OBJECT

public:
    using UserAuthStatus = corvane::user_auth::UserAuthStatus;

    static constexpr int SOFTWARE_UPDATE_NOTIFICATION_TRACKER_INACTIVE_DEBOUNCE_MS = 10000;
    static constexpr int INSTALLED_UPDATE_RELEASE_NOTES_DELAY_MS = 800;
    static constexpr int PREPARED_SOFTWARE_UPDATE_NOTIFICATION_DELAY_MS = 30000;

    // The update channel is fixed before the variant constructor runs, so the pages read the written one.
    OrvelWebcamMainWindowStandalone(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                                    bool start_minimized, std::filesystem::path application_executable_path);
    ~OrvelWebcamMainWindowStandalone() override;

    void initialize() override;

    const std::filesystem::path& application_executable_path() const { return _application_executable_path; }

    // ---- Start and quit ----
    void _init_functionality() override;
    void _init_app_as_access_has_been_granted_and_show() override;
    void _onQuit() override;
    void _onDisplayGone() override;

    // ---- Tray menu and settings dialog ----
    void _initTrayMenu() override;
    void _onTrackerActivationStateChanged(bool tracker_enabled) override;
    void _onSystemResumed(bool system_locked) override;
    SystemSettingsWidgetType _systemSettingsWidgetType() override;
    void _initSettingsDialogServices() override;
    void _initSettingsDialog() override;

    // ---- Update channels and settings ----
    SoftwareUpdateSettingsConfig _getSoftwareUpdateSettingsConfig();
    // The stored choice, unless a manual downgrade was detected for this run.
    bool _automaticSoftwareUpdatesEnabled();
    void _onSoftwareUpdateConfigurationRequested(const SoftwareUpdateConfigurationRequest& request);
    void _applyPendingSoftwareUpdateConfiguration();
    void _onCheckForUpdatesRequested();

    // ---- Update controller wiring and status ----
    void _connectSoftwareUpdateController();
    void _onSoftwareUpdateCheckStatusChanged(const UpdateCheckStatus& status);
    void _onSoftwareUpdateStageStatusChanged(const UpdateStageStatus& status);
    void _onSoftwareUpdateStageProgressChanged(const UpdateStageProgressStatus& status);
    void _onSoftwareUpdateApplyStatusChanged(const UpdateApplyStatus& status);

    // ---- Update notifications ----
    bool _softwareUpdateNotificationWasDismissed(const QString& build_id);
    void _showSoftwareUpdateAvailableNotificationIfNeeded(const UpdateCheckResult& result);
    void _showSoftwareUpdateReadyNotificationIfNeeded(const StagedUpdate& staged_update);
    // The gate's submit callback; `update` holds an UpdateCheckResult ("available") or a StagedUpdate ("ready").
    void _submitSoftwareUpdateNotification(const QString& kind, const std::any& update);
    // None for an unknown kind or a record of the other kind's type.
    static std::optional<SoftwareUpdateNotificationContent> _composeSoftwareUpdateNotification(
        const QString& kind, const std::any& update, const std::string& system_name, bool automatic_updates);
    void _showPreparedSoftwareUpdateNotificationIfNeeded();
    void _onSoftwareUpdateNotificationLaterRequested(const QString& build_id);
    void _onSoftwareUpdateNotificationPrimaryActionRequested(const QString& kind, const QString& build_id);
    void _onSoftwareUpdateNotificationPermissionGuidanceDismissed(const QString& status);

    // ---- Release notes after an update and What's New ----
    bool _shouldShowCurrentReleaseNotes();
    void _showInstalledUpdateReleaseNotesIfNeeded();
    void _onWhatsNewClicked();
    void _onInstalledUpdateReleaseNotesClosed(int result = 0);
    // Runs the What's New dialog modally; tests replace it (the dialog, once built and shown).
    using WhatsNewRunner = std::function<void(SoftwareUpdateReleaseNotesDialog& dialog)>;
    static void set_whats_new_runner_for_testing(WhatsNewRunner runner);

    // ---- State ----
    std::filesystem::path _application_executable_path;
    QPointer<SoftwareUpdateReleaseNotesDialog> _software_update_release_notes_dialog;
    // Created by the settings-dialog step; null before it. Children of the window.
    SoftwareUpdateController* _software_update_controller = nullptr;
    StandaloneSystemSettingsWidget* _standalone_system_settings_widget = nullptr;   // the settings dialog's page
    QTimer* _software_update_configuration_timer = nullptr;
    SoftwareUpdateNotificationManager* _software_update_notification_manager = nullptr;
    TrackerInactiveNotificationGate* _software_update_notification_gate = nullptr;
    std::optional<SoftwareUpdateConfigurationRequest> _pending_software_update_configuration_request;
    std::optional<BundledReleaseNotesDocument> _bundled_release_notes;
    // A start that opened the quick setup keeps the start-up release notes for the next start.
    bool _installed_update_release_notes_deferred_to_next_start = false;
    bool _standalone_quit_steps_done = false;   // the update and account steps run once per process

    // account
    // ---- Account: sign-in, sign-out and the account's status ----
    // The account service's threads: logs and re-emits the status, queued to the GUI thread; nothing else.
    void _forwardUserAuthenticationStatusFromService(UserAuthStatus status);
    // Routes one status to the sign-in window, the tray menu's account line and the sign-in analytics.
    void _onSignInStatusChanged(UserAuthStatus status);
    void _createUserAuthenticationDialog();
    // The password goes to the service only; "KeepSignedIn" is stored before each attempt.
    void _onEmailSignInRequested(const QString& email, const QString& password, bool keep_signed_in);
    void _onGoogleAuthSignInRequested(bool keep_signed_in);
    void _onAuthCancelRequested();
    // A failed sign-out becomes INTERNAL_ERROR, handled in a later turn of the event loop.
    void _signOut();
    void _onSignOutRequested();   // the tray menu's entry: then "SignOut"
    void _signOutIfUserHasNotSelectedKeepSignedIn();
    void _onSignUpButtonClicked();
    void _onForgotPasswordButtonClicked();
    void _onWatchVideoClicked();
    void _trackSignInAttemptWithMixpanel(UserAuthenticationType auth_type,
                                         std::optional<UserAuthStatus> status = std::nullopt);
    // The variant's property sets with "app-channel" = "Stripe".
    AnalyticsProperties _getAppStartPropertiesForMixpanel() override;
    AnalyticsProperties _getUserAndAppSettingsPropertiesForMixpanel() override;
    // The signed-in account's address; "" when nobody is signed in or the client is gone.
    QString _signedInUserEmail() const;
    // A sign-in window created while every window was hidden is shown once, when the tray menu or the first
    // start's quick setup next shows.
    void _onTrayMenuShown();
    void _showWaitingUserAuthenticationDialogOverTheQuickSetup();
    // Shows the sign-in window, raised, once the window it opens over (the quick setup, the settings window or the
    // tray menu, whichever is visible first in that order) is mapped; the transient of the first two. Once on the
    // screen it takes the focus, unless the user has gone to another program's window meanwhile.
    void _showUserAuthenticationDialog();
    QWidget* _userAuthenticationDialogOwner() const;
    // The account line of the tray menu; held until the tray menu is built.
    void _showUserProfileOnTrayMenu(const QString& email);
    void _watchTrayMenuShown();

    // ---- Community profiles through the account service ----
    static constexpr int WORKSHOP_PROFILE_CONTENT_TIMEOUT_SEC = 30;
    void _requestWorkshopProfileDownloadImpl(const QString& item_id) override;
    // The account service's thread: maps the answer and re-emits it, queued to the GUI thread.
    void _onWorkshopProfileContentReceivedServiceCallback(
        const corvane::user_auth::WorkshopProfileContentServiceResult& service_result, const std::string& json_str);
    // The service's number onto the result with the same number; none or outside 0 to 6: OtherError.
    static WorkshopProfileDownloadResult _workshopProfileDownloadResultFromService(
        const corvane::user_auth::WorkshopProfileContentServiceResult& service_result);

    std::unique_ptr<corvane::user_auth::UserAuthenticationManager> _user_authentication_manager;
    std::unique_ptr<UserAuthenticationDialog> _user_authentication_dialog;   // top-level, none while absent
    bool _user_authentication_dialog_waits_for_tray_menu = false;
    QPointer<QObject> _tray_menu_shown_watch;   // a child of the tray menu, made on first need
    std::optional<QString> _tray_menu_user_email;   // last shown on the tray menu
    // end account

signals:
    // From the account service's threads; connected queued to _onSignInStatusChanged.
    void UserAuthenticationStatusChanged(corvane::user_auth::UserAuthStatus status);

protected:
    bool _trayMenuIncludesAccountManagementOptions() const override { return true; }
    void _forgetInstalledUpdateReleaseNotesDialog() override;

private:
    // Runs the two channel functions; the constructor calls it before the variant constructor.
    static UserSettingsManager& _synchronizedUpdateChannels(UserSettingsManager& user_settings_manager);
};
