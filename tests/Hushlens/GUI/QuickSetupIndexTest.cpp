#include <gtest/gtest.h>
#include <string>

#include "Hushlens/GUI/QuickSetupDialog.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

enum class FlowAction { NextButton, Next, Skip, Back };

struct FlowCase
{
    const char* name;
    PanelIndex from;
    FlowAction action;
    const char* emitted;   // the recorder's lines joined by ", "
    PanelIndex to;
};

class QuickSetupIndexFlowTest : public ::testing::TestWithParam<FlowCase>
{
};

// Every button on every step: the signals, their order and where the controller stands afterwards.
TEST_P(QuickSetupIndexFlowTest, EmitsTheStepsSignalsInOrder)
{
    QuickSetupIndex index;
    index.setPanelIndex(GetParam().from);
    QuickSetupIndexRecorder recorder(index);
    switch (GetParam().action) {
    case FlowAction::NextButton:
        index.onNextButtonClicked();
        break;
    case FlowAction::Next:
        index.next();
        break;
    case FlowAction::Skip:
        index.next(true);
        break;
    case FlowAction::Back:
        index.previous();
        break;
    }
    EXPECT_EQ(recorder.joined(), GetParam().emitted);
    EXPECT_EQ(index.panelIndex(), GetParam().to);
}

using P = PanelIndex;
using A = FlowAction;

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupIndexFlowTest, ::testing::Values(
    FlowCase{"CameraNextButton", P::CAMERA_SETUP, A::NextButton,
             "save, panel 1, tracking 000, hotkeys 0", P::CAMERA_PLACEMENT},
    FlowCase{"CameraSkip", P::CAMERA_SETUP, A::Skip, "panel 1, tracking 000, hotkeys 0", P::CAMERA_PLACEMENT},
    FlowCase{"CameraBack", P::CAMERA_SETUP, A::Back, "", P::CAMERA_SETUP},
    FlowCase{"PlacementNextButton", P::CAMERA_PLACEMENT, A::NextButton,
             "save, panel 2, tracking 000, hotkeys 0", P::CAMERA_TILT},
    FlowCase{"PlacementSkip", P::CAMERA_PLACEMENT, A::Skip, "panel 2, tracking 000, hotkeys 0", P::CAMERA_TILT},
    FlowCase{"PlacementBack", P::CAMERA_PLACEMENT, A::Back, "panel 0, tracking 000, hotkeys 0", P::CAMERA_SETUP},
    FlowCase{"TiltNextButton", P::CAMERA_TILT, A::NextButton,
             "save, panel 3, tracking 100, hotkeys 0", P::CALIBRATION_START},
    FlowCase{"TiltSkip", P::CAMERA_TILT, A::Skip, "panel 3, tracking 100, hotkeys 0", P::CALIBRATION_START},
    FlowCase{"TiltBack", P::CAMERA_TILT, A::Back, "panel 1, tracking 000, hotkeys 0", P::CAMERA_PLACEMENT},
    FlowCase{"CalibrationNextButton", P::CALIBRATION_START, A::NextButton, "calibration", P::CALIBRATION_START},
    FlowCase{"CalibrationNextAfterSuccess", P::CALIBRATION_START, A::Next,
             "panel 4, tracking 101, hotkeys 1", P::RECENTER},
    FlowCase{"CalibrationSkip", P::CALIBRATION_START, A::Skip, "panel 4, tracking 101, hotkeys 1", P::RECENTER},
    FlowCase{"CalibrationBack", P::CALIBRATION_START, A::Back, "panel 2, tracking 000, hotkeys 0", P::CAMERA_TILT},
    FlowCase{"RecenterNextButton", P::RECENTER, A::NextButton, "panel 5, tracking 010, hotkeys 1", P::DONE},
    FlowCase{"RecenterSkip", P::RECENTER, A::Skip, "panel 5, tracking 010, hotkeys 1", P::DONE},
    FlowCase{"RecenterBack", P::RECENTER, A::Back, "panel 3, tracking 100, hotkeys 0", P::CALIBRATION_START},
    FlowCase{"DoneNextButton", P::DONE, A::NextButton, "", P::DONE},
    FlowCase{"DoneSkip", P::DONE, A::Skip, "finished", P::DONE},
    FlowCase{"DoneBack", P::DONE, A::Back, "panel 4, tracking 101, hotkeys 1", P::RECENTER}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnnounceCase
{
    const char* name;
    int value;
    const char* emitted;
};

class QuickSetupIndexAnnounceTest : public ::testing::TestWithParam<AnnounceCase>
{
};

// A step given as its plain integer, as the progress row hands it over, is that step with its request.
TEST_P(QuickSetupIndexAnnounceTest, AnnouncesTheStepWithItsRequestAndHotkeyState)
{
    QuickSetupIndex index;
    QuickSetupIndexRecorder recorder(index);
    const std::optional<PanelIndex> panel = panelIndexFromInt(GetParam().value);
    ASSERT_TRUE(panel.has_value());
    index.setPanelIndex(*panel);
    EXPECT_EQ(recorder.joined(), GetParam().emitted);
    EXPECT_EQ(static_cast<int>(index.panelIndex()), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupIndexAnnounceTest, ::testing::Values(
    AnnounceCase{"CameraSetup", 0, "panel 0, tracking 000, hotkeys 0"},
    AnnounceCase{"CameraPlacement", 1, "panel 1, tracking 000, hotkeys 0"},
    AnnounceCase{"CameraTilt", 2, "panel 2, tracking 000, hotkeys 0"},
    AnnounceCase{"CalibrationStart", 3, "panel 3, tracking 100, hotkeys 0"},
    AnnounceCase{"Recenter", 4, "panel 4, tracking 101, hotkeys 1"},
    AnnounceCase{"Done", 5, "panel 5, tracking 010, hotkeys 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuickSetupIndexTest, StartsOnTheCameraStepSilently)
{
    QuickSetupIndex index;
    EXPECT_EQ(index.panelIndex(), PanelIndex::CAMERA_SETUP);
}

TEST(QuickSetupIndexTest, TheCurrentStepIsAnnouncedAgainInFull)
{
    QuickSetupIndex index;
    index.setPanelIndex(PanelIndex::CAMERA_TILT);
    QuickSetupIndexRecorder recorder(index);
    index.setPanelIndex(PanelIndex::CAMERA_TILT);
    EXPECT_EQ(recorder.joined(), "panel 2, tracking 000, hotkeys 0");
}

TEST(QuickSetupIndexTest, AJumpToTheLastStepAsksNoSaveAndDoesNotFinish)
{
    QuickSetupIndex index;
    QuickSetupIndexRecorder recorder(index);
    index.setPanelIndex(PanelIndex::DONE);
    EXPECT_EQ(recorder.joined(), "panel 5, tracking 010, hotkeys 1");
}

TEST(QuickSetupIndexTest, IntegersOutsideTheFlowNameNoStep)
{
    EXPECT_EQ(panelIndexFromInt(-1), std::nullopt);
    EXPECT_EQ(panelIndexFromInt(6), std::nullopt);
    EXPECT_EQ(panelIndexFromInt(4), PanelIndex::RECENTER);
}

TEST(QuickSetupIndexTest, OnlyASaveRequestWritesItsLogLine)
{
    LogCapture log;
    QuickSetupIndex index;
    index.next(true);   // a skip saves nothing
    index.onNextButtonClicked();
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(0), "QuickSetupDialog QuickSetupIndex: Submitting request to save settings");
}

}   // namespace
