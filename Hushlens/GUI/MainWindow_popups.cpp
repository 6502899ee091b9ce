// The blocking question popups next to the tray: the reconfiguration popup with the camera and screen checks
// behind it, and the notice that the FreeTrack interface is not installed.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/TrayIcon.h"
#include "Hushlens/UIStrings.h"

void MainWindow::_disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu(const QString& label_text)
{
    Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: start");
    if (_quitAsked()) {
        Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: "
                     "the program quits");
        return;
    }
    _disableTrackingForFeaturesUsage();
    // One popup at a time: a message that arrives while it is open is dropped.
    if (_reconfiguration_menu) {
        Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: "
                     "a popup is open already");
        return;
    }
    QuestionPopupDialog* popup = _createReconfigurationMenuWindow(label_text);
    _reconfiguration_menu = popup;
    Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: showing the popup");
    // A nested event loop: queued slots, further raises and the quit order run inside it.
    _runBlockingPopup(popup);
    popup->deleteLater();
    _reconfiguration_menu = nullptr;
    // After the answer's own queued reaction, which may open a window of its own.
    QMetaObject::invokeMethod(this, [this] { _showTrayMenuWhereThereIsNoTray(); }, Qt::QueuedConnection);
    Logger::logd("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: done");
}

QuestionPopupDialog* MainWindow::_createReconfigurationMenuWindow(const QString& label_text)
{
    auto* popup = new QuestionPopupDialog(_tray_icon, label_text, tr_global(UIStrings::APP_PRIVACY_VIEW_DISABLED()),
        tr_global(UIStrings::SYSTEM_CONFIGURATION_OK_BUTTON()),
        tr_global(UIStrings::SYSTEM_CONFIGURATION_MANAGE_BUTTON()));
    popup->setModal(true);
    popup->setBoundPositionToTaskbar(true);
    popup->_reposition();
    // Queued: the reactions run once the popup has hidden and exec() has returned.
    connect(popup, &QuestionPopupDialog::rightButtonClicked, this,
        &MainWindow::_onReconfigurationMenuManageButtonClicked, Qt::QueuedConnection);
    connect(popup, &QuestionPopupDialog::leftButtonClicked, this, &MainWindow::_onReconfigurationMenuOKButtonClicked,
        Qt::QueuedConnection);
    return popup;
}

void MainWindow::_runBlockingPopup(QuestionPopupDialog* popup)
{
    // A popup over another popup finds the wizard hidden already: the first one gives it back.
    const bool quick_setup_makes_room = _quickSetupShown() && !_quick_setup_makes_room_for_a_popup;
    if (quick_setup_makes_room)
        _quick_setup_makes_room_for_a_popup = true;
    _hideAllExceptThisWindow(popup);
    popup->exec();
    if (!quick_setup_makes_room)
        return;
    _quick_setup_makes_room_for_a_popup = false;
    if (_quitAsked() || !_quick_setup)
        return;
    if (WaylandHideGate::shows(_settings_dialog.get())) {
        // The answer left the wizard for the settings dialog, as the user can: that is its close.
        _onQuickSetupClosed();
        return;
    }
    // Its hide withdrew the step's tracking request; announced again, the step asks for it again. The last step's
    // hide withdrew nothing, and its request would switch back on the tracker the popup has just switched off.
    QuickSetupIndex* steps = _quick_setup->quickSetupIndex();
    if (steps->panelIndex() != PanelIndex::DONE)
        steps->setPanelIndex(steps->panelIndex());
    // As after a calibration: the answer's own reaction, queued, finds it on screen again.
    _quick_setup->show();
    _quick_setup->raise();
    _quick_setup->activateWindow();
}

void MainWindow::_onReconfigurationMenuOKButtonClicked()
{
    _onTrayIconClicked(QSystemTrayIcon::Unknown);
}

