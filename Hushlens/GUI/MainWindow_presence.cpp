// The presence countdown toast: shown, updated and closed in answer to the backend's countdown before the lock.
#include "Hushlens/GUI/MainWindow.h"

#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "Hushlens/UIStrings.h"

bool MainWindow::_isPresenceDetectionOn()
{
    return main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::PresenceDetectionEnabled)
        && _tracker_active_for_features();
}

void MainWindow::_closePresenceDetectionNotificationIfDetectionOff()
{
    // Once detection is off no countdown comes to close the toast.
    if (_presence_detection_notification && !_isPresenceDetectionOn())
        _closeAndDeletePresenceDetectionNotificationWidget();
}

void MainWindow::_onPresenceDetectionCountdown(double time_left, PersonPresenceStatus person_presence_status)
{
    if (time_left < 0.1) {
        _closeAndDeletePresenceDetectionNotificationWidget();
        return;
    }
    if (person_presence_status == PersonPresenceStatus::Rediscovered) {
        _closeAndDeletePresenceDetectionNotificationWidget();
        return;
    }
    // Countdowns queued before detection went off must not open a toast again.
    if (!_isPresenceDetectionOn())
        return;
    if (time_left < PresenseDetectionNotificationWidget::REMAINING_TIME_THRESHOLD_IN_SEC)
        _toastNotifyPresenceDetection(time_left);
}

void MainWindow::_toastNotifyPresenceDetection(double time_left)
{
    if (_presence_detection_notification) {
        _presence_detection_notification->setTimeLeft(time_left);
        return;
    }
    QScreen* screen = nullptr;
    const ScreenInfosPtr screen_infos
        = _backend_manager ? _backend_manager->get_current_screens_configuration() : ScreenInfosPtr();
    if (screen_infos && screen_infos->has_valid_main_tracking_screen())
        screen = screen_infos->get_main_qt_screen();
    _presence_detection_notification
        = new PresenseDetectionNotificationWidget(tr_global(UIStrings::PRESENCE_DETECTION_NOT_DETECTED()), screen);
    _presence_detection_notification->setTimeLeft(time_left);
}

void MainWindow::_closeAndDeletePresenceDetectionNotificationWidget()
{
    if (!_presence_detection_notification)
        return;
    // Forgotten first: hiding may run code that asks for the toast again.
    PresenseDetectionNotificationWidget* toast = _presence_detection_notification;
    _presence_detection_notification = nullptr;
    toast->hide();
    toast->deleteLater();
}
