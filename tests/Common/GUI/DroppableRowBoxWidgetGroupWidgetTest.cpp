#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/SetWidgetEnabled.h"
#include "tests/support/QtPrinters.h"

namespace {

// A group in a page, with sub rows of fixed heights 30, 40 and 50.
class DroppableGroupTest : public ::testing::Test
{
protected:
    explicit DroppableGroupTest(int sub_count = 3)
    {
        _main = new RowBoxWidget("Main", new QPushButton("toggle"));
        QList<QWidget*> subs;
        for (int i = 0; i < sub_count; ++i) {
            auto* sub = new RowBoxWidget(QString("Sub %1").arg(i), new QPushButton("x"));
            sub->setFixedHeight(30 + 10 * i);
            subs << sub;
            _subs << sub;
        }
        auto* layout = new QVBoxLayout(&_page);
        layout->setContentsMargins(0, 0, 0, 0);
        _group = new DroppableRowBoxWidgetGroupWidget(_main, subs);
        layout->addWidget(_group);
        _page.resize(400, 100);
        _page.show();
        finish();
    }

    QPushButton* button() { return _group->findChild<QPushButton*>("DropdownButton"); }

    void finish()
    {
        QCoreApplication::processEvents();   // the queued toggle
        if (_group->animation->state() == QAbstractAnimation::Running)
            _group->animation->setCurrentTime(_group->animation->duration());
        QCoreApplication::processEvents();   // the layouts follow
    }

