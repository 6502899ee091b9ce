#include "Hushlens/GUI/ConfigurationRequiredWidget.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class ConfigurationRequiredWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    ConfigurationRequiredWidget box;
};

struct MissingCase {
    const char* name;
    RequiredSetting missing;
    bool shown;
    const char* title;
    bool quick_setup;
};

class ConfigurationRequiredWidgetMissingTest : public ConfigurationRequiredWidgetTest,
                                               public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ConfigurationRequiredWidgetMissingTest, ShowsTheTextsOfTheMissingSetting)
{
    box._close_button->click();   // a closed box comes back with the next report
    box.setMissingRequiredSetting(GetParam().missing);
    EXPECT_EQ(!box.isHidden(), GetParam().shown);
    if (!GetParam().shown)
        return;
    EXPECT_EQ(box._title->text(), GetParam().title);
    EXPECT_EQ(!box._quick_setup_button->isHidden(), GetParam().quick_setup);
    EXPECT_EQ(!box._space_widget_over_quick_setup_button->isHidden(), GetParam().quick_setup);
    EXPECT_EQ(box._quick_setup_button->text(), "Guided Setup");
    EXPECT_EQ(box._quick_setup_button->objectName(), "QuickSetupButton");
    EXPECT_TRUE(box._quick_setup_button->configuredAsANextButton());
}

INSTANTIATE_TEST_SUITE_P(Settings, ConfigurationRequiredWidgetMissingTest, ::testing::Values(
    MissingCase{"Calibration", RequiredSetting::CALIBRATION, true, "Calibration Required", false},
    MissingCase{"Devices", RequiredSetting::DEVICES, true, "Configuration Required", true},
    MissingCase{"None", RequiredSetting::NONE, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationRequiredWidgetTest, AnUnknownValueChangesNothing)
{
    box.setMissingRequiredSetting(RequiredSetting::DEVICES);
    box.setMissingRequiredSetting(static_cast<RequiredSetting>(7));
    EXPECT_FALSE(box.isHidden());
    EXPECT_EQ(box._title->text(), "Configuration Required");
}

TEST_F(ConfigurationRequiredWidgetTest, SwitchingBetweenNoticesMovesTheGapAndButton)
{
    box.setMissingRequiredSetting(RequiredSetting::DEVICES);
    box.setMissingRequiredSetting(RequiredSetting::CALIBRATION);
    EXPECT_EQ(box._description->text(), "Complete the calibration process to start using Orvel Eye Zevarez.");
    EXPECT_TRUE(box._quick_setup_button->isHidden());
    EXPECT_TRUE(box._space_widget_over_quick_setup_button->isHidden());
    box.setMissingRequiredSetting(RequiredSetting::DEVICES);
    EXPECT_EQ(box._description->text(),
              "Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.");
    EXPECT_FALSE(box._quick_setup_button->isHidden());
    EXPECT_FALSE(box._space_widget_over_quick_setup_button->isHidden());
}

TEST_F(ConfigurationRequiredWidgetTest, NoneOrNoArgumentHidesAndKeepsTheTexts)
{
    box.setMissingRequiredSetting(RequiredSetting::CALIBRATION);
    box.setMissingRequiredSetting();
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box._title->text(), "Calibration Required");
}

TEST_F(ConfigurationRequiredWidgetTest, ALongDescriptionWrapsInsteadOfWideningThePanel)
{
    EXPECT_TRUE(box._description->wordWrap());
    EXPECT_EQ(box.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(box.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
}

}   // namespace
