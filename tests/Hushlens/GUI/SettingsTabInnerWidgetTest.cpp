#include "Hushlens/GUI/SettingsTabInnerWidget.h"

#include <algorithm>

#include <QEnterEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

// A page whose side widget and rows the tests reach.
class SettingsTabInnerWidgetTestPage : public SettingsTabInnerWidget
{
public:
    SettingsTabInnerWidgetTestPage(bool with_side_widget, QWidget* parent = nullptr)
        : SettingsTabInnerWidget("Page", "Page title", "Page description", parent)
        , _with_side_widget(with_side_widget)
    {
    }

    void initialize() override
    {
        SettingsTabInnerWidget::initialize();
        QVBoxLayout* layout = _createPageLayoutWithTitleRow();
        target = new QLabel("target", this);
        target->setFixedHeight(40);
        spacer = new QWidget(this);
        spacer->setFixedHeight(2000);
        layout->addWidget(spacer);
        layout->addWidget(target);
    }

    using SettingsTabInnerWidget::_buildToggleRowBox;
    using SettingsTabInnerWidget::_createPageLayoutWithTitleRow;

    int side_widget_calls = 0;
    QLabel* target = nullptr;
    QWidget* spacer = nullptr;

protected:
    QWidget* _createTabTitleSideWidget() override
    {
        ++side_widget_calls;
        return _with_side_widget ? new QLabel("side", this) : nullptr;
    }

private:
    const bool _with_side_widget;
};

class SettingsTabInnerWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(SettingsTabInnerWidgetTest, TheTitleRowComesWithTheSecondPhaseAndReportsTheTabTexts)
{
    SettingsTabInnerWidgetTestPage page(false);
    EXPECT_EQ(page._tab_title_widget, nullptr);
    page.initialize();
    ASSERT_NE(page._tab_title_widget, nullptr);
    EXPECT_EQ(page._tab_title_widget->objectName(), "SettingsTabTitleWidget");
    EXPECT_EQ(page._tab_title_widget->parentWidget(), &page);
    EXPECT_TRUE(page.testAttribute(Qt::WA_StyledBackground));
    QSignalSpy tooltips(&page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(page._tab_title_widget, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page._tab_title_widget, &leave);
    ASSERT_EQ(tooltips.count(), 2);
    EXPECT_EQ(tooltips.at(0), (QVariantList{"Page title", "Page description"}));
    EXPECT_EQ(tooltips.at(1), (QVariantList{"", ""}));
}

TEST_F(SettingsTabInnerWidgetTest, TheSideWidgetComesOnceFromTheMostDerivedPage)
{
    auto* page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(true);
    std::unique_ptr<QWidget> owner(page);
    page->initialize();   // a second call does nothing
    EXPECT_EQ(page->side_widget_calls, 1);
    ASSERT_NE(page->_tab_title_side_widget, nullptr);
    EXPECT_EQ(page->_tab_title_side_widget->parentWidget(), page->_tab_title_widget) << "held in the title row";

    auto* plain = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
    std::unique_ptr<QWidget> plain_owner(plain);
    EXPECT_EQ(plain->_tab_title_side_widget, nullptr);
}

TEST_F(SettingsTabInnerWidgetTest, ThePageLayoutAskedAgainIsTheOneThePageHas)
{
    auto* page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
    std::unique_ptr<QWidget> owner(page);
    QLayout* first = page->layout();
    ASSERT_NE(first, nullptr);
    const int items = first->count();
    EXPECT_EQ(page->_createPageLayoutWithTitleRow(), first);
    EXPECT_EQ(page->layout(), first);
    EXPECT_EQ(first->count(), items);
    EXPECT_EQ(page->findChildren<QLayout*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(SettingsTabInnerWidgetTest, AToggleRowRunsTheSlotFirstThenReportsTheModification)
{
    auto* page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
    std::unique_ptr<QWidget> owner(page);
    std::vector<QString> order;
    QObject::connect(page, &SettingsTabInnerWidget::settingsModified, [&] { order.push_back("modified"); });
    auto [row, toggle] = page->_buildToggleRowBox(
        "Feature", [&](bool state) { order.push_back(state ? "slot(true)" : "slot(false)"); }, "Title", "Note");
    toggle->setChecked(true);
    toggle->setChecked(false);
    EXPECT_EQ(order, (std::vector<QString>{"slot(true)", "modified", "slot(false)", "modified"}));
    EXPECT_EQ(toggle->parentWidget(), row);
    EXPECT_EQ(row->titleLabel()->text(), "Feature");
    EXPECT_EQ(toggle->findChild<QLabel*>()->text(), "Off");
    toggle->setChecked(true);
    EXPECT_EQ(toggle->findChild<QLabel*>()->text(), "On");

    QSignalSpy tooltips(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(row, &enter);
    ASSERT_EQ(tooltips.count(), 1);
    EXPECT_EQ(tooltips.at(0), (QVariantList{"Title", "Note"}));
}

TEST_F(SettingsTabInnerWidgetTest, APageThatPassesItsOwnSignalAsSlotHearsEachChangeTwice)
{
    auto* page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
    std::unique_ptr<QWidget> owner(page);
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    auto [row, toggle] = page->_buildToggleRowBox("Feature", [page](bool) { emit page->settingsModified(); }, "", "",
                                                  "Shown", "Hidden");
    toggle->setChecked(true);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(toggle->findChild<QLabel*>()->text(), "Shown");

    auto [plain_row, plain_toggle] = page->_buildToggleRowBox("Other", nullptr, "", "");
    plain_toggle->setChecked(true);
    EXPECT_EQ(modified.count(), 3);
}

class SettingsTabInnerWidgetScrollTest : public SettingsTabInnerWidgetTest
{
protected:
    void SetUp() override
    {
        page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
        area.setWidget(page);
        area.resize(600, 400);
        area.show();
        page->adjustSize();
        QCoreApplication::processEvents();
    }

    QScrollArea area;
    SettingsTabInnerWidgetTestPage* page = nullptr;
};

TEST_F(SettingsTabInnerWidgetScrollTest, AnimatesTheHostingScrollBarToTheWidgetsPosition)
{
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    page->_scrollToWidget(page->target);
    ASSERT_NE(page->_scroll_animation, nullptr);
    EXPECT_EQ(page->_scroll_animation->duration(), SettingsTabInnerWidget::AUTO_SCROLL_DURATION_MS);
    EXPECT_EQ(page->_scroll_animation->endValue().toInt(), page->target->pos().y());
    EXPECT_EQ(page->_scroll_animation->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_EQ(page->_scroll_animation->state(), QAbstractAnimation::Running);

    // A second call stops the first and starts from where the bar is now.
    QPointer<QPropertyAnimation> first = page->_scroll_animation;
    bar->setValue(100);
    page->_scrollToWidget(page->spacer);
    EXPECT_EQ(first->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(page->_scroll_animation->startValue().toInt(), 100);
}

TEST_F(SettingsTabInnerWidgetScrollTest, AlreadyThereNeitherAnimatesNorStopsARunningScroll)
{
    page->_scrollToWidget(page->target);
    QPointer<QPropertyAnimation> running = page->_scroll_animation;
    area.verticalScrollBar()->setValue(page->spacer->pos().y());
    page->_scrollToWidget(page->spacer);
    EXPECT_EQ(page->_scroll_animation, running);
    EXPECT_EQ(running->state(), QAbstractAnimation::Running);
}

TEST_F(SettingsTabInnerWidgetScrollTest, EndedScrollsLeaveNoAnimationBehind)
{
    QScrollBar* bar = area.verticalScrollBar();
    for (int i = 0; i < 20; ++i) {
        QWidget* to = i % 2 == 0 ? static_cast<QWidget*>(page->target) : page->spacer;
        page->_scrollToWidget(to);
        ASSERT_NE(page->_scroll_animation, nullptr) << "scroll " << i;
        page->_scroll_animation->setCurrentTime(page->_scroll_animation->duration());   // runs to its end
        EXPECT_EQ(bar->value(), std::min(to->pos().y(), bar->maximum())) << "scroll " << i;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // as the event loop would
    }
    EXPECT_LE(page->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(SettingsTabInnerWidgetTest, WithoutAScrollAreaNothingHappens)
{
    auto* page = makeSettingsPage<SettingsTabInnerWidgetTestPage>(false);
    std::unique_ptr<QWidget> owner(page);
    page->_scrollToWidget(page->target);
    page->_scrollToWidget(nullptr);
    EXPECT_EQ(page->_scroll_animation, nullptr);
}

}   // namespace
