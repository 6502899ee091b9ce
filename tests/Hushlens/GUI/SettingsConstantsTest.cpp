#include <algorithm>

#include <Qt>
#include <gtest/gtest.h>

#include <corvane/input/hotkeys.h>

#include "Hushlens/GUI/SettingsConstants.h"
#include "tests/Common/Utils/Template/LogCapture.h"

using corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;

namespace {

class SettingsConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override { SettingsConstants::reset_for_testing(); }
    void TearDown() override { SettingsConstants::reset_for_testing(); }
};

struct RangeCase {
    const char* name;
    std::int64_t minimum;
    std::int64_t maximum;
    std::int64_t default_value;
};

class SettingsConstantsRangeTest : public SettingsConstantsTest, public ::testing::WithParamInterface<RangeCase> {};

struct SliderCase {
    const char* name;
    double minimum;
    double maximum;
    double default_value;
};

class SettingsConstantsSliderTest : public SettingsConstantsTest, public ::testing::WithParamInterface<SliderCase> {};

struct HotkeyCase {
    const char* name;
    const char* platform;
    std::vector<std::int64_t> keys;   // the ten defaults' key codes in set-up order, 0 for none
};

class SettingsConstantsHotkeyTest : public ::testing::TestWithParam<HotkeyCase> {};

const char* const DEFAULT_HOTKEYS[] = {
    "HOTKEY_DEFAULT_TOGGLE_TRACKER_NATIVE_CODE", "HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE",
    "HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ACTIVE_NATIVE_CODE", "HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_ZEROED_NATIVE_CODE",
    "HOTKEY_DEFAULT_TOGGLE_EYE_TRACKING_OVERLAY_NATIVE_CODE",
    "HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED_NATIVE_CODE",
    "HOTKEY_DEFAULT_TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED_NATIVE_CODE",
    "HOTKEY_DEFAULT_TOGGLE_PRIVACY_VIEW_NATIVE_CODE", "HOTKEY_DEFAULT_TOGGLE_OPEN_TRAY_NATIVE_CODE",
    "HOTKEY_DEFAULT_MOUSE_WARPING_NATIVE_CODE"};

}   // namespace

