// Operations whose bodies come with the calibration, preview, device, screen and system-event handling.
#include "Hushlens/GUI/MainWindow.h"

#include <QTimer>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
