#include "Hushlens/Variant/Tandel/AppVariant.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/ImportTrace.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/Resources/Resources.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_settings_constants.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

namespace {

VirtualCameraImplementationFactory& _factory_for_testing()
{
    static VirtualCameraImplementationFactory factory;
    return factory;
}

std::function<void(int)>& _step_hook()
{
    static std::function<void(int)> hook;
    return hook;
}

void _step(int step)
{
    if (_step_hook())
        _step_hook()(step);
}

}   // namespace

void AppVariant::register_resources()
{
    static const bool registered = [] {
        qInitResources();
        return true;
    }();
    (void)registered;
}

void AppVariant::load()
{
    Logger::log_startup("Starting load... initializing colors");
    _step(1);
    Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
    _step(2);

    Logger::log_startup("Setting up vcam");
    _step(3);
    const VirtualCameraImplementationFactory factory =
        _factory_for_testing() ? _factory_for_testing() : variant_virtual_camera_implementation_factory();
    if (factory)
        VirtualCamera::virtual_camera_implementation = factory();
    _step(4);

    // The overrides below must land on built tables: building one later would undo them. The settings defaults
    // take their copies of table texts here too, before the variant's texts are in.
    UIStrings::ensure_built();
    SettingsConstants::ensure_built();
    DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA();
    _step(5);

    Logger::log_startup("Replace strings");
    _step(6);
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());

    Logger::log_startup("Replace constants");
    _step(7);
    SettingsConstants::replace_with_variant_constants(variant_settings_constants());

    Logger::log_startup("Finished load...");
    _step(8);
}

std::unique_ptr<OrvelWebcamMainWindow> AppVariant::create_orvel_webcam_main_window_callback(
    const ConfigIni& config_ini, UserSettingsManager& user_settings_manager, bool start_minimized,
    [[maybe_unused]] const std::filesystem::path& _application_executable_path)
{
    Logger::log_startup("Creating mainwindow");
    ImportTrace trace("Hushlens.Variant.Tandel.GUI.OrvelWebcamMainWindow");
    auto window = std::make_unique<OrvelWebcamMainWindow>(config_ini, user_settings_manager, start_minimized);
    window->initialize();
    return window;
}

void AppVariant::set_virtual_camera_implementation_factory_for_testing(VirtualCameraImplementationFactory factory)
{
    _factory_for_testing() = std::move(factory);
}

void AppVariant::set_step_hook_for_testing(std::function<void(int step)> hook)
{
    _step_hook() = std::move(hook);
}
