// The tray icon, the tray menu and the tracker switch; tray clicks and which window they bring to the front.
#include "Hushlens/GUI/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QTimer>

#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/TrayHostWatch.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "Hushlens/GUI/TrayWidgetTitleBar.h"
#include "Hushlens/UIStrings.h"

namespace {

constexpr int OPEN_IN_GAME_CAMERA_TAB_DELAY_MS = 500;
constexpr int TRAY_DOCK_CHECK_MS = 500;

// The enumerator's own name; Qt declares this enumeration without its meta data.
const char* _activation_reason_name(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: return "Trigger";
    case QSystemTrayIcon::DoubleClick: return "DoubleClick";
    case QSystemTrayIcon::Context: return "Context";
    case QSystemTrayIcon::MiddleClick: return "MiddleClick";
    case QSystemTrayIcon::Unknown: break;
    }
    return "Unknown";
}

QIcon _tray_icon_picture()
{
    return QIcon(":/Icons/icon_tray.ico");
}

QIcon _blank_icon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// Where it hides on focus loss (a tray brings it back), a window coming forward takes the quick-access window's
// place: the focus that window takes no longer hides it, as it stays open for the program's own windows.
void _hide_tray_menu_for(const QWidget* window, TrayMenu* tray_menu)
{
    if (tray_menu != nullptr && tray_menu != window && tray_menu->signalsFocusOut())
        tray_menu->hide();
}

// Where nothing brings it back once hidden: it neither hides on focus-out nor offers to minimise.
void _keep_tray_menu_open(TrayMenu* tray_menu)
{
    tray_menu->setSignalFocusOut(false);
    tray_menu->_tray_menu_title_bar->_minimize_button->hide();
}

}   // namespace

TrayIcon* MainWindow::_createTrayMenuIcon()
{
    // Without a system tray nothing shows the picture or places a window by it: a blank stands in (the icon is
    // still shown, and Qt warns at a show without one) until the first window is on screen, so reading the
    // picture, an image plugin's load, waits till then. The icon comes first: the tray check answers without a wait
    // on the bus only once Qt has settled what kind of icon it makes.
    auto* tray_icon = new TrayIcon(_blank_icon(), this);
    _tray_icon = tray_icon;
    const bool tray_available = _systemTrayAvailable();
    if (tray_available)
        tray_icon->setIcon(_tray_icon_picture());
    _tray_icon_picture_due = !tray_available;
    connect(tray_icon, &QSystemTrayIcon::activated, this, &MainWindow::_onTrayIconClicked);
    connect(tray_icon, &TrayIcon::ToggleTrackerRequested, this, &MainWindow::_onToggleTrackerRequested);
    connect(tray_icon, &TrayIcon::QuitActionCalled, this, &MainWindow::_onQuit);
    return tray_icon;
}

void MainWindow::_setTrayIconPictureIfDue()
{
    if (!_tray_icon_picture_due || _is_quitting)
        return;
    _tray_icon_picture_due = false;
    _tray_icon->setIcon(_tray_icon_picture());
}

TrayMenu* MainWindow::_createTrayMenuWindow()
{
    TrayMenu* tray_menu = makeTrayMenu<TrayMenu>(_tray_icon).release();
    _keepTrayMenuOpenWithoutTray(tray_menu);
    return tray_menu;
}

bool MainWindow::_systemTrayAvailable() const
{
    return TrayHostWatch::available(_tray_icon);
}

std::optional<bool> MainWindow::_trayIconTakenIn() const
{
    // Qt makes this window only where it docks the icon through the X tray; a StatusNotifier host draws the icon
    // itself and never takes a window in.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(x11_extensions::TRAY_ICON_WINDOW_NAME)
            && window->internalWinId() != 0)
            return x11_extensions::embedded_geometry(window->internalWinId()).has_value();
    return std::nullopt;
}

void MainWindow::_keepTrayMenuOpenWithoutTray(TrayMenu* tray_menu)
{
    if (!_systemTrayAvailable())
        _keepTrayMenuOpenUntilATrayTakesTheIcon(tray_menu);
}

void MainWindow::_keepTrayMenuOpenUntilATrayTakesTheIcon(TrayMenu* tray_menu)
{
    _keep_tray_menu_open(tray_menu);
    _waitForATrayToTakeTheIcon();
}

void MainWindow::_watchForATrayHost()
{
    if (!_systemTrayAvailable())
        _waitForATrayToTakeTheIcon();
}

void MainWindow::_waitForATrayToTakeTheIcon()
{
    _waiting_for_a_tray = true;
    if (_tray_host_watch == nullptr) {
        _tray_host_watch = new TrayHostWatch(_tray_icon, this);
        // Queued: Qt's own handler of the tray's change makes the icon's window and asks the tray to dock it first.
        connect(_tray_host_watch, &TrayHostWatch::changed, this, &MainWindow::_onTrayHostChanged, Qt::QueuedConnection);
    }
    if (_systemTrayAvailable())
        _checkForTheIconsDock();
}

