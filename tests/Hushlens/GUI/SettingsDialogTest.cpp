#include "Hushlens/GUI/SettingsDialog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

// A product edition's system page.
class EditionSystemSettingsWidget : public SystemSettingsWidget
{
public:
    using SystemSettingsWidget::SystemSettingsWidget;
};

class SettingsDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    std::unique_ptr<SettingsDialog> make_dialog(bool show_privacy_info_once, SystemSettingsWidgetType system_type = {},
                                                AboutSettingsWidgetType about_type = {})
    {
        return std::make_unique<SettingsDialog>(nullptr, &localized, show_privacy_info_once, false,
                                                std::move(system_type), std::move(about_type));
    }

    LocalizedUIStrings localized;
};

TEST_F(SettingsDialogTest, IsTheFramelessSettingsWindowWithEveryPage)
{
    const auto dialog = make_dialog(false);
    EXPECT_EQ(dialog->windowTitle(), "Orvel Eye Zevarez - Settings");
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_NE(dialog->_tracker_settings_widget, nullptr);
    EXPECT_NE(dialog->_tracker_settings_widget->cameraSetupWidgets(), nullptr);
    EXPECT_NE(dialog->_system_settings_widget, nullptr);
    EXPECT_NE(dialog->_in_game_camera_settings_widget, nullptr);
    EXPECT_NE(dialog->_game_connections_settings_widget, nullptr);
    EXPECT_NE(dialog->_about_settings_widget, nullptr);
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::Zevarez);
}

TEST_F(SettingsDialogTest, BuildsTheSystemAndAboutPagesOfTheGivenTypes)
{
    int system_built = 0;
    int about_built = 0;
    const auto dialog = make_dialog(
        false,
        [&](QWidget* parent) -> SystemSettingsWidget* {
            ++system_built;
            return new EditionSystemSettingsWidget(parent);
        },
        [&](QWidget* parent) {
            ++about_built;
            return new AboutSettingsWidget(parent);
        });
    EXPECT_EQ(system_built, 1);
    EXPECT_EQ(about_built, 1);
    EXPECT_NE(dynamic_cast<EditionSystemSettingsWidget*>(dialog->_system_settings_widget), nullptr);
}

struct PrivacyInfoCase {
    const char* name;
    bool show_once;
};

class SettingsDialogPrivacyInfoTest : public SettingsDialogTest, public ::testing::WithParamInterface<PrivacyInfoCase> {};

TEST_P(SettingsDialogPrivacyInfoTest, ShowsThePrivacyInformationOnlyWhenAskedUntilClosed)
{
    const auto dialog = make_dialog(GetParam().show_once);
    EXPECT_EQ(dialog->showsPrivacyInfoOnce(), GetParam().show_once);
    EXPECT_EQ(dialog->isPrivacyInfoOverlayVisible(), GetParam().show_once);
    dialog->closePrivacyInfoOverlay();
    EXPECT_FALSE(dialog->isPrivacyInfoOverlayVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDialogPrivacyInfoTest, ::testing::Values(
    PrivacyInfoCase{"ShownOnce", true},
    PrivacyInfoCase{"NotShown", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, FlushSavesOnlyAPendingAutoSave)
{
    const auto dialog = make_dialog(false);
    QSignalSpy saves(dialog.get(), &SettingsDialog::saveModifiedSettings);
    EXPECT_FALSE(dialog->isAutoSavePending());
    dialog->flushPendingAutoSaveSettings();
    EXPECT_EQ(saves.count(), 0);
}

TEST_F(SettingsDialogTest, KeepsTabAndConfigurationNeededStatus)
{
    const auto dialog = make_dialog(false);
    EXPECT_FALSE(dialog->configurationNeededStatus().has_value());
    dialog->setConfigurationNeededStatus(true, false, true);
    EXPECT_EQ(dialog->configurationNeededStatus(), (SettingsDialog::ConfigurationNeededStatus{true, false, true}));
    dialog->setCurrentTab(SettingsContentTabEnum::InGameCamera);
    EXPECT_EQ(dialog->currentTab(), SettingsContentTabEnum::InGameCamera);
    EXPECT_EQ(static_cast<int>(SettingsContentTabEnum::InGameCamera), 5);
    EXPECT_EQ(static_cast<int>(SettingsContentTabEnum::GameConnections), 8);
}

TEST_F(SettingsDialogTest, NothingIsModifiedBeforeTheDialogIsFilled)
{
    const auto dialog = make_dialog(false);
    EXPECT_TRUE(dialog->getModifiedUserSettingsConfig().is_empty());
}

TEST_F(SettingsDialogTest, RelaysThePagesRequests)
{
    const auto dialog = make_dialog(false);
    QSignalSpy refreshes(dialog.get(), &SettingsDialog::gameInstallScopesRefreshRequested);
    QSignalSpy calibrations(dialog.get(), &SettingsDialog::calibrationButtonClicked);
    QSignalSpy profile_changes(dialog.get(), &SettingsDialog::inGameCameraSelectedProfileSettingsChanged);
    emit dialog->_game_connections_settings_widget->installScopesRefreshRequested();
    emit dialog->_tracker_settings_widget->calibrationButtonClicked();
    const InGameCameraProfileId profile(InGameCameraProfileSource::LOCAL, std::string("Mine"));
    dialog->_in_game_camera_settings_widget->setSelectedProfileId(profile);
    dialog->_in_game_camera_settings_widget->toggleHeadTrackingResponseEnabled();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(calibrations.count(), 1);
    ASSERT_EQ(profile_changes.count(), 1);
    EXPECT_EQ(*static_cast<const InGameCameraProfileId*>(profile_changes.at(0).at(0).constData()), profile);
}

TEST_F(SettingsDialogTest, HidingDiscardingChangesHidesTheWindow)
{
    const auto dialog = make_dialog(false);
    dialog->show();
    dialog->hideDiscardingChanges();
    EXPECT_FALSE(dialog->isVisible());
}

}   // namespace

namespace {

TEST_F(SettingsDialogTest, HandsTheHeadPoseToTheTrackerPage)
{
    const auto dialog = make_dialog(false);
    corvane::oculith::HeadPose pose;
    pose.is_lost = false;
    dialog->updateTracking(pose, corvane::oculith::PersonModel{});
    EXPECT_EQ(dialog->_tracker_settings_widget->trackingUpdateCount(), 1);
    EXPECT_EQ(dialog->_tracker_settings_widget->lastHeadPose(), pose);
}

}   // namespace
