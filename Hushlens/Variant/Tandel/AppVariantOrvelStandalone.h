#pragma once
#include "Hushlens/Variant/Tandel/AppVariant.h"

class OrvelWebcamMainWindowStandalone;

// The standalone edition's variant shell: load as the variant's, its own main window.
class AppVariantOrvelStandalone : public AppVariant
{
public:
    AppVariantOrvelStandalone() = delete;

    static std::unique_ptr<OrvelWebcamMainWindow> create_orvel_webcam_main_window_callback(
        const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized,
        const std::filesystem::path& application_executable_path);
};
