#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"

#include "Hushlens/ImportTrace.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindowStandalone.h"

std::unique_ptr<OrvelWebcamMainWindow> AppVariantOrvelStandalone::create_orvel_webcam_main_window_callback(
    const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized,
    const std::filesystem::path& application_executable_path)
{
    // The window's component is brought in only here, so a second instance never loads it.
    ImportTrace trace("Hushlens.Variant.Tandel.GUI.OrvelWebcamMainWindowStandalone");
    auto window = std::make_unique<OrvelWebcamMainWindowStandalone>(config_ini, user_settings_manager,
                                                                    start_minimized, application_executable_path);
    window->initialize();
    return window;
}
