#pragma once
#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/GUI/TrayMenu.h"

// The variant's main window: the base window's flow, to which the variant's own wiring (client API, analytics,
// its tray additions) comes later.
class OrvelWebcamMainWindow : public MainWindow
{
    Q_OBJECT

public:
    OrvelWebcamMainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                          bool start_minimized);
    ~OrvelWebcamMainWindow() override;

    void initialize() override;

    // Main windows constructed in this process so far.
    static int constructions();

protected:
    // The product's quick-access window instead of the plain one.
    TrayMenu* _createTrayMenuWindow() override;
    // Whether the quick-access window offers updates and sign-out; the standalone edition does.
    virtual bool _trayMenuIncludesAccountManagementOptions() const { return false; }
};
