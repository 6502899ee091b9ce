#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QUrl>

#include "Common/Utils/threaded_mixpanel.h"
#include "Hushlens/Backend/sdk_launch_methods.h"
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/GUI/TrayMenu.h"

class FeatureEnabledNotificationWidget;
class FeatureGuidanceDialog;
class UserFeedback;
class TrackerFeatureUsageAnalyticsManager;

// A client launches the application by touching this marker first; a marker younger than this starts minimised.
inline constexpr int CONST_AUTO_START_MARKER_FILE_IS_RECENT_THRESHOLD_IN_SECONDS = 60;
inline constexpr double CM_TO_METERS = 0.01;
inline constexpr double PERC_TO_RATIO = 0.01;
inline constexpr int MIXPANEL_MAX_NUMBER_OF_BUFFERED_EVENTS_BEFORE_FLUSHING = 20;
inline constexpr int MIXPANEL_FLUSH_INTERVAL_SEC = 60;
inline constexpr int TRACKING_ENABLED_FROM_CLIENT_NOTIFICATION_DURATION_MS = 7000;
inline constexpr char CLIENT_AUTO_START_MARKER_FILE_NAME[] = "client_marker.bin";

// The analytics project token and ingestion host: settings of the build. ORVEL_ANALYTICS_API_HOST, when set and
// not empty, replaces the host for the run.
const std::string& MIXPANEL_PROJECT_TOKEN();
const std::string& MIXPANEL_API_HOST();
std::string analytics_api_host_for_this_run();
// The running program's path, or the Windows install path outside a packaged build; and the launch shortcut beside it.
std::filesystem::path APP_EXECUTABLE_FULLPATH();
std::filesystem::path LAUNCH_SHORTCUT_FULLPATH();
// Language code of the interface language to the website's page for it; English has none.
const std::map<QString, QString>& LANGUAGE_TO_WEBSITE_SUBDOMAIN_MAP();

