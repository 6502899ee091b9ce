#include "Common/GUI/RowBoxWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/SetWidgetEnabled.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support_style/AppStyleSheet.h"

namespace {

// The layout as a list of kinds, left to right: "left", "title", "secondary", "stretch", "icon", "content".
QStringList composition(RowBoxWidget& row, QWidget* left, QWidget* content)
{
    QStringList kinds;
    auto* layout = qobject_cast<QBoxLayout*>(row.layout());
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QWidget* w = item->widget();
        if (item->spacerItem() != nullptr)
            kinds << QString("stretch%1").arg(layout->stretch(i));
        else if (w == left)
            kinds << "left";
        else if (w == content)
            kinds << "content";
        else if (w->objectName() == "TitleLable")
            kinds << QString("title%1").arg(layout->stretch(i));
        else if (w->objectName() == "secondaryTextLabel")
            kinds << "secondary";
        else if (qobject_cast<PushButtonWithTooltip*>(w) != nullptr)
            kinds << "icon";
    }
    return kinds;
}

struct CompositionCase {
    const char* name;
    bool content;
    std::optional<QString> secondary;
    bool callback;
    bool window;
    bool left;
    QStringList expected;
};

class RowBoxCompositionTest : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(RowBoxCompositionTest, LaysOutTheGivenParts)
{
    const CompositionCase& c = GetParam();
    QWidget* content = c.content ? new QCheckBox() : nullptr;
    QWidget* left = c.left ? new QLabel("L") : nullptr;
    QWidget window;
    RowBoxWidget row("Title", content, c.secondary, c.callback ? std::function<void()>([] {}) : std::function<void()>(),
                     c.window ? &window : nullptr, left);
    EXPECT_EQ(composition(row, left, content), c.expected);
    EXPECT_EQ(row.iconWithTooltip() != nullptr, c.callback || c.window);
    auto* secondary = row.findChild<QLabel*>("secondaryTextLabel");
    EXPECT_EQ(secondary != nullptr, c.secondary.has_value());
    if (secondary != nullptr) {
        EXPECT_EQ(secondary->text(), *c.secondary);
        EXPECT_EQ(secondary->alignment(), Qt::AlignTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowBoxCompositionTest, ::testing::Values(
    CompositionCase{"TitleOnly", false, std::nullopt, false, false, false, {"title1", "stretch0"}},
    CompositionCase{"EmptySecondaryText", false, QString(""), false, false, false, {"title1", "secondary", "stretch0"}},
    CompositionCase{"ContentFollowsTheStretch", true, std::nullopt, false, false, false, {"title1", "stretch0", "content"}},
    CompositionCase{"CallbackWithoutWindow", true, std::nullopt, true, false, false,
                    {"title1", "stretch0", "icon", "content"}},
    CompositionCase{"WindowWithoutCallback", false, std::nullopt, false, true, false, {"title1", "stretch0", "icon"}},
    CompositionCase{"Everything", true, QString("v2"), true, true, true,
                    {"left", "title1", "secondary", "stretch0", "icon", "content"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowBoxWidgetTest, InfoIconCallsTheCallbackAndHidesTheWindow)
{
    int clicks = 0;
    QWidget tooltip_window;
    tooltip_window.show();
    RowBoxWidget row("Title", nullptr, std::nullopt, [&clicks] { ++clicks; }, &tooltip_window);
    EXPECT_FALSE(tooltip_window.isVisible());
    EXPECT_NE(tooltip_window.parent(), &row);
    row.iconWithTooltip()->click();
    row.iconWithTooltip()->click();
    EXPECT_EQ(clicks, 2);
}

TEST(RowBoxWidgetTest, OwnsContentAndLeftWidgets)
{
    QWidget elsewhere;
    QPointer<QWidget> content = new QCheckBox(&elsewhere);
    QPointer<QWidget> left = new QLabel("L", &elsewhere);
    auto* row = new RowBoxWidget("Title", content, std::nullopt, {}, nullptr, left);
    EXPECT_EQ(content->parentWidget(), row);
    EXPECT_EQ(left->parentWidget(), row);
    delete row;
    EXPECT_TRUE(content.isNull());
    EXPECT_TRUE(left.isNull());
}

TEST(RowBoxWidgetTest, EnablingReachesTitleAndContentInOrder)
{
    auto* content = new QCheckBox();
    auto* left = new QLabel("L");
    RowBoxWidget row("Title", content, std::nullopt, {}, nullptr, left);
    auto* title = row.findChild<ElidedTextLabelWidget*>("TitleLable");
    content->setEnabled(false);   // the page's own choice

    row.setEnabled(false);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(content->isEnabled());
    EXPECT_FALSE(left->isEnabled());
    row.setEnabled(true);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(content->isEnabled());   // re-enabled although the page had disabled it
    EXPECT_TRUE(left->isEnabled());

    title->setEnabled(false);
    content->setEnabled(false);
    setWidgetEnabled(&row, true);   // as a holder of a plain QWidget pointer reaches it
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(content->isEnabled());
}

TEST(RowBoxWidgetTest, TitleElidesThroughSetTitleText)
{
    QWidget page;
    page.setFixedWidth(160);
    auto* layout = new QVBoxLayout(&page);
    auto* row = new RowBoxWidget("x");
    layout->addWidget(row);
    page.show();
    const QString long_title = "A long title that never fits into one hundred and sixty pixels";
    row->setTitleText(long_title);
    auto* title = row->findChild<ElidedTextLabelWidget*>("TitleLable");
    EXPECT_EQ(title->text(), long_title);
    EXPECT_EQ(title->toolTip(), long_title);
    EXPECT_TRUE(title->QLabel::text().endsWith(QChar(0x2026)));
    row->setTitleText("Short");
    EXPECT_EQ(title->QLabel::text(), "Short");
}

TEST(RowBoxWidgetTest, HoverEmitsHovered)
{
    RowBoxWidget row("Title");
    QSignalSpy hovered(&row, &RowBoxWidget::hovered);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&row, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    ASSERT_EQ(hovered.count(), 2);
    EXPECT_TRUE(hovered.at(0).at(0).toBool());
    EXPECT_FALSE(hovered.at(1).at(0).toBool());
}

TEST(ToolTipCapableRowBoxWidgetTest, EmitsHoveredFirstThenTheTexts)
{
    ToolTipCapableRowBoxWidget row("Title", nullptr, std::nullopt, nullptr, "T", "D");
    EXPECT_EQ(row.iconWithTooltip(), nullptr);
    EXPECT_TRUE(row.inherits("RowBoxWidget"));
    QStringList order;
    QObject::connect(&row, &RowBoxWidget::hovered, [&](bool in) { order << (in ? "hovered(true)" : "hovered(false)"); });
    QObject::connect(&row, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate,
                     [&](const QString& t, const QString& d) { order << QString("tooltip(%1,%2)").arg(t, d); });
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&row, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_EQ(order, (QStringList{"hovered(true)", "tooltip(T,D)", "hovered(false)", "tooltip(,)"}));
}

// The application sheet plus rules for a bottom row, so the row's look can be read from a grab.
class RowBoxRowTypeTest : public ::testing::Test
{
protected:
    RowBoxRowTypeTest()
    {
        qApp->setStyleSheet(orvel_test::app_style_sheet() +
                            "\nRowBoxWidget[rowType=\"3\"] { background-color: #FF0000; }"
                            "\nRowBoxWidget[rowType=\"3\"][testMark=\"true\"] { background-color: #0000FF; }\n");
        _row.resize(200, 40);
        _row.show();
    }
    ~RowBoxRowTypeTest() override { orvel_test::apply_app_style_sheet(); }

    QRgb centre() { return _row.grab().toImage().pixel(100, 20); }

    RowBoxWidget _row{"Title"};
};

TEST_F(RowBoxRowTypeTest, NewRowIsStandaloneAndMatchesNoRule)
{
    EXPECT_EQ(_row.rowType(), 0);
    EXPECT_NE(centre(), qRgb(255, 0, 0));
}

TEST_F(RowBoxRowTypeTest, WritingThreeRestylesAtOnceAndAgainRepolishes)
{
    _row.setProperty("rowType", 3);
    EXPECT_EQ(_row.rowType(), 3);
    EXPECT_EQ(centre(), qRgb(255, 0, 0));
    _row.setProperty("testMark", true);   // not re-polished by itself
    EXPECT_EQ(centre(), qRgb(255, 0, 0));
    _row.setRowType(3);
    EXPECT_EQ(centre(), qRgb(0, 0, 255));
}

TEST_F(RowBoxRowTypeTest, ATypeWrittenBeforeTheFirstShowIsDrawn)
{
    RowBoxWidget row{"Title"};
    row.setRowType(3);
    EXPECT_FALSE(row.testAttribute(Qt::WA_WState_Polished));   // left to the first polish
    row.resize(200, 40);
    row.show();
    EXPECT_EQ(row.grab().toImage().pixel(100, 20), qRgb(255, 0, 0));
}

TEST_F(RowBoxRowTypeTest, OutOfRangeValuesAreRefusedWithAWarning)
{
    _row.setRowType(3);
    for (int bad : {6, -1}) {
        LogCapture log;
        _row.setProperty("testMark", true);
        _row.setRowType(bad);
        EXPECT_EQ(_row.rowType(), 3);
        EXPECT_EQ(centre(), qRgb(255, 0, 0)) << "re-polished for " << bad;
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().at(0).endsWith(QString::number(bad))) << log.text();
        _row.setProperty("testMark", false);
    }
}

TEST(RowBoxTypeTest, ConvertsOnlyTheSixValues)
{
    EXPECT_EQ(toInt(RowBoxType::GROUP_SUB), 5);
    EXPECT_EQ(fromInt(4), RowBoxType::GROUP_MAIN);
    EXPECT_FALSE(fromInt(6).has_value());
    EXPECT_FALSE(fromInt(-1).has_value());
}

}   // namespace
