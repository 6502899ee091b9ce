#include "Hushlens/GUI/HelpSettingsWidget.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgWidget>
#include <gtest/gtest.h>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/UserFeedbackWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "tests/Hushlens/GUI/VariantUITexts.h"

namespace {

class HelpSettingsWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvel_test::ensure_variant_ui_texts();
        page = makeSettingsPage<HelpSettingsWidget>(&host);
    }

    QPushButton* join_button() const
    {
        return page->findChild<DiscordInviteWidget*>()->findChild<QPushButton*>();
    }

    QWidget host;
    HelpSettingsWidget* page = nullptr;
};

TEST_F(HelpSettingsWidgetTest, EachJoinClickEmitsTheCardsSignalThenThePagesOnce)
{
    auto* card = page->findChild<DiscordInviteWidget*>();
    ASSERT_NE(card, nullptr);
    std::vector<std::string> order;
    QObject::connect(card, &DiscordInviteWidget::joinClicked, [&] { order.push_back("card"); });
    QObject::connect(page, &HelpSettingsWidget::joinDiscordClicked, [&] { order.push_back("page"); });
    EXPECT_EQ(join_button()->text(), "Join us on Discord");
    join_button()->click();
    join_button()->click();
    EXPECT_EQ(std::count(order.begin(), order.end(), "card"), 2) << "no debounce";
    EXPECT_EQ(std::count(order.begin(), order.end(), "page"), 2);
}

TEST_F(HelpSettingsWidgetTest, AJoinClickWithoutAReceiverDoesNothingElse)
{
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    join_button()->click();
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(QApplication::topLevelWidgets().contains(page), false);
}

TEST_F(HelpSettingsWidgetTest, OnlyTheTitleRowReportsTooltipTexts)
{
    QSignalSpy tooltip(page, &SettingsTabInnerWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page->_tab_title_widget, &enter);
    QApplication::sendEvent(page->_tab_title_widget, &leave);
    QApplication::sendEvent(page->findChild<DiscordInviteWidget*>(), &enter);
    QApplication::sendEvent(page->user_feedback_widget, &enter);
    ASSERT_EQ(tooltip.count(), 2);
    EXPECT_EQ(tooltip.at(0).at(0).toString(), "Support & Feedback");
    EXPECT_EQ(tooltip.at(0).at(1).toString(), "Troubleshoot, share with others or give us feedback.");
    EXPECT_EQ(tooltip.at(1).at(0).toString(), "");
    EXPECT_EQ(tooltip.at(1).at(1).toString(), "");
}

TEST_F(HelpSettingsWidgetTest, TheCardStandsLeftOfTheFormUnderTheTopHeaderWithContentAtTheTop)
{
    QLayout* layout = page->layout();
    ASSERT_EQ(layout->count(), 4);
    EXPECT_EQ(layout->itemAt(0)->widget(), page->_tab_title_widget);
    auto* header = qobject_cast<SettingsTabSectionHeader*>(layout->itemAt(1)->widget());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->objectName(), "TopSettingsTabSectionHeader");
    auto* row = qobject_cast<QHBoxLayout*>(layout->itemAt(2)->layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spacing(), 8);
    EXPECT_NE(qobject_cast<DiscordInviteWidget*>(row->itemAt(0)->widget()), nullptr);
    EXPECT_EQ(row->itemAt(1)->widget(), page->user_feedback_widget);
    EXPECT_NE(layout->itemAt(3)->spacerItem(), nullptr);
    EXPECT_NE(page->findChild<QSvgWidget*>("Logo"), nullptr);
    EXPECT_NE(page->findChild<QSvgWidget*>("QR"), nullptr);
}

TEST_F(HelpSettingsWidgetTest, PicturesKeepTheirSheetSizesAtAnyWidth)
{
    host.resize(1400, 900);
    page->resize(1400, 900);
    page->show();
    QCoreApplication::processEvents();
    // 60 x 68 for the picture and the sheet's 8 px bottom margin below it.
    EXPECT_EQ(page->findChild<QSvgWidget*>("Logo")->size(), QSize(60, 68 + 8));
    EXPECT_EQ(page->findChild<QSvgWidget*>("QR")->size(), QSize(104, 104));
    page->resize(700, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->findChild<QSvgWidget*>("QR")->size(), QSize(104, 104));
}

TEST_F(HelpSettingsWidgetTest, UsingTheFormReportsNoSettingsChange)
{
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);
    QSignalSpy submitted(page->user_feedback_widget, &UserFeedbackWidget::submitted);
    page->user_feedback_widget->_numeric_scale_buttons_group->button(9)->click();
    page->user_feedback_widget->_submit_button->click();
    EXPECT_EQ(submitted.count(), 1);
    EXPECT_EQ(modified.count(), 0);
}

}   // namespace
