#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/UIStrings.h"
#include "Common/GUI/animated_toggle.h"
#include "tests/Common/GUI/WidgetEvents.h"

namespace {

// Pixels of `rect` that differ from `color`.
int countDiffering(const QImage& image, const QRect& rect, const QColor& color)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).rgb() != color.rgb())
                ++count;
    return count;
}

QImage paintedImage(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Geometry of the default 36 x 18 toggle: handle radius 8, centre 9 at rest unchecked and 27 checked;
// the glow covers x 0..23 unchecked and 12..35 checked.
const QRect RIGHT_THIRD_CLEAR_OF_HANDLE(25, 7, 9, 4);
const QRect LEFT_THIRD_CLEAR_OF_HANDLE(2, 7, 9, 4);
const QRect UNCHECKED_GLOW_BESIDE_HANDLE(18, 6, 5, 6);
const QRect CHECKED_GLOW_BESIDE_HANDLE(12, 6, 6, 6);

const QColor BAR("#808080");
const QColor CHECKED("#DD0333");
const QColor INACTIVE("#505050");

class AnimatedToggleTest : public ::testing::Test
{
protected:
    AnimatedToggleTest()
    {
        toggle.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    }

    void finishAnimation() { toggle.animation->setCurrentTime(toggle.animation->duration()); }

    AnimatedToggle toggle;
};

TEST_F(AnimatedToggleTest, TheSheetFixesTheSize)
{
    EXPECT_EQ(toggle.size(), QSize(36, 18));
    EXPECT_EQ(toggle.contentsRect(), QRect(0, 0, 36, 18));
}

TEST_F(AnimatedToggleTest, ANewTogglePaintsGreyWithTheGlowOnTheLeft)
{
    const QImage image = paintedImage(toggle);
    EXPECT_EQ(toggle.handlePosition(), 0.0);
    EXPECT_EQ(countDiffering(image, RIGHT_THIRD_CLEAR_OF_HANDLE, BAR), 0);
    EXPECT_GT(countDiffering(image, UNCHECKED_GLOW_BESIDE_HANDLE, BAR), 0);
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));   // handle centre h/2 from the left edge
}

TEST_F(AnimatedToggleTest, CheckingStartsTheTravelWithTheBlendAndNoGlow)
{
    toggle.setChecked(true);
    EXPECT_DOUBLE_EQ(toggle.handlePosition(), 0.1);
    EXPECT_EQ(toggle.animation->state(), QAbstractAnimation::Running);
    const QImage image = paintedImage(toggle);
    const QColor blend(162, 81, 99);
    EXPECT_EQ(countDiffering(image, QRect(22, 7, 12, 4), blend), 0);
    EXPECT_EQ(image.pixelColor(1, 9), blend);
    EXPECT_EQ(image.pixelColor(11, 9), QColor(Qt::white));   // centre at 9 + 18 * 0.1
}

TEST_F(AnimatedToggleTest, HalfWayTheBlendIsSixtyFivePercent)
{
    toggle.setChecked(true);
    toggle.animation->stop();
    toggle.setHandlePosition(0.5);
    const QImage image = paintedImage(toggle);
    EXPECT_EQ(image.pixelColor(3, 9), QColor(188, 46, 77));
    EXPECT_EQ(image.pixelColor(30, 9), QColor(188, 46, 77));
    EXPECT_EQ(image.pixelColor(18, 9), QColor(Qt::white));
}

TEST_F(AnimatedToggleTest, AtRestCheckedIsPlainRedWithTheGlowOnTheRight)
{
    toggle.setChecked(true);
    finishAnimation();
    EXPECT_EQ(toggle.handlePosition(), 1.0);
    const QImage image = paintedImage(toggle);
    EXPECT_EQ(countDiffering(image, LEFT_THIRD_CLEAR_OF_HANDLE, CHECKED), 0);
    EXPECT_GT(countDiffering(image, CHECKED_GLOW_BESIDE_HANDLE, CHECKED), 0);
    EXPECT_EQ(image.pixelColor(27, 9), QColor(Qt::white));
}

TEST_F(AnimatedToggleTest, DisabledCheckedPaintsInTheInactiveColour)
{
    toggle.setChecked(true);
    finishAnimation();
    toggle.setEnabled(false);
    const QImage image = paintedImage(toggle);
    EXPECT_EQ(countDiffering(image, LEFT_THIRD_CLEAR_OF_HANDLE, INACTIVE), 0);
    EXPECT_EQ(countDiffering(image, CHECKED_GLOW_BESIDE_HANDLE, INACTIVE), 0);
    EXPECT_EQ(image.pixelColor(27, 9), QColor(Qt::white));
}

