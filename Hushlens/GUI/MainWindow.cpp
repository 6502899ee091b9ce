// Construction and the deferred start.
#include "Hushlens/GUI/MainWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <chrono>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/GUI/Repolish.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/GlobalTouchpadManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/os_show_messages_receiver.h"
#include "Common/Utils/OS/ui_watchdog.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/FirstExposureWatcher.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"

namespace {

std::function<void(int)>& _construction_step_hook()
{
    static std::function<void(int)> hook;
    return hook;
}

std::optional<corvane::graphics_effects::GraphicsEffectsBinding>& _graphics_effects_decision()
{
    static std::optional<corvane::graphics_effects::GraphicsEffectsBinding> decision;
    return decision;
}

double _wall_clock_seconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void _register_queued_types()
{
    qRegisterMetaType<TrackingInfo>("TrackingInfo");
    qRegisterMetaType<ScreenInfos>("ScreenInfos");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    qRegisterMetaType<DevicesInfo>("DevicesInfo");
    qRegisterMetaType<DeviceFailureType>("DeviceFailureType");
    qRegisterMetaType<DeviceUsage>("DeviceUsage");
    qRegisterMetaType<CalibrationInfo>("CalibrationInfo");
    qRegisterMetaType<PersonPresenceStatus>("PersonPresenceStatus");
    qRegisterMetaType<GameInstallScopeConfig>("GameInstallScopeConfig");
    qRegisterMetaType<GameInstallScopeConfigList>("GameInstallScopeConfigList");
    qRegisterMetaType<NPClientInterfaceMode>("NPClientInterfaceMode");
    qRegisterMetaType<std::optional<DeviceConfig>>("std::optional<DeviceConfig>");
}

}   // namespace

const corvane::graphics_effects::GraphicsEffectsBinding& _graphics_effects()
{
    std::optional<corvane::graphics_effects::GraphicsEffectsBinding>& decision = _graphics_effects_decision();
    if (!decision.has_value()) {
        // Inside Wine or Proton the module is never even asked for.
        decision = is_running_in_proton() ? corvane::graphics_effects::GraphicsEffectsBinding {}
                                          : corvane::graphics_effects::bind_graphics_effects(
                                              corvane::graphics_effects::load_graphics_effects_module());
    }
    return *decision;
}

bool GRAPHICS_EFFECTS_AVAILABLE()
{
    return _graphics_effects().available;
}

void _reset_graphics_effects_decision_for_testing()
{
    _graphics_effects_decision().reset();
}

WinEventFilter::WinEventFilter(Handler manager)
    : manager(std::move(manager))
{
}

bool WinEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    const bool consumed = manager ? manager(eventType, message) : false;
    if (result != nullptr)
        *result = 0;
    return consumed;
}

MainWindow::MainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized)
    : QMainWindow(nullptr)
    , _user_settings_manager(user_settings_manager)
    , _start_minimized(start_minimized)
    , _config_ini(config_ini)
    , _app_start_time(_wall_clock_seconds())
{
}

MainWindow::~MainWindow()
{
    _cutConnectionsIntoThisWindow();
    // The components below may still wait for threads of their own, as the quit did.
    _quitWaitsFor("the main window's teardown");
    if (_event_dispatcher != nullptr) {
        if (_os_show_messages_filter && !_is_quitting)
            _event_dispatcher->removeNativeEventFilter(_os_show_messages_filter.get());
        if (_windows_os_notifications_manager_filter)
            _event_dispatcher->removeNativeEventFilter(_windows_os_notifications_manager_filter.get());
    }
    delete _tray_menu;
    // Top-level popups without a parent: a run may end while one is still open.
    delete _app_in_tray_popup.data();
}

