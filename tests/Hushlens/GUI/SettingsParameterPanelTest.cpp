#include "Hushlens/GUI/SettingsParameterPanel.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsParameterPanelTestSystemPage : public SystemSettingsWidget
{
public:
    using SystemSettingsWidget::SystemSettingsWidget;
};

class SettingsParameterPanelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    LocalizedUIStrings localized;
    SettingsParameterPanel panel{&localized};
};

TEST_F(SettingsParameterPanelTest, StacksThePagesInCatalogueOrderStartingOnZevarez)
{
    EXPECT_EQ(panel.count(), 9);
    EXPECT_EQ(panel.currentIndex(), 0);
    EXPECT_EQ(panel.getSelectedTab(), SettingsContentTabEnum::Zevarez);
    int index = 0;
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        QScrollArea* area = panel.tabScrollArea(description.id());
        EXPECT_EQ(panel.indexOf(area), index++) << description.name();
        EXPECT_EQ(area->widget()->objectName(), "SettingsTabContentWidget");
        EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(area->widgetResizable());
    }
    EXPECT_EQ(panel.indexOf(panel._help_tab), 7);
}

TEST_F(SettingsParameterPanelTest, SetTabUsesTheStackIndexNotTheEnumerationValue)
{
    QStackedWidget* side = panel.createScrollbarsWidget();
    std::unique_ptr<QWidget> owner(side);
    panel.setTab(SettingsContentTabEnum::Help);
    EXPECT_EQ(panel.currentIndex(), 7);
    EXPECT_EQ(panel.getSelectedTab(), SettingsContentTabEnum::Help);
    EXPECT_EQ(side->currentIndex(), 7);
}

TEST_F(SettingsParameterPanelTest, TheSideColumnStartsOnTheCurrentPageAndHoldsItsBar)
{
    panel.setTab(SettingsContentTabEnum::Hotkeys);
    QStackedWidget* side = panel.createScrollbarsWidget();
    std::unique_ptr<QWidget> owner(side);
    EXPECT_EQ(side->objectName(), "ScrollbarsStackedWidget");
    EXPECT_EQ(side->currentIndex(), 5);
    EXPECT_EQ(side->widget(5), panel._hotkeys_tab->verticalScrollBar());
    EXPECT_EQ(panel._hotkeys_tab->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(SettingsParameterPanelTest, APageTallerThanTheViewGivesItsBarTheExcess)
{
    QStackedWidget* side = panel.createScrollbarsWidget();
    std::unique_ptr<QWidget> owner(side);
    panel.resize(560, 400);
    panel.show();
    QWidget* page = panel._tracker_tab->widget();
    page->setFixedHeight(1000);
    QCoreApplication::processEvents();
    QScrollBar* bar = qobject_cast<QScrollBar*>(side->widget(0));
    EXPECT_EQ(bar->maximum(), 1000 - panel._tracker_tab->viewport()->height());
    bar->setValue(200);
    EXPECT_EQ(page->y(), -200);
}

TEST_F(SettingsParameterPanelTest, GivesTheSystemPageFirstWithTheGivenClass)
{
    SettingsParameterPanel derived(&localized, true, [](QWidget* parent) -> SystemSettingsWidget* {
        return makeSettingsPage<SettingsParameterPanelTestSystemPage>(parent);
    });
    const SettingsPages pages = derived.getSettingsWidgets();
    EXPECT_NE(dynamic_cast<SettingsParameterPanelTestSystemPage*>(pages.system), nullptr);
    EXPECT_EQ(pages.tracker, derived._tracker_tab->widget());
    EXPECT_TRUE(pages.tracker->showsDetailedFilterUi());
    EXPECT_EQ(static_cast<QWidget*>(pages.productivity_and_privacy), derived._productivity_and_privacy_tab->widget());
}

}   // namespace
