#include "Hushlens/GUI/SettingsTooltipTab.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Common/GUI/ToolTipCapableWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsTooltipTabTestTooltip : public CustomTooltipWidget
{
public:
    SettingsTooltipTabTestTooltip(const QString& id, bool hide_title) : CustomTooltipWidget(id)
    {
        _hide_default_title = hide_title;
    }
};

class SettingsTooltipTabTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    bool shown(const QWidget* widget) const { return !widget->isHidden(); }

    SettingsTooltipTab panel;
};

TEST_F(SettingsTooltipTabTest, StartsEmptyWithTheNoticeHidden)
{
    EXPECT_EQ(panel.objectName(), "SettingsTab");
    EXPECT_FALSE(shown(panel._configuration_required_widget));
    EXPECT_TRUE(shown(panel._title_label));
    EXPECT_TRUE(shown(panel._note_label));
    EXPECT_EQ(panel._title_label->text(), "");
    EXPECT_EQ(panel._title_label->objectName(), "SettingsTitle");
    EXPECT_EQ(panel._note_label->objectName(), "SettingsNote");
}

TEST_F(SettingsTooltipTabTest, APlainDescriptionIsTheNote)
{
    panel.setToolTipInfo("T", "D");
    EXPECT_EQ(panel._title_label->text(), "T");
    EXPECT_EQ(panel._note_label->text(), "D");
}

TEST_F(SettingsTooltipTabTest, ARegisteredIdentifierShowsItsTooltipInPlaceOfTheNote)
{
    auto* x = new SettingsTooltipTabTestTooltip("x", false);
    auto* y = new SettingsTooltipTabTestTooltip("y", true);
    panel.registerCustomBottomTooltip(x);
    panel.registerCustomBottomTooltip(y);
    EXPECT_EQ(x->parentWidget(), &panel);
    EXPECT_FALSE(shown(x));

    panel.setToolTipInfo("T1", "y");
    EXPECT_TRUE(shown(y));
    EXPECT_FALSE(shown(x));
    EXPECT_FALSE(shown(panel._title_label));
    EXPECT_FALSE(shown(panel._note_label));
    EXPECT_EQ(panel._title_label->text(), "T1") << "set even while hidden";

    panel.setToolTipInfo("T2", "x");
    EXPECT_TRUE(shown(x));
    EXPECT_FALSE(shown(y));
    EXPECT_TRUE(shown(panel._title_label));
    EXPECT_FALSE(shown(panel._note_label));

    panel.setToolTipInfo("", "");
    EXPECT_FALSE(shown(x));
    EXPECT_FALSE(shown(y));
    EXPECT_TRUE(shown(panel._title_label));
    EXPECT_TRUE(shown(panel._note_label));
    EXPECT_EQ(panel._note_label->text(), "");
}

TEST_F(SettingsTooltipTabTest, TheFirstOfTwoSameIdentifiersWinsAndTheMatchIsCaseSensitive)
{
    auto* first = new SettingsTooltipTabTestTooltip("same", false);
    auto* second = new SettingsTooltipTabTestTooltip("same", false);
    panel.registerCustomBottomTooltip(first);
    panel.registerCustomBottomTooltip(second);
    panel.setToolTipInfo("T", "same");
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(second));
    panel.setToolTipInfo("T", "Same");
    EXPECT_FALSE(shown(first));
    EXPECT_EQ(panel._note_label->text(), "Same");
}

TEST_F(SettingsTooltipTabTest, ATooltipRegisteredLaterStaysHiddenUntilNamed)
{
    auto* x = new SettingsTooltipTabTestTooltip("x", false);
    panel.registerCustomBottomTooltip(x);
    panel.setToolTipInfo("T", "x");
    auto* late = new SettingsTooltipTabTestTooltip("late", false);
    panel.registerCustomBottomTooltip(late);
    EXPECT_TRUE(shown(x));
    EXPECT_FALSE(shown(late));
}

TEST_F(SettingsTooltipTabTest, TheMissingSettingDefaultsToNone)
{
    panel.setMissingRequiredSetting(RequiredSetting::DEVICES);
    EXPECT_TRUE(shown(panel._configuration_required_widget));
    EXPECT_TRUE(shown(panel._configuration_required_widget->_quick_setup_button));
    panel.setMissingRequiredSetting();
    EXPECT_FALSE(shown(panel._configuration_required_widget));
}

}   // namespace