void MainWindow::_cutConnectionsIntoThisWindow()
{
    // What the parts emit while they are torn down would reach a window whose members are partly gone, and once
    // the base classes' destructors run, a slot of this class that Qt refuses to call on what is left.
    const auto cut = [this](QObject* sender) {
        if (sender == nullptr)
            return;
        sender->disconnect(this);
        for (QObject* child : sender->findChildren<QObject*>())
            child->disconnect(this);
    };
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
        application->disconnect(this);
    }
    removeEventFilter(this);
    cut(this);
    // The windows without a parent (tray menu, settings dialog, popups, toasts) and everything inside them.
    for (QWidget* widget : QApplication::allWidgets())
        widget->disconnect(this);
    cut(_backend_manager.get());
    cut(_game_install_scope_manager.get());
    cut(_game_connection_presence_process_manager.get());
    cut(_freetrack_game_data_provider.get());
    cut(_in_game_camera_profiles_manager.get());
    cut(_backwards_compatibility_manager.get());
    cut(_hotkeys_manager.get());
    cut(_in_game_camera_profile_settings_debounce_timer.get());
    cut(_game_install_scope_mode_change_debounce_timer.get());
    cut(&_user_settings_manager);
}

void MainWindow::set_construction_step_hook_for_testing(std::function<void(int step)> hook)
{
    _construction_step_hook() = std::move(hook);
}

void MainWindow::_construction_step(int step)
{
    if (_construction_step_hook())
        _construction_step_hook()(step);
}

namespace {

std::optional<GraphicsDeviceSelectionUIMapping>& _graphics_devices_list()
{
    static std::optional<GraphicsDeviceSelectionUIMapping> list;   // GUI thread
    return list;
}

}   // namespace

GraphicsDeviceSelectionUIMapping& MainWindow::_graphics_devices_monitor()
{
    std::optional<GraphicsDeviceSelectionUIMapping>& list = _graphics_devices_list();
    if (!list.has_value())
        list.emplace();   // a list that cannot be read is asked for again next time
    return *list;
}

void MainWindow::reset_graphics_devices_for_testing()
{
    _graphics_devices_list().reset();
}

