#include <QMovie>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupDonePanelTest : public QuickSetupTest
{
protected:
    QMovie* clip() const { return panel._gif_player_label->movie_for_testing(); }

    QuickSetupDonePanel panel;
};

TEST_F(QuickSetupDonePanelTest, ANewPanelRestsOnTheClipsFirstFrame)
{
    EXPECT_EQ(panel._gif_player_label->objectName(), "UserTipImage");
    EXPECT_EQ(clip()->fileName(), ":/Icons/assetto_corsa_gif.gif");
    EXPECT_TRUE(clip()->isValid());
    EXPECT_EQ(clip()->state(), QMovie::NotRunning);
    EXPECT_EQ(clip()->currentFrameNumber(), 0);
}

TEST_F(QuickSetupDonePanelTest, PlaysUntilStoppedAndRestsOnTheFirstFrameAgain)
{
    panel.startPlayback();
    EXPECT_EQ(clip()->state(), QMovie::Running);
    ASSERT_TRUE(clip()->jumpToNextFrame());
    const int frame = clip()->currentFrameNumber();
    panel.startPlayback();   // already playing: no jump back
    EXPECT_EQ(clip()->currentFrameNumber(), frame);
    EXPECT_EQ(clip()->state(), QMovie::Running);

    panel.stopPlayback();
    EXPECT_EQ(clip()->state(), QMovie::NotRunning);
    EXPECT_EQ(clip()->currentFrameNumber(), 0);
    panel.stopPlayback();   // resting already: stays on the first frame
    EXPECT_EQ(clip()->currentFrameNumber(), 0);

    panel.startPlayback();
    EXPECT_EQ(clip()->currentFrameNumber(), 0);
}

TEST_F(QuickSetupDonePanelTest, StoppingAClipAtRestLeavesItWithoutDecodingItAgain)
{
    QSignalSpy starts(clip(), &QMovie::started);
    panel.stopPlayback();   // each step change of the wizard stops it
    panel.stopPlayback();
    EXPECT_EQ(starts.count(), 0);
    EXPECT_EQ(clip()->state(), QMovie::NotRunning);
    EXPECT_EQ(clip()->currentFrameNumber(), 0);
    panel.startPlayback();
    ASSERT_TRUE(clip()->jumpToNextFrame());
    panel.stopPlayback();   // played: rewound to the first frame
    EXPECT_EQ(clip()->currentFrameNumber(), 0);
    const int after_rewind = starts.count();
    panel.stopPlayback();
    EXPECT_EQ(starts.count(), after_rewind);
}

TEST_F(QuickSetupDonePanelTest, TheClipKeepsItsSixteenByNineShapeInTheSheetsArea)
{
    panel.resize(800, 500);
    panel.show();
    EXPECT_EQ(panel._gif_player_label->size(), QSize(551, 310));
    const QSize frame = clip()->frameRect().size();
    ASSERT_GT(frame.height(), 0);
    EXPECT_NEAR(double(frame.width()) / frame.height(), 16.0 / 9.0, 0.02);
}

}   // namespace
