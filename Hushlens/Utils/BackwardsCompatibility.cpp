#include "Hushlens/Utils/BackwardsCompatibility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QKeyCombination>
#include <QKeySequence>
#include <QSysInfo>

#include "Common/Utils/OS/KeyCodes.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

using orvel_json::Value;

namespace {

using V245 = DeprecatedUserSettingsManagerV2_4_5;
using V252 = DeprecatedUserSettingsManagerV2_5_2;
using V255 = DeprecatedUserSettingsManagerV2_5_5;

std::optional<std::string> _system_name_for_testing;

const SettingsConstantsTable& _constants()
{
    return SettingsConstants::live();
}

const SliderConstants& _slider(std::string_view name)
{
    return _constants().get<SliderConstants>(name);
}

// The stored value of a key; null when the store does not hold it (a legacy key the file did not have).
Value _stored(UserSettingsManager& store, const char* key)
{
    return store.TemplateSettingsManager::getProperty(key);
}

bool _is_true(UserSettingsManager& store, const char* key)
{
    const Value value = _stored(store, key);
    return value.is_boolean() && value.get<bool>();
}

std::optional<std::int64_t> _stored_integer(const Value& value)
{
    if (orvel_json::kind_of(value) != orvel_json::Kind::Integer)
        return std::nullopt;
    return value.get<std::int64_t>();
}

HotkeySpecification _keyboard_binding(std::int64_t native_code)
{
    if (native_code < std::numeric_limits<std::int32_t>::min() || native_code > std::numeric_limits<std::int32_t>::max())
        return HOTKEY_INVALID_SPECIFICATION;
    return HotkeySpecification{GameInputDeviceKind::Keyboard, static_cast<std::int32_t>(native_code)};
}

HotkeyActionHotkeys _in_first_slot(const HotkeySpecification& binding)
{
    return HotkeyActionHotkeys(binding, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
}

struct _HotkeyMapping {
    const char* legacy_id;
    const char* new_property;
};

constexpr _HotkeyMapping MAPPINGS_V_2_4_5[] = {
    {V245::HotkeyQuickRecalibration, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys},
    {V245::HotkeyOpenTray, UserSettingsManager::HotkeyOpenTrayActionHotkeys},
    {V245::HotkeyMouseWarping, UserSettingsManager::HotkeyMouseWarpingActionHotkeys},
    {V245::HotkeyTogglePrivacyView, UserSettingsManager::HotkeyTogglePrivacyViewActionHotkeys},
};

constexpr const char* NEW_HOTKEY_ACTIONS_MISSING_IN_2_4_5[] = {
    UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys,
    UserSettingsManager::HotkeyToggleInGameCameraZeroedActionHotkeys,
    UserSettingsManager::HotkeyToggleEyeTrackingOverlayActionHotkeys,
    UserSettingsManager::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys,
    UserSettingsManager::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys,
    UserSettingsManager::HotkeyToggleTrackerActionHotkeys,
};

constexpr _HotkeyMapping MAPPINGS_V_2_5_2[] = {
    {V252::HotkeyQuickRecalibration, UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys},
    {V252::HotkeyTogglePrivacyView, UserSettingsManager::HotkeyTogglePrivacyViewActionHotkeys},
    {V252::HotkeyOpenTray, UserSettingsManager::HotkeyOpenTrayActionHotkeys},
    {V252::HotkeyMouseWarping, UserSettingsManager::HotkeyMouseWarpingActionHotkeys},
    {V252::HotkeyToggleInGameCameraActive, UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys},
    {V252::HotkeyToggleTracker, UserSettingsManager::HotkeyToggleTrackerActionHotkeys},
};

template <std::size_t N>
bool _any_present(UserSettingsManager& store, const _HotkeyMapping (&mappings)[N])
{
    for (const _HotkeyMapping& mapping : mappings) {
        if (!_stored(store, mapping.legacy_id).is_null())
            return true;
    }
    return false;
}

// ---- The open beta's camera keys -------------------------------------------------------------------------------

enum class _KeyKind { INT, FACTOR, REAL, EYES_ABS, BOOL };

struct _CameraKey {
    const char* key;
    _KeyKind kind;
    const char* constant;   // the slider constant of the default; none for FACTOR and BOOL
};

#define ORVEL_V2_5_2_CAMERA_KEY_ROW(name, kind, default_source) {V252::name, _KeyKind::kind, #default_source},
constexpr _CameraKey V_2_5_2_CAMERA_KEYS[] = {ORVEL_V2_5_2_CAMERA_KEYS(ORVEL_V2_5_2_CAMERA_KEY_ROW)};
#undef ORVEL_V2_5_2_CAMERA_KEY_ROW

// The declared default of a camera key, read from the constants now.
Value _declared_default(const _CameraKey& row)
{
    switch (row.kind) {
    case _KeyKind::INT:
        return static_cast<std::int64_t>(_slider(row.constant).default_value());
    case _KeyKind::FACTOR:
        return 1.0;
    case _KeyKind::REAL:
        return _slider(row.constant).default_value();
    case _KeyKind::EYES_ABS:
        return convert_screen_edge_deadzone_to_abs_max_input(_slider(row.constant).default_value());
    case _KeyKind::BOOL:
        return true;
    }
    return nullptr;
}

const _CameraKey& _camera_key(const char* key)
{
    for (const _CameraKey& row : V_2_5_2_CAMERA_KEYS) {
        if (std::string_view(row.key) == key)
            return row;
    }
    throw std::logic_error(std::string("not an open beta camera key: ") + key);
}

// A beta key as stored; a key missing from a store that holds the beta settings takes its declared default.
Value _beta_value(UserSettingsManager& store, const char* key)
{
    Value value = _stored(store, key);
    return value.is_null() ? _declared_default(_camera_key(key)) : value;
}

std::int64_t _beta_int(UserSettingsManager& store, const char* key)
{
    const Value value = _beta_value(store, key);
    if (const std::optional<std::int64_t> integer = _stored_integer(value))
        return *integer;
    return _declared_default(_camera_key(key)).get<std::int64_t>();
}

double _beta_real(UserSettingsManager& store, const char* key)
{
    const Value value = _beta_value(store, key);
    if (value.is_number() && !value.is_boolean())
        return value.get<double>();
    return _declared_default(_camera_key(key)).get<double>();
}

bool _beta_bool(UserSettingsManager& store, const char* key)
{
    const Value value = _beta_value(store, key);
    return value.is_boolean() ? value.get<bool>() : true;
}

// 100 times a stored factor, cut toward zero.
std::int64_t _percent_of_factor(double factor)
{
    const double percent = std::trunc(factor * 100.0);
    if (std::isnan(percent))
        return 0;
    if (percent >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (percent <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(percent);
}

double _round_to_one_decimal(double value)
{
    return py_text::parse_float(py_text::fixed_text(value, 1)).value_or(value);
}

}   // namespace

// ---- Release 2.4.5 ---------------------------------------------------------------------------------------------

void DeprecatedUserSettingsManagerV2_4_5::configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager)
{
    user_settings_manager._add(HotkeysConverted, false);
    user_settings_manager._add(InGameCameraProfileConverted, false);
    for (const char* key : {HotkeyQuickRecalibration, HotkeyTogglePrivacyView, HotkeyOpenTray, HotkeyMouseWarping})
        user_settings_manager._add(key, std::string(), {}, true);
    user_settings_manager._add(GamingHeadTrackingOutputMode,
                               std::string(textValue(GamingHeadTrackingOutputMode::HeadAndGaze)), {}, true);
    // No head filter: release 2.4.5 had none.
    const std::pair<const char*, std::int64_t> parameters[] = {
        {GamingHeadTrackingOutputHeadYaw, LEGACY_GAMING_HEAD_TRACKING_OUTPUT_HEAD_PARAMETERS_DEFAULT_VALUE},
        {GamingHeadTrackingOutputHeadPitch, LEGACY_GAMING_HEAD_TRACKING_OUTPUT_HEAD_PARAMETERS_DEFAULT_VALUE},
        {GamingHeadTrackingOutputGazeFilter, LEGACY_GAMING_HEAD_TRACKING_OUTPUT_GAZE_PARAMETERS_DEFAULT_VALUE},
        {GamingHeadTrackingOutputGazeYaw, LEGACY_GAMING_HEAD_TRACKING_OUTPUT_GAZE_PARAMETERS_DEFAULT_VALUE},
        {GamingHeadTrackingOutputGazePitch, LEGACY_GAMING_HEAD_TRACKING_OUTPUT_GAZE_PARAMETERS_DEFAULT_VALUE},
    };
    for (const auto& [key, default_value] : parameters)
        user_settings_manager._add(key, default_value, {}, true);
}

bool DeprecatedUserSettingsManagerV2_4_5::hotkey_settings_found(UserSettingsManager& user_settings_manager)
{
    return _any_present(user_settings_manager, MAPPINGS_V_2_4_5);
}

std::int64_t DeprecatedUserSettingsManagerV2_4_5::_convert_q_key_sequence_string_to_hotkey_native_code(const QString& keys)
{
    if (BackwardsCompatibilityManager::_system_name() != "Windows")
        throw std::runtime_error("the Windows hotkey modifier flags exist on Windows only");
    if (keys.split(u'+').size() < 2)
        return 0;
    // The release wrote these texts in Qt's portable form, which Windows shows unchanged.
    const QKeyCombination combination = QKeySequence(keys, QKeySequence::PortableText)[0];
    std::int64_t modifiers = 0;
    if (combination.keyboardModifiers().testFlag(Qt::ShiftModifier))
        modifiers |= MOD_SHIFT;
    if (combination.keyboardModifiers().testFlag(Qt::AltModifier))
        modifiers |= MOD_ALT;
    if (combination.keyboardModifiers().testFlag(Qt::ControlModifier))
        modifiers |= MOD_CONTROL;
    const std::int64_t key = static_cast<std::int64_t>(combination.key());
    if (!KeyCodes::is_valid_alphanumeric_win32_vk_code(key))
        return 0;
    return (key << 16) | modifiers;
}

void DeprecatedUserSettingsManagerV2_4_5::convert_hotkeys_without_saving(UserSettingsManager& user_settings_manager)
{
    if (_is_true(user_settings_manager, HotkeysConverted))
        return;
    std::vector<HotkeySpecification> used_hotkey_specifications;
    for (const _HotkeyMapping& mapping : MAPPINGS_V_2_4_5) {
        const Value legacy = _stored(user_settings_manager, mapping.legacy_id);
        if (legacy.is_null())
            continue;
        std::int64_t native_code = 0;
        try {
            if (legacy.is_string())
                native_code = _convert_q_key_sequence_string_to_hotkey_native_code(
                    QString::fromStdString(legacy.get<std::string>()));
        } catch (const std::exception&) {
            native_code = 0;
        }
        const HotkeySpecification binding = _keyboard_binding(native_code);
        if (native_code != 0)
            used_hotkey_specifications.push_back(binding);
        user_settings_manager.setProperty(mapping.new_property, _in_first_slot(binding), false, false);
    }
    const auto used = [&used_hotkey_specifications](const HotkeySpecification& spec) {
        return std::find(used_hotkey_specifications.begin(), used_hotkey_specifications.end(), spec)
               != used_hotkey_specifications.end();
    };
    for (const char* property : NEW_HOTKEY_ACTIONS_MISSING_IN_2_4_5) {
        const UserSettingsManager::ConvertedValue current = user_settings_manager.getProperty(property);
        const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&current);
        if (hotkeys == nullptr)
            continue;
        if (used(hotkeys->hotkey_1()) || used(hotkeys->hotkey_2()) || used(hotkeys->hotkey_3()))
            user_settings_manager.setProperty(property, _in_first_slot(HOTKEY_INVALID_SPECIFICATION), false, false);
    }
}

// ---- Release 2.5.2 ---------------------------------------------------------------------------------------------

void DeprecatedUserSettingsManagerV2_5_2::configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager)
{
    const SettingsConstantsTable& constants = _constants();
    user_settings_manager._add(HotkeysConverted, false);
    user_settings_manager._add(InGameCameraProfileConverted, false);
    const std::pair<const char*, std::int64_t> hotkeys[] = {
        {HotkeyQuickRecalibration, constants.HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE()},
        {HotkeyTogglePrivacyView, constants.HOTKEY_DEFAULT_TOGGLE_PRIVACY_VIEW_NATIVE_CODE()},
        {HotkeyOpenTray, constants.HOTKEY_DEFAULT_TOGGLE_OPEN_TRAY_NATIVE_CODE()},
        {HotkeyMouseWarping, constants.HOTKEY_DEFAULT_MOUSE_WARPING_NATIVE_CODE()},
        {HotkeyToggleInGameCameraActive, constants.HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ACTIVE_NATIVE_CODE()},
        {HotkeyToggleTracker, constants.HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE()},
    };
    for (const auto& [key, default_code] : hotkeys)
        user_settings_manager._add(key, default_code, {}, true);
    for (const _CameraKey& row : V_2_5_2_CAMERA_KEYS)
        user_settings_manager._add(row.key, _declared_default(row), {}, true);
}

