#include "Common/GUI/WizardProgressBar.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QColor ACTIVE(0x7B, 0x61, 0xFF);
const QColor INACTIVE(0x50, 0x50, 0x50);

std::vector<WizardProgressStepDesc> _steps(int count)
{
    std::vector<WizardProgressStepDesc> steps;
    for (int uid = 0; uid < count; ++uid)
        steps.push_back({QString("Step %1").arg(uid), uid});
    return steps;
}

// One step as a letter each: current (C), reached (R: enabled, not current) or ahead (A), then "+" when its line
// towards the next step is active. "C+ R A" reads: step 0 current with an active link, step 1 reached, step 2 ahead.
std::string _state(const WizardProgressBar& bar)
{
    std::string out;
    for (const int uid : bar.stepUids()) {
        const WizardStepButton* button = bar.stepButton(uid);
        if (!out.empty())
            out += ' ';
        out += button->circle()->isCurrent() ? 'C' : button->isEnabled() ? 'R' : 'A';
        if (button->circle()->nextStepIsEnabled())
            out += '+';
    }
    return out;
}

QImage _paint(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(WizardProgressBarTest, StartsOnTheFirstStepWithEveryLaterStepAhead)
{
    WizardProgressBar bar(_steps(6), ACTIVE, INACTIVE);
    EXPECT_EQ(_state(bar), "C A A A A A");
    EXPECT_EQ(bar.currentStep(), 0);
    EXPECT_FALSE(bar.stepButton(0)->circle()->hasPrevious());
    EXPECT_TRUE(bar.stepButton(0)->circle()->hasNext());
    EXPECT_TRUE(bar.stepButton(5)->circle()->hasPrevious());
    EXPECT_FALSE(bar.stepButton(5)->circle()->hasNext());
    EXPECT_EQ(bar.stepButton(3)->text(), "Step 3");
    EXPECT_EQ(bar.stepButton(3)->focusPolicy(), Qt::NoFocus);
}

TEST(WizardProgressBarTest, ABarOfOneStepHasNoLineAndResetChangesNothing)
{
    WizardProgressBar bar(_steps(1), ACTIVE, INACTIVE);
    QSignalSpy changed(&bar, &WizardProgressBar::currentStepChanged);
    EXPECT_FALSE(bar.stepButton(0)->circle()->hasPrevious());
    EXPECT_FALSE(bar.stepButton(0)->circle()->hasNext());
    bar.reset();
    EXPECT_EQ(_state(bar), "C");
    EXPECT_EQ(changed.count(), 0);
}

TEST(WizardProgressBarTest, AnEmptyListGivesARowWithoutSteps)
{
    WizardProgressBar bar({}, ACTIVE, INACTIVE);
    bar.reset();
    bar.setCurrentStep(0);
    EXPECT_EQ(bar.currentStep(), -1);
    EXPECT_EQ(_state(bar), "");
}

struct StepMovesCase
{
    const char* name;
    std::vector<int> moves;   // setCurrentStep arguments in order; -9 stands for reset()
    const char* state;
};

class WizardProgressBarMovesTest : public ::testing::TestWithParam<StepMovesCase>
{
};

TEST_P(WizardProgressBarMovesTest, ReachedStepsStayReachedAndNothingIsEmitted)
{
    WizardProgressBar bar(_steps(6), ACTIVE, INACTIVE);
    QSignalSpy changed(&bar, &WizardProgressBar::currentStepChanged);
    for (const int move : GetParam().moves) {
        if (move == -9)
            bar.reset();
        else
            bar.setCurrentStep(move);
    }
    EXPECT_EQ(_state(bar), GetParam().state);
    EXPECT_EQ(changed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WizardProgressBarMovesTest, ::testing::Values(
    StepMovesCase{"OneStepForward", {1}, "R+ C A A A A"},
    StepMovesCase{"TwoStepsForward", {1, 2}, "R+ R+ C A A A"},
    StepMovesCase{"BackKeepsLaterStepsReached", {1, 2, 3, 1}, "R+ C+ R+ R A A"},
    StepMovesCase{"JumpOverUnreachedSteps", {4}, "R A A A+ C A"},
    StepMovesCase{"TheCurrentStepAgain", {2, 2}, "R A+ C A A A"},
    StepMovesCase{"UnknownUidIgnored", {2, 17}, "R A+ C A A A"},
    StepMovesCase{"NegativeUidIgnored", {2, -1}, "R A+ C A A A"},
    StepMovesCase{"ResetFromALaterStep", {1, 2, 3, -9}, "C A A A A A"},
    StepMovesCase{"ResetOnTheFirstStep", {-9}, "C A A A A A"},
    StepMovesCase{"ForwardAfterReset", {3, -9, 1}, "R+ C A A A A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WizardProgressBarTest, AClickOnAReachedStepEmitsItsUidOnce)
{
    WizardProgressBar bar(_steps(6), ACTIVE, INACTIVE);
    bar.resize(900, 60);
    bar.setCurrentStep(1);
    bar.setCurrentStep(2);
    QSignalSpy changed(&bar, &WizardProgressBar::currentStepChanged);

    QTest::mouseClick(bar.stepButton(0), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(_state(bar), "C+ R+ R A A A");

    // The wizard answers with the same step; that emits nothing more.
    bar.setCurrentStep(0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(WizardProgressBarTest, ClicksOnTheCurrentOrAnAheadStepDoNothing)
{
    WizardProgressBar bar(_steps(6), ACTIVE, INACTIVE);
    bar.resize(900, 60);
    bar.setCurrentStep(1);
    QSignalSpy changed(&bar, &WizardProgressBar::currentStepChanged);
    QTest::mouseClick(bar.stepButton(1), Qt::LeftButton);
    QTest::mouseClick(bar.stepButton(4), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(_state(bar), "R+ C A A A A");
}

TEST(WizardProgressBarTest, TheCircleFollowsTheStyleSheetHeight)
{
    WizardProgressBar bar(_steps(6), ACTIVE, INACTIVE);
    bar.resize(900, 80);
    bar.ensurePolished();
    bar.stepButton(0)->circle()->ensurePolished();
    EXPECT_EQ(bar.stepButton(0)->circle()->maximumHeight(), 30);
    EXPECT_EQ(bar.stepButton(0)->circle()->minimumHeight(), 30);
}

// ---- a row narrower than its titles -------------------------------------------------------------------------------

std::vector<WizardProgressStepDesc> _wizardSteps()
{
    const QStringList titles{"Choose Camera", "Position Camera", "Adjust Tilt", "Calibrate", "Recenter Tracking",
                             "Done"};
    std::vector<WizardProgressStepDesc> steps;
    for (int uid = 0; uid < titles.size(); ++uid)
        steps.push_back({titles[uid], uid});
    return steps;
}

struct NarrowRowCase
{
    const char* name;
    int width;   // 0: the row's minimum
    bool elided;   // some title is drawn shortened
};

class WizardProgressBarNarrowTest : public ::testing::TestWithParam<NarrowRowCase>
{
};

TEST_P(WizardProgressBarNarrowTest, EveryStepStaysInTheRowWithItsDiscWholeAndItsTitleFittedOrElided)
{
    WizardProgressBar bar(_wizardSteps(), ACTIVE, INACTIVE);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const int width = GetParam().width > 0 ? GetParam().width : bar.minimumSizeHint().width();
    bar.resize(width, 80);
    QCoreApplication::processEvents();
    ASSERT_EQ(bar.width(), width);

    bool any_elided = false;
    for (const int uid : bar.stepUids()) {
        const WizardStepButton* step = bar.stepButton(uid);
        EXPECT_TRUE(bar.rect().contains(step->geometry())) << "step " << uid;
        EXPECT_GE(step->circle()->width(), step->circle()->height()) << "step " << uid << "'s disc is cut";
        const QString shown = step->shownTitle();
        EXPECT_LE(step->fontMetrics().horizontalAdvance(shown), step->width()) << shown.toStdString();
        if (shown != step->text()) {
            any_elided = true;
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
        EXPECT_EQ(step->text(), _wizardSteps()[uid].title) << "the title itself is kept";
    }
    EXPECT_EQ(any_elided, GetParam().elided);
}

INSTANTIATE_TEST_SUITE_P(Cases, WizardProgressBarNarrowTest, ::testing::Values(
    NarrowRowCase{"Roomy", 900, false},
    NarrowRowCase{"AThirdOfTheRoom", 300, true},
    NarrowRowCase{"ItsMinimum", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WizardProgressBarTest, ACappedRowAsksForItsWholeMaximumWidth)
{
    WizardProgressBar bar(_wizardSteps(), ACTIVE, INACTIVE);
    bar.ensurePolished();
    const int natural = bar.sizeHint().width();
    EXPECT_LT(natural, 900);
    bar.setMaximumWidth(900);
    EXPECT_EQ(bar.sizeHint().width(), 900);
    bar.setMaximumWidth(natural / 2);
    EXPECT_EQ(bar.sizeHint().width(), natural) << "a cap below the titles' width asks for no less than they need";
}

TEST(WizardStepCircleTest, TheDiscFollowsTheSmallerSide)
{
    // Narrower than high: the diameter is the width.
    WizardStepCircle circle(false, false, ACTIVE, INACTIVE);
    circle.setAsCurrent(true);
    circle.resize(20, 30);
    const QImage image = _paint(circle);
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                painted |= QRect(x, y, 1, 1);
    EXPECT_EQ(painted, QRect(0, 5, 20, 20));
    EXPECT_EQ(QColor(image.pixel(10, 15)), ACTIVE);
}

TEST(WizardStepCircleTest, AReachedStepHasTheActiveRingAndLinesFollowTheirStates)
{
    WizardStepCircle circle(true, true, ACTIVE, INACTIVE);
    circle.resize(120, 30);
    circle.setNextStepIsEnabled(true);
    const QImage reached = _paint(circle);
    EXPECT_EQ(QColor(reached.pixel(60, 15)), INACTIVE);   // the disc
    EXPECT_EQ(QColor(reached.pixel(60, 2)), ACTIVE);      // the ring, 2 px inside the edge
    EXPECT_EQ(QColor(reached.pixel(5, 15)), ACTIVE);      // left half: the step is enabled
    EXPECT_EQ(QColor(reached.pixel(115, 15)), ACTIVE);    // right half: the link ahead is active

    circle.setEnabled(false);
    circle.setNextStepIsEnabled(false);
    const QImage ahead = _paint(circle);
    EXPECT_EQ(QColor(ahead.pixel(60, 2)), INACTIVE);   // no ring: only the disc
    EXPECT_EQ(QColor(ahead.pixel(5, 15)), INACTIVE);
    EXPECT_EQ(QColor(ahead.pixel(115, 15)), INACTIVE);
}

}   // namespace
