#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QObject>
#include <QString>

#include "Common/Backend/backend_api_definitions.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/SettingsConstants.h"

class InGameCameraProfileManager;
class UserSettingsManager;

// Carries the settings of releases 2.4.5, 2.5.2 (the open beta) and 2.5.5 over into the current settings, once per
// settings file: legacy keys are declared while the store is built, hotkeys are converted when the main window keeps
// the store, camera settings become immersive camera profiles when the main window sets up its profiles. Each step
// sets a persisted flag and saves once. GUI thread only; writes only through the store (no signals) and the profile
// store; logs nothing itself.

// Release 2.4.5: hotkeys as key-sequence texts, the head and gaze output settings.
class DeprecatedUserSettingsManagerV2_4_5
{
public:
    DeprecatedUserSettingsManagerV2_4_5() = delete;

    static constexpr char HotkeysConverted[] = "HotkeysConvertedFromV_2_4_5";
    static constexpr char InGameCameraProfileConverted[] = "InGameCameraProfileConvertedFromV_2_4_5";
    static constexpr char HotkeyQuickRecalibration[] = "Hotkey Quick Recalibration";
    static constexpr char HotkeyTogglePrivacyView[] = "Hotkey Toggle Privacy View";
    static constexpr char HotkeyOpenTray[] = "Hotkey OpenTray";
    static constexpr char HotkeyMouseWarping[] = "Hotkey Mouse Warping";
    static constexpr char GamingHeadTrackingOutputMode[] = "GamingHeadTrackingOutputMode";
    static constexpr char GamingHeadTrackingOutputHeadYaw[] = "GamingHeadTrackingOutputHeadYaw";
    static constexpr char GamingHeadTrackingOutputHeadPitch[] = "GamingHeadTrackingOutputHeadPitch";
    static constexpr char GamingHeadTrackingOutputGazeFilter[] = "GamingHeadTrackingOutputGazeFilter";
    static constexpr char GamingHeadTrackingOutputGazeYaw[] = "GamingHeadTrackingOutputGazeYaw";
    static constexpr char GamingHeadTrackingOutputGazePitch[] = "GamingHeadTrackingOutputGazePitch";

    static constexpr std::int64_t LEGACY_GAMING_HEAD_TRACKING_OUTPUT_HEAD_PARAMETERS_DEFAULT_VALUE = 50;
    static constexpr std::int64_t LEGACY_GAMING_HEAD_TRACKING_OUTPUT_GAZE_PARAMETERS_DEFAULT_VALUE = 20;

    // Windows hotkey modifier flags, the layout the key-sequence conversion produces.
    static constexpr std::int64_t MOD_ALT = 1;
    static constexpr std::int64_t MOD_CONTROL = 2;
    static constexpr std::int64_t MOD_SHIFT = 4;

    static void configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager);
    static bool hotkey_settings_found(UserSettingsManager& user_settings_manager);
    static void convert_hotkeys_without_saving(UserSettingsManager& user_settings_manager);
    // "Ctrl+Shift+R" -> (key << 16) | modifier flags; 0 without a modifier or for a key that is not a digit or a
    // letter. The flags exist on Windows only: on any other system it throws std::runtime_error.
    static std::int64_t _convert_q_key_sequence_string_to_hotkey_native_code(const QString& keys);
};

