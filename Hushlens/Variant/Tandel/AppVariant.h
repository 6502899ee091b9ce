#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "Hushlens/ConfigIni.h"
#include "Hushlens/Variant/Tandel/VariantVirtualCamera.h"

class OrvelWebcamMainWindow;
class UserSettingsManager;

// The variant shell: puts the variant's colours, virtual camera, texts and settings constants into the shared
// tables, and builds the variant's main window. Runs on the main thread before the Qt application exists
// (the callback after it exists).
class AppVariant
{
public:
    AppVariant() = delete;

    // Registers the variant's Qt resources; done once, before load and before any resource is read.
    static void register_resources();

    // Merges the colours, installs the virtual camera implementation (none here), then the variant's texts and
    // constants over the built tables. Announces each step with a start-up line; catches nothing, so a failing
    // step leaves the earlier ones done and the later ones undone.
    static void load();

    static std::unique_ptr<OrvelWebcamMainWindow> create_orvel_webcam_main_window_callback(
        const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized,
        const std::filesystem::path& _application_executable_path);

    // Test seams: the implementation factory load uses (empty: the variant's own), and a hook run at each
    // numbered step of load, after its start-up line.
    static void set_virtual_camera_implementation_factory_for_testing(VirtualCameraImplementationFactory factory);
    static void set_step_hook_for_testing(std::function<void(int step)> hook);
};

using MainWindowCallback = std::function<std::unique_ptr<OrvelWebcamMainWindow>(
    const ConfigIni&, UserSettingsManager&, bool, const std::filesystem::path&)>;
