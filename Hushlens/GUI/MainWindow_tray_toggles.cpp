// The tray menu's feature switches: each slot stores the new value, then the feature's applier reads it back from
// the store. Also the feature toasts these switches announce, and the settings store's messages as log lines.
#include "Hushlens/GUI/MainWindow.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/UIStrings.h"

void MainWindow::_onPrivacyGuardToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onPrivacyGuardToggledOnTrayMenu: start");
    _user_settings_manager.setProperty(UserSettingsManager::PrivacyViewEnabled, orvel_json::Value(checked));
    _updatePrivacyGuardEnabled();
    _toastNotifyPrivacyViewEnabled();
    Logger::logd("MainWindow._onPrivacyGuardToggledOnTrayMenu: handled");
}

void MainWindow::_onPrivacyModeToggledOnTrayMenu(PrivacyMode value)
{
    Logger::logd("MainWindow._onPrivacyModeToggledOnTrayMenu: start");
    // The store declares the member's text as the stored form (a number would be refused).
    _user_settings_manager.setProperty(UserSettingsManager::EffectMode, orvel_json::Value(std::string(textValue(value))));
    _updatePrivacyGuardModeAndParameters();
    Logger::logd("MainWindow._onPrivacyModeToggledOnTrayMenu: handled");
}

void MainWindow::_onVisibleAreaModeToggledOnTrayMenu(VisibleAreaMode value)
{
    Logger::logd("MainWindow._onVisibleAreaModeToggledOnTrayMenu: start");
    _user_settings_manager.setProperty(UserSettingsManager::EffectShape, orvel_json::Value(std::string(textValue(value))));
    _updatePrivacyGuardGeometry();
    Logger::logd("MainWindow._onVisibleAreaModeToggledOnTrayMenu: handled");
}

void MainWindow::_onPresenceDetectionToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onPresenceDetectionToggledOnTrayMenu: start");
    _user_settings_manager.setProperty(UserSettingsManager::PresenceDetectionEnabled, orvel_json::Value(checked));
    _updatePresenceDetectionConfig();
    Logger::logd("MainWindow._onPresenceDetectionToggledOnTrayMenu: handled");
    if (!checked)
        _closeAndDeletePresenceDetectionNotificationWidget();
}

void MainWindow::_onWindowSwitchingToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onWindowSwitchingToggledOnTrayMenu: start");
    _user_settings_manager.setProperty(UserSettingsManager::WindowSwitchingEnabled, orvel_json::Value(checked));
    _updateWindowSwitcherFromUserSettings();
    Logger::logd("MainWindow._onWindowSwitchingToggledOnTrayMenu: handled");
}

bool MainWindow::_onGazeOverlayToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onGazeOverlayToggledOnTrayMenu: start");
    _user_settings_manager.setProperty(UserSettingsManager::GazeOverlayEnabled, orvel_json::Value(checked));
    const bool shown = _updateGazeOverlay();
    Logger::logd("MainWindow._onGazeOverlayToggledOnTrayMenu: handled");
    return shown;
}

void MainWindow::_onMouseJumpToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onMouseJumpToggledOnTrayMenu: start with", checked);
    _user_settings_manager.setProperty(UserSettingsManager::MouseJumpEnabled, orvel_json::Value(checked));
    _updateMouseJump();
    Logger::logd("MainWindow._onMouseJumpToggledOnTrayMenu: handled");
}

void MainWindow::_onMouseWarpingToggledOnTrayMenu(bool checked)
{
    Logger::logd("MainWindow._onMouseWarpingToggledOnTrayMenu: start with", checked);
    _user_settings_manager.setProperty(UserSettingsManager::MouseWarpingEnabled, orvel_json::Value(checked));
    _updateMouseWarping();
    Logger::logd("MainWindow._onMouseWarpingToggledOnTrayMenu: handled");
}

void MainWindow::_onExceptionOccurredInUserSettingsManager(const QString& message)
{
    Logger::loge(message);
}

void MainWindow::_onWarningOccurredInUserSettingsManager(const QString& message)
{
    Logger::logw(message);
}

void MainWindow::_toastNotifyPrivacyViewEnabled()
{
    _closeAndDeletePrivacyViewEnabledNotificationWidget();
    if (_quitAsked())
        return;
    const bool enabled = main_window_store::stored_bool(_user_settings_manager, UserSettingsManager::PrivacyViewEnabled);
    Logger::logd("get_current_screens_configuration: 6");
    const ScreenInfosPtr screen_infos
        = _backend_manager ? _backend_manager->get_current_screens_configuration() : ScreenInfosPtr();
    QScreen* screen = nullptr;
    if (screen_infos && screen_infos->has_valid_main_tracking_screen())
        screen = screen_infos->get_main_qt_screen();
    _privacy_view_enabled_notification = new FeatureEnabledNotificationWidget(
        tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME()), std::nullopt, screen, enabled);
    connect(_privacy_view_enabled_notification.data(), &FeatureEnabledNotificationWidget::timeout, this,
        &MainWindow::_closeAndDeletePrivacyViewEnabledNotificationWidget);
}

void MainWindow::_closeAndDeletePrivacyViewEnabledNotificationWidget()
{
    if (!_privacy_view_enabled_notification)
        return;
    // Disconnected first: a toast on its way out must not reach the window that already replaced it.
    FeatureEnabledNotificationWidget* toast = _privacy_view_enabled_notification;
    _privacy_view_enabled_notification = nullptr;
    disconnect(toast, &FeatureEnabledNotificationWidget::timeout, nullptr, nullptr);
    toast->hide();
    toast->deleteLater();
}