TEST_P(SettingsConstantsRangeTest, HoldsItsRange)
{
    const std::string prefix = GetParam().name;
    const SettingsConstantsTable& table = SettingsConstants::live();
    EXPECT_EQ(table.get<std::int64_t>(prefix + "_MINIMUM_VALUE"), GetParam().minimum);
    EXPECT_EQ(table.get<std::int64_t>(prefix + "_MAXIMUM_VALUE"), GetParam().maximum);
    EXPECT_EQ(table.get<std::int64_t>(prefix + "_DEFAULT_VALUE"), GetParam().default_value);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SettingsConstantsRangeTest, ::testing::Values(
    RangeCase{"BLUR_INTENSITY", 0, 100, 50}, RangeCase{"BLUR_FADE", 0, 100, 50}, RangeCase{"DIM_INTENSITY", 0, 100, 50},
    RangeCase{"DIM_FADE", 0, 100, 65}, RangeCase{"RECTANGLE_WIDTH", 0, 100, 50}, RangeCase{"RECTANGLE_HEIGHT", 0, 100, 50},
    RangeCase{"CIRCLE_DIAMETER", 0, 100, 50}, RangeCase{"SYSTEM_LOCK_TIMEOUT", 0, 100, 10},
    RangeCase{"WINDOW_SELECTING_DELAY", 0, 1000, 500}, RangeCase{"GAZE_OVERLAY_RADIUS_PERCENTAGE", 1, 50, 13},
    RangeCase{"ONE_POINT_CALIBRATION_OVERLAY_OPACITY", 0, 100, 100}, RangeCase{"HEAD_TRACKING_FILTERING", 0, 100, 70},
    RangeCase{"GAZE_TRACKING_FILTERING", 0, 100, 70}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsConstantsSliderTest, HoldsItsRecord)
{
    EXPECT_EQ(SettingsConstants::live().get<SliderConstants>(GetParam().name),
              SliderConstants(GetParam().minimum, GetParam().maximum, GetParam().default_value));
}

INSTANTIATE_TEST_SUITE_P(Sliders, SettingsConstantsSliderTest, ::testing::Values(
    SliderCase{"IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY", 0, 200, 100},
    SliderCase{"IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS", 0, 100, 30},
    SliderCase{"IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_STABILITY", 0, 100, 50},
    SliderCase{"IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY", 0, 200, 100},
    SliderCase{"IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY", 0, 100, 50},
    SliderCase{"IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS", 0, 100, 50},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_YAW_MAX_OUTPUT", 0.0, 180.0, 50.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_PITCH_MAX_OUTPUT", 0.0, 180.0, 35.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_SCREEN_EDGE_DEADZONE_PERCENTAGE", 0, 40, 10},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_DEADZONE_PERCENTAGE", 0, 50, 15},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_EYE_TRACKING_EXPONENT_PERCENTAGE", 0, 100, 56},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_IMPORTANCE_PERCENTAGE", 0, 100, 50},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_YAW_MAX_OUTPUT", 0.0, 180.0, 160.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_PITCH_MAX_OUTPUT", 0.0, 180.0, 90.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROLL_MAX_OUTPUT", 0.0, 180.0, 60.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_YAW_ABS_MAX_INPUT", 1.0, 90.0, 30.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_PITCH_ABS_MAX_INPUT", 1.0, 90.0, 15.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_ROLL_ABS_MAX_INPUT", 1.0, 90.0, 30.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_DEADZONE", 0.0, 40.0, 0.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_ROTATION_EXPONENT_PERCENTAGE", 0, 100, 58},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM", 1.0, 50.0, 25.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_ABS_MAX_INPUT_CM", 1.0, 50.0, 15.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_MAX_OUTPUT_CM", 1.0, 50.0, 25.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_XY_TRANSLATION_ABS_MAX_INPUT_CM", 1.0, 50.0, 25.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_DEADZONE_CM", 0.0, 50.0, 0.0},
    SliderCase{"IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_EXPONENT_PERCENTAGE", 0, 100, 56}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsConstantsTest, DerivedEntries)
{
    const SettingsConstantsTable& table = SettingsConstants::live();
    EXPECT_EQ(table.UI_EXPONENT_VALUE_TO_MAKE_CURVE_LINEAR(), 50);
    EXPECT_EQ(table.UI_IMPORTANCE_VALUE_TO_MAKE_CURVE_LINEAR(), 50);
    EXPECT_EQ(table.UI_IMPORTANCE_VALUE_TO_EMULATE_CURVE_NORMALIZED_TUNABLE_SIGMOID_WITH_K_1_5(), 67);
    EXPECT_EQ(table.CAMERA_TILT_SUPPORTED_VALUES(), (std::vector<std::int64_t>{-20, 0, 20}));
    EXPECT_EQ(table.CAMERA_TILT_SUPPORTED_VALUES_AS_STRINGS(), (std::vector<std::string>{"-20", "0", "+20"}));
    EXPECT_EQ(table.HOTKEY_QUICK_CALIBRATION_ID(), 0);
    EXPECT_EQ(table.HOTKEY_TOGGLE_PRIVACY_VIEW_ID(), 1);
}

TEST_F(SettingsConstantsTest, ProfileTags)
{
    const auto& games = SettingsConstants::live().ORVEL_SUPPORTED_GAME_TAGS();
    const auto& genres = SettingsConstants::live().ORVEL_SUPPORTED_GENRE_TAGS();
    ASSERT_EQ(games.size(), 224u);
    ASSERT_EQ(genres.size(), 19u);
    EXPECT_EQ(games.front(), "Le Mans Ultimate");
    EXPECT_EQ(games.back(), "Other");
    EXPECT_EQ(genres.front(), "Bus Sim");
    EXPECT_EQ(genres.back(), "Other");
    EXPECT_NE(std::find(games.begin(), games.end(), "Truck & Logistics Simulator"), games.end());
    EXPECT_NE(std::find(games.begin(), games.end(), "Truck and Logistics Simulator"), games.end());
}

