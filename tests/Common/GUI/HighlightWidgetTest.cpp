#include "Common/GUI/HighlightWidget.h"

#include <QGraphicsOpacityEffect>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"

namespace {

struct KeyCase {
    const char* name;
    int amplitude;
    std::array<int, 5> offsets;
};

class HighlightKeyValuesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HighlightKeyValuesTest, OffsetsAreVerticalWithTheHalfRoundedDown)
{
    const QPoint base(30, 40);
    const auto keys = HighlightWidget::shakeKeyValues(base, GetParam().amplitude);
    const std::array<double, 5> steps{0.0, 0.2, 0.5, 0.8, 1.0};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].step, steps[i]);
        EXPECT_EQ(keys[i].position, base + QPoint(0, GetParam().offsets[i])) << "key " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HighlightKeyValuesTest, ::testing::Values(
    KeyCase{"Default", 6, {0, 6, -6, 3, 0}},
    KeyCase{"Odd", 5, {0, 5, -5, 2, 0}},
    KeyCase{"NegativeOdd", -5, {0, -5, 5, -3, 0}},
    KeyCase{"Zero", 0, {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class HighlightWidgetTest : public ::testing::Test
{
protected:
    HighlightWidgetTest()
    {
        _page.resize(300, 200);
        _target = new QWidget(&_page);
        _target->setGeometry(40, 50, 120, 30);
        _highlight = new HighlightWidget(&_page);
        _page.show();
    }

    QWidget _page;
    QWidget* _target = nullptr;
    HighlightWidget* _highlight = nullptr;
};

TEST_F(HighlightWidgetTest, NewWidgetIsHidden)
{
    EXPECT_TRUE(_highlight->isHidden());
    EXPECT_FALSE(_highlight->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(HighlightWidgetTest, CoversTheTargetAndHidesBeforeFinishedReachesReceivers)
{
    bool hidden_at_finished = false;
    int finished = 0;
    QObject::connect(_highlight, &HighlightWidget::finished, [&] {
        hidden_at_finished = _highlight->isHidden();
        ++finished;
    });
    _highlight->show_shake_and_fade_out(_target, 6, 20, 20);
    EXPECT_EQ(_highlight->geometry(), QRect(40, 50, 120, 30));
    EXPECT_TRUE(_highlight->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(hidden_at_finished);
    EXPECT_EQ(_highlight->pos(), QPoint(40, 50));
    EXPECT_EQ(qobject_cast<QGraphicsOpacityEffect*>(_highlight->graphicsEffect())->opacity(), 0.0);
}

TEST_F(HighlightWidgetTest, RestartEmitsNoFinishedForTheInterruptedRunAndNeverHides)
{
    QSignalSpy finished(_highlight, &HighlightWidget::finished);
    _highlight->show_shake_and_fade_out(_target, 6, 200, 200);
    QCoreApplication::processEvents();
    _highlight->show_shake_and_fade_out(_target, 6, 20, 20);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(_highlight->isVisible());
    ASSERT_TRUE(finished.wait(orvel_test::load_scaled_ms(5000)));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(HighlightWidgetTest, ZeroAmplitudeStaysButTheShakeStillTakesItsTime)
{
    _highlight->show_shake_and_fade_out(_target, 0, 300, 1000);
    auto* sequence = _highlight->findChild<QSequentialAnimationGroup*>();
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(_highlight->graphicsEffect());
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->totalDuration(), 1300);
    for (int t : {0, 100, 299}) {
        sequence->setCurrentTime(t);
        EXPECT_EQ(_highlight->pos(), QPoint(40, 50));
        EXPECT_EQ(opacity->opacity(), 1.0) << t;
    }
    sequence->setCurrentTime(800);
    EXPECT_LT(opacity->opacity(), 1.0);
    EXPECT_GT(opacity->opacity(), 0.0);
}

TEST_F(HighlightWidgetTest, HighlightingItsOwnParentCoversItFromTheOrigin)
{
    _highlight->show_shake_and_fade_out(&_page);
    EXPECT_EQ(_highlight->geometry(), QRect(QPoint(0, 0), _page.size()));
}

TEST_F(HighlightWidgetTest, StaysWhereItWasPlacedWhenTheTargetMoves)
{
    _highlight->show_shake_and_fade_out(_target, 0, 200, 200);
    _target->move(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(_highlight->pos(), QPoint(40, 50));
}

}   // namespace
