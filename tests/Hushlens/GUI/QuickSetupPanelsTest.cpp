#include <QMovie>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>

#include "Common/GUI/CustomComboBox.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupPanelsTest : public QuickSetupTest
{
protected:
    QuickSetupPanelsTest()
    {
        panels = std::make_unique<QuickSetupPanels>(*localized, &index);
        panels->resize(900, 500);
        panels->show();
    }

    QuickSetupIndex index;
    std::unique_ptr<QuickSetupPanels> panels;
};

TEST_F(QuickSetupPanelsTest, StartsOnTheCameraPanelWithOnePagePerStep)
{
    EXPECT_EQ(panels->currentWidget(), panels->_camera_setup_panel);
    const QWidget* in_order[] = {panels->_camera_setup_panel, panels->cameraPlacement(), panels->cameraTilt(),
                                 panels->calibrationPanel(), panels->recenterPanel(), panels->donePanel()};
    ASSERT_EQ(panels->count(), 6);
    EXPECT_EQ(panels->currentWidget(), panels->_camera_setup_panel);
    for (int value = 0; value < 6; ++value) {
        const PanelIndex panel = *panelIndexFromInt(value);
        EXPECT_EQ(panels->widget(panels->stackIndexOf(panel)), in_order[value]) << value;
        EXPECT_EQ(panels->indexOf(in_order[value]), value);
        EXPECT_EQ(in_order[value]->parentWidget(), panels.get());
    }
}

// Only what the first step needs is built with the stack; a later step's page is built when the step is first
// reached, in its place in the stack, and only once.
TEST_F(QuickSetupPanelsTest, ALaterPageIsBuiltWhenItsStepIsFirstReached)
{
    EXPECT_EQ(panels->count(), 2);
    for (const PanelIndex later : {PanelIndex::CAMERA_PLACEMENT, PanelIndex::CAMERA_TILT, PanelIndex::RECENTER,
                                   PanelIndex::DONE})
        EXPECT_FALSE(panels->isPanelBuilt(later)) << static_cast<int>(later);
    EXPECT_TRUE(panels->isPanelBuilt(PanelIndex::CALIBRATION_START));

    index.setPanelIndex(PanelIndex::RECENTER);
    ASSERT_TRUE(panels->isPanelBuilt(PanelIndex::RECENTER));
    EXPECT_FALSE(panels->isPanelBuilt(PanelIndex::CAMERA_TILT));
    QWidget* recenter = panels->recenterPanel();
    EXPECT_EQ(panels->currentWidget(), recenter);
    EXPECT_EQ(panels->indexOf(recenter), 2);   // after the camera and calibration pages

    index.setPanelIndex(PanelIndex::CAMERA_PLACEMENT);
    EXPECT_EQ(panels->currentWidget(), panels->cameraPlacement());
    EXPECT_EQ(panels->indexOf(panels->cameraPlacement()), 1);
    EXPECT_EQ(panels->indexOf(recenter), 3);
    index.setPanelIndex(PanelIndex::RECENTER);
    EXPECT_EQ(panels->currentWidget(), recenter);
    EXPECT_EQ(panels->count(), 4);
}

struct LatePageCase
{
    const char* name;
    bool built_before_the_settings;
};

class QuickSetupPanelsLatePageTest : public QuickSetupPanelsTest, public ::testing::WithParamInterface<LatePageCase>
{
};