void MainWindow::_checkForTheIconsDock()
{
    // The dock follows the tray's arrival, if it comes at all (a frozen panel never docks), and tells nothing of
    // itself: it is looked for until it is there.
    if (_tray_dock_check_timer == nullptr) {
        _tray_dock_check_timer = new QTimer(this);
        _tray_dock_check_timer->setInterval(TRAY_DOCK_CHECK_MS);
        connect(_tray_dock_check_timer, &QTimer::timeout, this, &MainWindow::_onTrayHostChanged);
    }
    if (!_tray_dock_check_timer->isActive())
        _tray_dock_check_timer->start();
}

void MainWindow::_onTrayHostChanged()
{
    if (!_waiting_for_a_tray || _is_quitting || !_systemTrayAvailable()) {
        if (_tray_dock_check_timer != nullptr)
            _tray_dock_check_timer->stop();   // the watch tells when a tray comes
        return;
    }
    // A tray that holds the X selection but has not docked the icon shows nothing to click yet.
    if (_trayIconTakenIn() == false) {
        _checkForTheIconsDock();
        return;
    }
    if (_tray_dock_check_timer != nullptr)
        _tray_dock_check_timer->stop();
    _waiting_for_a_tray = false;
    Logger::logi("MainWindow: a system tray came up; the quick-access window goes back into it");
    _setTrayIconPictureIfDue();
    if (_tray_menu == nullptr)
        return;   // built as a tray's popup
    _tray_menu->setSignalFocusOut(true);
    _tray_menu->_tray_menu_title_bar->_minimize_button->show();
    // Shown only for want of a tray, or left behind since the user moved to another program: a tray's popup would be
    // hidden by now. One of the program's own windows in front (the sign-in window) leaves it open, as it does there.
    if (WaylandHideGate::shows(_tray_menu) && QApplication::activeWindow() == nullptr)
        _tray_menu->hide();
}

void MainWindow::_showTrayMenuUnlessATrayCame()
{
    if (_quitAsked())
        return;
    // A tray that holds the X selection but has not docked the icon (a frozen panel) shows nothing to click; one
    // whose icon window is not there (a StatusNotifier host draws the icon) does.
    const bool tray_available = _systemTrayAvailable();
    if (tray_available && _trayIconTakenIn() != false) {
        Logger::logd("MainWindow: the wait for a system tray ended with one; the start stays in it");
        return;
    }
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr || WaylandHideGate::shows(tray_menu))
        return;
    // Pinned whatever the tray did during the wait (one that came and went released it).
    _keepTrayMenuOpenUntilATrayTakesTheIcon(tray_menu);
    const double wait_sec = std::chrono::duration<double>(_tray_host_wait).count();
    if (tray_available) {
        Logger::logi(QString("MainWindow: a system tray is there but has not taken the icon in %1 s; showing the "
                             "quick-access window")
                         .arg(wait_sec));
    } else {
        Logger::logi(
            QString("MainWindow: no system tray came up in %1 s; showing the quick-access window").arg(wait_sec));
    }
    // Nobody asked for it: the user may be typing elsewhere by now, as at a login.
    tray_menu->showUnasked();
}

TrayMenu* MainWindow::_trayMenu()
{
    if (_tray_menu == nullptr && _tray_menu_due && !_is_quitting)
        _buildTrayMenu();
    return _tray_menu;
}

void MainWindow::_buildTrayMenu()
{
    _tray_menu_due = false;
    _tray_menu = _createTrayMenuWindow();
    _initTrayMenu();
    // What reached it before it existed.
    _applyGazeOverlayReminderIcon();
}

bool MainWindow::_trayTrackerChecked() const
{
    return _tray_menu != nullptr && _tray_menu->isTrackerChecked();
}

void MainWindow::_setTrayTrackerChecked(bool checked)
{
    // A switch not built yet is off already.
    TrayMenu* tray_menu = checked ? _trayMenu() : _tray_menu;
    if (tray_menu != nullptr)
        tray_menu->setTrackerChecked(checked);
}

