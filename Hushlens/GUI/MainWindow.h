#pragma once
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/single_person_presence_detector.h"
#include "Hushlens/Backend/game_install_scope_manager.h"
#include "Hushlens/ConfigIni.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include <corvane/graphics_effects/graphics_effects.h>

class AboutSettingsWidget;
class AppInTrayPopupWidget;
class BackendManager;
class BackwardsCompatibilityManager;
class CameraConfigurationWidgets;
class FeatureEnabledNotificationWidget;
class FreetrackGameDataProvider;
class GameConnectionPresenceProcessManager;
class GameConnectionRuntimeAssetsManager;
class GazeOverlayWidget;
class GlobalHotkeysManager;
class GlobalTouchpadManager;
class GraphicsDeviceSelectionUIMapping;
class InGameCameraProfileManager;
class LocalizedUIStrings;
class MouseJumpManager;
class MultiScreenPointerWidget;
class MultiplePointCalibrationDialog;
class OsShowMessagesReceiver;
class PresenseDetectionNotificationWidget;
class QAbstractEventDispatcher;
class QTimer;
class QuitDeadline;
class QuestionPopupDialog;
class QuickSetupDialog;
class SettingsDialog;
class SinglePointCalibrationDialog;
class SystemSettingsWidget;
class TrayHostWatch;
class TrayIcon;
class TrayMenu;
class UIWatchdog;
class UserSettingsManager;
struct TrackingRequest;

// What the settings dialog instantiates as its system and about pages.
using SystemSettingsWidgetType = std::function<SystemSettingsWidget*(QWidget* parent)>;
using AboutSettingsWidgetType = std::function<AboutSettingsWidget*(QWidget* parent)>;
using DeviceFramePtr = std::shared_ptr<const DeviceFrame>;

inline constexpr int TRAY_ICON_TRIGGER_DEBOUNCE_MS = 250;
inline constexpr int GAME_INSTALL_SCOPE_MODE_CHANGE_DEBOUNCE_MS = 400;
// The first-run chain: the wizard's close opens the settings dialog, whose close shows the in-tray popup.
inline constexpr int QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS = 600;
inline constexpr int SETTINGS_DIALOG_CLOSE_TO_APP_IN_TRAY_POPUP_MS = 600;
inline constexpr int IN_GAME_CAMERA_PROFILE_SETTINGS_SAVE_DEBOUNCE_MS = 400;

// The desktop graphics effects (privacy view, window switcher): bound once per process, before the first main
// window, and never inside Wine or Proton. Every user tests GRAPHICS_EFFECTS_AVAILABLE(), never the effect names.
const corvane::graphics_effects::GraphicsEffectsBinding& _graphics_effects();
bool GRAPHICS_EFFECTS_AVAILABLE();
// Test seam: the next _graphics_effects() decides again (tests install a module first).
void _reset_graphics_effects_decision_for_testing();

// The camera drivers the window activates on a system ("Linux", "Darwin", "Windows").
std::vector<Driver> _camera_drivers_to_activate(const std::string& system_name);

// Forwards the native events of the GUI thread's dispatcher to a manager's handler; consumes what it consumes.
class WinEventFilter : public QAbstractNativeEventFilter
{
public:
    using Handler = std::function<bool(const QByteArray& event_type, void* message)>;

    explicit WinEventFilter(Handler manager);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    const Handler manager;
};

// The controller of the GUI: a never-shown main window that owns and wires the backend manager, the tray icon and
// tray menu, every dialog and overlay, the hotkey, touchpad and pointer-jump managers, the in-game camera profiles and
// the game-connection managers. Built in two phases: the constructor stores its arguments, initialize() runs the
// construction steps (each overridable step virtual, so a derived window's versions run) and arms the deferred start.
// GUI thread, except the mailbox producers and the hotkey callbacks, which run on backend and input threads.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    inline static const QStringList PRIVACY_GUARD_EXCLUDED_WINDOWS
        = { "Shell_TrayWnd", "Shell_SecondaryTrayWnd", "NotifyIconOverflowWindow", "TaskManagerWindow" };

    MainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized = false);
    ~MainWindow() override;

    // The construction steps; once, right after construction (a derived window's runs this one first).
    virtual void initialize();

    std::optional<QString> get_critical_initialization_error_preventing_app_startup() const;

    bool is_quitting() const { return _is_quitting; }
    bool start_minimized() const { return _start_minimized; }

    // Test seam: called with each construction step's number as it begins (nullptr: none).
    static void set_construction_step_hook_for_testing(std::function<void(int step)> hook);
    // Test seam: the next window lists the graphics devices again (tests change the system's list).
    static void reset_graphics_devices_for_testing();

    // Receives show requests of a second instance; the application entry forwards an activation URI through it.
    OsShowMessagesReceiver* _os_show_messages_receiver = nullptr;

