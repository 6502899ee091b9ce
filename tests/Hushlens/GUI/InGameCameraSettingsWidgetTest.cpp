#include "Hushlens/GUI/InGameCameraSettingsWidget.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

struct ToggleCase {
    const char* name;
    bool eye;
};

// The page shows table texts, which need the product facts.
class InGameCameraSettingsWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

class InGameCameraToggleTest : public ::testing::TestWithParam<ToggleCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(InGameCameraToggleTest, FlipsTheSwitchAndAnnouncesTheModification)
{
    InGameCameraSettingsWidget page;
    QSignalSpy modified(&page, &InGameCameraSettingsWidget::settingsModified);
    QSignalSpy profile_changed(&page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    const InGameCameraProfileId profile(InGameCameraProfileSource::LOCAL, std::string("Mine"));
    page.setSelectedProfileId(profile);
    GetParam().eye ? page.toggleEyeTrackingResponseEnabled() : page.toggleHeadTrackingResponseEnabled();
    EXPECT_EQ(page.isEyeTrackingResponseEnabled(), !GetParam().eye);
    EXPECT_EQ(page.isHeadTrackingResponseEnabled(), GetParam().eye);
    EXPECT_EQ(modified.count(), 1);
    ASSERT_EQ(profile_changed.count(), 1);
    EXPECT_EQ(*static_cast<const InGameCameraProfileId*>(profile_changed.at(0).at(0).constData()), profile);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCameraToggleTest, ::testing::Values(
    ToggleCase{"EyeTracking", true},
    ToggleCase{"HeadTracking", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraSettingsWidgetTest, WithoutASelectedProfileAModificationNamesNone)
{
    InGameCameraSettingsWidget page;
    QSignalSpy profile_changed(&page, &InGameCameraSettingsWidget::selectedProfileSettingsChanged);
    page.toggleEyeTrackingResponseEnabled();
    EXPECT_EQ(profile_changed.count(), 0);
}

TEST_F(InGameCameraSettingsWidgetTest, KeepsOutputSectionAndInfoBoxState)
{
    InGameCameraSettingsWidget page;
    EXPECT_TRUE(page.isOutputSectionVisible());
    page.setOutputSectionVisible(false);
    EXPECT_FALSE(page.isOutputSectionVisible());
    EXPECT_FALSE(page.isInfoBoxAboutDemoProfilesShown());
    page.showInfoBoxAboutDemoProfilesForNewUsers();
    EXPECT_TRUE(page.isInfoBoxAboutDemoProfilesShown());
    EXPECT_FALSE(page.getInGameCameraProfileSettingsConfig().has_value());
}

}   // namespace
