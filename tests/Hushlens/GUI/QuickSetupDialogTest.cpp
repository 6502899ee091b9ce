#include "Hushlens/GUI/QuickSetupDialog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class QuickSetupDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    LocalizedUIStrings localized;
    QWidget parent;
};

TEST_F(QuickSetupDialogTest, IsAFramelessWindowOfTheDefaultSizeWithItsTitle)
{
    auto* wizard = new QuickSetupDialog(localized, true, &parent);
    EXPECT_TRUE(wizard->isWindow());
    EXPECT_EQ(wizard->windowTitle(), "Orvel Eye Zevarez - Quick Setup");
    EXPECT_EQ(wizard->size(), QSize(1280, 720));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->currentStepIndex(), 0);
    EXPECT_FALSE(wizard->isCalibrationOngoing());
    ASSERT_NE(wizard->_panels._camera_setup_panel, nullptr);
    EXPECT_NE(wizard->_panels._camera_setup_panel->cameraSetupWidgets(), nullptr);
}

struct PrivacyInfoCase {
    const char* name;
    bool show_once;
};

class QuickSetupPrivacyInfoTest : public QuickSetupDialogTest, public ::testing::WithParamInterface<PrivacyInfoCase> {};

TEST_P(QuickSetupPrivacyInfoTest, ShowsThePrivacyInformationOnlyWhenAsked)
{
    QuickSetupDialog wizard(localized, GetParam().show_once);
    EXPECT_EQ(wizard.showsPrivacyInfoOnce(), GetParam().show_once);
    EXPECT_EQ(wizard.isPrivacyInfoOverlayVisible(), GetParam().show_once);
    wizard.closePrivacyInfoOverlay();
    EXPECT_FALSE(wizard.isPrivacyInfoOverlayVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupPrivacyInfoTest, ::testing::Values(
    PrivacyInfoCase{"ShownOnce", true},
    PrivacyInfoCase{"NotShown", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupDialogTest, HidingAsksForNoTrackingAndAnnouncesIt)
{
    QuickSetupDialog wizard(localized, false);
    QSignalSpy hidden(&wizard, &QuickSetupDialog::afterHiding);
    QSignalSpy requests(&wizard, &QuickSetupDialog::requestTracking);
    wizard.show();
    wizard.hide();
    EXPECT_EQ(hidden.count(), 1);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).value<TrackingRequest>(), TrackingRequest{});
}

TEST_F(QuickSetupDialogTest, KeepsTheCalibrationStateAndMainScreen)
{
    QuickSetupDialog wizard(localized, false);
    wizard.setMainScreenAvailable(true);
    wizard.setCalibrationSucceeded();
    EXPECT_TRUE(wizard.isMainScreenAvailable());
    EXPECT_TRUE(wizard.isCalibrationSucceeded());
    wizard.resetToStart();
    EXPECT_EQ(wizard.currentStepIndex(), 0);
}

TEST_F(QuickSetupDialogTest, SavesNothingBeforeItIsFilled)
{
    QuickSetupDialog wizard(localized, false);
    EXPECT_TRUE(wizard.getModifiedUserSettingsConfig().is_empty());
    EXPECT_FALSE(wizard.trackerSettingsConfig().has_value());
}

TEST(TrackingRequestTest, IsThreeFlagsAllOffByDefault)
{
    const TrackingRequest request;
    EXPECT_FALSE(request.for_user_feedback);
    EXPECT_FALSE(request.for_gaming);
    EXPECT_FALSE(request.show_overlay);
    EXPECT_NE(request, (TrackingRequest{true, false, true}));
}

}   // namespace
