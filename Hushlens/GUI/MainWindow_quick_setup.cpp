// The quick setup wizard's opening, its tracking requests and hotkey switch, and the first-run chain that follows
// its close: the settings dialog, then once per run the popup telling that the application stays in the tray.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/GUI/TrayMenu.h"

void MainWindow::_showQuickSetupDialog()
{
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(true);
    _disableTrackingForFeaturesUsage();
    if (!_quick_setup)
        return;
    _quick_setup->resetToStart();
    _hideAllExceptThisWindow(_quick_setup);
    _quick_setup->attemptShowNormalOnPrimary();
    _quick_setup->raise();
    _quick_setup->activateWindow();
}

void MainWindow::_onTrackingRequestedOnQuickSetup(const TrackingRequest& request)
{
    if (request.for_gaming && _tray_menu != nullptr)
        _tray_menu->setTrackerChecked(true);
    _show_gaze_overlay_activated_by_quick_setup = request.show_overlay;
    if (_backend_manager)
        (void)_backend_manager->request_data_for_consumer(BackendDataConsumer::QuickStartMenu, request.for_user_feedback);
    _updateGazeOverlay();
}

void MainWindow::_onQuickSetupEnableHotkeysRequested(bool enable)
{
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(!enable);
}

void MainWindow::_onQuickSetupClosed()
{
    // The wizard hid only to let its calibration run; it comes back afterwards.
    if (_isQuickSetupCalibrationOngoing())
        return;
    if (_hotkeys_manager)
        _hotkeys_manager->block_all_hotkeys_callbacks(false);
    QTimer::singleShot(QUICK_SETUP_CLOSE_TO_SETTINGS_DIALOG_MS, this, [this] { _openAndShowSettingsDialog(); });
}

bool MainWindow::_isQuickSetupCalibrationOngoing()
{
    return _quick_setup && _quick_setup->isCalibrationOngoing();
}

void MainWindow::_showUserThatOrvelIsInTrayPopupIfNeeded()
{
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
}