bool DeprecatedUserSettingsManagerV2_5_2::hotkey_settings_found(UserSettingsManager& user_settings_manager)
{
    return _any_present(user_settings_manager, MAPPINGS_V_2_5_2);
}

void DeprecatedUserSettingsManagerV2_5_2::convert_hotkeys_without_saving(UserSettingsManager& user_settings_manager)
{
    if (_is_true(user_settings_manager, HotkeysConverted))
        return;
    UserSettingsManager::ConvertedValues new_properties_to_set;
    for (const _HotkeyMapping& mapping : MAPPINGS_V_2_5_2) {
        const std::optional<std::int64_t> native_code = _stored_integer(_stored(user_settings_manager, mapping.legacy_id));
        if (!native_code)
            continue;
        new_properties_to_set.emplace_back(mapping.new_property, _in_first_slot(_keyboard_binding(*native_code)));
    }
    if (!new_properties_to_set.empty())
        user_settings_manager.setProperties(new_properties_to_set, false, false);
}

// ---- Release 2.5.5 ---------------------------------------------------------------------------------------------

void DeprecatedUserSettingsManagerV2_5_5::configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager)
{
    user_settings_manager._add(InGameCameraProfileIdConvertedFromV_2_5_5, false);
    user_settings_manager._add(InGameCameraCurrentProfileId, std::string(), {}, true);
}