void MainWindow::initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _register_queued_types();
    (void)_graphics_effects();

    _construction_step(1);   // the arguments are stored by the constructor
    _construction_step(2);
    setWindowIcon(get_app_window_icon());
    _construction_step(3);
    _localized_ui_strings = _createLocalizedUIStrings();
    _construction_step(4);
    _os_show_messages_receiver = new OsShowMessagesReceiver(Info::os_show_messages_window_title_name(), this);
    connect(_os_show_messages_receiver, &OsShowMessagesReceiver::showMessageReceived, this,
        &MainWindow::_onOSShowMessageReceived);
    _construction_step(5);
    _tray_icon = _createTrayMenuIcon();
    _watchForATrayHost();
    // Built here when it is the first window; behind the quick setup, once that is on screen (_trayMenu).
    if (!_quickSetupIsFirstWindow())
        _tray_menu = _createTrayMenuWindow();
    _construction_step(6);
    _tray_icon_trigger_debounce_timer = new QTimer(this);
    _tray_icon_trigger_debounce_timer->setSingleShot(true);
    connect(_tray_icon_trigger_debounce_timer, &QTimer::timeout, this, [this] { _handleTrayIconTriggerReason(); });
    _construction_step(7);   // the four locks are members
    _construction_step(8);
    _stashed_tracker_active_state.clear();
    _game_install_scopes_refresh_in_progress = false;
    _game_install_scope_configs_by_id.clear();
    _pending_game_install_scope_mode_changes.clear();
    _is_quitting = false;
    _construction_step(9);
    (void)winId();
    _construction_step(10);
    connect(this, &MainWindow::_reconfigurationMenuRequired, this,
        &MainWindow::_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu, Qt::QueuedConnection);
    _construction_step(11);
    BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(_user_settings_manager);
    BackwardsCompatibilityManager::clean_legacy_opentrack_startup_registry_entries();
    _construction_step(12);
    _critical_initialization_error = _createBackendManager();
    _construction_step(13);
    if (_tray_menu != nullptr)
        _initTrayMenu();
    else
        _tray_menu_due = true;
    installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    _construction_step(14);
    _single_point_calibration_dialog = nullptr;
    _construction_step(15);
    // Built once the first window is on screen, or when the clones are first shown (_multiScreenPointerWidget).
    _multiscreen_pointer_widget_due = true;
    _construction_step(16);
    _mouse_jump_manager = std::make_unique<MouseJumpManager>(
        0.1, [this] { return _onMultiScreenMouseIsAboutToJump(); }, [this] { _onMultiScreenMouseJumped(); },
        [this] { _onMouseWarpingJumped(); });
    _construction_step(17);
    Logger::logd("get_current_screens_configuration: 3");
    // The calibration overlay, built later, takes its screen from the configuration current then.
    (void)_backend_manager->get_current_screens_configuration();
    _construction_step(18);
    _in_game_camera_profile_settings_debounce_timer = std::make_unique<QTimer>();
    connect(_in_game_camera_profile_settings_debounce_timer.get(), &QTimer::timeout, this,
        &MainWindow::_saveInGameCameraProfileSettings);
    _in_game_camera_profile_settings_debounce_timer->setSingleShot(true);
    _game_install_scope_mode_change_debounce_timer = std::make_unique<QTimer>();
    connect(_game_install_scope_mode_change_debounce_timer.get(), &QTimer::timeout, this,
        &MainWindow::_applyPendingGameInstallScopeModeChanges);
    _game_install_scope_mode_change_debounce_timer->setSingleShot(true);
    _construction_step(19);
    if (_critical_initialization_error.has_value())
        return;
    _construction_step(20);
    _initOpentrackAndGameInstallScopeManagers();
    _construction_step(21);
    _hotkeys_manager = std::make_unique<GlobalHotkeysManager>(_localized_ui_strings->global_hotkeys_manager_ui_strings);
    _updateHotkeys();
    _construction_step(22);
    _touchpad_manager = new GlobalTouchpadManager(this);
    _construction_step(23);
    _os_show_messages_filter
        = std::make_unique<WinEventFilter>([receiver = _os_show_messages_receiver](const QByteArray& event_type,
                                               void* message) { return receiver->handler(event_type, message); });
    _windows_os_notifications_manager_filter = std::make_unique<WinEventFilter>(
        [backend = _backend_manager.get()](const QByteArray& event_type, void* message) {
            OSNotificationsManagerPort* manager = backend->windows_os_notifications_manager();
            return manager != nullptr && manager->handler(event_type, message);
        });
    _event_dispatcher = QAbstractEventDispatcher::instance();
    if (_event_dispatcher != nullptr) {
        _event_dispatcher->installNativeEventFilter(_os_show_messages_filter.get());
        _event_dispatcher->installNativeEventFilter(_windows_os_notifications_manager_filter.get());
    }
    _construction_step(24);
    // Built once the first window is on screen, or when it is first shown (_gazeOverlay).
    _gaze_overlay_due = true;
    _construction_step(25);
    if (GRAPHICS_EFFECTS_AVAILABLE())
        _window_switcher = _graphics_effects().window_switching_gaze_effect();
    else
        Logger::logw(
            "Graphics effects disabled (Proton or import failure). Privacy guard and window switcher are NOOP.");
    _construction_step(26);
    // Built once the first window is on screen, or by the first calibration hotkey (_singlePointCalibrationDialog).
    _single_point_calibration_dialog_due = true;
    _construction_step(27);
    const auto queued = Qt::QueuedConnection;
    connect(this, &MainWindow::_quickRecalibrationHotkeyPressed, this, &MainWindow::_onQuickRecalibrationHotkeyPressed,
        queued);
    connect(this, &MainWindow::_quickRecalibrationHotkeyRelease, this, &MainWindow::_onQuickRecalibrationHotkeyReleased,
        queued);
    connect(this, &MainWindow::_openTrayHotkeyPressed, this, &MainWindow::_onOpenTrayHotkeyPressed, queued);
    connect(this, &MainWindow::_privacyViewHotkeyPressed, this, &MainWindow::_onPrivacyViewHotkeyPressed, queued);
    connect(this, &MainWindow::_mouseWarpHotkeyPressed, this, &MainWindow::_onMouseWarpHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleInGameCameraActiveHotkeyPressed, this,
        &MainWindow::_onToggleInGameCameraActiveHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleInGameCameraZeroedHotkeyPressed, this,
        &MainWindow::_onToggleInGameCameraZeroedHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleEyeTrackingOverlayHotkeyPressed, this,
        &MainWindow::_onToggleEyeTrackingOverlayHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleInGameCameraEyeTrackingEnabledHotkeyPressed, this,
        &MainWindow::_onToggleInGameCameraEyeTrackingEnabledHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleInGameCameraHeadTrackingEnabledHotkeyPressed, this,
        &MainWindow::_onToggleInGameCameraHeadTrackingEnabledHotkeyPressed, queued);
    connect(this, &MainWindow::_toggleTrackerHotkeyPressed, this, &MainWindow::_onToggleTrackerHotkeyPressed, queued);
    _construction_step(28);
    const ScreenInfosPtr screen_infos = _backend_manager->get_current_screens_configuration();
    _reconfiguration_menu = nullptr;
    _construction_step(29);
    // The settings dialog and its pages are built once the first window is on screen (_settingsDialog).
    _settings_dialog_due = true;
    _construction_step(30);
    const InGameCameraProfileId profile_id_from_orvel_2_4_5(InGameCameraProfileSource::LOCAL,
        tr_global(UIStrings::PROFILE_NAME_CONVERTED_FROM_V_2_4_5()).toStdString());
    _initInGameCameraProfiles(*screen_infos, profile_id_from_orvel_2_4_5);
    _updateUIInGameCameraToCurrentProfileSettings();
    _construction_step(31);
    _initSettingsDialogServices();
    Logger::logd("get_current_screens_configuration: 4");
    _construction_step(32);
    // Built here only as the first window; otherwise once the first window is on screen (_quickSetup).
    _quick_setup_due = true;
    if (_quickSetupIsFirstWindow())
        _buildQuickSetup(screen_infos.get());
    _construction_step(33);
    _construction_step(34);
    _construction_step(35);
    _disableAllShadowEffects(true);
    _updateToCurrentScreenConfiguration(*screen_infos);
    _updateFiltering();
    _updateEyesSelection();
    _updateRunAtStartup();
    _construction_step(36);
    // Every widget built so far asked the event loop to polish it, which would run before the deferred start shows
    // the first window; that window is polished when shown, the rest once it is on screen.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    QTimer::singleShot(0, this, [this] { _init_functionality(); });
}