void MainWindow::_initTrayMenu()
{
    // Filled before it is connected, so filling runs none of the handlers below.
    _tray_menu->updateWithUserSettings(_getTraySettingsConfig());
    connect(_tray_menu, &TrayMenu::SettingsDialogCalled, this, &MainWindow::_onOpenSettingsTrayButtonClicked);
    connect(_tray_menu, &TrayMenu::CalibrationCalled, this, &MainWindow::_onCalibrationButtonClicked);
    connect(_tray_menu, &TrayMenu::PrivacyViewToggled, this, &MainWindow::_onPrivacyGuardToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::ModeToggled, this, &MainWindow::_onPrivacyModeToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::VisibleAreaToggled, this, &MainWindow::_onVisibleAreaModeToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::PresenceDetectionToggled, this, &MainWindow::_onPresenceDetectionToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::WindowSwitchingToggled, this, &MainWindow::_onWindowSwitchingToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::GazeOverlayToggled, this, &MainWindow::_onGazeOverlayToggledOnTrayMenu);
    connect(_tray_menu, &TrayMenu::MouseJumpToggled, this, &MainWindow::_onMouseJumpToggledOnTrayMenu);
    connect(_tray_menu, &TrayWidget::showCalled, this, &MainWindow::_onTrayShown);
    connect(_tray_menu, &TrayMenu::TrackerActivationStateChanged, this, &MainWindow::_onTrackerActivationStateChanged);
}

void MainWindow::_onTrackerActivationStateChanged(bool tracker_enabled)
{
    // Once the quit is asked a start would open the cameras only for the quit to close them.
    if (tracker_enabled && _quitAsked()) {
        Logger::logi("MainWindow._onTrackerActivationStateChanged: the program quits; the tracker is not started");
        return;
    }
    const bool started = _backend_manager->set_tracker_active_for_features_usage(tracker_enabled);
    _tray_icon->setTrackerActive(tracker_enabled && started);
    _updateGazeOverlay();
    _updateExtensionsAPI();
    _updateMouseJump();
    _updateMouseWarping();
    _updateCurrentGameConnectionStatusCard();
    _updatePrivacyGuardEnabled();
    _updatePresenceDetectionConfig();
    _updateWindowSwitcherFromUserSettings();
    if (started && tracker_enabled)
        _checkForDeregistrationOfFreetrackInSystemOnTrackingStart();
    if (tracker_enabled && !started)
        emit _reconfigurationMenuRequired(tr_global(UIStrings::SYSTEM_CONFIGURATION_RECONFIGURATION_NEEDED_TEXT()));
}

void MainWindow::_onToggleTrackerRequested()
{
    if (TrayMenu* tray_menu = _trayMenu())
        tray_menu->toggleTracker();
}

void MainWindow::_onTrayIconClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (_quitAsked())
        return;
    Logger::logd("MainWindow._onTrayIconClicked: reason=", _activation_reason_name(reason));
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        // Cancels the single click of the same burst: the settings dialog alone comes forward.
        if (_tray_icon_trigger_debounce_timer->isActive())
            _tray_icon_trigger_debounce_timer->stop();
        _hideAllExceptThisWindow(_settingsDialog());
        _openAndShowSettingsDialog();
        break;
    case QSystemTrayIcon::Trigger:
        if (_tray_icon_trigger_debounce_timer->isActive())
            _tray_icon_trigger_debounce_timer->stop();
        _tray_icon_trigger_debounce_timer->start(TRAY_ICON_TRIGGER_DEBOUNCE_MS);
        break;
    case QSystemTrayIcon::Unknown:
        _handleTrayIconTriggerReason(QSystemTrayIcon::Unknown);
        break;
    default:
        break;
    }
}

void MainWindow::_handleTrayIconTriggerReason(QSystemTrayIcon::ActivationReason reason)
{
    if (_quitAsked())
        return;
    QWidget* candidate = nullptr;   // the tray menu, built when it is the one
    if (_app_in_tray_popup)
        _onAppInTrayPopupCloseButtonClicked(false);
    if (_reconfiguration_menu) {
        candidate = _reconfiguration_menu;
    } else if (_custom_opentrack_deregistered_window) {
        candidate = _custom_opentrack_deregistered_window;
    } else if (_multiple_point_calibration_dialog) {
        candidate = _multiple_point_calibration_dialog;
    } else if (_bringSettingsQuestionForward()) {
        Logger::logd("MainWindow._handleTrayIconTriggerReason: the settings window's question runs");
        return;
    } else if (WaylandHideGate::shows(_settings_dialog.get())) {
        // A click hides the open settings dialog behind the quick-access window; only a show request raises it.
        if (reason == QSystemTrayIcon::Unknown)
            candidate = _settings_dialog.get();
    } else if (_quickSetupShown()) {
        candidate = _quick_setup;
    }
    if (candidate == nullptr)
        candidate = _trayMenu();
    if (candidate == nullptr)
        return;
    Logger::logd("MainWindow._handleTrayIconTriggerReason: start");
    _hideAllExceptThisWindow(candidate);
    Logger::logd("MainWindow._handleTrayIconTriggerReason: showing active window");
    if (candidate == _tray_menu)
        _tray_menu->show();
    else if (auto* frameless = qobject_cast<FramelessCustomWindow*>(candidate))
        frameless->showNormal();
    else
        candidate->showNormal();
    candidate->raise();
    candidate->activateWindow();
    Logger::logd("MainWindow._handleTrayIconTriggerReason: done");
}