void DeprecatedUserSettingsManagerV2_5_5::migrate_in_game_camera_current_profile_id_without_saving(
    UserSettingsManager& user_settings_manager, InGameCameraProfileManager& profiles_manager)
{
    if (_is_true(user_settings_manager, InGameCameraProfileIdConvertedFromV_2_5_5))
        return;
    const Value legacy = _stored(user_settings_manager, InGameCameraCurrentProfileId);
    if (legacy.is_string()) {
        const std::string& text = legacy.get_ref<const std::string&>();
        for (const InGameCameraProfileInfo& info : profiles_manager.get_profile_infos()) {
            const InGameCameraProfileSource source = info.id().source();
            if (info.id().text() == text
                && (source == InGameCameraProfileSource::LOCAL || source == InGameCameraProfileSource::MEMORY)) {
                user_settings_manager.setProperty(UserSettingsManager::InGameCameraCurrentProfileId, info.id(), false, false);
                break;
            }
        }
    }
    user_settings_manager.setProperty(InGameCameraProfileIdConvertedFromV_2_5_5, Value(true), false, true);
}

// ---- Legacy head and gaze output -------------------------------------------------------------------------------

std::pair<double, double> get_max_output_and_abs_max_input(double legacy_sensitivity,
                                                           const SliderConstants& abs_max_input_constants)
{
    const double multiplier = std::pow((legacy_sensitivity / 100.0) * 2.0, 2);
    double max_output = 0.0;
    double abs_max_input = abs_max_input_constants.maximum_value();
    if (legacy_sensitivity != 0) {
        max_output = MAX_LEGACY_HEAD_ROTATION;
        abs_max_input = MAX_LEGACY_HEAD_ROTATION / multiplier;
    }
    if (abs_max_input > abs_max_input_constants.maximum_value()) {
        abs_max_input = abs_max_input_constants.maximum_value();
        max_output = abs_max_input_constants.maximum_value() * multiplier;
    }
    abs_max_input = _round_to_one_decimal(abs_max_input);
    max_output = _round_to_one_decimal(max_output);
    return {max_output, abs_max_input};
}

