#include <QSignalSpy>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

#include "Hushlens/GUI/EyesIndicatorWidget.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

using namespace std::chrono_literals;

// A steady clock the test moves by hand.
struct QuickSetupTestClock
{
    std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + 1000s};

    QuickSetupCalibrationPanel::SteadyClock function()
    {
        return [this] { return now; };
    }
};

corvane::oculith::HeadPose _pose(bool lost)
{
    corvane::oculith::HeadPose pose;
    pose.is_lost = lost;
    return pose;
}

class QuickSetupCalibrationPanelTest : public QuickSetupTest
{
protected:
    QuickSetupCalibrationPanelTest()
        : panel(nullptr, clock.function())
    {
        panel.resize(600, 400);
        panel.show();
    }

    void pose(bool lost = false) { panel.updateTracking(_pose(lost), corvane::oculith::PersonModel{}); }
    void tick() { panel._updateNextButtonEnabledIfNeededPolling(); }

    // Poses every 33 ms with a poll every 100 ms, for `duration`.
    void poses_for(std::chrono::milliseconds duration, bool lost = false)
    {
        const auto end = clock.now + duration;
        auto next_tick = clock.now + 100ms;
        while (clock.now < end) {
            clock.now += 33ms;
            pose(lost);
            if (clock.now >= next_tick) {
                tick();
                next_tick += 100ms;
            }
        }
    }

    QuickSetupTestClock clock;
    QuickSetupCalibrationPanel panel;
};

TEST_F(QuickSetupCalibrationPanelTest, PollsTenTimesASecondFromConstruction)
{
    EXPECT_TRUE(panel.pollTimer().isActive());
    EXPECT_EQ(panel.pollTimer().interval(), 100);
    EXPECT_FALSE(panel.userSelectionIsAcceptableToProceed());
}

TEST_F(QuickSetupCalibrationPanelTest, PollsOnlyWhileVisibleAndJudgesAtOnceWhenShownAgain)
{
    panel.setMainScreenAvailable(true);
    poses_for(500ms);
    ASSERT_TRUE(panel.userSelectionIsAcceptableToProceed());
    panel.hide();
    EXPECT_FALSE(panel.pollTimer().isActive());
    clock.now += 5s;   // no poses while hidden
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    panel.show();
    EXPECT_TRUE(panel.pollTimer().isActive());
    EXPECT_FALSE(panel.userSelectionIsAcceptableToProceed());
    EXPECT_EQ(requests.count(), 0);   // the step's owner asks when it shows the step

    QuickSetupCalibrationPanel never_shown(nullptr, clock.function());
    EXPECT_FALSE(never_shown.pollTimer().isActive());
    EXPECT_EQ(never_shown.pollTimer().interval(), 100);
}

TEST_F(QuickSetupCalibrationPanelTest, TheGateOpensWithinAPollOfTheFirstPoseAndStaysOpen)
{
    panel.setMainScreenAvailable(true);
    clock.now += 5s;   // long after construction: not receiving
    tick();
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    pose();
    clock.now += 99ms;
    tick();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(requests.at(0).at(0).toBool());
    poses_for(2s);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(panel.userSelectionIsAcceptableToProceed());
}

TEST_F(QuickSetupCalibrationPanelTest, TheGateClosesAtTheFirstPollAtOrPastTwoTenthsWithoutPoses)
{
    panel.setMainScreenAvailable(true);
    poses_for(500ms);
    ASSERT_TRUE(panel.userSelectionIsAcceptableToProceed());
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    pose();
    clock.now += 199ms;
    tick();
    EXPECT_EQ(requests.count(), 0);
    clock.now += 1ms;   // exactly 0.2 s: no longer receiving
    tick();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.at(0).at(0).toBool());
    clock.now += 100ms;
    tick();
    EXPECT_EQ(requests.count(), 1);
}

TEST_F(QuickSetupCalibrationPanelTest, OnlyLostPosesCloseTheGateButStillReachTheIndicator)
{
    panel.setMainScreenAvailable(true);
    poses_for(500ms);
    ASSERT_TRUE(panel.userSelectionIsAcceptableToProceed());
    poses_for(500ms, true);
    EXPECT_FALSE(panel.userSelectionIsAcceptableToProceed());
    EXPECT_EQ(panel.eyesIndicator()->userIsBeingTracked(), std::optional<bool>(false));
}

TEST_F(QuickSetupCalibrationPanelTest, TheMainScreenFlagIsAnnouncedAtOnceOnEveryCall)
{
    poses_for(500ms);
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    panel.setMainScreenAvailable(true);
    panel.setMainScreenAvailable(true);
    panel.setMainScreenAvailable(false);
    ASSERT_EQ(requests.count(), 3);
    EXPECT_TRUE(requests.at(0).at(0).toBool());
    EXPECT_TRUE(requests.at(1).at(0).toBool());
    EXPECT_FALSE(requests.at(2).at(0).toBool());
}

TEST_F(QuickSetupCalibrationPanelTest, WithoutAMainScreenPosesNeverOpenTheGate)
{
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    poses_for(1s);
    EXPECT_FALSE(panel.userSelectionIsAcceptableToProceed());
    for (int i = 0; i < requests.count(); ++i)
        EXPECT_FALSE(requests.at(i).at(0).toBool());
}

TEST_F(QuickSetupCalibrationPanelTest, AHiddenPanelKeepsItsVerdictWithoutAsking)
{
    panel.hide();
    QSignalSpy requests(&panel, &QuickSetupCalibrationPanel::nextButtonEnabledRequested);
    panel.setMainScreenAvailable(true);
    poses_for(500ms);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_TRUE(panel.userSelectionIsAcceptableToProceed());
}

TEST_F(QuickSetupCalibrationPanelTest, OnlyTheSteadyClockCountsTheAge)
{
    // The clock given is the only time read: while it stands still the last pose keeps its age, however long the
    // test takes and whatever the wall clock does meanwhile.
    panel.setMainScreenAvailable(true);
    pose();
    clock.now += 50ms;
    tick();
    ASSERT_TRUE(panel.userSelectionIsAcceptableToProceed());
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_TRUE(panel.userSelectionIsAcceptableToProceed());
    clock.now += 150ms;
    tick();
    EXPECT_FALSE(panel.userSelectionIsAcceptableToProceed());
}

TEST(QuickSetupCalibrationPanelClockTest, WithoutAClockTheProcessSteadyClockIsUsed)
{
    orvel_test::ensure_thin_windows_info();
    QuickSetupCalibrationPanel panel;
    panel.show();
    panel.setMainScreenAvailable(true);
    panel.updateTracking(_pose(false), corvane::oculith::PersonModel{});
    panel._updateNextButtonEnabledIfNeededPolling();   // at once: far below 0.2 s on the steady clock
    EXPECT_TRUE(panel.userSelectionIsAcceptableToProceed());
}

}   // namespace
