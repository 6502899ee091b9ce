#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

orvel_test::ChildResult _probe(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
}

}   // namespace

TEST(SettingsRecordsProbeTest, CurveConversionsPrintOneNumber)
{
    EXPECT_EQ(_probe({"ui-to-param", "50"}).out, "1.0\n");
    EXPECT_EQ(_probe({"ui-to-param", "0"}).out, "0.4\n");
    EXPECT_EQ(_probe({"param-to-ui", "10.0"}).out, "146\n");
    EXPECT_EQ(_probe({"param-to-ui", "1.66667"}).out, "67\n");
    const auto below = _probe({"param-to-ui", "0.3"});
    EXPECT_NE(below.exit_code, 0);
    EXPECT_NE(below.err.find("below 0.4"), std::string::npos);
    const auto beyond = _probe({"param-to-ui", "1e45"});
    EXPECT_EQ(beyond.exit_code, below.exit_code);
    EXPECT_EQ(beyond.out, "");
    EXPECT_NE(beyond.err.find("beyond the 64-bit integers"), std::string::npos) << beyond.err;
}

TEST(SettingsRecordsProbeTest, PrintsConstantsDefaultsAndPresetsAsJson)
{
    const auto result = _probe({"settings-records"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["constants"]["DIM_FADE_DEFAULT_VALUE"], 65);
    EXPECT_EQ(json["constants"]["CAMERA_TILT_SUPPORTED_VALUES_AS_STRINGS"], nlohmann::json({"-20", "0", "+20"}));
    EXPECT_EQ(json["constants"]["IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE"]["default_value"], 58.0);
    EXPECT_EQ(json["defaults"]["DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG"]["game_camera_output_mode"], 1);
    EXPECT_EQ(json["defaults"]["DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG"]["head_roll"]["abs_max_input"], 15.0);
    EXPECT_EQ(json["presets"].size(), 4u);
    EXPECT_EQ(json["presets"]["DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG"]["basic_settings"]
                  ["enable_response_to_head_tracking"],
              false);
}

TEST(SettingsRecordsProbeTest, DefaultHotkeysOfAnotherPlatform)
{
    const auto result = _probe({"settings-records", "--platform", "darwin"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out)["constants"]["HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE"], (7 << 16) | 4);
    EXPECT_NE(_probe({"settings-records", "--all"}).exit_code, 0);
}

TEST(SettingsRecordsProbeTest, EveryDefaultRowUnderItsOwnNameInTableOrder)
{
    const auto result = _probe({"settings-records"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto defaults = nlohmann::ordered_json::parse(result.out)["defaults"];
    std::vector<std::string> names;
    for (const auto& [name, value] : defaults.items())
        names.push_back(name);
    const std::vector<std::string> rows = {
        "DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH",
        "DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG",
        "DEFAULT_IMMERSIVE_CAMERA_BASIC_CAMERA_POSITION_LINKED_TO_VIEW",
        "DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_HEAD_TRACKING",
        "DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_EYE_TRACKING",
        "DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG",
        "DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA",
        "DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG",
        "DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE",
        "GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN",
        "GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX",
        "DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT",
        "DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG"};
    EXPECT_EQ(names, rows);
    EXPECT_EQ(defaults["DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL"],
              defaults["DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG"]["head_roll"]);
    EXPECT_EQ(defaults["DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA"],
              defaults["DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG"]["metadata"]);
}
