#include "Hushlens/GUI/SettingsConstants.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include <Qt>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/NamedValues.h"

namespace {

// The translation limits as written; legacy OpenTrack settings need output and input maxima to agree.
constexpr double HEAD_Z_TRANSLATION_MAX_OUTPUT_MAXIMUM_CM = 50.0;
constexpr double HEAD_Z_TRANSLATION_ABS_MAX_INPUT_MAXIMUM_CM = 50.0;
constexpr double HEAD_XY_TRANSLATION_MAX_OUTPUT_MAXIMUM_CM = 50.0;
constexpr double HEAD_XY_TRANSLATION_ABS_MAX_INPUT_MAXIMUM_CM = 50.0;
static_assert(HEAD_Z_TRANSLATION_MAX_OUTPUT_MAXIMUM_CM == HEAD_Z_TRANSLATION_ABS_MAX_INPUT_MAXIMUM_CM
              && HEAD_XY_TRANSLATION_MAX_OUTPUT_MAXIMUM_CM == HEAD_XY_TRANSLATION_ABS_MAX_INPUT_MAXIMUM_CM);

const char* const TRANSLATION_LIMITS_MESSAGE =
    "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_MAX_OUTPUT_CM.maximum_value must be equal to "
    "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_ABS_MAX_INPUT_CM.maximum_value to support legacy opentrack settings";

const char* _kind_name(const SettingsConstantValue& value)
{
    static const char* const NAMES[] = {"integer", "number", "slider record", "list of numbers", "list of texts"};
    return NAMES[value.index()];
}

std::vector<std::string> _tilt_texts(const std::vector<std::int64_t>& values)
{
    std::vector<std::string> texts;
    for (const std::int64_t value : values)
        texts.push_back(std::string(value > 0 ? "+" : "").append(std::to_string(value)));
    return texts;
}

}   // namespace