InGameCameraProfileSettingsConfig convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
    const LegacyGamingHeadTrackingOutputSettingsConfig& legacy_gaming_head_tracking_output_settings_config,
    const ScreenInfos& screen_infos, const InGameCameraProfileMetadata& profile_metadata)
{
    const LegacyGamingHeadTrackingOutputSettingsConfig& legacy = legacy_gaming_head_tracking_output_settings_config;
    const SettingsConstantsTable& constants = _constants();
    const auto [head_yaw_max_output, head_yaw_abs_max_input] = get_max_output_and_abs_max_input(
        static_cast<double>(legacy.gaming_head_tracking_output_head_yaw()),
        constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT());
    const auto [head_pitch_max_output, head_pitch_abs_max_input] = get_max_output_and_abs_max_input(
        static_cast<double>(legacy.gaming_head_tracking_output_head_pitch()),
        constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT());

    double aspect_ratio_multiplier = 1.7777777777777777;
    if (screen_infos.has_valid_main_tracking_screen()) {
        // A screen that cannot be obtained, or one without height, keeps the 16:9 fallback.
        if (const std::optional<OculithScreenConfig> screen = screen_infos.get_main_tracking_screen();
            screen && screen->screen_config().resolution.height != 0)
            aspect_ratio_multiplier = static_cast<double>(screen->screen_config().resolution.width)
                                      / static_cast<double>(screen->screen_config().resolution.height);
    }
    constexpr double PI = 3.141592653589793;
    constexpr double RADIANS_TO_DEGREES = 180.0 / PI;
    const double base_range = 0.6 * PI;
    const double eyes_pitch_max_output =
        (base_range * (static_cast<double>(legacy.gaming_head_tracking_output_gaze_pitch()) / 100.0)) * RADIANS_TO_DEGREES;
    const double eyes_yaw_max_output =
        ((base_range * (static_cast<double>(legacy.gaming_head_tracking_output_gaze_yaw()) / 100.0)) * aspect_ratio_multiplier)
        * RADIANS_TO_DEGREES;

    const GamingHeadTrackingOutputMode mode = legacy.gaming_head_tracking_output_mode();
    const bool head_enabled = mode == GamingHeadTrackingOutputMode::Head || mode == GamingHeadTrackingOutputMode::HeadAndGaze;
    const bool gaze_enabled = mode == GamingHeadTrackingOutputMode::Gaze || mode == GamingHeadTrackingOutputMode::HeadAndGaze;

    const InGameCameraBasicSettingsConfig basic_settings(
        static_cast<std::int64_t>(constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY().minimum_value()),
        static_cast<std::int64_t>(constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY().minimum_value()),
        static_cast<std::int64_t>(constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY().default_value()),
        static_cast<std::int64_t>(constants.IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS().maximum_value()),
        static_cast<std::int64_t>(constants.IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY().default_value()),
        legacy.gaming_head_tracking_output_gaze_filter(), false, head_enabled, gaze_enabled);

    const double rotation_deadzone = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE().minimum_value();
    const double translation_deadzone = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM().minimum_value();
    const std::int64_t linear_exponent = constants.UI_EXPONENT_VALUE_TO_MAKE_CURVE_LINEAR();
    const std::int64_t linear_importance = constants.UI_IMPORTANCE_VALUE_TO_MAKE_CURVE_LINEAR();
    const std::int64_t eye_importance = constants.UI_IMPORTANCE_VALUE_TO_EMULATE_CURVE_NORMALIZED_TUNABLE_SIGMOID_WITH_K_1_5();
    const double xy_input = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM().maximum_value();
    const double xy_output = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM().maximum_value();
    const double z_input = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM().maximum_value();
    const double z_output = constants.IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM().maximum_value();
    const double eyes_input = convert_screen_edge_deadzone_to_abs_max_input(
        constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE().minimum_value());
    const double eyes_deadzone = constants.IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE().minimum_value();

    using Axis = InGameCameraAdvancedDoFSettingsConfig;
    const InGameCameraAdvancedSettingsConfig advanced_settings(
        Axis(head_yaw_abs_max_input, head_enabled, rotation_deadzone, head_yaw_max_output, linear_exponent, linear_importance),
        Axis(head_pitch_abs_max_input, head_enabled, rotation_deadzone, head_pitch_max_output, linear_exponent,
             linear_importance),
        Axis(MAX_LEGACY_HEAD_ROTATION, head_enabled, rotation_deadzone, MAX_LEGACY_HEAD_ROTATION, linear_exponent,
             linear_importance),
        Axis(xy_input, head_enabled, translation_deadzone, xy_output, linear_exponent, linear_importance),
        Axis(xy_input, head_enabled, translation_deadzone, xy_output, linear_exponent, linear_importance),
        Axis(z_input, head_enabled, translation_deadzone, z_output, linear_exponent, linear_importance),
        Axis(eyes_input, gaze_enabled, eyes_deadzone, eyes_yaw_max_output, linear_exponent, eye_importance),
        Axis(eyes_input, gaze_enabled, eyes_deadzone, eyes_pitch_max_output, linear_exponent, eye_importance));

    return InGameCameraProfileSettingsConfig(profile_metadata, basic_settings, advanced_settings);
}

