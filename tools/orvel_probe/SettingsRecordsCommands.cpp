// Probe subcommands for the settings records: the constants table, the default records, the demo presets and the
// response-curve conversions, as JSON with the records' field and entry names.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "Common/Utils/PyText.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InGameCameraDemoPresets.h"
#include "Hushlens/GUI/ResponseCurveConversions.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_settings_constants.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/tool_args/ToolArgs.h"

namespace {

using Json = nlohmann::ordered_json;

Json _constant(const SettingsConstantValue& value)
{
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, SliderConstants>)
                return Json{{"minimum_value", v.minimum_value()}, {"maximum_value", v.maximum_value()},
                            {"default_value", v.default_value()}};
            else
                return Json(v);
        },
        value);
}

Json _constants(const SettingsConstantsTable& table)
{
    Json out = Json::object();
    for (const std::string& name : table.names())
        out[name] = _constant(table.value(name));
    return out;
}

Json _axis(const InGameCameraAdvancedDoFSettingsConfig& axis)
{
    return Json{{"abs_max_input", axis.abs_max_input()}, {"enabled", axis.enabled()}, {"deadzone", axis.deadzone()},
                {"max_output", axis.max_output()},       {"exponent", axis.exponent()}, {"importance", axis.importance()}};
}

Json _advanced(const InGameCameraAdvancedSettingsConfig& advanced)
{
    Json out = Json::object();
    for (const std::string_view name : InGameCameraAdvancedSettingsConfig::FIELD_NAMES)
        out[std::string(name)] = _axis(advanced.axis(name));
    return out;
}

Json _basic(const InGameCameraBasicSettingsConfig& basic)
{
    return Json{{"head_tracking_stability", basic.head_tracking_stability()},
                {"eye_tracking_stability", basic.eye_tracking_stability()},
                {"head_tracking_sensitivity", basic.head_tracking_sensitivity()},
                {"head_tracking_responsiveness", basic.head_tracking_responsiveness()},
                {"eye_tracking_sensitivity", basic.eye_tracking_sensitivity()},
                {"eye_tracking_responsiveness", basic.eye_tracking_responsiveness()},
                {"position_linked_to_view", basic.position_linked_to_view()},
                {"enable_response_to_head_tracking", basic.enable_response_to_head_tracking()},
                {"enable_response_to_eye_tracking", basic.enable_response_to_eye_tracking()}};
}

Json _texts(const QStringList& texts)
{
    Json out = Json::array();
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

Json _metadata(const InGameCameraProfileMetadata& metadata)
{
    return Json{{"description", metadata.description().toStdString()},
                {"author", metadata.author().toStdString()},
                {"games", _texts(metadata.games())},
                {"genres", _texts(metadata.genres())}};
}

Json _profile(const InGameCameraProfileSettingsConfig& profile)
{
    Json workshop = nullptr;
    if (profile.steam_workshop_info())
        workshop = Json{{"published_file_id", profile.steam_workshop_info()->published_file_id()}};
    return Json{{"metadata", _metadata(profile.metadata())},
                {"basic_settings", _basic(profile.basic_settings())},
                {"advanced_settings", _advanced(profile.advanced_settings())},
                {"steam_workshop_info", workshop}};
}

Json _defaults()
{
    const auto& update = DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG();
    const auto& connections = DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG();
    return Json{
        {"DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG",
         {{"automatic_software_updates_enabled", update.automatic_software_updates_enabled()},
          {"software_update_channel", update.software_update_channel().toStdString()}}},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH",
         _axis(DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH())},
        {"DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG", _advanced(DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG())},
        {"DEFAULT_IMMERSIVE_CAMERA_BASIC_CAMERA_POSITION_LINKED_TO_VIEW",
         DEFAULT_IMMERSIVE_CAMERA_BASIC_CAMERA_POSITION_LINKED_TO_VIEW},
        {"DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_HEAD_TRACKING", DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_HEAD_TRACKING},
        {"DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_EYE_TRACKING", DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_EYE_TRACKING},
        {"DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG", _basic(DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG())},
        {"DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA", _metadata(DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA())},
        {"DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG", _profile(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())},
        {"DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE", DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE()},
        {"GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN", GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN},
        {"GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX", GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX},
        {"DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT", DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT},
        {"DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG",
         {{"game_camera_output_mode", toInt(connections.game_camera_output_mode())},
          {"opentrack_udp_port", connections.opentrack_udp_port()},
          {"windows_npclient_interface_mode", toInt(connections.windows_npclient_interface_mode())}}}};
}

Json _presets()
{
    return Json{
        {"DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG",
         _profile(DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())},
        {"DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG",
         _profile(DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())},
        {"DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG",
         _profile(DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())},
        {"DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG",
         _profile(DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())}};
}

}   // namespace

int probe_settings_records(const ProbeArguments& arguments)
{
    bool builtin = false;
    std::string platform;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--builtin") {
            builtin = true;
        } else if (arguments[i] == "--platform" && i + 1 < arguments.size()) {
            platform = arguments[++i];
        } else {
            std::fputs("usage: orvel_probe settings-records [--builtin] [--platform linux|darwin|win32]\n", stderr);
            return 2;
        }
    }
    Info::initialize(AppInfo());
    SettingsConstants::replace_with_variant_constants(variant_settings_constants());
    Json constants;
    if (!platform.empty())
        constants = _constants(SettingsConstantsTable::build(platform));
    else
        constants = _constants(builtin ? SettingsConstants::builtin() : SettingsConstants::live());
    const Json out{{"constants", constants}, {"defaults", _defaults()}, {"presets", _presets()}};
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
}

int probe_ui_to_param(const ProbeArguments& arguments)
{
    if (arguments.size() != 1) {
        std::fputs("usage: orvel_probe ui-to-param U\n", stderr);
        return 2;
    }
    const std::optional<long long> u = tool_args::whole(arguments.front(), LLONG_MIN, LLONG_MAX);
    if (!u) {
        std::fputs("usage: orvel_probe ui-to-param U (a whole number)\n", stderr);
        return 2;
    }
    std::printf("%s\n", py_text::float_repr(map_user_interface_exponent_or_importance_setting_to_curve_parameter(*u)).c_str());
    return 0;
}

int probe_param_to_ui(const ProbeArguments& arguments)
{
    if (arguments.size() != 1) {
        std::fputs("usage: orvel_probe param-to-ui P\n", stderr);
        return 2;
    }
    const std::optional<double> p = tool_args::number(arguments.front(), -DBL_MAX, DBL_MAX);
    if (!p.has_value()) {
        std::fprintf(stderr, "param-to-ui: not a number: %s\nusage: orvel_probe param-to-ui P\n",
                     arguments.front().c_str());
        return 2;
    }
    std::printf("%lld\n", static_cast<long long>(map_curve_exponent_or_importance_setting_to_user_interface_setting(*p)));
    return 0;
}
