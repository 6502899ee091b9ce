#pragma once
#include <optional>

#include <QMainWindow>
#include <QString>

#include "Hushlens/ConfigIni.h"

class UserSettingsManager;

// The variant's main window. Its wiring (tray, client API, profiles, analytics) comes with the main-window
// subsystems; this is the window the start-up keeps and asks for a critical error.
class OrvelWebcamMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    OrvelWebcamMainWindow(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                          bool start_minimized);
    ~OrvelWebcamMainWindow() override;

    // A condition recorded during construction that must stop the start; none yet.
    std::optional<QString> get_critical_initialization_error_preventing_app_startup() const;

    bool start_minimized() const { return _start_minimized; }

    // Main windows constructed in this process so far.
    static int constructions();

private:
    bool _start_minimized;
};
