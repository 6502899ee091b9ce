#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/ComposedCombo.h"
#include "tests/Common/GUI/WidgetEvents.h"

namespace {

// The arrow areas in layout order: previous, then next.
QList<ClickableQSvgWidget*> arrowsOf(ComposedCombo& combo)
{
    QList<ClickableQSvgWidget*> arrows = combo.findChildren<ClickableQSvgWidget*>();
    std::sort(arrows.begin(), arrows.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return arrows;
}

class ComposedComboTest : public ::testing::Test
{
protected:
    void build(const QStringList& choices)
    {
        combo = std::make_unique<ComposedCombo>(nullptr, choices);
        combo->resize(276, 28);
        combo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.get()));
        changed = std::make_unique<QSignalSpy>(combo->combo, &QComboBox::currentIndexChanged);
    }

    void next(Qt::MouseButton button = Qt::LeftButton) { widget_events::press(arrowsOf(*combo).at(1), QPoint(3, 3), button); }
    void prior(Qt::MouseButton button = Qt::LeftButton) { widget_events::press(arrowsOf(*combo).at(0), QPoint(3, 3), button); }

    std::unique_ptr<ComposedCombo> combo;
    std::unique_ptr<QSignalSpy> changed;
};

TEST_F(ComposedComboTest, StartsOnTheFirstChoice)
{
    build({"A", "B", "C"});
    EXPECT_EQ(combo->combo->currentIndex(), 0);
    EXPECT_EQ(combo->label_choice->text(), "A");
    EXPECT_EQ(combo->combo->count(), 3);
    EXPECT_FALSE(combo->combo->isVisible());
    EXPECT_EQ(combo->combo->parent(), nullptr);
    EXPECT_NE(qobject_cast<QComboBox*>(combo->combo), nullptr);
    EXPECT_TRUE(combo->combo->inherits("CustomComboBox"));
}

TEST_F(ComposedComboTest, ArrowsStepAndWrapAround)
{
    build({"A", "B", "C"});
    next();
    EXPECT_EQ(combo->combo->currentIndex(), 1);
    EXPECT_EQ(combo->label_choice->text(), "B");
    ASSERT_EQ(changed->count(), 1);
    EXPECT_EQ(changed->at(0).at(0).toInt(), 1);
    next();
    next();
    EXPECT_EQ(combo->combo->currentIndex(), 0);
    prior();
    EXPECT_EQ(combo->combo->currentIndex(), 2);
    EXPECT_EQ(combo->label_choice->text(), "C");
}

TEST_F(ComposedComboTest, TwoChoicesToggleAndOneNeverChanges)
{
    build({"Hotspot", "Manual"});
    next();
    EXPECT_EQ(combo->combo->currentIndex(), 1);
    next();
    EXPECT_EQ(combo->combo->currentIndex(), 0);
    prior();
    EXPECT_EQ(combo->combo->currentIndex(), 1);
    build({"Only"});
    next();
    prior();
    EXPECT_EQ(combo->combo->currentIndex(), 0);
    EXPECT_EQ(changed->count(), 0);
}

TEST_F(ComposedComboTest, AnyButtonStepsAndADoubleClickStepsTwice)
{
    build({"A", "B", "C", "D"});
    next(Qt::RightButton);
    next(Qt::MiddleButton);
    EXPECT_EQ(combo->combo->currentIndex(), 2);
    ClickableQSvgWidget* prior_arrow = arrowsOf(*combo).at(0);
    widget_events::press(prior_arrow, QPoint(3, 3));
    widget_events::release(prior_arrow, QPoint(3, 3));
    widget_events::doubleClick(prior_arrow, QPoint(3, 3));
    widget_events::release(prior_arrow, QPoint(3, 3));
    EXPECT_EQ(combo->combo->currentIndex(), 0);
}

TEST_F(ComposedComboTest, TheLabelFollowsTheCombosIndex)
{
    build({"A", "B", "C"});
    combo->combo->setCurrentIndex(2);
    EXPECT_EQ(combo->label_choice->text(), "C");
    changed->clear();
    combo->combo->setCurrentIndex(2);
    EXPECT_EQ(changed->count(), 0);
}

TEST_F(ComposedComboTest, EqualTextsStillChangeTheIndex)
{
    build({"Same", "Same"});
    next();
    EXPECT_EQ(changed->count(), 1);
    EXPECT_EQ(combo->label_choice->text(), "Same");
}

TEST_F(ComposedComboTest, NoCurrentChoiceEmptiesTheLabel)
{
    build({"A", "B", "C"});
    combo->combo->setCurrentIndex(-1);
    EXPECT_TRUE(combo->label_choice->text().isEmpty());
    next();
    EXPECT_EQ(combo->combo->currentIndex(), 0);
    combo->combo->setCurrentIndex(-1);
    prior();
    EXPECT_EQ(combo->combo->currentIndex(), 2);
    combo->combo->clear();
    next();
    prior();
    EXPECT_EQ(combo->combo->currentIndex(), -1);
    EXPECT_TRUE(combo->label_choice->text().isEmpty());
}

TEST_F(ComposedComboTest, AnEmptyListStartsWithAnEmptyLabel)
{
    build({});
    EXPECT_TRUE(combo->label_choice->text().isEmpty());
    next();
    EXPECT_EQ(combo->combo->currentIndex(), -1);
}

TEST_F(ComposedComboTest, ADisabledComboDoesNotStep)
{
    build({"A", "B"});
    combo->setEnabled(false);
    QTest::mouseClick(arrowsOf(*combo).at(1), Qt::LeftButton);
    EXPECT_EQ(combo->combo->currentIndex(), 0);
}

TEST_F(ComposedComboTest, ArrowsTakeNoFocus)
{
    build({"A", "B"});
    combo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo.get()));
    QTest::mouseClick(arrowsOf(*combo).at(1), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    for (auto* arrow : arrowsOf(*combo))
        EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(combo->focusPolicy(), Qt::NoFocus);
}

TEST(ComposedComboLookTest, TheNamedComboIsSizedByTheSheet)
{
    ComposedCombo combo(nullptr, {"Hotspot", "Manual"});
    combo.setObjectName("NetworkConnectionModeComposedCombo");
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    EXPECT_EQ(combo.size(), QSize(276, 28));
    for (auto* arrow : arrowsOf(combo))
        EXPECT_EQ(arrow->width(), 24);
    EXPECT_EQ(combo.label_choice->width(), 228);
    EXPECT_EQ(combo.label_choice->font().pixelSize(), 14);
    QImage image(combo.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    combo.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(40, 3), QColor("#505050"));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);   // the rounded corner
}

TEST(ClickableQSvgWidgetTest, EmitsOnEveryPressAndHoldsASixByEightPicture)
{
    ClickableQSvgWidget arrow(":/Icons/icon_right_arrow.svg", nullptr);
    QSignalSpy clicked(&arrow, &ClickableQSvgWidget::clicked);
    widget_events::press(&arrow, QPoint(1, 1), Qt::LeftButton);
    widget_events::press(&arrow, QPoint(1, 1), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 2);
    auto* icon = arrow.findChild<QWidget*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(6, 8));
}

}  // namespace