    QWidget _page;
    RowBoxWidget* _main = nullptr;
    QList<RowBoxWidget*> _subs;
    DroppableRowBoxWidgetGroupWidget* _group = nullptr;
};

TEST_F(DroppableGroupTest, StartsClosedWithSubRowsHidden)
{
    EXPECT_EQ(_main->rowType(), 0);
    EXPECT_EQ(_group->property("DropHeight").toInt(), 0);
    EXPECT_TRUE(button()->isVisible());
    EXPECT_EQ(button()->parentWidget(), _main);
    for (auto* sub : _subs) {
        EXPECT_FALSE(sub->isVisible());
        EXPECT_EQ(sub->rowType(), 5);
    }
}

TEST_F(DroppableGroupTest, OpensOnTheNextPassAndStacksTheRows)
{
    _group->setDropChecked(true);
    EXPECT_TRUE(_group->dropChecked());
    EXPECT_EQ(_main->rowType(), 0);   // not opened yet
    finish();
    EXPECT_EQ(_main->rowType(), 4);
    const int top = _main->height();
    EXPECT_EQ(_subs[0]->geometry(), QRect(0, top, _group->width(), 30));
    EXPECT_EQ(_subs[1]->geometry(), QRect(0, top + 30, _group->width(), 40));
    EXPECT_EQ(_subs[2]->geometry(), QRect(0, top + 70, _group->width(), 50));
    EXPECT_EQ(_group->property("DropHeight").toInt(), 120);
    EXPECT_EQ(_group->height(), top + 120);
    for (auto* sub : _subs)
        EXPECT_TRUE(sub->isVisible());
}

TEST_F(DroppableGroupTest, DropInvisibleMiddleRowClosesItsGap)
{
    _group->setDropChecked(true);
    finish();
    _group->setSubwidgetVisible(_subs[1], false);
    EXPECT_FALSE(_subs[1]->isVisible());
    EXPECT_EQ(_subs[2]->y(), _main->height() + 30);   // moved up at once
    EXPECT_EQ(_group->animation->startValue().toInt(), 120);
    EXPECT_EQ(_group->animation->endValue().toInt(), 80);
    finish();
    EXPECT_EQ(_group->property("DropHeight").toInt(), 80);
}

TEST_F(DroppableGroupTest, AllDropInvisibleHidesTheButtonAndOneBackShowsIt)
{
    _group->setDropChecked(true);
    finish();
    for (auto* sub : _subs)
        _group->setSubwidgetVisible(sub, false);
    finish();
    EXPECT_FALSE(button()->isVisible());
    EXPECT_TRUE(_group->dropChecked());
    EXPECT_EQ(_main->rowType(), 4);
    EXPECT_EQ(_group->property("DropHeight").toInt(), 0);
    _group->setSubwidgetVisible(_subs[2], true);
    finish();
    EXPECT_TRUE(button()->isVisible());
    EXPECT_EQ(_group->property("DropHeight").toInt(), 50);
}

TEST_F(DroppableGroupTest, UnchangedFlagOrForeignWidgetStartsNothing)
{
    QWidget foreign;
    _group->setSubwidgetVisible(_subs[0], true);
    _group->setSubwidgetVisible(&foreign, false);
    _group->setSubwidgetVisible(nullptr, false);
    EXPECT_NE(_group->animation->state(), QAbstractAnimation::Running);
}

TEST_F(DroppableGroupTest, ClosingMidOpeningStartsFromTheHeightReached)
{
    _group->setDropChecked(true);
    QCoreApplication::processEvents();
    _group->animation->setCurrentTime(150);
    const int reached = _group->property("DropHeight").toInt();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 120);
    _group->setDropChecked(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(_group->animation->startValue().toInt(), reached);
    EXPECT_EQ(_group->animation->endValue().toInt(), 0);
    for (auto* sub : _subs)
        EXPECT_FALSE(sub->isVisible());
    finish();
    EXPECT_EQ(_main->rowType(), 0);
}

TEST_F(DroppableGroupTest, SubwidgetsEnabledLeavesMainRowAndButtonUsable)
{
    _group->setSubwidgetsEnabled(false);
    for (auto* sub : _subs)
        EXPECT_FALSE(sub->findChild<QPushButton*>()->isEnabled());
    EXPECT_TRUE(_main->isEnabled());
    EXPECT_TRUE(button()->isEnabled());
    button()->click();
    finish();
    EXPECT_EQ(_main->rowType(), 4);

    setWidgetEnabled(_group, false);
    EXPECT_FALSE(_group->isEnabled());
    EXPECT_FALSE(_main->isEnabled());
    setWidgetEnabled(_group, true);
    EXPECT_TRUE(_main->findChild<QPushButton*>()->isEnabled());
    for (auto* sub : _subs)
        EXPECT_TRUE(sub->findChild<QPushButton*>()->isEnabled());
}

TEST_F(DroppableGroupTest, ReshowOfAnOpenGroupPlacesAtTheCurrentWidth)
{
    _group->setDropChecked(true);
    finish();
    const int opened_width = _subs[0]->width();
    ASSERT_EQ(opened_width, _group->width());
    _page.resize(opened_width + 200, _page.height());
    _page.layout()->activate();
    ASSERT_EQ(_group->width(), opened_width + 200);
    EXPECT_EQ(_subs[0]->width(), opened_width);   // kept until the next re-layout
    _group->hide();
    _group->show();
    finish();
    EXPECT_EQ(_subs[0]->width(), _group->width());
    EXPECT_EQ(_group->property("DropHeight").toInt(), 120);
}

TEST_F(DroppableGroupTest, AddSubWidgetAtAPositionStacksItInOrder)
{
    auto* extra = new RowBoxWidget("Extra");
    extra->setFixedHeight(20);
    _group->addSubWidget(extra, 1);
    EXPECT_FALSE(extra->isVisible());
    _group->setDropChecked(true);
    finish();
    EXPECT_EQ(extra->y(), _subs[0]->y() + 30);
    EXPECT_EQ(_subs[1]->y(), extra->y() + 20);
}

class EmptyDroppableGroupTest : public DroppableGroupTest
{
protected:
    EmptyDroppableGroupTest() : DroppableGroupTest(0) {}
};

TEST_F(EmptyDroppableGroupTest, EmptyGroupShowsItsButtonAndOpensToZero)
{
    EXPECT_TRUE(button()->isVisible());
    _group->setDropChecked(true);
    finish();
    EXPECT_EQ(_main->rowType(), 4);
    EXPECT_EQ(_group->property("DropHeight").toInt(), 0);
}

TEST(DroppableGroupCustomButtonTest, KeepsTheCustomButtonAsGiven)
{
    auto* custom = new QPushButton("Profile");
    custom->setObjectName("ProfileButton");
    custom->setCheckable(true);
    auto* main = new RowBoxWidget("Main");
    DroppableRowBoxWidgetGroupWidget group(main, {}, custom);
    EXPECT_EQ(custom->objectName(), "ProfileButton");
    EXPECT_EQ(custom->parentWidget(), main);
    EXPECT_EQ(group.findChild<QPushButton*>("DropdownButton"), nullptr);
}

}   // namespace
