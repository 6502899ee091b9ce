// The client API server and the game-camera outputs: what the tracking result server is given and when it runs.
#include <cmath>
#include <numbers>

#include "Common/Utils/ClampedInt.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/sdk_launch_methods.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

namespace {

constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;

enum class AxisUnit { Rotation, Translation, Eye };

// One axis of the advanced settings with the conversions its stored values need.
struct AxisRule
{
    const char* name;
    AxisUnit unit;
    const InGameCameraAdvancedDoFSettingsConfig& (InGameCameraAdvancedSettingsConfig::*dof)() const;
};

constexpr AxisRule AXES[] = {
    {"head_yaw", AxisUnit::Rotation, &InGameCameraAdvancedSettingsConfig::head_yaw},
    {"head_pitch", AxisUnit::Rotation, &InGameCameraAdvancedSettingsConfig::head_pitch},
    {"head_roll", AxisUnit::Rotation, &InGameCameraAdvancedSettingsConfig::head_roll},
    {"head_x", AxisUnit::Translation, &InGameCameraAdvancedSettingsConfig::head_x},
    {"head_y", AxisUnit::Translation, &InGameCameraAdvancedSettingsConfig::head_y},
    {"head_z", AxisUnit::Translation, &InGameCameraAdvancedSettingsConfig::head_z},
    {"eyes_yaw", AxisUnit::Eye, &InGameCameraAdvancedSettingsConfig::eyes_yaw},
    {"eyes_pitch", AxisUnit::Eye, &InGameCameraAdvancedSettingsConfig::eyes_pitch},
};

double _max_output_in_si(AxisUnit unit, double value)
{
    return unit == AxisUnit::Translation ? value * CM_TO_METERS : value * DEG_TO_RAD;
}

double _input_in_si(AxisUnit unit, double value)
{
    switch (unit) {
    case AxisUnit::Rotation:
        return value * DEG_TO_RAD;
    case AxisUnit::Translation:
        return value * CM_TO_METERS;
    case AxisUnit::Eye:
        return value * PERC_TO_RATIO;
    }
    return value;
}

}   // namespace

double OrvelWebcamMainWindow::_clip_dof_max_output_to_allowed_range(double max_output_raw,
                                                                   const std::string& parameter_name)
{
    const SettingsConstantsTable& constants = SettingsConstants::live();
    double limit = 0.0;
    if (parameter_name == "head_yaw")
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT().maximum_value();
    else if (parameter_name == "head_pitch")
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT().maximum_value();
    else if (parameter_name == "head_roll")
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROLL_MAX_OUTPUT().maximum_value();
    else if (parameter_name == "head_z")
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM().maximum_value();
    else if (parameter_name.find("head") != std::string::npos)
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM().maximum_value();
    else if (parameter_name.find("yaw") != std::string::npos)
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT().maximum_value();
    else
        limit = constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT().maximum_value();
    // Sign copy: a negative stored value (an inverted axis, negative zero included) stays negative.
    return std::copysign(std::min(std::fabs(max_output_raw), limit), max_output_raw);
}

InGameCameraSensitivities OrvelWebcamMainWindow::_sensitivitiesForProfile(const InGameCameraProfileSettingsConfig& profile)
{
    const InGameCameraBasicSettingsConfig& basic = profile.basic_settings();
    const InGameCameraAdvancedSettingsConfig& advanced = profile.advanced_settings();
    std::vector<SimGameCameraCurveMappingParams> curves;
    for (const AxisRule& axis : AXES) {
        const InGameCameraAdvancedDoFSettingsConfig& dof = (advanced.*axis.dof)();
        const bool head_axis = std::string_view(axis.name).find("head") != std::string_view::npos;
        const double basic_sensitivity
            = static_cast<double>(head_axis ? basic.head_tracking_sensitivity() : basic.eye_tracking_sensitivity())
            * PERC_TO_RATIO;
        const double max_output = _max_output_in_si(axis.unit, _clip_dof_max_output_to_allowed_range(dof.max_output(), axis.name));
        const bool dof_enabled = dof.enabled()
            && (head_axis ? basic.enable_response_to_head_tracking() : basic.enable_response_to_eye_tracking());
        SimGameCameraCurveMappingParams curve;
        curve.max_output = dof_enabled ? basic_sensitivity * max_output : 0.0;
        curve.abs_input_for_zero_output = _input_in_si(axis.unit, dof.deadzone());
        curve.abs_max_input = _input_in_si(axis.unit, dof.abs_max_input());
        curve.exponent = map_user_interface_exponent_or_importance_setting_to_curve_parameter(dof.exponent());
        curve.importance = map_user_interface_exponent_or_importance_setting_to_curve_parameter(dof.importance());
        curves.push_back(curve);
    }
    return InGameCameraSensitivities(curves[0], curves[1], curves[2], curves[3], curves[4], curves[5], curves[6],
                                     curves[7], static_cast<double>(basic.eye_tracking_responsiveness()) * PERC_TO_RATIO,
                                     static_cast<double>(basic.head_tracking_responsiveness()) * PERC_TO_RATIO,
                                     static_cast<double>(basic.head_tracking_stability()) * PERC_TO_RATIO,
                                     static_cast<double>(basic.eye_tracking_stability()) * PERC_TO_RATIO,
                                     basic.position_linked_to_view());
}

