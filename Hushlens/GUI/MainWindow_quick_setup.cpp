// The quick setup wizard's opening, its tracking requests and hotkey switch, and the first-run chain that follows
// its close: the settings dialog, then once per run the popup telling that the application stays in the tray.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"

bool MainWindow::_quickSetupIsFirstWindow() const
{
    return main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid).empty()
        || main_window_store::stored_text(_user_settings_manager, UserSettingsManager::MainScreenUid).empty();
}

bool MainWindow::_quickSetupShown() const
{
    return WaylandHideGate::shows(_quick_setup);
}

QuickSetupDialog* MainWindow::_quickSetup()
{
    if (!_quick_setup && _quick_setup_due && !_is_quitting)
        _buildQuickSetup(nullptr);
    return _quick_setup;
}

void MainWindow::_buildQuickSetup(const ScreenInfos* screen_infos)
{
    _quick_setup_due = false;
    const bool built_late = screen_infos == nullptr;
    ScreenInfosPtr current;
    if (built_late) {
        current = _backend_manager->get_current_screens_configuration();
        screen_infos = current.get();
    }
    const bool show_privacy_info_once = !_privacy_info_overlay_closed
        && !main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::DontShowAgainPrivacyInfo);
    _quick_setup = new QuickSetupDialog(*_localized_ui_strings, show_privacy_info_once, this);
    // A window of its own, not a dialog of this window, which is never shown: a taskbar leaves out a window that is
    // transient for another of the program's.
    _quick_setup->setWindowFlags((_quick_setup->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    connect(
        _quick_setup, &QuickSetupDialog::saveModifiedSettings, this, &MainWindow::_onSaveModifiedQuickSetupSettings);
    if (screen_infos != nullptr)
        _quick_setup->updateScreensStatus(
            screen_infos->all_qt_screens(), screen_infos->all_qt_screens_physical_2d_layouts_mm());
    connect(_quick_setup->_panels._camera_setup_panel->cameraSetupWidgets(),
        &CameraConfigurationWidgets::requestCameraPreview, this, &MainWindow::_onCameraPreviewRequest,
        Qt::QueuedConnection);
    _quick_setup->updateWithUserSettings(_getTrackerSettingsConfig(), _getHotkeysSettingsConfig());
    connect(_quick_setup, &QuickSetupDialog::calibrationCalled, this, &MainWindow::_onCalibrationButtonClicked);
    connect(_quick_setup, &QuickSetupDialog::enableHotkeys, this, &MainWindow::_onQuickSetupEnableHotkeysRequested);
    connect(_quick_setup, &QuickSetupDialog::afterHiding, this, &MainWindow::_onQuickSetupClosed);
    connect(_quick_setup, &QuickSetupDialog::requestTracking, this, &MainWindow::_onTrackingRequestedOnQuickSetup);
    connect(_quick_setup, &QuickSetupDialog::closePrivacyInfoOverlayRequested, this,
        &MainWindow::_onClosePrivacyInfoOverlayRequested);
    connect(_quick_setup, &QuickSetupDialog::requestOpenGamesList, this, &MainWindow::_onRequestOpenGamesList);
    if (!built_late)
        return;
    // What reached the other windows before it existed.
    if (_all_shadow_effects_disabled.has_value())
        _quick_setup->setShadowEffectEnabled(!*_all_shadow_effects_disabled);
    if (screen_infos != nullptr)
        _quick_setup->setMainScreenAvailable(screen_infos->get_main_qt_screen() != nullptr);
    if (_latest_camera_choices.has_value())
        _quick_setup->updateCamerasList(*_latest_camera_choices);
    if (_network_tracker_connected.has_value())
        _quick_setup->_panels._camera_setup_panel->cameraSetupWidgets()->setNetworkTrackerConnectionStatus(
            *_network_tracker_connected);
}

void MainWindow::_showQuickSetupDialog()
{
    if (_quitAsked())
        return;
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(true);
    _disableTrackingForFeaturesUsage();
    QuickSetupDialog* quick_setup = _quickSetup();
    if (quick_setup == nullptr)
        return;
    quick_setup->resetToStart();
    _hideAllExceptThisWindow(quick_setup);
    quick_setup->attemptShowNormalOnPrimary();
    quick_setup->raise();
    quick_setup->activateWindow();
}

void MainWindow::_onTrackingRequestedOnQuickSetup(const TrackingRequest& request)
{
    if (request.for_gaming)
        _setTrayTrackerChecked(true);
    _show_gaze_overlay_activated_by_quick_setup = request.show_overlay;
    _quick_setup_wants_tracking = request.for_user_feedback;
    if (_backend_manager)
        (void)_backend_manager->request_data_for_consumer(BackendDataConsumer::QuickStartMenu, request.for_user_feedback);
    _updateGazeOverlay();
}

bool MainWindow::_requestQuickSetupTrackingAgainIfRefused()
{
    // A refused request is withdrawn (no main screen, no camera): nothing else would ask again while the step stays.
    if (!_quick_setup_wants_tracking || !_backend_manager || _quitAsked()
        || _backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::QuickStartMenu))
        return false;
    Logger::logd("MainWindow._requestQuickSetupTrackingAgainIfRefused: asking again");
    return _backend_manager->request_data_for_consumer(BackendDataConsumer::QuickStartMenu, true);
}