// The open beta's flat immersive camera keys, rows in declaration order: (key, kind, default).
#define ORVEL_V2_5_2_CAMERA_KEYS(X)                                                                           \
    X(InGameCameraBasicHeadTrackingStability, INT, IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY)            \
    X(InGameCameraBasicHeadTrackingSensitivity, FACTOR, ONE)                                                  \
    X(InGameCameraBasicHeadTrackingResponsiveness, INT, IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS)  \
    X(InGameCameraBasicEyeTrackingSensitivity, FACTOR, ONE)                                                   \
    X(InGameCameraBasicEyeTrackingResponsiveness, INT, IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS)    \
    X(InGameCameraBasicEyeTrackingStability, INT, IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY)              \
    X(InGameCameraAdvancedHeadYawAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT) \
    X(InGameCameraAdvancedHeadPitchAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT) \
    X(InGameCameraAdvancedHeadRollAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_ROLL_ABS_MAX_INPUT) \
    X(InGameCameraAdvancedHeadXAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM) \
    X(InGameCameraAdvancedHeadYAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM) \
    X(InGameCameraAdvancedHeadZAbsMaxInput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM) \
    X(InGameCameraAdvancedEyesYawAbsMaxInput, EYES_ABS, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE) \
    X(InGameCameraAdvancedEyesPitchAbsMaxInput, EYES_ABS, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE) \
    X(InGameCameraAdvancedHeadYawDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE)             \
    X(InGameCameraAdvancedHeadYawMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT)               \
    X(InGameCameraAdvancedHeadPitchDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE)           \
    X(InGameCameraAdvancedHeadPitchMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT)           \
    X(InGameCameraAdvancedHeadRollDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE)            \
    X(InGameCameraAdvancedHeadRollMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT)            \
    X(InGameCameraAdvancedHeadXDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM)         \
    X(InGameCameraAdvancedHeadXMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM)   \
    X(InGameCameraAdvancedHeadYDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM)         \
    X(InGameCameraAdvancedHeadYMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM)   \
    X(InGameCameraAdvancedHeadZDeadzone, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM)         \
    X(InGameCameraAdvancedHeadZMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM)    \
    X(InGameCameraAdvancedEyesYawDeadzone, INT, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE)    \
    X(InGameCameraAdvancedEyesYawMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT)       \
    X(InGameCameraAdvancedEyesPitchDeadzone, INT, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE)  \
    X(InGameCameraAdvancedEyesPitchMaxOutput, REAL, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT)   \
    X(InGameCameraAdvancedHeadYawEnabled, BOOL, TRUE_VALUE)                                                    \
    X(InGameCameraAdvancedHeadPitchEnabled, BOOL, TRUE_VALUE)                                                  \
    X(InGameCameraAdvancedHeadRollEnabled, BOOL, TRUE_VALUE)                                                   \
    X(InGameCameraAdvancedHeadXEnabled, BOOL, TRUE_VALUE)                                                      \
    X(InGameCameraAdvancedHeadYEnabled, BOOL, TRUE_VALUE)                                                      \
    X(InGameCameraAdvancedHeadZEnabled, BOOL, TRUE_VALUE)                                                      \
    X(InGameCameraAdvancedEyesYawEnabled, BOOL, TRUE_VALUE)                                                    \
    X(InGameCameraAdvancedEyesPitchEnabled, BOOL, TRUE_VALUE)                                                  \
    X(InGameCameraAdvancedHeadYawExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE)   \
    X(InGameCameraAdvancedHeadPitchExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE) \
    X(InGameCameraAdvancedHeadRollExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE)  \
    X(InGameCameraAdvancedHeadXExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE)  \
    X(InGameCameraAdvancedHeadYExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE)  \
    X(InGameCameraAdvancedHeadZExponent, INT, IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE)  \
    X(InGameCameraAdvancedEyesYawExponent, INT, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE)    \
    X(InGameCameraAdvancedEyesPitchExponent, INT, IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE)  \
    X(InGameCameraAdvancedHeadYawImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)             \
    X(InGameCameraAdvancedHeadPitchImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)           \
    X(InGameCameraAdvancedHeadRollImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)            \
    X(InGameCameraAdvancedHeadXImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)               \
    X(InGameCameraAdvancedHeadYImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)               \
    X(InGameCameraAdvancedHeadZImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)               \
    X(InGameCameraAdvancedEyesYawImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)             \
    X(InGameCameraAdvancedEyesPitchImportance, INT, IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE)

// Release 2.5.2, the open beta: hotkeys as native codes under "V2" keys, the flat immersive camera settings.
class DeprecatedUserSettingsManagerV2_5_2
{
public:
    DeprecatedUserSettingsManagerV2_5_2() = delete;

