#pragma once
#include "Hushlens/GUI/MainWindow.h"

// The variant's main window: the base window's flow, to which the variant's own wiring (client API, analytics,
// its tray additions) comes later.
class OrvelWebcamMainWindow : public MainWindow
{
    Q_OBJECT

public:
    OrvelWebcamMainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                          bool start_minimized);
    ~OrvelWebcamMainWindow() override;

    // Main windows constructed in this process so far.
    static int constructions();
};