std::optional<QString> MainWindow::get_critical_initialization_error_preventing_app_startup() const
{
    return _critical_initialization_error;
}

void MainWindow::_set_critical_initialization_error_and_prevent_app_startup(const QString& error)
{
    if (!_critical_initialization_error.has_value())
        _critical_initialization_error = error;
}

std::unique_ptr<LocalizedUIStrings> MainWindow::_createLocalizedUIStrings()
{
    return std::make_unique<LocalizedUIStrings>();
}

void MainWindow::_init_functionality()
{
    _init_app_as_access_has_been_granted_and_show();
    _buildDeferredWindowsOnceFirstWindowIsOnScreen();
}

void MainWindow::_startUiWatchdog()
{
    // Its thread loads the debug-information library first, which the first window has no use for.
    if (_ui_watchdog || _is_quitting)
        return;
    _ui_watchdog = std::make_unique<UIWatchdog>();
    _ui_watchdog->start_assuming_called_from_main_qt_thread(this);
}

void MainWindow::_buildDeferredWindowsOnceFirstWindowIsOnScreen()
{
    // In construction order.
    const auto build = [this] {
        if (!_quitAsked())
            _startOnceFirstWindowIsOnScreen();
        _startUiWatchdog();
        _requestPolishOfWidgetsNotPolishedYet();
        _releaseGameConnectionNetworkStep();
        _setTrayIconPictureIfDue();
        (void)_trayMenu();
        (void)_multiScreenPointerWidget();
        (void)_gazeOverlay();
        (void)_singlePointCalibrationDialog();
        (void)_settingsDialog();
        (void)_quickSetup();
    };
    QWidget* first_window = nullptr;
    if (_quickSetupShown())
        first_window = _quick_setup;
    else if (WaylandHideGate::shows(_tray_menu))
        first_window = _tray_menu;
    if (first_window != nullptr && first_window->windowHandle() != nullptr && !first_window->windowHandle()->isExposed())
        new FirstExposureWatcher(first_window->windowHandle(), build, this);
    else
        QTimer::singleShot(0, this, build);
}