std::vector<OrvelSdkLaunchMethod> OrvelWebcamMainWindow::_build_sdk_launch_methods()
{
    return build_orvel_sdk_launch_methods();
}

GameConnectionRuntimeAssetsManager* OrvelWebcamMainWindow::_initOpentrackAndGameInstallScopeManagers()
{
    GameConnectionRuntimeAssetsManager* assets = MainWindow::_initOpentrackAndGameInstallScopeManagers();
    if (_backend_manager && assets != nullptr)
        _backend_manager->set_tracking_result_server_sdk_runtime_variants(assets->orvel_sdk_runtime_variants());
    if (_freetrack_game_data_provider)
        connect(_freetrack_game_data_provider.get(), &FreetrackGameDataProvider::freetrackGameInfoQueried, this,
                &OrvelWebcamMainWindow::_onFreetrackGameInfoQueried);
    return assets;
}

void OrvelWebcamMainWindow::_onFreetrackGameInfoQueried(int game_id, const QString& game_name)
{
    Logger::logd("OrvelWebcamMainWindow._onFreetrackGameInfoQueried: " + std::to_string(game_id) + ", "
                 + game_name.toStdString());
    _latest_freetrack_game_id = game_id;
    _latest_freetrack_game_name = game_name;
    if (_mixpanel_instance && game_id != 0)
        _mixpanel_instance->track("Freetrack Game Connected",
                                  AnalyticsProperties{{"FreetrackGameID", static_cast<std::int64_t>(game_id)},
                                                      {"FreetrackGameName", game_name.toStdString()}});
}

bool OrvelWebcamMainWindow::_updateExtensionsAPI()
{
    Logger::logd("OrvelWebcamMainWindow._updateExtensionsAPI: start");
    if (!_backend_manager || !_in_game_camera_profiles_manager)
        return false;
    const bool tracker_enabled = _backend_manager->has_already_requested_data_for_consumer(BackendDataConsumer::Zevarez);

    std::optional<InGameCameraProfileSettingsConfig> profile_settings_config
        = _in_game_camera_profiles_manager->get_profile_settings_config(_currentInGameCameraProfileId());
    if (!profile_settings_config.has_value())
        profile_settings_config = _in_game_camera_profiles_manager->get_profile_settings_config(
            _in_game_camera_profiles_manager->DEFAULT_PROFILE_ID);
    if (!profile_settings_config.has_value()) {
        // The store always holds its default profile; without it the server keeps what it had.
        Logger::logw("OrvelWebcamMainWindow._updateExtensionsAPI: no default in-game camera profile");
    } else {
        _backend_manager->set_tracking_result_server_configuration(_sensitivitiesForProfile(*profile_settings_config));
    }

    const GameConnectionsSettingsConfig game_connections_settings_config = _getGameConnectionsSettingsConfig();
    const GameCameraOutputMode mode = game_connections_settings_config.game_camera_output_mode();
    _backend_manager->set_tracking_result_server_game_camera_output_configuration(
        mode == GameCameraOutputMode::DEVICE_INTERFACE, mode == GameCameraOutputMode::OPENTRACK_UDP,
        clamped_int(game_connections_settings_config.opentrack_udp_port()));

    if (tracker_enabled) {
        if (_backend_manager->start_tracking_result_server([this](int game_id) { return _get_freetrack_game_table(game_id); }))
            Logger::logd("OrvelWebcamMainWindow._updateExtensionsAPI: done starting");
        else
            emit _reconfigurationMenuRequired(tr_global(UIStrings::SYSTEM_CONFIGURATION_EXTENSIONS_API_START_FAILED()));
    } else {
        _backend_manager->stop_tracking_result_server();
        Logger::logd("OrvelWebcamMainWindow._updateExtensionsAPI: done stopping");
    }
    return tracker_enabled;
}
