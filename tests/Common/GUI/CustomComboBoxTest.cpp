#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "Common/GUI/CustomComboBox.h"
#include "tests/Common/GUI/RealWheel.h"

namespace {

class CustomComboBoxTest : public ::testing::Test
{
protected:
    CustomComboBoxTest()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addSpacing(400);
        combo = new CustomComboBox(page);
        combo->addItems({"One", "Two", "Three"});
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        layout->addSpacing(800);
        area.setWidget(page);
        area.resize(320, 600);
        area.show();
        area.verticalScrollBar()->setValue(200);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    QScrollArea area;
    CustomComboBox* combo = nullptr;
};

TEST_F(CustomComboBoxTest, AWheelTurnScrollsThePageAndKeepsTheChoice)
{
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    QSignalSpy activated(combo, &QComboBox::activated);
    turnWheelOver(combo, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 200);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(CustomComboBoxTest, FocusChangesNothing)
{
    area.activateWindow();
    combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    turnWheelOver(combo, 120);
    EXPECT_LT(area.verticalScrollBar()->value(), 200);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(CustomComboBoxTest, ArrowKeysStillSelect)
{
    area.activateWindow();
    combo->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
}

TEST(CustomComboBoxAloneTest, AWheelTurnWithoutScrollableParentChangesNothing)
{
    CustomComboBox combo;
    combo.addItems({"One", "Two", "Three"});
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    turnWheelOver(&combo, -120);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(CustomComboBoxAloneTest, TheOpenPopupScrollsItsList)
{
    CustomComboBox combo;
    for (int i = 0; i < 60; ++i)
        combo.addItem(QString("Item %1").arg(i));
    combo.setMaxVisibleItems(5);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QScrollBar* bar = list->verticalScrollBar();
    const int before = bar->value();
    turnWheelOver(list->viewport(), -120);
    EXPECT_GT(bar->value(), before);
    combo.hidePopup();
}

}  // namespace