void MainWindow::_onQuickSetupEnableHotkeysRequested(bool enable)
{
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(!enable);
}

void MainWindow::_onQuickSetupClosed()
{
    // The wizard hid only to let its calibration run, or to make room for a popup; it comes back afterwards.
    if (_isQuickSetupCalibrationOngoing() || _quick_setup_makes_room_for_a_popup)
        return;
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(false);
    if (_quitAsked())
        return;
    QTimer::singleShot(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS, this, [this] { _openAndShowSettingsDialog(); });
}

bool MainWindow::_isQuickSetupCalibrationOngoing()
{
    return _quick_setup && _quick_setup->isCalibrationOngoing();
}

void MainWindow::_showUserThatOrvelIsInTrayPopupIfNeeded()
{
    if (_quitAsked())
        return;
    // Over the settings window's question the note would be blocked by it, and cover it.
    if (_shownSettingsQuestion() != nullptr) {
        _app_in_tray_popup_waits_for_the_settings_question = true;
        return;
    }
    // The settings dialog open again: nothing runs in the tray alone yet; the next close shows it.
    if (WaylandHideGate::shows(_settings_dialog.get()))
        return;
    // Without a tray host the run's one showing is kept for a host that may come later.
    if (!_systemTrayAvailable()) {
        _showTrayMenuWhereThereIsNoTray();
        return;
    }
    if (!_app_in_tray_popup_showed_once_this_session
        && main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::ShowOrvelInTrayPopup)) {
        if (!_app_in_tray_popup) {
            _app_in_tray_popup = new AppInTrayPopupWidget(_tray_icon);
            connect(_app_in_tray_popup, &AppInTrayPopupWidget::closeClicked, this,
                &MainWindow::_onAppInTrayPopupCloseButtonClicked);
        }
        _app_in_tray_popup->show();
    }
    // Only the first call of a run may show it.
    _app_in_tray_popup_showed_once_this_session = true;
    _showTrayMenuWhereThereIsNoTray();
}

void MainWindow::_onAppInTrayPopupCloseButtonClicked(bool dont_show_again)
{
    if (_app_in_tray_popup) {
        AppInTrayPopupWidget* popup = _app_in_tray_popup;
        _app_in_tray_popup = nullptr;
        popup->close();
        popup->deleteLater();
    }
    if (dont_show_again)
        _user_settings_manager.setProperty(UserSettingsManager::ShowOrvelInTrayPopup, orvel_json::Value(false));
    _showTrayMenuWhereThereIsNoTray();
}