TEST_F(AnimatedToggleTest, DisabledUncheckedPaintsLikeEnabled)
{
    const QImage enabled = paintedImage(toggle);
    toggle.setEnabled(false);
    EXPECT_EQ(paintedImage(toggle), enabled);
}

TEST_F(AnimatedToggleTest, StateToggledComesOnceWhileTheAnimationRuns)
{
    QList<QAbstractAnimation::State> states;
    QObject::connect(&toggle, &AnimatedToggle::stateToggled, [&] { states << toggle.animation->state(); });
    QSignalSpy toggled(&toggle, &AnimatedToggle::stateToggled);
    toggle.setChecked(true);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toBool(), true);
    EXPECT_EQ(states, QList<QAbstractAnimation::State>{QAbstractAnimation::Running});
    EXPECT_EQ(toggle.animation->duration(), 200);
    EXPECT_EQ(toggle.animation->easingCurve().type(), QEasingCurve::InOutCubic);
}

TEST_F(AnimatedToggleTest, TheSameStateAgainDoesNothing)
{
    toggle.setChecked(true);
    finishAnimation();
    QSignalSpy toggled(&toggle, &AnimatedToggle::stateToggled);
    toggle.setChecked(true);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(toggle.animation->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(toggle.handlePosition(), 1.0);
}

TEST_F(AnimatedToggleTest, AReversalRestartsFromNearTheEnd)
{
    toggle.setChecked(true);
    toggle.animation->setCurrentTime(100);
    ASSERT_GT(toggle.handlePosition(), 0.1);
    ASSERT_LT(toggle.handlePosition(), 1.0);
    QSignalSpy toggled(&toggle, &AnimatedToggle::stateToggled);
    toggle.setChecked(false);
    EXPECT_DOUBLE_EQ(toggle.handlePosition(), 0.9);
    EXPECT_EQ(toggle.animation->endValue().toDouble(), 0.0);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toBool(), false);
    finishAnimation();
    EXPECT_EQ(toggle.handlePosition(), 0.0);
}

TEST_F(AnimatedToggleTest, BlockedSignalsLeaveTheHandleWhileTheColoursFollow)
{
    // Wider than the sheet's size, so the left third shows the track clear of the handle.
    toggle.setFixedSize(72, 18);
    QSignalSpy toggled(&toggle, &AnimatedToggle::stateToggled);
    toggle.blockSignals(true);
    toggle.setChecked(true);
    toggle.blockSignals(false);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(toggle.handlePosition(), 0.0);
    EXPECT_EQ(toggle.animation->state(), QAbstractAnimation::Stopped);
    const QImage image = paintedImage(toggle);
    const QColor thirty_percent(155, 90, 104);
    EXPECT_EQ(countDiffering(image, QRect(18, 7, 5, 4), thirty_percent), 0);
    EXPECT_GT(countDiffering(image, QRect(24, 2, 48, 14), thirty_percent), 0);   // glow on the right two thirds
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));
}

TEST_F(AnimatedToggleTest, OnlyPressesInsideTheContentsRectangleToggle)
{
    toggle.setContentsMargins(10, 0, 0, 0);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_FALSE(toggle.isChecked());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_TRUE(toggle.isChecked());
}

TEST_F(AnimatedToggleTest, NeitherTabNorAClickGivesFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLabel("x");
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(other);
    auto* inner = new AnimatedToggle(&window);
    layout->addWidget(inner);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_FALSE(inner->hasFocus());
    QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_TRUE(inner->isChecked());
    EXPECT_FALSE(inner->hasFocus());
    EXPECT_EQ(inner->focusPolicy(), Qt::NoFocus);
}

TEST(AnimatedToggleColoursTest, ColoursAcceptNamesAndGlobalColours)
{
    AnimatedToggle toggle(nullptr, Qt::blue, "#00FF00", "#FF0000", 50);
    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    EXPECT_EQ(toggle.animation->duration(), 50);
    QImage image = paintedImage(toggle);
    EXPECT_EQ(image.pixelColor(30, 9), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::red));
    toggle.setChecked(true);
    toggle.animation->setCurrentTime(50);
    image = paintedImage(toggle);
    EXPECT_EQ(image.pixelColor(5, 9), QColor(Qt::green));
}

class LabeledAnimatedToggleTest : public ::testing::Test
{
protected:
    QLabel* labelOf(LabeledAnimatedToggle& widget) { return widget.findChild<QLabel*>(); }
    AnimatedToggle* toggleOf(LabeledAnimatedToggle& widget) { return widget.findChild<AnimatedToggle*>(); }
};

