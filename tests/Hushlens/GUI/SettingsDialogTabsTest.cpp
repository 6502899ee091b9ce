#include "Hushlens/GUI/SettingsDialogTabs.h"

#include <gtest/gtest.h>

#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsDialogTabsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(SettingsDialogTabsTest, ListsTheNineTabsInButtonOrderNotEnumerationOrder)
{
    std::vector<std::string_view> names;
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS)
        names.push_back(description.name());
    EXPECT_EQ(names, (std::vector<std::string_view>{"tracker", "in_game_camera", "gaze_overlay",
                                                     "productivity_and_privacy", "game_connections", "hotkeys",
                                                     "system", "help", "about"}));
    EXPECT_EQ(AUTO_SAVE_SETTINGS_CHANGE_DEBOUNCE_MS, 400);
}

TEST_F(SettingsDialogTabsTest, IndexesEveryTabByItsIdentifier)
{
    ASSERT_EQ(SETTINGS_TAB_DESCRIPTIONS_BY_ID().size(), 9u);
    EXPECT_EQ(SETTINGS_TAB_DESCRIPTIONS_BY_ID().at(SettingsContentTabEnum::System), ALL_SETTINGS_TABS_DESCRIPTIONS[6]);
    EXPECT_EQ(toInt(SettingsContentTabEnum::System), 1);
    EXPECT_EQ(settingsTabDescription(1), ALL_SETTINGS_TABS_DESCRIPTIONS[6]);
    EXPECT_EQ(fromInt<SettingsContentTabEnum>(8), SettingsContentTabEnum::GameConnections);
    EXPECT_FALSE(settingsTabDescription(9).has_value());
    EXPECT_FALSE(settingsTabDescription(-1).has_value());
}

struct TabCase {
    const char* name;
    SettingsContentTabEnum id;
    bool has_settings;
    bool has_save_button;
    const char* shown_name;
    const char* tooltip_title;
};

class SettingsDialogTabRowTest : public SettingsDialogTabsTest, public ::testing::WithParamInterface<TabCase> {};

// The fixed table yields what composing the names from the catalogue name would.
TEST_P(SettingsDialogTabRowTest, DerivesItsTextsAndFlagsFromItsName)
{
    const TabCase& row = GetParam();
    const SettingsTabDescription& description = settingsTabDescription(row.id);
    EXPECT_EQ(description.name(), row.name);
    EXPECT_EQ(description.has_settings(), row.has_settings);
    EXPECT_EQ(description.has_save_button(), row.has_save_button);
    const std::string stem = QString::fromLatin1(row.name).toUpper().toStdString();
    const SettingsTabTexts& texts = settingsTabTexts(row.id);
    EXPECT_EQ(texts.name(), UIStrings::text(stem + "_SETTINGS_TAB_NAME"));
    EXPECT_EQ(texts.tooltip_title(), UIStrings::text(stem + "_SETTINGS_TAB_TOOLTIP_TITLE"));
    EXPECT_EQ(texts.tooltip_description(), UIStrings::text(stem + "_SETTINGS_TAB_TOOLTIP_DESCRIPTION"));
    EXPECT_EQ(texts.name(), row.shown_name);
    EXPECT_EQ(texts.tooltip_title(), row.tooltip_title);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SettingsDialogTabRowTest, ::testing::Values(
    TabCase{"tracker", SettingsContentTabEnum::Zevarez, true, true, "Zevarez", "Zevarez Settings"},
    TabCase{"in_game_camera", SettingsContentTabEnum::InGameCamera, true, false, "Immersive Camera", "Immersive Camera"},
    TabCase{"gaze_overlay", SettingsContentTabEnum::GazeOverlay, true, true, "Eye Tracking Overlay",
            "Eye Tracking Overlay Settings"},
    TabCase{"productivity_and_privacy", SettingsContentTabEnum::ProductivityAndPrivacy, true, true,
            "Productivity & Privacy", "Productivity & Privacy Settings"},
    TabCase{"game_connections", SettingsContentTabEnum::GameConnections, true, false, "Game Connection",
            "Game Connection"},
    TabCase{"hotkeys", SettingsContentTabEnum::Hotkeys, true, true, "Hotkeys", "Hotkeys Settings"},
    TabCase{"system", SettingsContentTabEnum::System, true, false, "System", "System Settings"},
    TabCase{"help", SettingsContentTabEnum::Help, false, false, "Support & Feedback", "Support & Feedback"},
    TabCase{"about", SettingsContentTabEnum::About, false, false, "About", "About"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTabsTest, AGroupIsPresentOnlyForATabWithSettings)
{
    const SettingsConfig only_system(std::nullopt,
                                     SystemSettingsConfig(PowerMode::HighPerformance, "", false, true, "System Default"),
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(settingsTabGroupPresent(only_system, SettingsContentTabEnum::System));
    EXPECT_FALSE(settingsTabGroupPresent(only_system, SettingsContentTabEnum::Zevarez));
    EXPECT_FALSE(settingsTabGroupPresent(only_system, SettingsContentTabEnum::Help));
    EXPECT_FALSE(settingsTabGroupPresent(only_system, SettingsContentTabEnum::About));
}

}   // namespace