// ---- The manager -----------------------------------------------------------------------------------------------

BackwardsCompatibilityManager::BackwardsCompatibilityManager(UserSettingsManager& user_settings_manager,
                                                             InGameCameraProfileManager& profiles_manager,
                                                             const ScreenInfos& screen_infos,
                                                             InGameCameraProfileId profile_id_from_orvel_2_4_5,
                                                             InGameCameraProfileId profile_id_from_orvel_2_5_2)
    : QObject(nullptr)
    , PROFILE_ID_FROM_ORVEL_2_4_5(std::move(profile_id_from_orvel_2_4_5))
    , PROFILE_ID_FROM_ORVEL_2_5_2(std::move(profile_id_from_orvel_2_5_2))
    , _user_settings_manager(user_settings_manager)
    , _profiles_manager(profiles_manager)
{
    convertLegacySettingsToInGameCameraProfiles(screen_infos);
}

void BackwardsCompatibilityManager::configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager)
{
    V245::configure_backwards_compatibility_settings(user_settings_manager);
    V252::configure_backwards_compatibility_settings(user_settings_manager);
    V255::configure_backwards_compatibility_settings(user_settings_manager);
}

void BackwardsCompatibilityManager::convert_hotkeys_legacy_settings_to_this_version(UserSettingsManager& user_settings_manager)
{
    const bool converted_v_2_5_2 = _is_true(user_settings_manager, V252::HotkeysConverted);
    const bool converted_v_2_4_5 = _is_true(user_settings_manager, V245::HotkeysConverted);
    if (converted_v_2_5_2 && converted_v_2_4_5)
        return;
    bool convert_hotkeys_from_v_2_4_5 = true;
    // 2.5.2 hotkeys win: a file holding any of them is not searched for 2.4.5 ones.
    if (!converted_v_2_5_2 && V252::hotkey_settings_found(user_settings_manager)) {
        V252::convert_hotkeys_without_saving(user_settings_manager);
        convert_hotkeys_from_v_2_4_5 = false;
    }
    if (convert_hotkeys_from_v_2_4_5 && !converted_v_2_4_5 && V245::hotkey_settings_found(user_settings_manager))
        V245::convert_hotkeys_without_saving(user_settings_manager);
    user_settings_manager.setProperties(
        UserSettingsManager::ConvertedValues{{V252::HotkeysConverted, Value(true)}, {V245::HotkeysConverted, Value(true)}},
        false, true);
}