// The product variant's main window: the generic window's flow plus the client API server and the game-camera
// outputs, clients' tracking requests, product analytics and the product's quick-access window.
// GUI thread only, except _onClientSimGameCameraRecenterRequested (the client API server's thread).
//
// Bodies by concern: construction and lifecycle (.cpp), the client API server and game outputs (_extensions.cpp),
// clients' tracking requests (_client_requests.cpp), analytics (_analytics.cpp), links and sharing (_links.cpp), tray
// wiring and start at login (_wiring.cpp), community profile downloads (_workshop.cpp),
// the overlay guide (_guidance.cpp).
class OrvelWebcamMainWindow : public MainWindow
{
    Q_OBJECT

public:
    OrvelWebcamMainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                          bool start_minimized);
    ~OrvelWebcamMainWindow() override;

    void initialize() override;

    // Main windows constructed in this process so far.
    static int constructions();

    // Whether the client auto-start marker in `user_folder` is younger than the threshold at `now` (seconds since
    // the epoch). A marker that is missing or whose time cannot be read counts as absent.
    static bool client_auto_start_marker_file_is_recent(const std::filesystem::path& user_folder, double now);

    // Replaces the analytics client's transport in every window made afterwards (tests); empty: the network.
    static void set_analytics_sender_for_testing(mixpanel::Sender sender);

    // ---- Client API server and game outputs ----
    // A stored axis maximum clipped to its slider's range, keeping its sign (the stored unit).
    static double _clip_dof_max_output_to_allowed_range(double max_output_raw, const std::string& parameter_name);
    // The curves, responsiveness and stability of a profile as the result server takes them.
    static InGameCameraSensitivities _sensitivitiesForProfile(const InGameCameraProfileSettingsConfig& profile);
    std::vector<OrvelSdkLaunchMethod> _build_sdk_launch_methods();
    bool _updateExtensionsAPI() override;
    GameConnectionRuntimeAssetsManager* _initOpentrackAndGameInstallScopeManagers() override;
    void _onFreetrackGameInfoQueried(int game_id, const QString& game_name);

    // ---- Lifecycle ----
    void _startOnceFirstWindowIsOnScreen() override;
    std::optional<QString> _createBackendManager() override;
    // The client API server's thread: a client's recentre is a press (true) or release of the recentre hotkey.
    bool _onClientSimGameCameraRecenterRequested(bool start);
    void _onTrackerActivationStateChanged(bool tracker_enabled) override;
    void _updateHotkeys() override;
    void _onQuit() override;

    // ---- Clients' tracking requests ----
    void _onTrackingRequestedByClient(const QString& client_friendly_name);
    void _toastNotifyTrackingActivatedFromClient();
    void _closeAndDeleteTrackingEnabledFromClientNotificationWidget();

    // ---- Analytics ----
    void _init_mixpanel();
    virtual AnalyticsProperties _getAppStartPropertiesForMixpanel();
    virtual AnalyticsProperties _getUserAndAppSettingsPropertiesForMixpanel();
    void _reportCurrentStateToTrackerFeatureAnalytics(bool on_quit = false);
    void _onAnyChangeOnTrayMenu() override;
    void _onSystemUnlock() override;
    void _onSystemResumed(bool system_locked) override;
    void _onSystemSuspended() override;
    void _onMouseWarpingJumped() override;
    void _onMultiScreenMouseJumped() override;
    void _onUserFeedbackSubmitted(const UserFeedback& feedback);
    // The hotkey specification as the analytics profile reports it.
    static std::string _spec_to_string(const HotkeySpecification& spec);

    // ---- Links and sharing ----
    void _openUrl(const QUrl& url, const std::optional<std::string>& mixpanel_signal = std::nullopt);
    void _openUrl(const QString& url, const std::optional<std::string>& mixpanel_signal = std::nullopt);
    // The product website in the interface language.
    QString _localizedAppWebsite();
    void _onShareSocialsClicked(ShareSocials share_social);
    void _onHotkeySetupGuideRequested();
    void _onMacOSInputMonitoringSettingsRequested();
    void _onCommunityProfilesDiscoveryRequested();
    void _onRequestOpenGamesList() override;
    void _onReferAndEarnRequested();
    void _onFeedbackRequested();
    void _onPrivacyPolicyRequested();
    void _onTermsOfServiceRequested();
    void _onJoinDiscordRequested();
    void _onStandardOpentrackSetupGuideButtonClicked();
    void _onEyeTrackingOverlaySetupGuideButtonClicked();
    void _onMinimapTrainerSetupGuideButtonClicked();

    // ---- Community profile downloads ----
    void _onSteamWorkshopProfileDownloadRequested(const QString& item_id);
    // Starts a download; the outcome comes back through _workshop_profile_content_received. Nothing here.
    virtual void _requestWorkshopProfileDownloadImpl(const QString& item_id);
    virtual void _notifyInGameCameraSettingdsUIThatWorkshopDownloadCompleted(WorkshopProfileDownloadResult result,
                                                                            const QString& filename);
    void _onWorkshopProfileContentReceived(WorkshopProfileDownloadResult result, const QString& json_str);

    // ---- Tray menu and start at login ----
    void _initTrayMenu() override;
    void _initSettingsDialog() override;
    void _updateRunAtStartup() override;
    // The command the login item runs, program first, for a system name ("Linux", "Darwin", "Windows"; empty: this
    // one): the AppImage or the executable on Linux, the bundle's executable on macOS, the launch shortcut on Windows.
    static QStringList _runAtStartupArguments(const std::string& system_name = {});

    // ---- The eye-tracking overlay guide ----
    void _createAndShowEyeTrackingOverlayFeatureGuidanceDialog(bool first_time_activation_mode = false);
    void _onEyeTrackingOverlayGuidanceDialogDontShowThisAgainRequested();
    void _onEyeTrackingOverlayAPIGuidanceDialogClosing();
    void _onCustomizeEyeTrackingOverlayOnSettingsButtonClicked();
    bool _onGazeOverlayToggledOnTrayMenu(bool checked) override;

    // ---- Release notes after an update ----
    // The interface language's locale; "System Default" gives the system's.
    QString _releaseNotesLocale();
    // After the start-up release notes closed: the dialog is forgotten and, unless quitting, settings open.
    void _finishInstalledUpdateReleaseNotes();

    // ---- State ----
    int _latest_freetrack_game_id = -1;
    QString _latest_freetrack_game_name;
    std::unique_ptr<ThreadedMixpanel> _mixpanel_instance;
    std::string _mixpanel_unique_id;
    std::unique_ptr<TrackerFeatureUsageAnalyticsManager> _tracker_feature_usage_analytics_manager;
    QPointer<FeatureEnabledNotificationWidget> _tracking_enabled_from_client_notification;
    QPointer<FeatureGuidanceDialog> _eye_tracking_overlay_guidance_dialog;   // the open overlay guide, if any
    QString _tracking_enabled_from_client_friendly_name;
    bool _variant_quit_steps_done = false;   // the guide and analytics steps run once per process

signals:
    // A download's outcome with the profile's JSON, from any thread; delivered queued.
    void _workshop_profile_content_received(WorkshopProfileDownloadResult result, const QString& json_str);

protected:
    // The product's quick-access window instead of the plain one.
    TrayMenu* _createTrayMenuWindow() override;
    // Whether the quick-access window offers updates and sign-out; the standalone edition does.
    virtual bool _trayMenuIncludesAccountManagementOptions() const { return false; }
    // Drops the edition's start-up release-notes dialog; this edition shows none.
    virtual void _forgetInstalledUpdateReleaseNotesDialog() { }

private:
    // The marker test, run before the base construction sees `start_minimized`.
    static bool _startMinimizedForClientMarker(bool start_minimized);
};