    static constexpr char HotkeysConverted[] = "HotkeysConvertedFromV_2_5_2";
    static constexpr char InGameCameraProfileConverted[] = "InGameCameraProfileConvertedFromV_2_5_2";
    static constexpr char HotkeyQuickRecalibration[] = "Hotkey Quick Recalibration V2";
    static constexpr char HotkeyTogglePrivacyView[] = "Hotkey Toggle Privacy View V2";
    static constexpr char HotkeyOpenTray[] = "Hotkey OpenTray V2";
    static constexpr char HotkeyMouseWarping[] = "Hotkey Mouse Warping V2";
    static constexpr char HotkeyToggleInGameCameraActive[] = "Hotkey Toggle In Game Camera Active V2";
    static constexpr char HotkeyToggleTracker[] = "Hotkey Toggle Zevarez V2";
#define ORVEL_V2_5_2_KEY_CONSTANT(name, kind, default_source) static constexpr char name[] = #name;
    ORVEL_V2_5_2_CAMERA_KEYS(ORVEL_V2_5_2_KEY_CONSTANT)
#undef ORVEL_V2_5_2_KEY_CONSTANT

    static void configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager);
    static bool hotkey_settings_found(UserSettingsManager& user_settings_manager);
    static void convert_hotkeys_without_saving(UserSettingsManager& user_settings_manager);
};

// Release 2.5.5: the current profile id as a plain text.
class DeprecatedUserSettingsManagerV2_5_5
{
public:
    DeprecatedUserSettingsManagerV2_5_5() = delete;

    static constexpr char InGameCameraProfileIdConvertedFromV_2_5_5[] = "InGameCameraProfileIdConvertedFromV_2_5_5";
    static constexpr char InGameCameraCurrentProfileId[] = "InGameCameraCurrentProfileId";

    static void configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager);
    static void migrate_in_game_camera_current_profile_id_without_saving(UserSettingsManager& user_settings_manager,
                                                                         InGameCameraProfileManager& profiles_manager);
};

// The largest head rotation a converted 2.4.5 profile gets, and the roll axis' bounds.
inline constexpr double MAX_LEGACY_HEAD_ROTATION = 89.9;

// One legacy head and gaze output record as one complete profile; the main window builds its built-in OpenTrack
// profile with it from LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP().
InGameCameraProfileSettingsConfig convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
    const LegacyGamingHeadTrackingOutputSettingsConfig& legacy_gaming_head_tracking_output_settings_config,
    const ScreenInfos& screen_infos, const InGameCameraProfileMetadata& profile_metadata);

// (max_output, abs_max_input) of a legacy head sensitivity, each rounded to one decimal.
std::pair<double, double> get_max_output_and_abs_max_input(double legacy_sensitivity,
                                                           const SliderConstants& abs_max_input_constants);

// The migration's entry points; the instance keeps the ids of the converted profiles for the main window.
class BackwardsCompatibilityManager : public QObject
{
public:
    // Converts the 2.5.5 current profile id, then the 2.4.5 and open beta camera settings into profiles, once each.
    BackwardsCompatibilityManager(UserSettingsManager& user_settings_manager, InGameCameraProfileManager& profiles_manager,
                                  const ScreenInfos& screen_infos, InGameCameraProfileId profile_id_from_orvel_2_4_5,
                                  InGameCameraProfileId profile_id_from_orvel_2_5_2);

    // Called by the store before it reads its file: declares the flags and legacy keys of the three releases.
    static void configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager);
    // Called by the main window right after it keeps the store: 2.5.2 hotkeys, else 2.4.5 ones; one save.
    static void convert_hotkeys_legacy_settings_to_this_version(UserSettingsManager& user_settings_manager);
    // Removes the OpenTrack start-up entries earlier releases left; returns at once off Windows.
    static void clean_legacy_opentrack_startup_registry_entries();

    const InGameCameraProfileId PROFILE_ID_FROM_ORVEL_2_4_5;
    const InGameCameraProfileId PROFILE_ID_FROM_ORVEL_2_5_2;

    // Throws std::invalid_argument when a version text does not read as three numbers.
    AppUpdateInfo get_orvel_update_info();
    static std::optional<AppVersion> _app_version_string_to_app_version(const std::string& app_version_string);

    void convertLegacySettingsToInGameCameraProfiles(const ScreenInfos& screen_infos);
    std::optional<LegacyGamingHeadTrackingOutputSettingsConfig> _getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable();
    std::optional<InGameCameraProfileSettingsConfig> _getInGameCameraProfileSettingsConfig();

    // Tests: the system the platform branches follow ("Linux", "Darwin", "Windows"); none: the running one.
    static void set_system_name_for_testing(std::optional<std::string> system_name);
    static std::string _system_name();

private:
    UserSettingsManager& _user_settings_manager;
    InGameCameraProfileManager& _profiles_manager;
};
