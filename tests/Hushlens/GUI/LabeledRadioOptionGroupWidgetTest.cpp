#include "Hushlens/GUI/LabeledRadioOptionGroupWidget.h"

#include <stdexcept>

#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RadioOptionGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id = 0; id < 3; ++id) {
            _rows[id] = new LabeledRadioOptionWidget(QString("Name %1").arg(id), QString("Info %1").arg(id));
            _group.addOption(id, _rows[id]);
        }
        _group.addBottomSpace("RadioTestBottomSpace");
        _group.resize(400, 300);
        _group.show();
    }

    LabeledRadioOptionGroupWidget _group;
    LabeledRadioOptionWidget* _rows[3] = {};
};

TEST_F(RadioOptionGroupTest, NothingIsSelectedUntilChosen)
{
    EXPECT_EQ(_group.selectedId(), -1);
}

TEST_F(RadioOptionGroupTest, EachChangeOfSelectionEmitsOnceWithTheNewId)
{
    QSignalSpy changes(&_group, &LabeledRadioOptionGroupWidget::selectionChanged);
    _group.setSelectedId(2);
    _group.setSelectedId(2);
    _group.setSelectedId(0);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_EQ(changes[1][0].toInt(), 0);
    EXPECT_EQ(_group.selectedId(), 0);
}

TEST_F(RadioOptionGroupTest, UnknownIdChangesNothing)
{
    _group.setSelectedId(1);
    QSignalSpy changes(&_group, &LabeledRadioOptionGroupWidget::selectionChanged);
    _group.setSelectedId(7);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(_group.selectedId(), 1);
    EXPECT_THROW(_group.optionWidget(7), std::out_of_range);
}

TEST_F(RadioOptionGroupTest, OnlyTheRadioButtonSelectsByClick)
{
    QSignalSpy changes(&_group, &LabeledRadioOptionGroupWidget::selectionChanged);
    auto* name = _rows[1]->findChild<QLabel*>("LabeledRadioOptionName");
    auto* info = _rows[1]->findChild<QLabel*>("LabeledRadioOptionInfo");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(changes.size(), 0);
    QTest::mouseClick(_rows[1]->radio_button, Qt::LeftButton);
    QTest::mouseClick(_rows[1]->radio_button, Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 1);
}

TEST_F(RadioOptionGroupTest, RowsAndBottomSpaceStackInOrderWithoutGaps)
{
    QLayout* layout = _group.layout();
    ASSERT_EQ(layout->count(), 4);
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(layout->itemAt(id)->widget(), _rows[id]);
    EXPECT_EQ(layout->itemAt(3)->widget()->objectName(), "RadioTestBottomSpace");
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    EXPECT_EQ(_group.optionWidget(2), _rows[2]);
    EXPECT_TRUE(_rows[0]->testAttribute(Qt::WA_StyledBackground));
}

}   // namespace