SettingsConstantsTable SettingsConstantsTable::build(std::string_view platform_key)
{
    SettingsConstantsTable t;
    const auto curve = [](double parameter) {
        return static_cast<double>(map_curve_exponent_or_importance_setting_to_user_interface_setting(parameter));
    };
    const auto entry = [&t](const char* name) { return static_cast<double>(t.get<std::int64_t>(name)); };

    // Alt off macOS, Option on it: the hotkeys module takes only that key as the Alt-or-Option modifier there.
    const int alt_or_option = platform_key == "darwin" ? Qt::Key_Option : Qt::Key_Alt;
    const auto hotkey = [alt_or_option, platform_key](std::optional<int> letter) {
        return [alt_or_option, platform_key, letter]() -> SettingsConstantValue {
            if (!letter.has_value())
                return std::int64_t{0};
            return std::int64_t{keyboard_hotkey_native_code_from_qt_keys_if_valid({alt_or_option, *letter}, platform_key)};
        };
    };
    const auto ui_value = [](double parameter) {
        return [parameter]() -> SettingsConstantValue {
            return map_curve_exponent_or_importance_setting_to_user_interface_setting(parameter);
        };
    };
    const auto tags = [](bool games) {
        return [games]() -> SettingsConstantValue {
            std::vector<std::string> out;
#define ORVEL_SC_GAME_TAG(text) if (games) out.emplace_back(text);
#define ORVEL_SC_GENRE_TAG(text) if (!games) out.emplace_back(text);
#include "Hushlens/GUI/SettingsConstantsTags.def"
#undef ORVEL_SC_GAME_TAG
#undef ORVEL_SC_GENRE_TAG
            return out;
        };
    };
    // The entries the build computes, each from what is set up before it.
    const std::map<std::string, std::function<SettingsConstantValue()>, std::less<>> computed = {
        {"UI_EXPONENT_VALUE_TO_MAKE_CURVE_LINEAR", ui_value(1.0)},
        {"UI_IMPORTANCE_VALUE_TO_MAKE_CURVE_LINEAR", ui_value(1.0)},
        {"UI_IMPORTANCE_VALUE_TO_EMULATE_CURVE_NORMALIZED_TUNABLE_SIGMOID_WITH_K_1_5", ui_value(1.66667)},
        {"CAMERA_TILT_SUPPORTED_VALUES", [] { return SettingsConstantValue(std::vector<std::int64_t>{-20, 0, 20}); }},
        {"CAMERA_TILT_SUPPORTED_VALUES_AS_STRINGS",
         [&t] { return SettingsConstantValue(_tilt_texts(t.get<std::vector<std::int64_t>>("CAMERA_TILT_SUPPORTED_VALUES"))); }},
        {"ORVEL_SUPPORTED_GAME_TAGS", tags(true)},
        {"ORVEL_SUPPORTED_GENRE_TAGS", tags(false)},
        {"HOTKEY_QUICK_CALIBRATION_ID", [] { return SettingsConstantValue(std::int64_t{0}); }},
        {"HOTKEY_TOGGLE_PRIVACY_VIEW_ID", [] { return SettingsConstantValue(std::int64_t{1}); }},
        {"_HOTKEY_ALT_OR_OPTION_QT_KEY", [alt_or_option] { return SettingsConstantValue(std::int64_t{alt_or_option}); }},
        {"HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE", hotkey(Qt::Key_X)},
        {"HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE", hotkey(Qt::Key_C)},
        {"HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ACTIVE_NATIVE_CODE", hotkey(Qt::Key_P)},
        {"HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ZEROED_NATIVE_CODE", hotkey(std::nullopt)},
        {"HOTKEY_DEFAULT_TOGGLE_EYE_TRACKING_OVERLAY_NATIVE_CODE", hotkey(std::nullopt)},
        {"HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED_NATIVE_CODE", hotkey(std::nullopt)},
        {"HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED_NATIVE_CODE", hotkey(std::nullopt)},
        {"HOTKEY_DEFAULT_TOGGLE_PRIVACY_VIEW_NATIVE_CODE", hotkey(std::nullopt)},
        {"HOTKEY_DEFAULT_TOGGLE_OPEN_TRAY_NATIVE_CODE", hotkey(Qt::Key_T)},
        {"HOTKEY_DEFAULT_MOUSE_WARPING_NATIVE_CODE", hotkey(Qt::Key_M)},
    };
#define ORVEL_SC_CURVE(p) curve(p)
#define ORVEL_SC_ENTRY(n) entry(#n)
#define ORVEL_SC_RANGE(p, a, b, c)                \
    t._set(#p "_MINIMUM_VALUE", std::int64_t{a}); \
    t._set(#p "_MAXIMUM_VALUE", std::int64_t{b}); \
    t._set(#p "_DEFAULT_VALUE", std::int64_t{c});
#define ORVEL_SC_SLIDER(n, a, b, c) t._set(#n, SliderConstants(a, b, c));
#define ORVEL_SC_TRANSLATION_CHECK() check_translation_limits(t);
#define ORVEL_SC_INT(n) t._set(#n, computed.at(#n)());
#define ORVEL_SC_INT_LIST(n) ORVEL_SC_INT(n)
#define ORVEL_SC_TEXT_LIST(n) ORVEL_SC_INT(n)
#include "Hushlens/GUI/SettingsConstantsTable.def"
#undef ORVEL_SC_CURVE
#undef ORVEL_SC_ENTRY
#undef ORVEL_SC_RANGE
#undef ORVEL_SC_SLIDER
#undef ORVEL_SC_TRANSLATION_CHECK
#undef ORVEL_SC_INT
#undef ORVEL_SC_INT_LIST
#undef ORVEL_SC_TEXT_LIST
    return t;
}

void SettingsConstantsTable::check_translation_limits(const SettingsConstantsTable& table)
{
    const auto maximum = [&table](const char* name) { return table.get<SliderConstants>(name).maximum_value(); };
    if (maximum("IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM")
            != maximum("IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM")
        || maximum("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM")
            != maximum("IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM"))
        throw std::invalid_argument(TRANSLATION_LIMITS_MESSAGE);
}

void SettingsConstantsTable::replace_with_variant_constants(const SettingsConstantValues& variant_settings_constants_module)
{
    for_each_variant_value(variant_settings_constants_module, [this](const std::string& name, const SettingsConstantValue& value) {
        const auto existing = _values.find(name);
        if (existing != _values.end() && existing->second.index() != value.index()) {
            Logger::logw("SettingsConstants.replace_with_variant_constants: refused", name, "of kind", _kind_name(value),
                         "for an entry of kind", _kind_name(existing->second));
            return;
        }
        _set(name, value);
    });
}

bool SettingsConstantsTable::contains(std::string_view name) const
{
    return _values.find(name) != _values.end();
}

const SettingsConstantValue& SettingsConstantsTable::value(std::string_view name) const
{
    const auto it = _values.find(name);
    if (it == _values.end())
        throw std::logic_error("SettingsConstants: no entry " + std::string(name));
    return it->second;
}

void SettingsConstantsTable::_set(const std::string& name, SettingsConstantValue value)
{
    const auto [it, added] = _values.insert_or_assign(name, std::move(value));
    if (added)
        _order.push_back(name);
}

void SettingsConstantsTable::_throw_wrong_kind(std::string_view name)
{
    throw std::logic_error("SettingsConstants: entry " + std::string(name) + " is of another kind");
}

namespace {

std::unique_ptr<SettingsConstantsTable>& _builtin_slot()
{
    static std::unique_ptr<SettingsConstantsTable> table;
    return table;
}

std::unique_ptr<SettingsConstantsTable>& _live_slot()
{
    static std::unique_ptr<SettingsConstantsTable> table;
    return table;
}

SettingsConstantsTable& _built(std::unique_ptr<SettingsConstantsTable>& slot)
{
    if (!slot)
        slot = std::make_unique<SettingsConstantsTable>(SettingsConstantsTable::build(_default_hotkey_platform_key()));
    return *slot;
}

}   // namespace

const SettingsConstantsTable& SettingsConstants::builtin()
{
    return _built(_builtin_slot());
}

const SettingsConstantsTable& SettingsConstants::live()
{
    return _built(_live_slot());
}

void SettingsConstants::replace_with_variant_constants(const SettingsConstantValues& variant_settings_constants_module)
{
    _built(_live_slot()).replace_with_variant_constants(variant_settings_constants_module);
}

void SettingsConstants::ensure_built()
{
    builtin();
    live();
}

void SettingsConstants::reset_for_testing()
{
    _builtin_slot().reset();
    _live_slot().reset();
}