void BackwardsCompatibilityManager::clean_legacy_opentrack_startup_registry_entries()
{
    // Only Windows releases registered start-up entries, and their value names are not known to this source tree.
    if (_system_name() != "Windows")
        return;
}

void BackwardsCompatibilityManager::convertLegacySettingsToInGameCameraProfiles(const ScreenInfos& screen_infos)
{
    V255::migrate_in_game_camera_current_profile_id_without_saving(_user_settings_manager, _profiles_manager);
    const bool converted_v_2_4_5 = _is_true(_user_settings_manager, V245::InGameCameraProfileConverted);
    if (converted_v_2_4_5 && _is_true(_user_settings_manager, V252::InGameCameraProfileConverted))
        return;
    if (!converted_v_2_4_5) {
        if (const std::optional<LegacyGamingHeadTrackingOutputSettingsConfig> legacy =
                _getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable();
            legacy && !_profiles_manager.profile_exists(PROFILE_ID_FROM_ORVEL_2_4_5)) {
            const InGameCameraProfileMetadata metadata(tr_global(UIStrings::PROFILE_CONVERTED_FROM_V_2_4_5_METADATA_DESCRIPTION()));
            _profiles_manager.add_profile(
                PROFILE_ID_FROM_ORVEL_2_4_5,
                convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(*legacy, screen_infos, metadata));
        }
    }
    if (!_is_true(_user_settings_manager, V252::InGameCameraProfileConverted)) {
        if (const std::optional<InGameCameraProfileSettingsConfig> beta = _getInGameCameraProfileSettingsConfig();
            beta && !_profiles_manager.profile_exists(PROFILE_ID_FROM_ORVEL_2_5_2))
            _profiles_manager.add_profile(PROFILE_ID_FROM_ORVEL_2_5_2, *beta, true);
    }
    _user_settings_manager.setProperties(UserSettingsManager::ConvertedValues{{V245::InGameCameraProfileConverted, Value(true)},
                                                                              {V252::InGameCameraProfileConverted, Value(true)}},
                                         false, true);
}

std::optional<LegacyGamingHeadTrackingOutputSettingsConfig>
BackwardsCompatibilityManager::_getLegacyGamingHeadTrackingOutputSettingsConfigIfAvailable()
{
    const Value mode_text = _stored(_user_settings_manager, V245::GamingHeadTrackingOutputMode);
    if (mode_text.is_null())
        return std::nullopt;
    std::optional<std::int64_t> values[5];
    const char* keys[5] = {V245::GamingHeadTrackingOutputHeadYaw, V245::GamingHeadTrackingOutputHeadPitch,
                           V245::GamingHeadTrackingOutputGazeFilter, V245::GamingHeadTrackingOutputGazeYaw,
                           V245::GamingHeadTrackingOutputGazePitch};
    for (int i = 0; i < 5; ++i)
        values[i] = _stored_integer(_stored(_user_settings_manager, keys[i]));
    // A mode text that names no mode counts as no legacy settings.
    const std::optional<GamingHeadTrackingOutputMode> mode =
        mode_text.is_string() ? TextEnum<GamingHeadTrackingOutputMode>::fromString(mode_text.get<std::string>())
                              : std::nullopt;
    if (!mode)
        return std::nullopt;
    for (const std::optional<std::int64_t>& value : values) {
        if (!value)
            return std::nullopt;
    }
    return LegacyGamingHeadTrackingOutputSettingsConfig(*mode, *values[0], *values[1], *values[2], *values[3], *values[4]);
}