signals:
    void _reconfigurationMenuRequired(const QString& label_text);
    void _quickRecalibrationHotkeyPressed();
    void _quickRecalibrationHotkeyRelease();
    void _privacyViewHotkeyPressed();
    void _openTrayHotkeyPressed();
    void _mouseWarpHotkeyPressed();
    void _toggleInGameCameraActiveHotkeyPressed();
    void _toggleInGameCameraZeroedHotkeyPressed();
    void _toggleEyeTrackingOverlayHotkeyPressed();
    void _toggleInGameCameraEyeTrackingEnabledHotkeyPressed();
    void _toggleInGameCameraHeadTrackingEnabledHotkeyPressed();
    void _toggleTrackerHotkeyPressed();
    void _trackingInfoAvailableToProcess();
    void _cameraPreviewRequestToProcess();
    void _previewDeviceRgb24FrameAvailableToProcess();
    void _showCustomOpentrackDeregisteredWindow();

public:
    // ---- Construction, start-up and its error ----
    virtual std::unique_ptr<LocalizedUIStrings> _createLocalizedUIStrings();
    virtual void _init_functionality();
    virtual void _set_critical_initialization_error_and_prevent_app_startup(const QString& error);
    virtual void _init_app_as_access_has_been_granted_and_show();
    bool eventFilter(QObject* source, QEvent* event) override;

    // ---- Backend manager, tray and settings dialog creation ----
    virtual void _onOSShowMessageReceived();
    virtual std::optional<QString> _createBackendManager();
    virtual TrayMenu* _createTrayMenuWindow();
    virtual void _initTrayMenu();
    virtual void _onTrackerActivationStateChanged(bool tracker_enabled);
    virtual SystemSettingsWidgetType _systemSettingsWidgetType();
    virtual AboutSettingsWidgetType _aboutSettingsWidgetType();
    virtual void _initSettingsDialog();
    // What the settings dialog's pages drive but the start needs before the dialog exists; in place of the dialog.
    virtual void _initSettingsDialogServices();
    // The settings dialog, built here on first need when construction has reached it and it is not built yet
    // (it is built once the first window is on screen); nullptr before that step, after a critical error or once
    // quitting.
    SettingsDialog* _settingsDialog();
    virtual TrayIcon* _createTrayMenuIcon();
    // Reads the tray icon's picture and sets it, when construction left that for after the first window.
    void _setTrayIconPictureIfDue();
    // The tray menu, built here on first need when construction has reached it and it is not built yet (it is
    // built in construction unless the quick setup is the first window, else once that window is on screen);
    // nullptr before that step or once quitting.
    TrayMenu* _trayMenu();
    // The tray menu's tracker switch; one not built yet shows it off.
    bool _trayTrackerChecked() const;
    // Switching on builds the tray menu: the switch's change is what starts the tracker.
    void _setTrayTrackerChecked(bool checked);

    // ---- In-game camera profiles ----
    virtual std::unique_ptr<InGameCameraProfileManager> _createInGameCameraProfilesManager(
        const InGameCameraProfileId& default_profile_id, const InGameCameraProfileId& default_profile_id_for_opentrack);
    virtual void _initInGameCameraProfiles(
        const ScreenInfos& screen_infos, const InGameCameraProfileId& profile_id_from_orvel_2_4_5);
    virtual void _onProfileModificationRequested(const ProfileEditResult& result);
    virtual void _onOpenProfilesFolderRequested();
    virtual void _changeSelectedProfile(const InGameCameraProfileId& profile_id);

    // ---- Game-connection managers and the FreeTrack-not-installed popup ----
    virtual GameConnectionRuntimeAssetsManager* _initOpentrackAndGameInstallScopeManagers();
    // The assets worker's downloads wait for this, so the HTTP library never loads before the first window maps.
    void _releaseGameConnectionNetworkStep();
    // What needs no window but waits for the first one to be on screen (or for the start without one); run once,
    // first in the deferred build, never during a quit.
    virtual void _startOnceFirstWindowIsOnScreen() { }
    virtual void _checkForDeregistrationOfFreetrackInSystemOnTrackingStart();
    virtual std::string _get_freetrack_game_table(int game_id);
    virtual void _createAndShowCustomOpentrackDeregisteredWindow();
    // Worker threads ask this; the GUI thread refreshes it whenever it writes the stored mode.
    NPClientInterfaceMode _windowsNPClientModeForInstallScopes() const;
    void _refreshWindowsNPClientModeForInstallScopes();
    virtual void _onCustomOpentrackDeregisteredWindowManageButtonClicked(bool dont_show_again);
    virtual void _setCustomOpentrackDeregisteredDontShowAgain(bool dont_show_again);

    // ---- Quick setup and the in-tray popup ----
    virtual void _onRequestOpenGamesList();
    virtual void _onTrackingRequestedOnQuickSetup(const TrackingRequest& request);
    // Asks again for the tracking the quick setup's step wants when the backend refused it; true when it now runs.
    bool _requestQuickSetupTrackingAgainIfRefused();
    virtual void _showQuickSetupDialog();
    // The quick setup, built here on first need when construction has reached it and it is not built yet (it is
    // built in construction when it is the first window, else once the first window is on screen); nullptr before
    // that step, after a critical error or once quitting.
    QuickSetupDialog* _quickSetup();
    // The calibration overlay, the same way: built once the first window is on screen, before the settings dialog.
    SinglePointCalibrationDialog* _singlePointCalibrationDialog();
    // The gaze overlay and the pointer clones, the same way: built once the first window is on screen (before the
    // calibration overlay), or when they are first shown; each shows the state decided before it existed.
    GazeOverlayWidget* _gazeOverlay();
    MultiScreenPointerWidget* _multiScreenPointerWidget();
    bool _quickSetupShown() const;   // built and visible
    virtual void _onSettingsDialogClosed();
    // What waited for the settings window's unsaved-changes question comes once its answer has been taken.
    virtual void _onSettingsQuestionEnded();
    virtual void _onQuickSetupClosed();
    virtual bool _isQuickSetupCalibrationOngoing();
    // Only where a tray host shows the icon: elsewhere its text, that the application runs on in the tray, is untrue.
    virtual void _showUserThatOrvelIsInTrayPopupIfNeeded();
    virtual void _onAppInTrayPopupCloseButtonClicked(bool dont_show_again);
    virtual void _onQuickSetupEnableHotkeysRequested(bool enable);

    // ---- Reconfiguration popup and configuration checks ----
    virtual QuestionPopupDialog* _createReconfigurationMenuWindow(const QString& label_text);
    // Hides the other windows and runs the popup; a quick setup on screen only makes room for it and comes back
    // after the answer, unless the answer went on to the settings dialog.
    void _runBlockingPopup(QuestionPopupDialog* popup);
    virtual void _disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(const QString& label_text);
    virtual bool _selectedDeviceMissing();
    virtual bool _selectedScreenMissing();
    virtual bool _selectedDeviceOrScreenIsMissing();

    // ---- Toasts ----
    virtual void _toastNotifyPrivacyViewEnabled();
    virtual void _closeAndDeletePrivacyViewEnabledNotificationWidget();
    virtual void _closeAndDeletePresenceDetectionNotificationWidget();
    virtual void _onPresenceDetectionCountdown(double time_left, PersonPresenceStatus person_presence_status);
    virtual void _toastNotifyPresenceDetection(double time_left);
    // Detection runs only with the stored switch on and the tracker active for features.
    virtual bool _isPresenceDetectionOn();
    // The presence applier's last step: a countdown toast must not outlive detection.
    void _closePresenceDetectionNotificationIfDetectionOff();

    // ---- Feature appliers ----
    virtual void _disableAllShadowEffects(bool disable);
    virtual void _updateConfigurationRequiredInfo();
    virtual void _updateSelectedCameraAndScreenInBackendManager();
    virtual void _updatePrivacyGuardToCurrentScreenInfos(const ScreenInfos& screen_infos);
    virtual void _updatePrivacyGuardEnabled();
    virtual void _updatePrivacyGuardGeometry();
    virtual void _updatePrivacyGuardModeAndParameters();
    virtual void _updateWindowSwitcherFromUserSettings();
    virtual void _updateWindowSwitcherToCurrentScreenInfos(const ScreenInfos& screen_infos);
    virtual void _updatePresenceDetectionConfig();
    virtual bool _updateGazeOverlay(const std::optional<ScreenInfos>& screen_infos = std::nullopt);
    virtual bool _updateExtensionsAPI();
    virtual void _updateFiltering();
    virtual void _updateEyesSelection();
    virtual void _updateMouseJump();
    virtual void _updateMouseWarping();
    virtual void _updateGraphicsDevice();
    virtual void _updatePowerMode();
    virtual void _updateHotkeys();
    virtual void _updateRunAtStartup();

    // ---- Game install scopes ----
    virtual void _updateGameConnectionMethodsSettingsDialog(const GameInstallScopeConfigList& install_scope_configs);
    virtual void _syncGameConnectionMethodsSettingsDialogState();
    virtual void _onGameInstallScopesRefreshRequested();
    virtual void _onGameInstallScopesRefreshStarted();
    virtual void _onGameInstallScopesRefreshFinished(const GameInstallScopeConfigList& install_scope_configs);
    virtual void _onGameInstallScopeDiscoveredOrChanged(const GameInstallScopeConfig& install_scope);
    virtual void _onGameInstallScopeModeChanged(const QString& install_scope_id, NPClientInterfaceMode mode);
    virtual void _applyPendingGameInstallScopeModeChanges();
    virtual void _onGameInstallScopeInstallRequested(const QString& install_scope_id);
    virtual void _onGameInstallScopeRunnerChanged(const QString& install_scope_id, const QString& display_name,
        const QString& runner, NPClientInterfaceMode mode);
    virtual void _onGameInstallScopeRemoveRequested(const QString& install_scope_id);
    // `mode`: an NPClientInterfaceMode, or empty for the manager's default.
    virtual void _onCompatibilityEnvironmentAddRequested(
        const QString& location, const QString& display_name, const QString& runner, const QVariant& mode);

    // ---- Tray icon and window visibility ----
    virtual void _onAnyChangeOnTrayMenu();
    virtual void _hideAllExceptThisWindow(QWidget* window);
    virtual void _onTrayIconClicked(QSystemTrayIcon::ActivationReason reason);
    virtual void _handleTrayIconTriggerReason(QSystemTrayIcon::ActivationReason reason = QSystemTrayIcon::Trigger);
    virtual void _onTrayShown();
    virtual void _onOpenSettingsTrayButtonClicked();
    virtual void _openAndShowSettingsDialog(bool open_in_game_camera_tab = false);
    // Whether a tray host shows the icon now (it can come and go while the application runs).
    virtual bool _systemTrayAvailable() const;
    // Where Qt docks the icon through the X tray, whether a panel holds it on screen now; nothing where that cannot
    // be told (a StatusNotifier host draws the icon itself; off X11).
    virtual std::optional<bool> _trayIconTakenIn() const;
    // Without a system tray, where the application would go back into the tray: shows the quick-access window
    // unless another of its windows is on screen.
    void _showTrayMenuWhereThereIsNoTray();
    // The settings window's unsaved-changes question blocks every other window while it runs: it comes to the front
    // in place of the window asked for. Answers whether it runs.
    bool _bringSettingsQuestionForward();
    QWidget* _shownSettingsQuestion() const;
    // Without a system tray nothing brings the quick-access window back once it is hidden: it neither hides on
    // focus-out nor offers to minimise.
    void _keepTrayMenuOpenWithoutTray(TrayMenu* tray_menu);
    // The same for want of a tray or of its dock of the icon, until a tray holds the icon (_onTrayHostChanged).
    void _keepTrayMenuOpenUntilATrayTakesTheIcon(TrayMenu* tray_menu);
    // A tray that holds the icon after the quick-access window was kept open without one (a panel's that comes up
    // at a login, one restarted after a frozen one): the icon takes its picture, the quick-access window hides on
    // focus-out and offers to minimise again, and goes into the tray at once where none of the program's windows is
    // active. Later changes of the tray change nothing until the window is kept open again.
    virtual void _onTrayHostChanged();
    // A start hidden in the tray waits this long for a tray to take the icon in before it shows the quick-access
    // window.
    std::chrono::milliseconds _tray_host_wait { 5000 };
    void _showTrayMenuUnlessATrayCame();
    void _watchForATrayHost();
    void _waitForATrayToTakeTheIcon();
    void _checkForTheIconsDock();
    bool _waiting_for_a_tray = false;   // the quick-access window is kept open for want of a tray that holds the icon
    TrayHostWatch* _tray_host_watch = nullptr;
    QTimer* _tray_dock_check_timer = nullptr;   // runs while a tray is there that has not docked the icon

    // ---- Configuration builders ----
    virtual FeaturesEnabledConfig _getFeaturesEnabledConfig();
    virtual TraySettingsConfig _getTraySettingsConfig(
        const std::optional<FeaturesEnabledConfig>& features_enabled_config = std::nullopt);
    virtual ProductivityAndPrivacySettingsConfig _getProductivityAndPrivacySettingsConfig();
    virtual SettingsConfig _getSettingsConfig();
    virtual CameraSettingsConfig _getCameraSettingsConfig();
    virtual TrackerSettingsConfig _getTrackerSettingsConfig();
    virtual SystemSettingsConfig _getSystemSettingsConfig();
    virtual HotkeyActionHotkeys _load_and_sanitize_hotkey_action_hotkeys(const std::string& property_name);
    virtual HotkeysSettingsConfig _getHotkeysSettingsConfig();
    virtual GazeOverlaySettingsConfig _getGazeOverlaySettingsConfig();
    virtual InGameCameraSettingsConfig _getInGameCameraSettingsConfig();
    virtual GameConnectionsSettingsConfig _getGameConnectionsSettingsConfig();
    virtual std::optional<TraySettingsConfig> _getTraySettingsConfigFromSettingsConfigIfSomethingChanged(
        const SettingsConfig& settings_config);

    // ---- Zevarez switch for features ----
    virtual void _disableTrackingForFeaturesUsage();
    virtual void _stashThenDisableTrackingForFeaturesUsage();
    virtual void _restoreStashedTrackerActiveState();

    // ---- Saving ----
    virtual void _onSaveModifiedQuickSetupSettings();
    virtual void _onSaveModifiedSettingsDialogSettings();
    virtual void _onSaveModifiedSettings(const SettingsConfig& settings_config);

    // ---- Mailboxes ----
    virtual void _onCameraPreviewRequest(const std::optional<DeviceConfig>& device);
    virtual void _processCameraPreviewRequest();
    virtual void _onPreviewDeviceNewFrameCallback(const DeviceFramePtr& frame);   // camera driver thread
    virtual void _onPreviewDeviceFrameAvailableToProcess();
    virtual void _onTrackingResultCallback(const TrackingInfo& tracking_info);   // engine reporting thread
    virtual void _onTrackingInfoAvailableToProcess();

    // ---- Calibration ----
    virtual void _onCalibrationButtonClicked();
    virtual void _onUserClickedEscKeyOnCalibration();
    virtual void _abortMultiplePointCalibration();
    virtual void _onCalibrationDialogClosed();
    virtual void _onCalibrationPointClicked();
    virtual void _onCalibrationStateChanged(const CalibrationInfo& calibration_info);
    virtual void _onSinglePointCalibrationDialogFinished();

    // ---- Tray toggles and the privacy info overlay ----
    virtual void _onClosePrivacyInfoOverlayRequested(bool dont_show_again);
    virtual void _onPrivacyGuardToggledOnTrayMenu(bool checked);
    virtual void _onPrivacyModeToggledOnTrayMenu(PrivacyMode value);
    virtual void _onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode value);
    virtual void _onPresenceDetectionToggledOnTrayMenu(bool checked);
    virtual void _onWindowSwitchingToggledOnTrayMenu(bool checked);
    virtual bool _onGazeOverlayToggledOnTrayMenu(bool checked);
    virtual void _onMouseJumpToggledOnTrayMenu(bool checked);
    virtual void _onMouseWarpingToggledOnTrayMenu(bool checked);
    virtual void _onExceptionOccurredInUserSettingsManager(const QString& message);
    virtual void _onWarningOccurredInUserSettingsManager(const QString& message);

    // ---- Quit ----
    virtual void _onApplicationAboutToQuit();
    virtual void _onQuit();
    // The quit order's steps that keep data and free what other programs rely on, for an end that skips the order
    // (Qt's exit when the X server goes): no window, screen, bus or network is touched, nothing waits long. Runs
    // once, and not at all once the quit order began. A derived window ends its own children, then calls this.
    virtual void _onDisplayGone();
    // Shared steps of the two: the profiles' pending saves written, and the backend terminated (`who` names the
    // step in the log).
    void _flushProfileSaves();
    void _terminateBackend(const char* who);
    // The install-scope worker did not end within its wait: the manager and the runtime assets manager it uses are
    // kept for the rest of the process, never destroyed, so that neither the teardown waits for it nor it outlives
    // them.
    void _leaveGameInstallScopeWorkerRunning();
    // First in every quit step, a derived window's too: arms the program's bound, which holds until the process
    // ends; in a test program, a bound of the window's own, up to its teardown.
    void _armQuitDeadline();
    // Once a termination signal came or the quit order began, nothing opens a window: the quit hides and closes
    // every window, and one opened meanwhile would go as it draws, or hold the quit with its question.
    bool _quitAsked() const;
    void _quitWaitsFor(const std::string& what);
    // First in the destructor of every window class: from then on nothing the window owns, nor the application or
    // the settings store, calls into it, and its event filters are gone. Repeatable.
    void _cutConnectionsIntoThisWindow();

    // ---- In-game camera profiles in the settings dialog ----
    virtual void _updateUIWithCurrentInGameCameraProfilesList();
    virtual void _updateUIInGameCameraToCurrentProfileSettings();
    virtual void _updateCurrentGameConnectionStatusCard(
        const std::optional<InGameCameraProfileSettingsConfig>& profile_settings_config = std::nullopt);
    virtual void _onInGameCameraSelectedProfileSettingsChanged(const InGameCameraProfileId& profile_id);
    virtual void _saveInGameCameraProfileSettings();
    virtual void _onInGameCameraProfileListRefreshRequested();
    InGameCameraProfileId _currentInGameCameraProfileId();

    // ---- Cameras, screens and devices ----
    virtual void _onDeviceConnection(const DeviceInfo& device);
    virtual void _onDevicesUpdated(const DevicesInfo& devices_info);
    virtual void _selectAndSaveAvailableWebcamForUnconfiguredSettings(
        const std::vector<CameraDescription>& connected_cameras);
    virtual void _mirrorWebcam();
    virtual void _onDeviceDisconnection(const DeviceInfo& device);
    virtual void _onReconfigurationMenuOKButtonClicked();
    virtual void _onReconfigurationMenuManageButtonClicked();
    virtual void _onDeviceRuntimeConfigurationFailure(
        const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    virtual void _onPreviewDeviceRuntimeConfigurationFailure(
        const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    virtual void _onPreviewDeviceDisconnection(const DeviceInfo& device_info);
    virtual void _updateToCurrentScreenConfiguration(const ScreenInfos& screen_infos);
    virtual void _setDevicesAsClosed(bool devices_as_closed);
    virtual bool _getDevicesClosed();
    virtual void _onDeviceUsageChanged(DeviceUsage usage);
    virtual void _onNetworkTrackerConnectionChanged(bool connected);

    // ---- System events ----
    virtual void _onSystemLock();
    virtual void _onSystemUnlock();
    virtual void _onSystemResumed(bool system_locked);
    virtual void _onSystemSuspended();

    // ---- Hotkey slots and the tracker toggle ----
    virtual void _onToggleTrackerHotkeyPressed();
    virtual void _onToggleTrackerRequested();
    virtual void _onQuickRecalibrationHotkeyPressed();
    virtual void _onQuickRecalibrationHotkeyReleased();
    virtual void _onPrivacyViewHotkeyPressedCallback();   // input thread
    virtual void _onPrivacyViewHotkeyPressed();
    virtual void _onOpenTrayHotkeyPressed();
    virtual void _onMouseWarpHotkeyPressed();
    virtual void _onToggleInGameCameraActiveHotkeyPressed();
    virtual void _onToggleInGameCameraZeroedHotkeyPressed();
    virtual void _onToggleEyeTrackingOverlayHotkeyPressed();
    virtual void _onToggleInGameCameraEyeTrackingEnabledHotkeyPressed();
    virtual void _onToggleInGameCameraHeadTrackingEnabledHotkeyPressed();

    // ---- Pointer-jump callbacks (the caller's thread, under the pointer-jump manager's lock) ----
    virtual bool _onMultiScreenMouseIsAboutToJump();
    virtual void _onMultiScreenMouseJumped();
    virtual void _onMouseWarpingJumped();

    // ---- State: public so that derived windows, the application entry and tests reach it ----
    // A test program's bound, first: it bounds the teardown of everything below. The program's is the process's.
    std::unique_ptr<QuitDeadline> _quit_deadline;
    UserSettingsManager& _user_settings_manager;
    bool _start_minimized = false;
    std::atomic<bool> _privacy_view_toggling_in_progress { false };
    std::optional<TrackingInfo> _latest_tracking_info;
    std::mutex _tracking_info_lock;   // guards _latest_tracking_info
    std::mutex _camera_preview_request_lock;   // guards the two fields below
    std::optional<DeviceConfig> _latest_camera_preview_request_device;
    bool _latest_camera_preview_request_valid = false;
    // The frame's own image, shared: the driver's thread neither copies nor converts it.
    std::shared_ptr<const Image2d> _latest_preview_device_frame_image;
    // How that image lies (a camera mounted turned); the preview turns it upright as it converts it.
    corvane::oculith::DataOrientation _latest_preview_device_frame_orientation {
        corvane::oculith::DataOrientation::NORMAL };
    std::mutex _preview_device_rgb_24_frame_lock;   // guards the two fields above
    bool _wait_for_user_to_release_single_calibration_key = false;
    std::unique_ptr<corvane::graphics_effects::DesktopOverlayGazeEffect> _privacy_guard;
    TrayMenu* _tray_menu = nullptr;
    GazeOverlayWidget* _gaze_overlay = nullptr;
    bool _show_gaze_overlay_activated_by_quick_setup = false;
    bool _quick_setup_wants_tracking = false;   // its current step's wish, also when the backend refused it
    std::unique_ptr<SettingsDialog> _settings_dialog;
    QPointer<MultiplePointCalibrationDialog> _multiple_point_calibration_dialog;
    QPointer<QWidget> _multiple_point_calibration_dialog_calling_widget;
    MultiScreenPointerWidget* _multiscreen_pointer_widget = nullptr;
    std::unique_ptr<GlobalHotkeysManager> _hotkeys_manager;
    GlobalTouchpadManager* _touchpad_manager = nullptr;
    std::unique_ptr<WinEventFilter> _os_show_messages_filter;
    std::unique_ptr<WinEventFilter> _windows_os_notifications_manager_filter;
    std::unique_ptr<MouseJumpManager> _mouse_jump_manager;
    QPointer<QuestionPopupDialog> _reconfiguration_menu;
    bool _quick_setup_makes_room_for_a_popup = false;   // its hide is then no close of the wizard
    QPointer<FeatureEnabledNotificationWidget> _privacy_view_enabled_notification;
    QPointer<PresenseDetectionNotificationWidget> _presence_detection_notification;
    QPointer<AppInTrayPopupWidget> _app_in_tray_popup;
    bool _app_in_tray_popup_showed_once_this_session = false;
    // Held back while the settings window's unsaved-changes question runs.
    bool _app_in_tray_popup_waits_for_the_settings_question = false;
    bool _tray_menu_waits_for_the_settings_question = false;
    bool _saving_settings_dialog_edits = false;   // the write under way is the settings dialog's own Save or auto-save
    bool _devices_closed = true;
    std::mutex _devices_as_closed_lock;   // guards _devices_closed
    // Tracker switch states saved by the features that switched it off; each restore takes the newest.
    std::vector<bool> _stashed_tracker_active_state;
    // One for the process, listed at its first use; throws while the system cannot list them.
    static GraphicsDeviceSelectionUIMapping& _graphics_devices_monitor();
    const ConfigIni _config_ini;
    // Declared before its users, which keep a pointer to it until they are gone.
    std::unique_ptr<GameConnectionRuntimeAssetsManager> _game_connection_runtime_assets_manager;
    std::unique_ptr<FreetrackGameDataProvider> _freetrack_game_data_provider;
    // Set once during construction; the tracking result server's thread reads it.
    std::atomic<FreetrackGameDataProvider*> _freetrack_game_table_provider { nullptr };
    // Read by the install-scope worker, which a quit may leave running past this window.
    const std::shared_ptr<std::atomic<int>> _windows_npclient_interface_mode_for_install_scopes
        = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<GameInstallScopeManager> _game_install_scope_manager;
    std::unique_ptr<GameConnectionPresenceProcessManager> _game_connection_presence_process_manager;
    bool _game_install_scopes_refresh_in_progress = false;
    // In first-report order; an updated id keeps its place.
    std::vector<std::pair<QString, GameInstallScopeConfig>> _game_install_scope_configs_by_id;
    std::vector<std::pair<QString, NPClientInterfaceMode>> _pending_game_install_scope_mode_changes;
    QPointer<QuestionPopupDialog> _custom_opentrack_deregistered_window;
    std::optional<InGameCameraProfileId> _in_game_camera_profile_id_with_modified_settings;
    std::unique_ptr<LocalizedUIStrings> _localized_ui_strings;
    std::optional<QString> _critical_initialization_error;
    QPointer<SinglePointCalibrationDialog> _single_point_calibration_dialog;
    std::unique_ptr<UIWatchdog> _ui_watchdog;
    double _app_start_time = 0.0;   // wall-clock seconds since the epoch

    // Created by the construction steps.
    TrayIcon* _tray_icon = nullptr;
    QTimer* _tray_icon_trigger_debounce_timer = nullptr;
    bool _is_quitting = false;
    std::unique_ptr<QTimer> _in_game_camera_profile_settings_debounce_timer;
    std::unique_ptr<QTimer> _game_install_scope_mode_change_debounce_timer;
    QAbstractEventDispatcher* _event_dispatcher = nullptr;
    std::unique_ptr<corvane::graphics_effects::WindowSwitchingGazeEffect> _window_switcher;
    // Set while the last window-switcher apply found no valid main tracking screen; the screen applier then re-runs it.
    bool _window_switcher_waits_for_main_screen = false;
    std::unique_ptr<BackendManager> _backend_manager;
    std::unique_ptr<InGameCameraProfileManager> _in_game_camera_profiles_manager;
    std::unique_ptr<BackwardsCompatibilityManager> _backwards_compatibility_manager;
    QPointer<QuickSetupDialog> _quick_setup;

    // True once the quit order terminated the backend: results taken afterwards are dropped.
    bool _backend_manager_terminated = false;

private:
    bool _tracker_active_for_features() const;
    void _construction_step(int step);
    void _connectBackendManagerSignals();
    void _routeTrackingInfo(const TrackingInfo& tracking_info);
    // The camera set-up widgets of the settings dialog, then of the quick setup, those that exist.
    std::vector<CameraConfigurationWidgets*> _cameraSetupWidgetSets() const;
    void _setCapturingSimGameCameraCenterPose(bool start);
    static std::string _deviceFailureTypeText(DeviceFailureType failure_type);   // for the log
    void _buildSettingsDialog();
    void _buildTrayMenu();
    void _applyGazeOverlayReminderIcon();
    void _buildSinglePointCalibrationDialog();
    // No camera or no main screen stored: the start opens the quick setup.
    bool _quickSetupIsFirstWindow() const;
    // `screen_infos`: the configuration construction read; nullptr when built later, which reads the current one.
    void _buildQuickSetup(const ScreenInfos* screen_infos);
    // Builds what the first window does not need, in construction order, once that window has been exposed.
    void _buildDeferredWindowsOnceFirstWindowIsOnScreen();
    void _startUiWatchdog();
    // Asks the event loop again to polish each widget that is still unpolished (the highest of each unpolished
    // branch, but none left to its first show); construction dropped those requests so that the first window maps
    // first.
    static void _requestPolishOfWidgetsNotPolishedYet();
    bool _initialized = false;
    bool _tray_icon_picture_due = false;   // the tray icon shows a blank: no system tray to show its picture
    bool _tray_menu_due = false;   // construction reached the tray menu, which is not built yet
    bool _settings_dialog_due = false;   // the same for the settings dialog
    bool _quick_setup_due = false;       // the same for the quick setup
    bool _single_point_calibration_dialog_due = false;   // and for the calibration overlay
    bool _gaze_overlay_due = false;                      // the gaze overlay
    bool _multiscreen_pointer_widget_due = false;        // the pointer clones
    // The gaze overlay's state as last decided; applied to the overlay, and to it when it is built.
    struct GazeOverlayState {
        QPointer<QScreen> screen;   // the last main screen it was put on
        bool visible_only_for_streaming = false;
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        double radius_percentage = 0.0;
        bool shown = false;
    };
    std::optional<GazeOverlayState> _gaze_overlay_state;
    void _applyGazeOverlayState();
    void _buildGazeOverlay();
    void _buildMultiScreenPointerWidget();
    // What reached the settings dialog's pages, the quick setup or the tray menu before they were built; replayed
    // when they are.
    std::optional<bool> _all_shadow_effects_disabled;
    std::optional<std::vector<CameraDescription>> _latest_camera_choices;
    std::optional<bool> _network_tracker_connected;
    bool _privacy_info_overlay_closed = false;   // this run, by either window
    std::optional<bool> _gaze_overlay_reminder_icon_visible;   // the tray menu's streaming reminder
};