TEST_F(LabeledAnimatedToggleTest, ANewWidgetShowsDisabledWithTheLabelOnTheLeft)
{
    LabeledAnimatedToggle widget;
    widget.resize(200, 18);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_EQ(labelOf(widget)->text(), "Disabled");
    EXPECT_FALSE(widget.isChecked());
    EXPECT_LT(labelOf(widget)->geometry().right(), toggleOf(widget)->geometry().left());
    EXPECT_EQ(toggleOf(widget)->geometry().right(), 199);
}

TEST_F(LabeledAnimatedToggleTest, CheckingChangesTheTextAndTogglesOnce)
{
    LabeledAnimatedToggle widget;
    QSignalSpy toggled(&widget, &LabeledAnimatedToggle::stateToggled);
    widget.setChecked(true);
    EXPECT_EQ(labelOf(widget)->text(), "Enabled");
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_EQ(toggleOf(widget)->animation->state(), QAbstractAnimation::Running);
    widget.setChecked(true);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(widget.isChecked());
}

TEST_F(LabeledAnimatedToggleTest, AClickOnTheLabelDoesNothing)
{
    LabeledAnimatedToggle widget;
    widget.resize(200, 18);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTest::mouseClick(labelOf(widget), Qt::LeftButton);
    EXPECT_FALSE(widget.isChecked());
    QTest::mouseClick(toggleOf(widget), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_TRUE(widget.isChecked());
    EXPECT_EQ(labelOf(widget)->text(), "Enabled");
}

TEST_F(LabeledAnimatedToggleTest, VerticalPutsTheToggleAboveTheLabelBothCentred)
{
    LabeledAnimatedToggle widget(nullptr, false, "#808080", "#DD0333", Qt::white, "#82021F", "#4D4D4D",
                                 "#505050", "On", "Off");
    widget.resize(120, 60);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QRect toggle = toggleOf(widget)->geometry();
    const QRect label = labelOf(widget)->geometry();
    EXPECT_EQ(labelOf(widget)->text(), "Off");
    EXPECT_LE(toggle.bottom() + 1, label.top());
    EXPECT_LE(std::abs(toggle.center().x() - 60), 1);
    EXPECT_LE(std::abs(label.center().x() - 60), 1);
}

TEST_F(LabeledAnimatedToggleTest, ADisabledWidgetGreysItsLabel)
{
    LabeledAnimatedToggle widget(nullptr, true, "#808080", "#DD0333", Qt::white, "#82021F", "#4D4D4D", "#505050",
                                 "MMMMMM", "MMMMMM");
    widget.resize(200, 18);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const auto brightest = [&] {
        const QImage image = labelOf(widget)->grab().toImage();
        QColor best(Qt::black);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() == 255 && image.pixelColor(x, y).value() > best.value())
                    best = image.pixelColor(x, y);
        return best;
    };
    EXPECT_EQ(brightest(), QColor("#FFFFFF"));
    widget.setEnabled(false);
    EXPECT_EQ(brightest(), QColor("#B5B5B5"));
    QTest::mouseClick(toggleOf(widget), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_FALSE(widget.isChecked());
}

TEST_F(LabeledAnimatedToggleTest, EmptyTextsLeaveTheLabelEmpty)
{
    LabeledAnimatedToggle widget(nullptr, true, "#808080", "#DD0333", Qt::white, "#82021F", "#4D4D4D", "#505050",
                                 "", "");
    EXPECT_TRUE(labelOf(widget)->text().isEmpty());
    widget.setChecked(true);
    EXPECT_TRUE(labelOf(widget)->text().isEmpty());
    EXPECT_TRUE(widget.isChecked());
}

class EverythingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char*, int) const override { return "translated"; }
};

TEST_F(LabeledAnimatedToggleTest, DefaultTextsAreNotTranslated)
{
    EverythingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    LabeledAnimatedToggle widget;
    EXPECT_EQ(labelOf(widget)->text(), CommonGui::UIStrings::DISABLED);
    widget.setChecked(true);
    EXPECT_EQ(labelOf(widget)->text(), CommonGui::UIStrings::ENABLED);
    QCoreApplication::removeTranslator(&translator);
}

TEST(CommonGuiUIStringsTest, LibraryTextsAreTheSourceTexts)
{
    EXPECT_EQ(CommonGui::UIStrings::ENABLED, "Enabled");
    EXPECT_EQ(CommonGui::UIStrings::DISABLED, "Disabled");
    EXPECT_EQ(CommonGui::UIStrings::PREVIEW_VIDEO_BUTTON_TEXT, "Preview Video");
}

}  // namespace
