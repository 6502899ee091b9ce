#pragma once
#include "Hushlens/GUI/MainWindow.h"

// The variant's main window. Its wiring (tray, client API, profiles, analytics) comes with the main-window
// subsystems; until then it is a placeholder that shows itself when a second instance asks.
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