std::optional<InGameCameraProfileSettingsConfig> BackwardsCompatibilityManager::_getInGameCameraProfileSettingsConfig()
{
    UserSettingsManager& store = _user_settings_manager;
    const Value head_sensitivity = _stored(store, V252::InGameCameraBasicHeadTrackingSensitivity);
    const Value eye_sensitivity = _stored(store, V252::InGameCameraBasicEyeTrackingSensitivity);
    const Value eyes_pitch_importance = _stored(store, V252::InGameCameraAdvancedEyesPitchImportance);
    const Value head_z_importance = _stored(store, V252::InGameCameraAdvancedHeadZImportance);
    if (head_sensitivity.is_null() || eye_sensitivity.is_null() || eyes_pitch_importance.is_null()
        || head_z_importance.is_null())
        return std::nullopt;

    const InGameCameraProfileMetadata metadata(tr_global(UIStrings::PROFILE_CONVERTED_BETA_RELEASE_2_5_METADATA_DESCRIPTION()));
    const std::int64_t head_tracking_stability = _beta_int(store, V252::InGameCameraBasicHeadTrackingStability);
    const std::int64_t eye_tracking_stability = _beta_int(store, V252::InGameCameraBasicEyeTrackingStability);
    const std::int64_t head_tracking_sensitivity = _percent_of_factor(_beta_real(store, V252::InGameCameraBasicHeadTrackingSensitivity));
    const std::int64_t head_tracking_responsiveness = _beta_int(store, V252::InGameCameraBasicHeadTrackingResponsiveness);
    const std::int64_t eye_tracking_sensitivity = _percent_of_factor(_beta_real(store, V252::InGameCameraBasicEyeTrackingSensitivity));
    const std::int64_t eye_tracking_responsiveness = _beta_int(store, V252::InGameCameraBasicEyeTrackingResponsiveness);
    const InGameCameraBasicSettingsConfig basic_settings(head_tracking_stability, eye_tracking_stability,
                                                         head_tracking_sensitivity, head_tracking_responsiveness,
                                                         eye_tracking_sensitivity, eye_tracking_responsiveness, false, true,
                                                         true);

    const auto axis = [&store](const char* abs_max_input, const char* enabled, const char* deadzone, const char* max_output,
                               const char* exponent, const char* importance) {
        const double abs_max_input_value = _beta_real(store, abs_max_input);
        const bool enabled_value = _beta_bool(store, enabled);
        const Value deadzone_value = _beta_value(store, deadzone);
        const double deadzone_number = deadzone_value.is_number() && !deadzone_value.is_boolean()
                                           ? deadzone_value.get<double>()
                                           : _declared_default(_camera_key(deadzone)).get<double>();
        const double max_output_value = _beta_real(store, max_output);
        const std::int64_t exponent_value = _beta_int(store, exponent);
        const std::int64_t importance_value = importance != nullptr ? _beta_int(store, importance) : 0;
        return InGameCameraAdvancedDoFSettingsConfig(abs_max_input_value, enabled_value, deadzone_number, max_output_value,
                                                     exponent_value, importance_value);
    };
#define ORVEL_BETA_AXIS(word)                                                                               \
    V252::InGameCameraAdvanced##word##AbsMaxInput, V252::InGameCameraAdvanced##word##Enabled,               \
        V252::InGameCameraAdvanced##word##Deadzone, V252::InGameCameraAdvanced##word##MaxOutput,            \
        V252::InGameCameraAdvanced##word##Exponent
    const InGameCameraAdvancedDoFSettingsConfig head_yaw = axis(ORVEL_BETA_AXIS(HeadYaw), V252::InGameCameraAdvancedHeadYawImportance);
    const InGameCameraAdvancedDoFSettingsConfig head_pitch =
        axis(ORVEL_BETA_AXIS(HeadPitch), V252::InGameCameraAdvancedHeadPitchImportance);
    InGameCameraAdvancedDoFSettingsConfig head_roll = axis(ORVEL_BETA_AXIS(HeadRoll), V252::InGameCameraAdvancedHeadRollImportance);
    head_roll = head_roll.with_max_output(std::abs(head_roll.max_output()));
    const InGameCameraAdvancedDoFSettingsConfig head_x = axis(ORVEL_BETA_AXIS(HeadX), V252::InGameCameraAdvancedHeadXImportance);
    const InGameCameraAdvancedDoFSettingsConfig head_y = axis(ORVEL_BETA_AXIS(HeadY), V252::InGameCameraAdvancedHeadYImportance);
    // The two importances read first are not read again.
    InGameCameraAdvancedDoFSettingsConfig head_z = axis(ORVEL_BETA_AXIS(HeadZ), nullptr);
    head_z = head_z.with_importance(_stored_integer(head_z_importance).value_or(_declared_default(
                                        _camera_key(V252::InGameCameraAdvancedHeadZImportance)).get<std::int64_t>()));
    const InGameCameraAdvancedDoFSettingsConfig eyes_yaw = axis(ORVEL_BETA_AXIS(EyesYaw), V252::InGameCameraAdvancedEyesYawImportance);
    InGameCameraAdvancedDoFSettingsConfig eyes_pitch = axis(ORVEL_BETA_AXIS(EyesPitch), nullptr);
    eyes_pitch = eyes_pitch.with_importance(_stored_integer(eyes_pitch_importance).value_or(_declared_default(
                                                _camera_key(V252::InGameCameraAdvancedEyesPitchImportance)).get<std::int64_t>()));
#undef ORVEL_BETA_AXIS
    return InGameCameraProfileSettingsConfig(
        metadata, basic_settings,
        InGameCameraAdvancedSettingsConfig(head_yaw, head_pitch, head_roll, head_x, head_y, head_z, eyes_yaw, eyes_pitch));
}