void MainWindow::_onReconfigurationMenuManageButtonClicked()
{
    Logger::logd("MainWindow._onReconfigurationMenuManageButtonClicked: start");
    if (!_settingsDialog())
        return;
    _hideAllExceptThisWindow(_settingsDialog());
    _settingsDialog()->setCurrentTab(SettingsContentTabEnum::Zevarez);
    _openAndShowSettingsDialog();
    if (_selectedDeviceMissing()) {
        Logger::logd("MainWindow._onReconfigurationMenuManageButtonClicked: to the camera input");
        _settingsDialog()->_tracker_settings_widget->scrollToInputSection();
    } else if (_selectedScreenMissing()) {
        Logger::logd("MainWindow._onReconfigurationMenuManageButtonClicked: to the camera placement");
        _settingsDialog()->_tracker_settings_widget->scrollToCameraPlacementSection();
    }
    Logger::logd("MainWindow._onReconfigurationMenuManageButtonClicked: done");
}

bool MainWindow::_selectedDeviceMissing()
{
    // An empty stored id goes to the backend as it is; anything but a clear yes counts as missing.
    const std::string camera_uid
        = main_window_store::stored_text(_user_settings_manager, UserSettingsManager::CameraUid);
    return !(_backend_manager && _backend_manager->is_device_available(camera_uid));
}

bool MainWindow::_selectedScreenMissing()
{
    Logger::logd("get_current_screens_configuration: 5");
    const ScreenInfosPtr screen_infos
        = _backend_manager ? _backend_manager->get_current_screens_configuration() : ScreenInfosPtr();
    return !screen_infos || !screen_infos->has_valid_main_tracking_screen();
}

bool MainWindow::_selectedDeviceOrScreenIsMissing()
{
    Logger::logd("_selectedScreenMissing called by 2");
    return _selectedDeviceMissing() || _selectedScreenMissing();
}

void MainWindow::_createAndShowCustomOpentrackDeregisteredWindow()
{
    if (_custom_opentrack_deregistered_window || _quitAsked())
        return;
    const bool show_again
        = main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::FreetrackDeregisteredShowAgain);
    auto* popup = new QuestionPopupDialog(_tray_icon,
        tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_DESCRIPTION()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_TITLE()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_OK_BUTTON()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_MANAGE_BUTTON()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_POPUP_DONT_SHOW_AGAIN()), !show_again);
    popup->setModal(true);
    popup->setBoundPositionToTaskbar(true);
    popup->_reposition();
    // Direct: the answer is stored before the popup hides.
    connect(popup, &QuestionPopupDialog::rightButtonClicked, this,
        &MainWindow::_onCustomOpentrackDeregisteredWindowManageButtonClicked);
    connect(popup, &QuestionPopupDialog::leftButtonClicked, this,
        &MainWindow::_setCustomOpentrackDeregisteredDontShowAgain);
    _custom_opentrack_deregistered_window = popup;
    _runBlockingPopup(popup);
    popup->deleteLater();
    _custom_opentrack_deregistered_window = nullptr;
    _showTrayMenuWhereThereIsNoTray();
}

void MainWindow::_onCustomOpentrackDeregisteredWindowManageButtonClicked(bool dont_show_again)
{
    if (_settingsDialog()) {
        _hideAllExceptThisWindow(_settingsDialog());
        InGameCameraSettingsWidget* page = _settingsDialog()->_in_game_camera_settings_widget;
        page->setOutputSectionVisible(true);
        _settingsDialog()->setCurrentTab(SettingsContentTabEnum::InGameCamera);
        _openAndShowSettingsDialog();
        page->_scrollToWidget(page->_custom_opentrack_droppable_group_widget);
    }
    _setCustomOpentrackDeregisteredDontShowAgain(dont_show_again);
}

void MainWindow::_setCustomOpentrackDeregisteredDontShowAgain(bool dont_show_again)
{
    _user_settings_manager.setProperty(
        UserSettingsManager::FreetrackDeregisteredShowAgain, orvel_json::Value(!dont_show_again));
}