void MainWindow::_requestPolishOfWidgetsNotPolishedYet()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const QWidget* parent = widget->parentWidget();
        if (!widget->testAttribute(Qt::WA_WState_Polished)
            && (parent == nullptr || parent->testAttribute(Qt::WA_WState_Polished))
            && !polish_left_to_first_show(widget))
            QCoreApplication::postEvent(widget, new QEvent(QEvent::PolishRequest));
    }
}

void MainWindow::_init_app_as_access_has_been_granted_and_show()
{
    Logger::logd("MainWindow._init_app_as_access_has_been_granted_and_show: start");
    // A signal during the window's build: its quit runs next, and nothing shows or starts before it.
    if (_quitAsked()) {
        Logger::logd("MainWindow._init_app_as_access_has_been_granted_and_show: the program quits");
        return;
    }
    if (_quickSetupIsFirstWindow()) {
        _showQuickSetupDialog();
    } else if (_start_minimized) {
        _start_minimized = false;
        // Without a tray icon the quick-access window is the only way back into the application; a tray that is
        // still coming up (a panel's, at a login) is waited for first, and so is the dock of the icon by a tray that
        // is there (a frozen panel holds the X tray and never takes it in). Judged at the wait's end, not now: a
        // tray that came during the start may not have been asked to dock the icon yet.
        QTimer::singleShot(_tray_host_wait, this, [this] { _showTrayMenuUnlessATrayCame(); });
        return;
    } else if (TrayMenu* tray_menu = _trayMenu()) {
        tray_menu->show();
    }
    _setTrayTrackerChecked(
        main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::StartTrackerAtAppLaunch));
    Logger::logd("MainWindow._init_app_as_access_has_been_granted_and_show: done");
}

void MainWindow::_onOSShowMessageReceived()
{
    _os_show_messages_receiver->hide();
    _onTrayIconClicked(QSystemTrayIcon::Unknown);
}

bool MainWindow::eventFilter(QObject* source, QEvent* event)
{
    // The application closes its windows before it quits and stops at the first that refuses; an open question
    // popup (which only hides) would end that and keep the rest open, so it is put away first.
    if (event->type() == QEvent::Quit && source == QCoreApplication::instance()) {
        // Qt closes the settings window before this window hears of the quit (a session manager's end has no
        // signal): a question there would hold the logout.
        if (_settings_dialog)
            _settings_dialog->setQuitting(true);
        for (QWidget* popup : { static_cast<QWidget*>(_reconfiguration_menu.data()),
                 static_cast<QWidget*>(_custom_opentrack_deregistered_window.data()) }) {
            if (WaylandHideGate::shows(popup))
                popup->hide();
        }
    }
    if (event->type() == QEvent::WinIdChange && source == this) {
        Logger::logd("MainWindow.eventFilter: window id changed to", static_cast<std::int64_t>(effectiveWinId()));
        if (_backend_manager)
            _backend_manager->update_main_window_id(static_cast<std::int64_t>(effectiveWinId()));
    }
    return QMainWindow::eventFilter(source, event);
}
