// A client's request to start tracking: answered at once when the tracker runs, else through the tray's switch.
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

void OrvelWebcamMainWindow::_onTrackingRequestedByClient(const QString& client_friendly_name)
{
    _tracking_enabled_from_client_friendly_name = client_friendly_name;
    if (!_backend_manager)
        return;
    // The quit stops the tracker: a client told it runs would wait for frames that never come.
    if (_quitAsked()) {
        Logger::logi("OrvelWebcamMainWindow._onTrackingRequestedByClient: the program quits; the request is refused");
        _backend_manager->set_tracking_request_from_client_status(false);
        return;
    }
    if (_backend_manager->is_tracker_active_for_features_usage()) {
        _backend_manager->set_tracking_request_from_client_status(true);
        return;
    }
    TrayMenu* tray_menu = _trayMenu();
    if (tray_menu == nullptr) {
        _backend_manager->set_tracking_request_from_client_status(false);
        return;
    }
    // A switch that is already on reports no change, so the client would wait for nothing: it is answered now.
    if (tray_menu->isTrackerChecked()) {
        _backend_manager->set_tracking_request_from_client_status(false);
        return;
    }
    // The switch's change runs the activation step, which answers the waiting client and shows the toast.
    tray_menu->setTrackerChecked(true);
}

void OrvelWebcamMainWindow::_toastNotifyTrackingActivatedFromClient()
{
    _closeAndDeleteTrackingEnabledFromClientNotificationWidget();
    _tracking_enabled_from_client_notification = new FeatureEnabledNotificationWidget(
        tr_global(UIStrings::TRACKER()), _tracking_enabled_from_client_friendly_name, nullptr, true,
        TRACKING_ENABLED_FROM_CLIENT_NOTIFICATION_DURATION_MS);
    connect(_tracking_enabled_from_client_notification.data(), &FeatureEnabledNotificationWidget::timeout, this,
            &OrvelWebcamMainWindow::_closeAndDeleteTrackingEnabledFromClientNotificationWidget);
}

void OrvelWebcamMainWindow::_closeAndDeleteTrackingEnabledFromClientNotificationWidget()
{
    if (!_tracking_enabled_from_client_notification)
        return;
    FeatureEnabledNotificationWidget* notification = _tracking_enabled_from_client_notification.data();
    _tracking_enabled_from_client_notification = nullptr;
    disconnect(notification, &FeatureEnabledNotificationWidget::timeout, nullptr, nullptr);
    notification->hide();
    notification->deleteLater();
}
