// Operations whose bodies come with the calibration, preview, device, screen and system-event handling.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

void MainWindow::_onPresenceDetectionCountdown(double time_left, PersonPresenceStatus person_presence_status)
{
    (void)time_left;
    (void)person_presence_status;
}

void MainWindow::_toastNotifyPresenceDetection(double time_left)
{
    (void)time_left;
}

void MainWindow::_disableAllShadowEffects(bool disable)
{
    (void)disable;
}


void MainWindow::_onAnyChangeOnTrayMenu()
{
    Logger::logd("MainWindow._onAnyChangeOnTrayMenu start");
    if (_settings_dialog)
        _settings_dialog->updateWithUserSettings(_getSettingsConfig());
}

