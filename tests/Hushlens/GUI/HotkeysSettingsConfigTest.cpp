#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

namespace {

HotkeySpecification _key(int code)
{
    return HotkeySpecification{GameInputDeviceKind::Keyboard, code};
}

HotkeyActionHotkeys _none()
{
    return HotkeyActionHotkeys(HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION);
}

HotkeysSettingsConfig _config()
{
    return HotkeysSettingsConfig(_none(), _none(), _none(), _none(), _none(), _none(), _none(), _none(), _none(),
                                 HotkeyActionHotkeys(_key(7), HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION));
}

}   // namespace

TEST(HotkeysSettingsConfigTest, ActionsByValueAndFieldByName)
{
    EXPECT_EQ(fromIntOrThrow<HotkeyActionId>(7), HotkeyActionId::TOGGLE_TRACKER);
    EXPECT_EQ(HotkeysSettingsConfig::field_name(HotkeyActionId::TOGGLE_TRACKER), "toggle_tracker_hotkeys");
    EXPECT_EQ(HotkeysSettingsConfig::FIELD_NAMES[9], "toggle_tracker_hotkeys");   // the tenth field
    EXPECT_EQ(_config().hotkeys(HotkeyActionId::TOGGLE_TRACKER), _config().toggle_tracker_hotkeys());
    EXPECT_THROW(fromIntOrThrow<HotkeyActionId>(10), std::invalid_argument);
    for (const std::string_view field : HotkeysSettingsConfig::FIELD_NAMES) {
        const auto action = HotkeysSettingsConfig::action_of_field(field);
        ASSERT_TRUE(action.has_value()) << field;
        EXPECT_EQ(HotkeysSettingsConfig::field_name(*action), field);
    }
    EXPECT_FALSE(HotkeysSettingsConfig::action_of_field("toggle_tracker").has_value());
    EXPECT_EQ(memberName(HotkeyActionId::OPEN_TRAY), "OPEN_TRAY");
}

TEST(HotkeysSettingsConfigTest, DetectionIds)
{
    EXPECT_EQ(hotkey_detection_id(HotkeyActionId::QUICK_RECALIBRATION, 2), 2);
    EXPECT_EQ(hotkey_detection_id(HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED, 2), 29);
    EXPECT_EQ(hotkey_action_of_detection_id(29), HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED);
    EXPECT_THROW(hotkey_action_of_detection_id(30), std::invalid_argument);
}

TEST(HotkeysSettingsConfigTest, SlotsCount)
{
    const HotkeyActionHotkeys first(_key(1), _key(2), HOTKEY_INVALID_SPECIFICATION);
    const HotkeyActionHotkeys swapped(_key(2), _key(1), HOTKEY_INVALID_SPECIFICATION);
    const auto a = _config().with_hotkeys(HotkeyActionId::OPEN_TRAY, first);
    const auto b = _config().with_hotkeys(HotkeyActionId::OPEN_TRAY, swapped);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.open_tray_hotkeys(), first);
    EXPECT_EQ(_config().with_quick_recalibration_hotkeys(first).quick_recalibration_hotkeys(), first);
}

struct VersionCase {
    const char* name;
    const char* text;
    std::optional<AppVersion> version;
};

class AppVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(AppVersionTest, Parses)
{
    EXPECT_EQ(parse_app_version(GetParam().text), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppVersionTest, ::testing::Values(
    VersionCase{"LeadingZeros", "2.06.0003", AppVersion(2, 6, 3)},
    VersionCase{"FourPieces", "1.2.3.4", AppVersion(1, 2, 3)},
    VersionCase{"Empty", "", std::nullopt},
    VersionCase{"TwoPieces", "2.6", std::nullopt},
    VersionCase{"NotDigits", "2.x.3", std::nullopt},
    VersionCase{"EmptyPiece", "2..3", std::nullopt},
    VersionCase{"Signed", "-2.6.3", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppUpdateInfoTest, LastTwoProfilesDefaultToAbsent)
{
    const AppUpdateInfo info(AppVersion(2, 6, 3), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(info.app_version_from_previous_launch().has_value());
    EXPECT_FALSE(info.profile_info_from_orvel_2_5_2().has_value());
    EXPECT_NE(SoftwareUpdateSettingsConfig(false, QStringLiteral("stable")),
              SoftwareUpdateSettingsConfig(false, QStringLiteral("beta")));
}
