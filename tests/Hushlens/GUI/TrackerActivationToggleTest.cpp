#include "Hushlens/GUI/TrackerActivationToggle.h"

#include <memory>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/animated_toggle.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

using Synchronizer = TrackerActivationToggle::ActivationSynchronizer;

AnimatedToggle* switch_of(TrackerActivationToggle& toggle)
{
    return toggle.findChild<AnimatedToggle*>();
}

QLabel* label_of(TrackerActivationToggle& toggle)
{
    return toggle.findChild<QLabel*>();
}

void click_switch(TrackerActivationToggle& toggle)
{
    AnimatedToggle* inner = switch_of(toggle);
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
}

class TrackerActivationToggleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    void SetUp() override
    {
        window.resize(300, 100);
        a = new TrackerActivationToggle(&window);
        b = new TrackerActivationToggle(&window);
        a->move(0, 0);
        b->move(0, 50);
        window.show();
    }

    QWidget window;
    TrackerActivationToggle* a = nullptr;
    TrackerActivationToggle* b = nullptr;
};

TEST_F(TrackerActivationToggleTest, StartsOffWithTheOffText)
{
    EXPECT_FALSE(a->isTrackerChecked());
    EXPECT_EQ(label_of(*a)->text(), "Off");
    ASSERT_NE(switch_of(*a), nullptr);
}

TEST_F(TrackerActivationToggleTest, AClickOnOneMovesTheOtherAndTheOwnerHearsOnce)
{
    QSignalSpy owner(a->activationStateChanged(), &Synchronizer::activationStateChanged);
    QSignalSpy a_toggled(a, &LabeledAnimatedToggle::stateToggled);
    QSignalSpy b_toggled(b, &LabeledAnimatedToggle::stateToggled);

    click_switch(*b);

    ASSERT_EQ(owner.count(), 1);
    EXPECT_TRUE(owner.at(0).at(0).toBool());
    EXPECT_EQ(b_toggled.count(), 1);
    EXPECT_EQ(a_toggled.count(), 0);
    EXPECT_TRUE(a->isTrackerChecked());
    EXPECT_EQ(label_of(*a)->text(), "On");
    EXPECT_EQ(label_of(*b)->text(), "On");
}

TEST_F(TrackerActivationToggleTest, EveryInstanceHandsOutTheOneSynchroniser)
{
    EXPECT_EQ(a->activationStateChanged(), b->activationStateChanged());
    EXPECT_EQ(a->activationStateChanged(), TrackerActivationToggle::activationSynchronizer());
    EXPECT_EQ(a->activationStateChanged()->parent(), nullptr);
}

TEST_F(TrackerActivationToggleTest, TheOwnerConnectionOutlivesTheToggleItWasMadeThrough)
{
    QObject owner_context;
    std::vector<bool> heard;
    QObject::connect(a->activationStateChanged(), &Synchronizer::activationStateChanged, &owner_context,
                     [&heard](bool state) { heard.push_back(state); });
    delete a;
    a = nullptr;

    b->setTrackerChecked(true);
    click_switch(*b);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(TrackerActivationToggleTest, SettingTheCurrentStateEmitsNothingAndDoesNotAnimate)
{
    QSignalSpy owner(a->activationStateChanged(), &Synchronizer::activationStateChanged);
    a->setTrackerChecked(false);
    EXPECT_EQ(owner.count(), 0);
    EXPECT_NE(switch_of(*a)->animation->state(), QAbstractAnimation::Running);
    EXPECT_NE(switch_of(*b)->animation->state(), QAbstractAnimation::Running);
}

TEST_F(TrackerActivationToggleTest, ToggleTwiceGivesTwoBroadcastsBackToTheStart)
{
    QSignalSpy owner(a->activationStateChanged(), &Synchronizer::activationStateChanged);
    a->toggleTracker();
    a->toggleTracker();
    ASSERT_EQ(owner.count(), 2);
    EXPECT_TRUE(owner.at(0).at(0).toBool());
    EXPECT_FALSE(owner.at(1).at(0).toBool());
    EXPECT_FALSE(b->isTrackerChecked());
}

TEST_F(TrackerActivationToggleTest, ALateInstanceStartsOffAndJoinsAtTheNextBroadcast)
{
    a->setTrackerChecked(true);
    TrackerActivationToggle late(&window);
    EXPECT_FALSE(late.isTrackerChecked());
    EXPECT_EQ(label_of(late)->text(), "Off");

    QSignalSpy owner(late.activationStateChanged(), &Synchronizer::activationStateChanged);
    b->setTrackerChecked(false);
    b->setTrackerChecked(true);
    EXPECT_EQ(owner.count(), 2);
    EXPECT_TRUE(late.isTrackerChecked());
}

TEST_F(TrackerActivationToggleTest, ABlockedInstanceFollowsAndStaysBlocked)
{
    a->blockSignals(true);
    b->setTrackerChecked(true);
    EXPECT_TRUE(a->isTrackerChecked());
    EXPECT_EQ(label_of(*a)->text(), "On");
    EXPECT_TRUE(a->signalsBlocked());
    EXPECT_FALSE(b->signalsBlocked());
}

TEST_F(TrackerActivationToggleTest, AChangeToABlockedInstanceIsNotBroadcast)
{
    QSignalSpy owner(b->activationStateChanged(), &Synchronizer::activationStateChanged);
    a->blockSignals(true);
    a->setTrackerChecked(true);
    a->blockSignals(false);
    EXPECT_EQ(owner.count(), 0);
    EXPECT_TRUE(a->isTrackerChecked());
    EXPECT_FALSE(b->isTrackerChecked());
    EXPECT_EQ(label_of(*b)->text(), "Off");
}

TEST_F(TrackerActivationToggleTest, AClickOnTheLabelChangesNothing)
{
    QSignalSpy owner(a->activationStateChanged(), &Synchronizer::activationStateChanged);
    QLabel* label = label_of(*a);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    EXPECT_EQ(owner.count(), 0);
    EXPECT_FALSE(a->isTrackerChecked());
}

TEST_F(TrackerActivationToggleTest, FollowersRunInConnectionOrderBeforeLaterOwners)
{
    // An owner connected after both instances finds both already moved when it is called.
    std::vector<std::pair<bool, bool>> seen;
    QObject owner_context;
    QObject::connect(b->activationStateChanged(), &Synchronizer::activationStateChanged, &owner_context,
                     [&] { seen.emplace_back(a->isTrackerChecked(), b->isTrackerChecked()); });
    a->toggleTracker();
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(TrackerActivationToggleTest, LabelsReadOnExactlyWhileOn)
{
    for (bool state : {true, false, true}) {
        a->setTrackerChecked(state);
        for (TrackerActivationToggle* toggle : {a, b})
            EXPECT_EQ(label_of(*toggle)->text(), state ? "On" : "Off");
    }
}

}   // namespace