TEST_P(SettingsConstantsHotkeyTest, DefaultHotkeysPerPlatform)
{
    const SettingsConstantsTable table = SettingsConstantsTable::build(GetParam().platform);
    for (std::size_t i = 0; i < 10; ++i) {
        const std::int64_t key = GetParam().keys[i];
        const std::int64_t expected = key == 0 ? 0 : (key << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
        EXPECT_EQ(table.get<std::int64_t>(DEFAULT_HOTKEYS[i]), expected) << DEFAULT_HOTKEYS[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, SettingsConstantsHotkeyTest, ::testing::Values(
    HotkeyCase{"Linux", "linux", {45, 46, 25, 0, 0, 0, 0, 0, 20, 50}},
    HotkeyCase{"Darwin", "darwin", {7, 8, 35, 0, 0, 0, 0, 0, 17, 46}},
    HotkeyCase{"Windows", "win32", {88, 67, 80, 0, 0, 0, 0, 0, 84, 77}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsConstantsTest, AltOrOptionKeyFollowsThePlatform)
{
    EXPECT_EQ(SettingsConstantsTable::build("linux")._HOTKEY_ALT_OR_OPTION_QT_KEY(), Qt::Key_Alt);
    EXPECT_EQ(SettingsConstantsTable::build("darwin")._HOTKEY_ALT_OR_OPTION_QT_KEY(), Qt::Key_Option);
}

TEST_F(SettingsConstantsTest, DisagreeingTranslationLimitsAreRefused)
{
    SettingsConstantsTable table = SettingsConstantsTable::build("linux");
    EXPECT_NO_THROW(SettingsConstantsTable::check_translation_limits(table));
    table.replace_with_variant_constants(
        {{"IMMERSIVE_CAMERA_ADVANCED_HEAD_Z_TRANSLATION_MAX_OUTPUT_CM", SliderConstants(1.0, 60.0, 25.0)}});
    try {
        SettingsConstantsTable::check_translation_limits(table);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_MAX_OUTPUT_CM.maximum_value must be equal to "
                     "IMMERSIVE_CAMERA_ADVANCED_HEAD_TRANSLATION_ABS_MAX_INPUT_CM.maximum_value to support legacy "
                     "opentrack settings");
    }
}

TEST_F(SettingsConstantsTest, VariantOverrideChangesOnlyTheLiveTable)
{
    const auto before = SettingsConstants::live().names();
    SettingsConstants::replace_with_variant_constants(
        {{"DIM_FADE_DEFAULT_VALUE", std::int64_t{80}}, {"__x__", std::int64_t{1}}, {"__y", std::int64_t{2}}});
    EXPECT_EQ(SettingsConstants::live().DIM_FADE_DEFAULT_VALUE(), 80);
    EXPECT_EQ(SettingsConstants::live().BLUR_FADE_DEFAULT_VALUE(), 50);
    EXPECT_FALSE(SettingsConstants::live().contains("__x__"));
    EXPECT_EQ(SettingsConstants::live().get<std::int64_t>("__y"), 2);
    EXPECT_EQ(SettingsConstants::live().names().size(), before.size() + 1);
    EXPECT_EQ(SettingsConstants::builtin().DIM_FADE_DEFAULT_VALUE(), 65);
}

TEST_F(SettingsConstantsTest, NewTiltsLeaveTheTiltTexts)
{
    SettingsConstants::replace_with_variant_constants(
        {{"CAMERA_TILT_SUPPORTED_VALUES", std::vector<std::int64_t>{-10, 10}}});
    EXPECT_EQ(SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES(), (std::vector<std::int64_t>{-10, 10}));
    EXPECT_EQ(SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES_AS_STRINGS(),
              (std::vector<std::string>{"-20", "0", "+20"}));
}

TEST_F(SettingsConstantsTest, OverrideOfAnotherKindIsRefusedWithAWarning)
{
    orvel_test::LogCapture log;
    SettingsConstants::replace_with_variant_constants({{"DIM_FADE_DEFAULT_VALUE", std::vector<std::string>{"80"}}});
    SettingsConstants::replace_with_variant_constants({{"DIM_FADE_DEFAULT_VALUE", 80.0}});
    EXPECT_EQ(SettingsConstants::live().DIM_FADE_DEFAULT_VALUE(), 65);
    EXPECT_EQ(log.count("(WARNING "), 2);
    EXPECT_EQ(log.count("refused DIM_FADE_DEFAULT_VALUE"), 2);
}

TEST_F(SettingsConstantsTest, EmptyOverrideChangesNothing)
{
    const auto before = SettingsConstants::live().names();
    SettingsConstants::replace_with_variant_constants({});
    EXPECT_EQ(SettingsConstants::live().names(), before);
}

TEST_F(SettingsConstantsTest, ReadingAMissingNameOrKindIsAReaderFault)
{
    EXPECT_THROW(SettingsConstants::live().value("NO_SUCH_CONSTANT"), std::logic_error);
    EXPECT_THROW(SettingsConstants::live().get<double>("DIM_FADE_DEFAULT_VALUE"), std::logic_error);
}
