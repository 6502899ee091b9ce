#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"

namespace {

QList<QPushButton*> segmentsOf(ConnectedSwitch& widget)
{
    return widget.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

struct NamesCase { const char* name; QStringList labels; QStringList object_names; };
class ConnectedSwitchNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ConnectedSwitchNamesTest, NamesTheSegmentsByPosition)
{
    ConnectedSwitch widget(GetParam().labels);
    QStringList names;
    for (QPushButton* segment : segmentsOf(widget))
        names << segment->objectName();
    EXPECT_EQ(names, GetParam().object_names);
}

INSTANTIATE_TEST_SUITE_P(Counts, ConnectedSwitchNamesTest, ::testing::Values(
    NamesCase{"One", {"A"}, {"ConnectedButtonStandalone"}},
    NamesCase{"Two", {"A", "B"}, {"ConnectedButtonLeft", "ConnectedButtonRight"}},
    NamesCase{"Three", {"A", "B", "C"}, {"ConnectedButtonLeft", "", "ConnectedButtonRight"}},
    NamesCase{"Four", {"A", "B", "C", "D"}, {"ConnectedButtonLeft", "", "", "ConnectedButtonRight"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ConnectedSwitchTest : public ::testing::Test
{
protected:
    ConnectedSwitchTest()
    {
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    ConnectedSwitch widget{{"Low", "Medium", "High"}};
    QSignalSpy selected{&widget, &ConnectedSwitch::selectedChanged};
};

TEST_F(ConnectedSwitchTest, StartsOnTheFirstSegmentWithoutASignal)
{
    EXPECT_EQ(widget.selectedId(), 0);
    EXPECT_TRUE(segmentsOf(widget).at(0)->isChecked());
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(ConnectedSwitchTest, SelectEmitsOnlyForANewSelection)
{
    widget.select(2);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    EXPECT_EQ(widget.selectedId(), 2);
    widget.select(2);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(ConnectedSwitchTest, SelectOutOfRangeChangesNothing)
{
    widget.select(-1);
    widget.select(3);
    EXPECT_EQ(widget.selectedId(), 0);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(ConnectedSwitchTest, ClicksSelectAnotherSegmentOnce)
{
    QTest::mouseClick(segmentsOf(widget).at(0), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(widget.selectedId(), 0);
    QTest::mouseClick(segmentsOf(widget).at(1), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(segmentsOf(widget).at(0)->isChecked());
}

TEST_F(ConnectedSwitchTest, SegmentsCarryTheirLabelAsTooltipAndNeverTakeFocus)
{
    QStringList tooltips;
    for (QPushButton* segment : segmentsOf(widget)) {
        tooltips << segment->toolTip();
        EXPECT_EQ(segment->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(segment, Qt::LeftButton);
        EXPECT_FALSE(segment->hasFocus());
    }
    EXPECT_EQ(tooltips, (QStringList{"Low", "Medium", "High"}));
}

TEST_F(ConnectedSwitchTest, TheSheetColoursTheSelectedSegment)
{
    widget.resize(300, 30);
    const QImage image = widget.grab().toImage();
    const QRect first = segmentsOf(widget).at(0)->geometry();
    const QRect second = segmentsOf(widget).at(1)->geometry();
    EXPECT_EQ(first.right() + 1, second.left());
    EXPECT_EQ(image.pixelColor(first.left() + 3, first.top() + 3), QColor("#7B61FF"));
    EXPECT_EQ(image.pixelColor(second.left() + 3, second.top() + 3), QColor("#505050"));
}

TEST(ConnectedSwitchEmptyTest, AnEmptyListGivesNoSegments)
{
    ConnectedSwitch widget({});
    QSignalSpy selected(&widget, &ConnectedSwitch::selectedChanged);
    EXPECT_TRUE(segmentsOf(widget).isEmpty());
    EXPECT_EQ(widget.selectedId(), -1);
    widget.select(0);
    EXPECT_EQ(selected.count(), 0);
}

}  // namespace
