#include "Common/GUI/ToolTipCapableWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "tests/Common/GUI/RealWheel.h"

namespace {

using Emission = std::pair<QString, QString>;

std::vector<Emission> emissions(const QSignalSpy& spy)
{
    std::vector<Emission> out;
    for (const auto& args : spy)
        out.emplace_back(args.at(0).toString(), args.at(1).toString());
    return out;
}

void sendEnter(QWidget* widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

struct CombinedCase {
    const char* name;
    std::function<QWidget*(const QString& title, const QString& description)> make;
    const char* qt_base;
};

class ToolTipCapableFamilyTest : public ::testing::TestWithParam<CombinedCase>
{
protected:
    void SetUp() override
    {
        _widget.reset(GetParam().make("Title", "Description"));
        _source = dynamic_cast<ToolTipSource*>(_widget.get());
        ASSERT_NE(_source, nullptr);
        _spy = std::make_unique<QSignalSpy>(_widget.get(), SIGNAL(toolTipNeedsUpdate(QString, QString)));
        ASSERT_TRUE(_spy->isValid());
    }

    std::unique_ptr<QWidget> _widget;
    ToolTipSource* _source = nullptr;
    std::unique_ptr<QSignalSpy> _spy;
};

TEST_P(ToolTipCapableFamilyTest, KeepsItsOwnClassNameAndInheritsItsQtBase)
{
    EXPECT_STREQ(_widget->metaObject()->className(), GetParam().name);
    EXPECT_TRUE(_widget->inherits(GetParam().qt_base));
    EXPECT_EQ(_source->toolTipNotifier(), _widget.get());
}

TEST_P(ToolTipCapableFamilyTest, ConstructionEmitsNothing)
{
    EXPECT_TRUE(emissions(*_spy).empty());
}

TEST_P(ToolTipCapableFamilyTest, EnterEmitsTextsAndLeaveEmitsEmpties)
{
    sendEnter(_widget.get());
    sendLeave(_widget.get());
    sendEnter(_widget.get());
    EXPECT_EQ(emissions(*_spy), (std::vector<Emission>{{"Title", "Description"}, {"", ""}, {"Title", "Description"}}));
}

TEST_P(ToolTipCapableFamilyTest, SetterWhileHoveredEmitsNothingAndNextEnterCarriesTheNewTitle)
{
    sendEnter(_widget.get());
    _source->setTooltipTitleText("New title");
    EXPECT_EQ(_spy->count(), 1);
    sendLeave(_widget.get());
    sendEnter(_widget.get());
    _source->setTooltipDescriptionText("New description");
    sendLeave(_widget.get());
    sendEnter(_widget.get());
    EXPECT_EQ(emissions(*_spy), (std::vector<Emission>{{"Title", "Description"},
                                                       {"", ""},
                                                       {"New title", "Description"},
                                                       {"", ""},
                                                       {"New title", "New description"}}));
}

TEST_P(ToolTipCapableFamilyTest, EmptyTextsEmitEmptiesOnEnter)
{
    std::unique_ptr<QWidget> widget(GetParam().make("", ""));
    QSignalSpy spy(widget.get(), SIGNAL(toolTipNeedsUpdate(QString, QString)));
    sendEnter(widget.get());
    EXPECT_EQ(emissions(spy), (std::vector<Emission>{{"", ""}}));
}

INSTANTIATE_TEST_SUITE_P(
    Family, ToolTipCapableFamilyTest,
    ::testing::Values(
        CombinedCase{"ToolTipCapablePushButton",
                     [](const QString& t, const QString& d) { return new ToolTipCapablePushButton("Go", t, d, nullptr); },
                     "QPushButton"},
        CombinedCase{"ToolTipCapableSvgWidget",
                     [](const QString& t, const QString& d) {
                         return new ToolTipCapableSvgWidget(":/Icons/icon_info.svg", t, d, nullptr);
                     },
                     "QSvgWidget"},
        CombinedCase{"ToolTipCapableQLineEdit",
                     [](const QString& t, const QString& d) { return new ToolTipCapableQLineEdit(t, d, nullptr); },
                     "QLineEdit"},
        CombinedCase{"ToolTipCapableQToolButton",
                     [](const QString& t, const QString& d) { return new ToolTipCapableQToolButton(t, d, nullptr); },
                     "QToolButton"},
        CombinedCase{"ToolTipCapableQFrame",
                     [](const QString& t, const QString& d) { return new ToolTipCapableQFrame(t, d, nullptr); },
                     "QFrame"},
        CombinedCase{"ToolTipCapableCustomComboBox",
                     [](const QString& t, const QString& d) { return new ToolTipCapableCustomComboBox(t, d, nullptr); },
                     "CustomComboBox"},
        CombinedCase{"ToolTipCapableFramedBoxWidget",
                     [](const QString& t, const QString& d) {
                         return new ToolTipCapableFramedBoxWidget("Box", new QLabel("inner"), nullptr, t, d);
                     },
                     "FramedBoxWidget"},
        CombinedCase{"ToolTipCapableBoxShadowPushButton",
                     [](const QString& t, const QString& d) {
                         return new ToolTipCapableBoxShadowPushButton("Go", t, d, nullptr);
                     },
                     "BoxShadowPushButton"},
        CombinedCase{"TooltipCapableDropPushButton",
                     [](const QString& t, const QString& d) { return new TooltipCapableDropPushButton("Profile", t, d); },
                     "DropPushButton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolTipCapableWidgetTest, MovingToANeighbourGivesEmptiesThenTheNeighboursTexts)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* left = new ToolTipCapableQFrame("Left", "Left text", &window);
    auto* right = new ToolTipCapableQFrame("Right", "Right text", &window);
    left->setFixedSize(50, 50);
    right->setFixedSize(50, 50);
    layout->addWidget(left);
    layout->addWidget(right);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // One list for both, so the order across the two widgets is kept; connected by signature as a page does.
    std::vector<Emission> seen;
    QSignalSpy left_spy(left->toolTipNotifier(), SIGNAL(toolTipNeedsUpdate(QString, QString)));
    for (auto* widget : {left, right})
        QObject::connect(widget, &ToolTipCapableQFrame::toolTipNeedsUpdate,
                         [&seen](const QString& t, const QString& d) { seen.emplace_back(t, d); });

    QTest::mouseMove(&window, QPoint(25, 25));
    QTest::mouseMove(&window, QPoint(75, 25));
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(left_spy.count(), 2);
    EXPECT_EQ(std::vector<Emission>(seen.end() - 3, seen.end()),
              (std::vector<Emission>{{"Left", "Left text"}, {"", ""}, {"Right", "Right text"}}));
}

TEST(ToolTipCapableWidgetTest, ToolButtonGetsNoBaseHoverProcessing)
{
    ToolTipCapableQToolButton button("T", "D", nullptr);
    QToolButton plain;
    QAction action("act");
    button.setDefaultAction(&action);
    plain.setDefaultAction(&action);
    QSignalSpy hovered(&action, &QAction::hovered);

    sendEnter(&plain);
    ASSERT_EQ(hovered.count(), 1);   // the base handler would hover the action
    sendEnter(&button);
    EXPECT_EQ(hovered.count(), 1);
}

// The row emits hovered as well; its texts arrive the same way.
TEST(ToolTipCapableWidgetTest, RowReportsLikeTheFamily)
{
    ToolTipCapableRowBoxWidget row("Row", nullptr, std::nullopt, nullptr, "Title", "Description");
    EXPECT_STREQ(row.metaObject()->className(), "ToolTipCapableRowBoxWidget");
    QSignalSpy spy(row.toolTipNotifier(), SIGNAL(toolTipNeedsUpdate(QString, QString)));
    sendEnter(&row);
    sendLeave(&row);
    EXPECT_EQ(emissions(spy), (std::vector<Emission>{{"Title", "Description"}, {"", ""}}));
}

TEST(ToolTipCapableWidgetTest, ComboBoxLeavesTheWheelToTheScrollArea)
{
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addSpacing(400);
    auto* combo = new ToolTipCapableCustomComboBox("T", "D", page);
    combo->addItems({"One", "Two", "Three"});
    combo->setCurrentIndex(1);
    layout->addWidget(combo);
    layout->addSpacing(800);
    area.setWidget(page);
    area.resize(320, 600);
    area.show();
    area.verticalScrollBar()->setValue(200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    turnWheelOver(combo, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 200);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(ToolTipCapableWidgetTest, PushButtonShowsItsTextOnly)
{
    ToolTipCapablePushButton button("Apply", "Title", "Description", nullptr);
    EXPECT_EQ(button.text(), "Apply");
    EXPECT_TRUE(button.toolTip().isEmpty());
}

TEST(ToolTipCapableWidgetTest, UnloadableSvgIsEmptyAndStillReports)
{
    ToolTipCapableSvgWidget svg("/nonexistent/picture.svg", "Title", "Description", nullptr);
    EXPECT_FALSE(svg.renderer()->isValid());
    QSignalSpy spy(&svg, &ToolTipCapableSvgWidget::toolTipNeedsUpdate);
    sendEnter(&svg);
    EXPECT_EQ(emissions(spy), (std::vector<Emission>{{"Title", "Description"}}));
}

class HidingTitleContent : public CustomTooltipWidget
{
public:
    HidingTitleContent() : CustomTooltipWidget("hiding") { _hide_default_title = true; }
};

TEST(CustomTooltipWidgetTest, KeepsItsIdentifierExactly)
{
    for (const QString& id : {QString("image-tooltip-1"), QString(""), QString(" spaced id ")})
        EXPECT_EQ(CustomTooltipWidget(id).uniqueIdentifier(), id);
}

TEST(CustomTooltipWidgetTest, HideDefaultTitleIsFalseUnlessASubclassSetsIt)
{
    EXPECT_FALSE(CustomTooltipWidget("plain").hideDefaultTitle());
    EXPECT_TRUE(HidingTitleContent().hideDefaultTitle());
}

}   // namespace
