#pragma once
#include <filesystem>

#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

// The standalone edition's window; it keeps the executable path for its software-update controller.
class OrvelWebcamMainWindowStandalone : public OrvelWebcamMainWindow
{
    Q_OBJECT

public:
    OrvelWebcamMainWindowStandalone(const ConfigIni& config_ini, UserSettingsManager& user_settings_manager,
                                    bool start_minimized, std::filesystem::path application_executable_path);

    const std::filesystem::path& application_executable_path() const { return _application_executable_path; }

protected:
    bool _trayMenuIncludesAccountManagementOptions() const override { return true; }

private:
    std::filesystem::path _application_executable_path;
};
