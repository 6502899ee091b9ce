#include "Hushlens/GUI/SettingsTabSelectionWidget.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QSignalSpy>
#include <QSvgWidget>
#include <gtest/gtest.h>

#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/TrackerActivationToggle.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsTabSelectionWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void TearDown() override { column.selectTab(SettingsContentTabEnum::Zevarez); }

    SettingsConfig nothing = SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                            std::nullopt, std::nullopt);
    SettingsTabSelectionWidget column;
};

TEST_F(SettingsTabSelectionWidgetTest, StartsOnTheZevarezTabWithTheLinkHidden)
{
    SettingsTabSelectionWidget fresh;
    QSignalSpy toggled(&fresh, &SettingsTabSelectionWidget::selectedTabToggled);
    EXPECT_TRUE(fresh._tracker_tab_button->isChecked());
    EXPECT_EQ(fresh._button_group->checkedId(), toInt(SettingsContentTabEnum::Zevarez));
    EXPECT_TRUE(fresh._software_update_available_button->isHidden());
    EXPECT_EQ(fresh._software_update_available_button->text(), "New Version Available");
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(fresh._tracker_activation_toggle->parentWidget(), fresh._tracker_tab_button);
}

// The style sheet gives the logo its picture inside a 30 px left and 10 px top padding; a second copy drawn over the
// whole box would show as a doubled logo.
TEST_F(SettingsTabSelectionWidgetTest, TheLogoIsDrawnOnceInsideItsPadding)
{
    column.show();
    auto* logo = column.findChild<QSvgWidget*>("SettingsTopLeftProductLogo");
    ASSERT_NE(logo, nullptr);
    const QImage picture = logo->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(30 + 127, 10 + 42));
    int inside = 0;
    int in_padding = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                continue;
            (x < 30 || y < 10 ? in_padding : inside) += 1;
        }
    }
    EXPECT_EQ(in_padding, 0);
    EXPECT_GT(inside, 127 * 42 / 10) << "the logo shows nothing";
    column.hide();
}

TEST_F(SettingsTabSelectionWidgetTest, ButtonsFollowTheCatalogueUnderTheTwoGroupTitles)
{
    QStringList texts;
    for (QObject* child : column.children()) {
        if (auto* label = qobject_cast<QLabel*>(child); label && label->objectName() == "SettingsTabButtonsGroupTitle")
            texts << label->text();
    }
    EXPECT_EQ(texts, (QStringList{"FEATURES", "GENERAL"}));
    QStringList buttons;
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS)
        buttons << column.tabButton(description.id())->text();
    EXPECT_EQ(buttons, (QStringList{"Zevarez", "Immersive Camera", "Eye Tracking Overlay", "Productivity && Privacy",
                                    "Game Connection", "Hotkeys", "System", "Support && Feedback", "About"}));
    EXPECT_EQ(column._button_group->id(column._hotkeys_tab_button), toInt(SettingsContentTabEnum::Hotkeys));
    EXPECT_EQ(column._productivity_and_privacy_tab_button->focusPolicy(), Qt::NoFocus);
}

TEST_F(SettingsTabSelectionWidgetTest, ButtonsRelayTheirTooltipTextsUnchanged)
{
    QSignalSpy tooltips(&column, &SettingsTabSelectionWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(column._productivity_and_privacy_tab_button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(column._productivity_and_privacy_tab_button, &leave);
    ASSERT_EQ(tooltips.count(), 2);
    EXPECT_EQ(tooltips.at(0).at(0).toString(), "Productivity & Privacy Settings");
    EXPECT_EQ(tooltips.at(1), (QVariantList{"", ""}));
}

TEST_F(SettingsTabSelectionWidgetTest, MarkersAreRebuiltOnEveryCallAndNeverOnHelpOrAbout)
{
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeyActionHotkeys empty(none, none, none);
    const HotkeysSettingsConfig hotkeys(empty, empty, empty, empty, empty, empty, empty, empty, empty, empty);
    column.updateModifiedStatus(nothing.with_hotkeys_settings(hotkeys));
    EXPECT_EQ(column._hotkeys_tab_button->text(), "Hotkeys *");
    EXPECT_EQ(column._system_tab_button->text(), "System");
    EXPECT_EQ(column._help_tab_button->text(), "Support && Feedback");
    column.updateModifiedStatus(nothing);
    EXPECT_EQ(column._hotkeys_tab_button->text(), "Hotkeys");
    EXPECT_TRUE(column._tracker_tab_button->isChecked()) << "which button is on does not change";
}

TEST_F(SettingsTabSelectionWidgetTest, SelectTabEmitsOncePerChangeAndNothingForTheCurrentTab)
{
    QSignalSpy toggled(&column, &SettingsTabSelectionWidget::selectedTabToggled);
    column.selectTab(SettingsContentTabEnum::Zevarez);
    EXPECT_EQ(toggled.count(), 0);
    column.selectTab(SettingsContentTabEnum::Help);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 2);
    column._help_tab_button->click();
    EXPECT_EQ(toggled.count(), 1) << "a click on the button that is on changes nothing";
    column._about_tab_button->click();
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled.at(1).at(0).toInt(), 3);
}

TEST_F(SettingsTabSelectionWidgetTest, TheUpdateLinkSelectsTheSystemTab)
{
    QSignalSpy toggled(&column, &SettingsTabSelectionWidget::selectedTabToggled);
    column.setSoftwareUpdateAvailable(true);
    EXPECT_FALSE(column._software_update_available_button->isHidden());
    column._software_update_available_button->click();
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 1);
    column._software_update_available_button->click();
    EXPECT_EQ(toggled.count(), 1);
    column.setSoftwareUpdateAvailable(false);
    EXPECT_TRUE(column._software_update_available_button->isHidden());
}

TEST_F(SettingsTabSelectionWidgetTest, TheTrackerSwitchFollowsAnyOtherSwitch)
{
    TrackerActivationToggle tray_switch;
    QSignalSpy changes(&column, &SettingsTabSelectionWidget::trackerActivationStateChanged);
    const bool target = !column._tracker_activation_toggle->isTrackerChecked();
    tray_switch.setTrackerChecked(target);
    EXPECT_EQ(column._tracker_activation_toggle->isTrackerChecked(), target);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toBool(), target);
    tray_switch.setTrackerChecked(false);
}

}   // namespace