void MainWindow::_onTrayShown()
{
    Logger::logd("MainWindow._onTrayShown: start");
    if (WaylandHideGate::shows(_settings_dialog.get()))
        _settings_dialog->hideDiscardingChanges();
    if (_quickSetupShown())
        _quick_setup->hide();
    if (_multiple_point_calibration_dialog) {
        // No window comes back when the dialog has closed.
        _multiple_point_calibration_dialog_calling_widget = nullptr;
        _multiple_point_calibration_dialog->close();
    }
    Logger::logd("MainWindow._onTrayShown: done");
}

void MainWindow::_onOpenSettingsTrayButtonClicked()
{
    Logger::logd("MainWindow._onOpenSettingsTrayButtonClicked: start");
    _openAndShowSettingsDialog();
}

void MainWindow::_openAndShowSettingsDialog(bool open_in_game_camera_tab)
{
    Logger::logd("MainWindow._openAndShowSettingsDialog: start");
    if (_quitAsked())
        return;
    if (_quickSetupShown())
        _quick_setup->hide();
    SettingsDialog* dialog = _settingsDialog();
    if (dialog == nullptr)
        return;
    _hide_tray_menu_for(dialog, _tray_menu);
    _syncGameConnectionMethodsSettingsDialogState();
    dialog->attemptShowNormalOnPrimary();
    dialog->raise();
    dialog->activateWindow();
    // Chosen as a click would, once the shown dialog has settled.
    if (open_in_game_camera_tab)
        QTimer::singleShot(OPEN_IN_GAME_CAMERA_TAB_DELAY_MS, dialog,
            [dialog] { dialog->setCurrentTab(SettingsContentTabEnum::InGameCamera); });
}

void MainWindow::_showTrayMenuWhereThereIsNoTray()
{
    if (_quitAsked() || _systemTrayAvailable())
        return;
    for (const QWidget* window : { static_cast<QWidget*>(_settings_dialog.get()), static_cast<QWidget*>(_quick_setup),
             static_cast<QWidget*>(_reconfiguration_menu.data()),
             static_cast<QWidget*>(_custom_opentrack_deregistered_window.data()),
             static_cast<QWidget*>(_multiple_point_calibration_dialog.data()),
             static_cast<QWidget*>(_app_in_tray_popup.data()) }) {
        if (WaylandHideGate::shows(window))
            return;
    }
    if (_shownSettingsQuestion() != nullptr) {
        _tray_menu_waits_for_the_settings_question = true;
        return;
    }
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr || WaylandHideGate::shows(tray_menu))
        return;
    // Also where it was built as a tray's popup, by a tray that has gone since.
    _keepTrayMenuOpenUntilATrayTakesTheIcon(tray_menu);
    Logger::logi("MainWindow: no system tray to go back into; showing the quick-access window");
    tray_menu->show();
    tray_menu->raise();
    tray_menu->activateWindow();
}

QWidget* MainWindow::_shownSettingsQuestion() const
{
    QWidget* question = _settings_dialog ? _settings_dialog->unsavedChangesQuestion() : nullptr;
    return WaylandHideGate::shows(question) ? question : nullptr;
}

bool MainWindow::_bringSettingsQuestionForward()
{
    QWidget* question = _shownSettingsQuestion();
    if (question == nullptr)
        return false;
    // A quick-access window over or under it could not be used; it comes back once the question is answered.
    if (WaylandHideGate::shows(_tray_menu)) {
        _tray_menu->hide();
        _tray_menu_waits_for_the_settings_question = !_systemTrayAvailable();
    }
    question->raise();
    question->activateWindow();
    return true;
}

void MainWindow::_hideAllExceptThisWindow(QWidget* window)
{
    const auto hide_unless = [window](QWidget* candidate) {
        if (candidate != nullptr && candidate != window)
            candidate->hide();
    };
    hide_unless(_settings_dialog.get());
    hide_unless(_quick_setup);
    hide_unless(_reconfiguration_menu);
    hide_unless(_custom_opentrack_deregistered_window);
    _hide_tray_menu_for(window, _tray_menu);
}

void MainWindow::_onAnyChangeOnTrayMenu()
{
    Logger::logd("MainWindow._onAnyChangeOnTrayMenu start");
    // Refreshed visible or not, so it shows the stored state when it opens; what the user has not saved yet stays.
    if (_settings_dialog)
        _settings_dialog->updateWithSettingsChangedElsewhere(_getSettingsConfig());
}

void MainWindow::_disableAllShadowEffects(bool disable)
{
    _all_shadow_effects_disabled = disable;
    if (_settings_dialog)
        _settings_dialog->setShadowEffectEnabled(!disable);
    if (_quick_setup)
        _quick_setup->setShadowEffectEnabled(!disable);
}
