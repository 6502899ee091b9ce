#include "Hushlens/GUI/InGameCameraDemoPresets.h"

#include <initializer_list>

#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/UIStrings.h"

namespace {

// Each placeholder is the name of a table text in braces; it is filled with that text.
QString _description(const char* templ, std::initializer_list<const char*> labels)
{
    py_text::NamedFormatValues named;
    for (const char* label : labels)
        named.emplace(label, py_text::text_value(UIStrings::text(label)));
    return py_text::qformat(UIStrings::text(templ), {}, named);
}

InGameCameraProfileSettingsConfig _preset(const QString& description, const InGameCameraBasicSettingsConfig& basic,
                                          const InGameCameraAdvancedSettingsConfig& advanced)
{
    const InGameCameraProfileSettingsConfig& base = DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
    return base.with_metadata(base.metadata().with_description(description))
        .with_basic_settings(basic)
        .with_advanced_settings(advanced);
}

InGameCameraAdvancedSettingsConfig _head_advanced()
{
    return DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG().with_head_roll(
        DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL().with_abs_max_input(30.0));
}

InGameCameraAdvancedSettingsConfig _eye_advanced(double deadzone, std::int64_t exponent, std::int64_t importance)
{
    const auto tune = [&](const InGameCameraAdvancedDoFSettingsConfig& axis) {
        return axis.with_deadzone(deadzone).with_exponent(exponent).with_importance(importance);
    };
    return DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG()
        .with_eyes_yaw(tune(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW()))
        .with_eyes_pitch(tune(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH()));
}

}   // namespace

const InGameCameraProfileSettingsConfig& DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()
{
    static const InGameCameraProfileSettingsConfig preset = _preset(
        _description("DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT_DESCRIPTION",
                     {"IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER"}),
        DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG()
            .with_enable_response_to_head_tracking(true)
            .with_enable_response_to_eye_tracking(false)
            .with_head_tracking_responsiveness(100)
            .with_head_tracking_stability(20)
            .with_head_tracking_sensitivity(65),
        _head_advanced());
    return preset;
}

const InGameCameraProfileSettingsConfig& DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()
{
    static const InGameCameraProfileSettingsConfig preset = _preset(
        _description("DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT_DESCRIPTION",
                     {"IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER"}),
        DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG()
            .with_enable_response_to_head_tracking(true)
            .with_enable_response_to_eye_tracking(false)
            .with_head_tracking_responsiveness(20)
            .with_head_tracking_sensitivity(65),
        _head_advanced());
    return preset;
}

const InGameCameraProfileSettingsConfig& DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()
{
    static const InGameCameraProfileSettingsConfig preset = _preset(
        _description("DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT_DESCRIPTION",
                     {"IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER",
                      "IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER"}),
        DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG()
            .with_enable_response_to_head_tracking(false)
            .with_enable_response_to_eye_tracking(true)
            .with_eye_tracking_sensitivity(65)
            .with_eye_tracking_responsiveness(100),
        _eye_advanced(0.0, 100, 0));
    return preset;
}

const InGameCameraProfileSettingsConfig& DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()
{
    static const InGameCameraProfileSettingsConfig preset = _preset(
        _description("DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT_DESCRIPTION",
                     {"IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER",
                      "IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER",
                      "IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER",
                      "IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER"}),
        DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG()
            .with_enable_response_to_head_tracking(false)
            .with_enable_response_to_eye_tracking(true)
            .with_eye_tracking_sensitivity(100),
        _eye_advanced(0.0, 50, 50));
    return preset;
}