// What the feeds gave before a page existed is what it shows once built, and the report is the same whether the
// pages were built before the settings came, after them, or not at all.
TEST_P(QuickSetupPanelsLatePageTest, APageBuiltLateShowsWhatTheFeedsGave)
{
    const auto build_all = [this] {
        panels->cameraPlacement();
        panels->cameraTilt();
        panels->recenterPanel();
        panels->donePanel();
    };
    if (GetParam().built_before_the_settings)
        build_all();
    QSignalSpy saves(panels.get(), &QuickSetupPanels::requestSaveSettings);
    QSignalSpy next_requests(panels.get(), &QuickSetupPanels::nextButtonEnabledRequested);
    panels->updateWithUserSettings(camera(webcam(), "no-such-screen", 20.0, CameraPosition::Bottom), key(77));
    const auto report_unbuilt = panels->getUserSettingsConfig();
    build_all();
    EXPECT_EQ(panels->getUserSettingsConfig(), report_unbuilt);
    EXPECT_EQ(report_unbuilt.first.main_screen_uid(), "no-such-screen");
    EXPECT_EQ(report_unbuilt.first.camera_position(), CameraPosition::Bottom);
    EXPECT_EQ(report_unbuilt.first.camera_tilt(), 20.0);
    EXPECT_EQ(report_unbuilt.second, key(77));
    EXPECT_EQ(panels->cameraTilt()->selected(), 2);
    EXPECT_EQ(panels->recenterPanel()->getQuickRecalibrationHotkey(), key(77));
    EXPECT_EQ(panels->cameraPlacement()->getCameraPlacementSelectionSettingsConfig(),
              std::make_pair(QString("no-such-screen"), CameraPosition::Bottom));
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(next_requests.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupPanelsLatePageTest, ::testing::Values(
    LatePageCase{"BuiltFirst", true},
    LatePageCase{"BuiltAfterTheSettings", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Before anything is given, an unbuilt page reports what a new one shows.
TEST_F(QuickSetupPanelsTest, UnbuiltPagesReportWhatNewPagesShow)
{
    const auto unbuilt = panels->getUserSettingsConfig();
    panels->cameraPlacement();
    panels->cameraTilt();
    panels->recenterPanel();
    EXPECT_EQ(panels->getUserSettingsConfig(), unbuilt);
}

// The recentre page's edits reach the stack's save request however late the page was built.
TEST_F(QuickSetupPanelsTest, TheRecentrePageAsksForASaveThroughTheStack)
{
    QSignalSpy saves(panels.get(), &QuickSetupPanels::requestSaveSettings);
    index.setPanelIndex(PanelIndex::RECENTER);
    panels->recenterPanel()->_hotkey_widget->setHotkeySpecification(key(99));
    EXPECT_EQ(saves.count(), 1);
}

struct StackNextCase
{
    const char* name;
    PanelIndex panel;
    bool next_enabled;   // with nothing chosen yet
};

class QuickSetupPanelsNextStateTest : public QuickSetupPanelsTest, public ::testing::WithParamInterface<StackNextCase>
{
};

// The Next state on entering a step: the panel's own answer on the three camera steps, true elsewhere; asked after
// the page has changed.
TEST_P(QuickSetupPanelsNextStateTest, AsksTheEnteredStepsStateOnce)
{
    QWidget* current_at_request = nullptr;
    QObject::connect(panels.get(), &QuickSetupPanels::nextButtonEnabledRequested,
                     [&] { current_at_request = panels->currentWidget(); });
    QSignalSpy requests(panels.get(), &QuickSetupPanels::nextButtonEnabledRequested);
    index.setPanelIndex(GetParam().panel);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toBool(), GetParam().next_enabled);
    EXPECT_EQ(current_at_request, panels->widget(panels->stackIndexOf(GetParam().panel)));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupPanelsNextStateTest, ::testing::Values(
    StackNextCase{"CameraSetupWithoutCamera", PanelIndex::CAMERA_SETUP, false},
    StackNextCase{"PlacementWithoutPick", PanelIndex::CAMERA_PLACEMENT, false},
    StackNextCase{"Tilt", PanelIndex::CAMERA_TILT, true},
    StackNextCase{"CalibrationWithoutPoses", PanelIndex::CALIBRATION_START, false},
    StackNextCase{"Recenter", PanelIndex::RECENTER, true},
    StackNextCase{"Done", PanelIndex::DONE, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupPanelsTest, TheCameraStepAnswersWithTheCamerasReadiness)
{
    panels->updateCamerasList(cameras());
    panels->_camera_setup_panel->cameraSetupWidgets()->_camera_combo->setCurrentIndex(0);
    QSignalSpy requests(panels.get(), &QuickSetupPanels::nextButtonEnabledRequested);
    index.setPanelIndex(PanelIndex::CAMERA_PLACEMENT);
    index.setPanelIndex(PanelIndex::CAMERA_SETUP);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_TRUE(requests.at(1).at(0).toBool());
}

TEST_F(QuickSetupPanelsTest, AHiddenCameraStepsRequestStillReachesTheBar)
{
    panels->updateCamerasList(cameras());
    index.setPanelIndex(PanelIndex::RECENTER);
    QSignalSpy requests(panels.get(), &QuickSetupPanels::nextButtonEnabledRequested);
    panels->_camera_setup_panel->cameraSetupWidgets()->_camera_combo->setCurrentIndex(1);   // the phone app
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.at(0).at(0).toBool());
}

TEST_F(QuickSetupPanelsTest, TheDoneClipPlaysOnlyOnTheDoneStep)
{
    QMovie* clip = panels->donePanel()->_gif_player_label->movie_for_testing();
    index.setPanelIndex(PanelIndex::CAMERA_TILT);   // never started: stopped again all the same
    EXPECT_EQ(clip->state(), QMovie::NotRunning);
    index.setPanelIndex(PanelIndex::DONE);
    EXPECT_EQ(clip->state(), QMovie::Running);
    clip->jumpToNextFrame();
    index.previous();
    EXPECT_EQ(clip->state(), QMovie::NotRunning);
    EXPECT_EQ(clip->currentFrameNumber(), 0);
    index.next();
    EXPECT_EQ(clip->state(), QMovie::Running);
    EXPECT_EQ(clip->currentFrameNumber(), 0);
}

struct StoredTiltCase
{
    const char* name;
    double stored;
    int selected;
    bool warned;
};

class QuickSetupPanelsTiltTest : public QuickSetupPanelsTest, public ::testing::WithParamInterface<StoredTiltCase>
{
};

TEST_P(QuickSetupPanelsTiltTest, AStoredTiltSelectsItsChoiceAndTheRecentreHotkeyIsStillShown)
{
    LogCapture log;
    panels->updateWithUserSettings(camera(webcam(), "", GetParam().stored), key(77));
    EXPECT_EQ(panels->cameraTilt()->selected(), GetParam().selected);
    EXPECT_EQ(panels->recenterPanel()->getQuickRecalibrationHotkey(), key(77));
    const QString text = QString::fromStdString(log.text());
    EXPECT_EQ(text.contains("QuickSetupPanels.updateWithUserSettings: unsupported camera tilt"), GetParam().warned)
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupPanelsTiltTest, ::testing::Values(
    StoredTiltCase{"Down", -20.0, 0, false},
    StoredTiltCase{"Zero", 0.0, 1, false},
    StoredTiltCase{"Up", 20.0, 2, false},
    StoredTiltCase{"UnsupportedShowsTheMiddle", 12.5, 1, true},
    StoredTiltCase{"AlmostDownIsNotDown", -19.999, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupPanelsTest, TheCollectedSettingsAreWhatThePanelsShowAndStable)
{
    panels->updateCamerasList(cameras());
    panels->updateWithUserSettings(camera(webcam(), "SCREEN-9", 20.0, CameraPosition::Bottom), key(33));
    const auto first = panels->getUserSettingsConfig();
    EXPECT_EQ(first.first.device().unique_id(), "SYN-WEBCAM-0001");
    EXPECT_EQ(first.first.main_screen_uid(), "SCREEN-9");
    EXPECT_DOUBLE_EQ(first.first.camera_tilt(), 20.0);
    EXPECT_EQ(first.first.camera_position(), CameraPosition::Bottom);
    EXPECT_EQ(first.second, key(33));
    EXPECT_EQ(panels->getUserSettingsConfig(), first);
}

}   // namespace
