#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

TEST(GameCameraOutputRecordsTest, LegacyModeIsFoundByItsText)
{
    EXPECT_EQ(TextEnum<GamingHeadTrackingOutputMode>::fromString("Head and Gaze"), GamingHeadTrackingOutputMode::HeadAndGaze);
    EXPECT_FALSE(TextEnum<GamingHeadTrackingOutputMode>::fromString("HeadAndGaze").has_value());
    const auto& legacy = LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP();
    EXPECT_EQ(legacy, LegacyGamingHeadTrackingOutputSettingsConfig(GamingHeadTrackingOutputMode::HeadAndGaze, 50, 50, 20,
                                                                   20, 20));
}

TEST(GameCameraOutputRecordsTest, OutputModeIntegersAndRecords)
{
    EXPECT_EQ(toInt(GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION), 0);
    EXPECT_EQ(toInt(GameCameraOutputMode::OPENTRACK_UDP), 2);
    const InGameCameraSettingsConfig none(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string()));
    EXPECT_EQ(none.current_profile_id().text(), "");
    EXPECT_EQ(FreetrackUsabilityInfo(false, false), FreetrackUsabilityInfo(false, false));
    EXPECT_NE(FreetrackUsabilityInfo(false, false), FreetrackUsabilityInfo(false, false).with_can_be_used(true));
}
