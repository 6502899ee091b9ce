#include "Common/GUI/FramedBoxWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QSvgWidget* icon(QWidget* box)
{
    return box->findChild<QSvgWidget*>("ConfigurationNeededIcon", Qt::FindDirectChildrenOnly);
}

QBoxLayout* headerRow(QWidget* box)
{
    return qobject_cast<QBoxLayout*>(box->layout()->itemAt(0)->layout());
}

TEST(FramedBoxWidgetTest, ShowsTheWarningIconFromTheStartAndSwitchesIt)
{
    FramedBoxWidget box("Camera", new QLabel("inner"));
    box.show();
    ASSERT_NE(icon(&box), nullptr);
    EXPECT_TRUE(icon(&box)->isVisible());
    EXPECT_TRUE(icon(&box)->renderer()->isValid());

    box.setConfigurationNeededFeedback(false);
    box.setConfigurationNeededFeedback(false);
    EXPECT_FALSE(icon(&box)->isVisible());
    box.hide();
    box.setConfigurationNeededFeedback(true);
    box.show();
    EXPECT_TRUE(icon(&box)->isVisible());
}

TEST(FramedBoxWidgetTest, HeaderRowHoldsTitleIconStretchThenHeaderWidget)
{
    auto* header = new QLabel("selector");
    FramedBoxWidget box("Camera", new QLabel("inner"), header);
    QBoxLayout* row = headerRow(&box);
    ASSERT_EQ(row->count(), 4);
    EXPECT_EQ(qobject_cast<QLabel*>(row->itemAt(0)->widget())->text(), "Camera");
    EXPECT_EQ(row->itemAt(1)->widget(), icon(&box));
    EXPECT_NE(row->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(3)->widget(), header);
    EXPECT_EQ(header->parentWidget(), &box);

    FramedBoxWidget plain("Placement", new QLabel("inner"));
    EXPECT_EQ(headerRow(&plain)->count(), 3);
}

TEST(FramedBoxWidgetTest, HidingTheIconKeepsTitleLeftAndHeaderRight)
{
    auto* header = new QLabel("selector");
    FramedBoxWidget box("Camera", new QLabel("inner"), header);
    box.show();
    const int header_right = header->geometry().right();
    const int title_x = headerRow(&box)->itemAt(0)->widget()->x();
    box.setConfigurationNeededFeedback(false);
    box.layout()->activate();
    EXPECT_EQ(header->geometry().right(), header_right);
    EXPECT_EQ(headerRow(&box)->itemAt(0)->widget()->x(), title_x);
}

TEST(FramedBoxWidgetTest, OwnsInnerAndHeaderWidgets)
{
    QWidget elsewhere;
    QPointer<QWidget> inner = new QLabel("inner", &elsewhere);
    QPointer<QWidget> header = new QLabel("header");
    auto* box = new FramedBoxWidget("Title", inner, header);
    EXPECT_EQ(inner->parentWidget(), box);
    EXPECT_EQ(box->layout()->itemAt(1)->widget(), inner.data());
    delete box;
    EXPECT_TRUE(inner.isNull());
    EXPECT_TRUE(header.isNull());
}

TEST(FramedBoxWidgetTest, NullInnerWidgetGivesAnEmptyBox)
{
    FramedBoxWidget box("Title", nullptr);
    EXPECT_EQ(box.layout()->count(), 1);
}

TEST(FramedBoxWidgetTest, StyleSheetSizesTheBoxAndTheTitle)
{
    auto* inner = new QLabel("inner");
    FramedBoxWidget box("Title", inner);
    ToolTipCapableFramedBoxWidget tooltip_box("Title", new QLabel("inner"), nullptr, "T", "D");
    for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&tooltip_box)}) {
        w->show();
        EXPECT_EQ(w->width(), 528 + 2 * 16);
        EXPECT_EQ(icon(w)->size(), QSize(24, 24));
        EXPECT_EQ(headerRow(w)->itemAt(0)->widget()->height(), 28 + 10 + 8);
    }
    // A label handed in is a direct child and takes the title's look.
    EXPECT_EQ(inner->height(), 28 + 10 + 8);
}

TEST(ToolTipCapableFramedBoxWidgetTest, ReportsItsTextsAndIsAFramedBox)
{
    ToolTipCapableFramedBoxWidget box("Title", new QLabel("inner"));
    EXPECT_STREQ(box.metaObject()->className(), "ToolTipCapableFramedBoxWidget");
    EXPECT_TRUE(box.inherits("FramedBoxWidget"));
    QSignalSpy spy(&box, &ToolTipCapableFramedBoxWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&box, &enter);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "");
    EXPECT_EQ(spy.at(0).at(1).toString(), "");
    EXPECT_TRUE(box.toolTip().isEmpty());
}

}   // namespace
