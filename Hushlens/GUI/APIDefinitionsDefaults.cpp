#include "Hushlens/GUI/APIDefinitionsDefaults.h"

#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/UIStrings.h"

namespace {

double _default(const char* slider)
{
    return SettingsConstants::builtin().get<SliderConstants>(slider).default_value();
}

std::int64_t _whole(const char* slider)
{
    return static_cast<std::int64_t>(_default(slider));
}

InGameCameraAdvancedDoFSettingsConfig _axis(double abs_max_input, const char* deadzone, const char* max_output,
                                            const char* exponent)
{
    return InGameCameraAdvancedDoFSettingsConfig(abs_max_input, true, _default(deadzone), _default(max_output),
                                                 _whole(exponent), _whole("IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE"));
}

double _eye_abs_max_input()
{
    return convert_screen_edge_deadzone_to_abs_max_input(
        _default("IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE"));
}

}   // namespace

const SoftwareUpdateSettingsConfig& DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG()
{
    static const SoftwareUpdateSettingsConfig config(false, QStringLiteral("stable"));
    return config;
}

#define ORVEL_DEFAULT_AXIS(name, abs_max_input, deadzone, max_output, exponent)        \
    const InGameCameraAdvancedDoFSettingsConfig& name()                                \
    {                                                                                  \
        static const InGameCameraAdvancedDoFSettingsConfig axis =                      \
            _axis(abs_max_input, deadzone, max_output, exponent);                      \
        return axis;                                                                   \
    }

ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE", "IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE", "IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE", "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROLL_MAX_OUTPUT",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z,
                   _default("IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM"),
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM",
                   "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW, _eye_abs_max_input(),
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE",
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT",
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE")
ORVEL_DEFAULT_AXIS(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH, _eye_abs_max_input(),
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE",
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT",
                   "IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE")
#undef ORVEL_DEFAULT_AXIS

const InGameCameraAdvancedSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG()
{
    static const InGameCameraAdvancedSettingsConfig config(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW(),
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH());
    return config;
}

const InGameCameraBasicSettingsConfig& DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG()
{
    static const InGameCameraBasicSettingsConfig config(
        _whole("IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY"), _whole("IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY"),
        _whole("IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY"),
        _whole("IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS"),
        _whole("IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY"),
        _whole("IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS"),
        DEFAULT_IMMERSIVE_CAMERA_BASIC_CAMERA_POSITION_LINKED_TO_VIEW, DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_HEAD_TRACKING,
        DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_EYE_TRACKING);
    return config;
}

const InGameCameraProfileMetadata& DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA()
{
    static const InGameCameraProfileMetadata metadata(UIStrings::PROFILE_DEFAULT_METADATA_DESCRIPTION(), QString(),
                                                      QStringList(), QStringList());
    return metadata;
}

const InGameCameraProfileSettingsConfig& DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()
{
    static const InGameCameraProfileSettingsConfig config(DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA(),
                                                          DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG(),
                                                          DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG(), std::nullopt);
    return config;
}

std::int64_t DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE()
{
    return SettingsConstants::builtin().ONE_POINT_CALIBRATION_OVERLAY_OPACITY_DEFAULT_VALUE();
}

const GameConnectionsSettingsConfig& DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG()
{
    static const GameConnectionsSettingsConfig config(GameCameraOutputMode::DEVICE_INTERFACE,
                                                      DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT,
                                                      NPClientInterfaceMode::COMPATIBILITY);
    return config;
}
