#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"

OrvelWebcamMainWindowStandalone::OrvelWebcamMainWindowStandalone(const ConfigIni& config_ini,
                                                                 UserSettingsManager& user_settings_manager,
                                                                 bool start_minimized,
                                                                 std::filesystem::path application_executable_path)
    : OrvelWebcamMainWindow(config_ini, user_settings_manager, start_minimized)
    , _application_executable_path(std::move(application_executable_path))
{
}
