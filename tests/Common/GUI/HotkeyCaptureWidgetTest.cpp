#include "Common/GUI/HotkeyCaptureWidget.h"

#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(HotkeyCaptureWidgetTest, ShowsItsTextCentredBySheet)
{
    QWidget parent;
    HotkeyCaptureWidget widget("PRESS A KEY OR SHORTCUT", &parent);
    widget.ensurePolished();
    widget._label->ensurePolished();
    EXPECT_EQ(widget._label->text(), "PRESS A KEY OR SHORTCUT");
    EXPECT_EQ(widget._label->alignment(), Qt::AlignCenter);   // the sheet's rule replaces AlignLeft | AlignVCenter
    EXPECT_TRUE(widget.testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(widget.layout()->count(), 1);
    EXPECT_EQ(widget.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(widget.parent(), &parent);
    EXPECT_TRUE(widget.objectName().isEmpty());
}

TEST(HotkeyCaptureWidgetTest, WithoutTextShowsAnEmptyLabel)
{
    const HotkeyCaptureWidget widget;
    EXPECT_TRUE(widget._label->text().isEmpty());
    EXPECT_STREQ(widget.metaObject()->className(), "HotkeyCaptureWidget");
}

}   // namespace