std::optional<AppVersion> BackwardsCompatibilityManager::_app_version_string_to_app_version(const std::string& app_version_string)
{
    if (app_version_string.empty())
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    std::size_t start = 0;
    while (numbers.size() < 3) {
        const std::size_t dot = app_version_string.find('.', start);
        const std::string piece = app_version_string.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const std::optional<std::string> digits = py_text::parse_int_text(piece);
        if (!digits)
            throw std::invalid_argument("not a version number: \"" + app_version_string + "\"");
        numbers.push_back(std::stoll(*digits));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (numbers.size() < 3)
        throw std::invalid_argument("a version needs three numbers: \"" + app_version_string + "\"");
    return AppVersion(numbers[0], numbers[1], numbers[2]);
}

AppUpdateInfo BackwardsCompatibilityManager::get_orvel_update_info()
{
    std::unordered_map<InGameCameraProfileId, InGameCameraProfileInfo> infos;
    for (const InGameCameraProfileInfo& info : _profiles_manager.get_profile_infos())
        infos.insert_or_assign(info.id(), info);
    const auto info_of = [&infos](const InGameCameraProfileId& id) -> std::optional<InGameCameraProfileInfo> {
        const auto found = infos.find(id);
        return found == infos.end() ? std::nullopt : std::optional<InGameCameraProfileInfo>(found->second);
    };
    std::optional<InGameCameraProfileInfo> current_profile_info;
    const UserSettingsManager::ConvertedValue current = _user_settings_manager.getProperty(UserSettingsManager::InGameCameraCurrentProfileId);
    if (const auto* id = std::get_if<InGameCameraProfileId>(&current))
        current_profile_info = info_of(*id);
    const std::optional<InGameCameraProfileInfo> default_profile_info = info_of(_profiles_manager.DEFAULT_PROFILE_ID);
    const std::optional<InGameCameraProfileInfo> default_profile_for_opentrack_info =
        info_of(_profiles_manager.RECOMMENDED_PROFILE_ID_FOR_FREETRACK);
    // The running version always has one.
    const std::optional<AppVersion> app_version = _app_version_string_to_app_version(Info::version().toStdString());
    if (!app_version)
        throw std::invalid_argument("the running version is empty");
    const std::optional<AppVersion> previous = _app_version_string_to_app_version(_user_settings_manager.app_version_at_startup());
    std::optional<InGameCameraProfileInfo> from_2_4_5;
    if (_profiles_manager.profile_exists(PROFILE_ID_FROM_ORVEL_2_4_5))
        from_2_4_5 = info_of(PROFILE_ID_FROM_ORVEL_2_4_5);
    std::optional<InGameCameraProfileInfo> from_2_5_2;
    if (_profiles_manager.profile_exists(PROFILE_ID_FROM_ORVEL_2_5_2))
        from_2_5_2 = info_of(PROFILE_ID_FROM_ORVEL_2_5_2);
    return AppUpdateInfo(*app_version, previous, current_profile_info, default_profile_info,
                         default_profile_for_opentrack_info, from_2_4_5, from_2_5_2);
}

void BackwardsCompatibilityManager::set_system_name_for_testing(std::optional<std::string> system_name)
{
    _system_name_for_testing = std::move(system_name);
}

std::string BackwardsCompatibilityManager::_system_name()
{
    if (_system_name_for_testing)
        return *_system_name_for_testing;
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux"))
        return "Linux";
    if (kernel == QLatin1String("darwin"))
        return "Darwin";
    if (kernel == QLatin1String("winnt"))
        return "Windows";
    return kernel.toStdString();
}
