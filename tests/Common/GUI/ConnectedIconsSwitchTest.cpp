#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/ConnectedIconsSwitch.h"
#include "Common/GUI/IconPushButton.h"

namespace {

const QList<ConnectedIconsSwitchOption> OPTIONS{
    {"Gaming", "Gaming"}, {"Productivity", "Productivity"}, {"Privacy", "Privacy"}};

QList<IconPushButton*> segmentsOf(ConnectedIconsSwitch& widget)
{
    return widget.findChildren<IconPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST(ConnectedIconsSwitchOptionTest, IsAValueRecord)
{
    const ConnectedIconsSwitchOption option("Gaming", "GamingButton");
    EXPECT_EQ(option.label, "Gaming");
    EXPECT_EQ(option.button_object_name_for_stylesheet, "GamingButton");
    EXPECT_EQ(option, ConnectedIconsSwitchOption("Gaming", "GamingButton"));
    EXPECT_FALSE(option == ConnectedIconsSwitchOption("Gaming", "Other"));
    static_assert(!std::is_default_constructible_v<ConnectedIconsSwitchOption>);
}

class ConnectedIconsSwitchTest : public ::testing::Test
{
protected:
    ConnectedIconsSwitchTest()
    {
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    ConnectedIconsSwitch widget{OPTIONS};
    QSignalSpy selected{&widget, &ConnectedIconsSwitch::selectedChanged};
};

TEST_F(ConnectedIconsSwitchTest, StartsOnTheFirstSegmentWithoutASignal)
{
    ASSERT_EQ(segmentsOf(widget).size(), 3);
    EXPECT_TRUE(segmentsOf(widget).at(0)->isChecked());
    EXPECT_FALSE(segmentsOf(widget).at(1)->isChecked());
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(ConnectedIconsSwitchTest, ClickingAnotherSegmentEmitsOnce)
{
    QTest::mouseClick(segmentsOf(widget).at(1), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);
    QTest::mouseClick(segmentsOf(widget).at(1), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_FALSE(segmentsOf(widget).at(0)->isChecked());
}

TEST_F(ConnectedIconsSwitchTest, SegmentsAreNamedByTheirOptionsWithoutTooltipOrFocus)
{
    QStringList names;
    for (IconPushButton* segment : segmentsOf(widget)) {
        names << segment->objectName();
        EXPECT_TRUE(segment->isCheckable());
        EXPECT_TRUE(segment->toolTip().isEmpty());
        EXPECT_EQ(segment->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(names, (QStringList{"Gaming", "Productivity", "Privacy"}));
}

TEST(ConnectedIconsSwitchEmptyTest, AnEmptyListGivesNoSegments)
{
    ConnectedIconsSwitch widget({});
    EXPECT_TRUE(segmentsOf(widget).isEmpty());
}

}  // namespace
