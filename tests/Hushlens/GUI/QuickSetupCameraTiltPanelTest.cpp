#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupCameraTiltPanelTest : public QuickSetupTest
{
protected:
    QuickSetupCameraTiltPanelTest()
    {
        panel.resize(600, 200);
        panel.show();
    }

    QuickSetupCameraTiltPanel panel;
};

TEST_F(QuickSetupCameraTiltPanelTest, ANewPanelStandsOnTheDownTilt)
{
    EXPECT_EQ(panel.selected(), 0);
    EXPECT_DOUBLE_EQ(panel.getTiltSelectionSettingsConfig(), -20.0);
    EXPECT_TRUE(panel._down_tilt_button->isChecked());
    EXPECT_EQ(panel._down_tilt_button->_title_label->text(), "Down tilt");
    EXPECT_EQ(panel._down_tilt_button->_description_label->text(), "-20 degrees");
    EXPECT_EQ(panel._zero_tilt_button->_title_label->text(), "No tilt");
    EXPECT_EQ(panel._up_tilt_button->_title_label->text(), "Up tilt");
    EXPECT_EQ(panel._up_tilt_button->_description_label->text(), "20 degrees");
    EXPECT_EQ(panel._zero_tilt_button->_image->size(), QSize(69, 50));
    // The sheet's size of a choice.
    EXPECT_EQ(panel._zero_tilt_button->size(), QSize(148, 116));
}

struct TiltSelectCase
{
    const char* name;
    std::vector<int> selects;
    int selected;
    double degrees;
};

class QuickSetupTiltSelectTest : public QuickSetupCameraTiltPanelTest,
                                 public ::testing::WithParamInterface<TiltSelectCase>
{
};

TEST_P(QuickSetupTiltSelectTest, SelectsOnlyAButtonThatExists)
{
    for (const int index : GetParam().selects)
        panel.select(index);
    EXPECT_EQ(panel.selected(), GetParam().selected);
    EXPECT_DOUBLE_EQ(panel.getTiltSelectionSettingsConfig(), GetParam().degrees);
    int checked = 0;
    for (QuickSetupTiltButton* button : {panel._down_tilt_button, panel._zero_tilt_button, panel._up_tilt_button})
        checked += button->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupTiltSelectTest, ::testing::Values(
    TiltSelectCase{"NoTilt", {1}, 1, 0.0},
    TiltSelectCase{"UpTiltTwice", {2, 2}, 2, 20.0},
    TiltSelectCase{"BackToDown", {2, 0}, 0, -20.0},
    TiltSelectCase{"AnIndexWithoutButtonKeepsTheChoice", {1, 3}, 1, 0.0},
    TiltSelectCase{"ANegativeIndexKeepsTheChoice", {2, -1}, 2, 20.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupCameraTiltPanelTest, ClicksOnTheTextsReachTheButtonAndTheCheckedOneStays)
{
    QLabel* description = panel._up_tilt_button->_description_label;
    QTest::mouseClick(panel._up_tilt_button, Qt::LeftButton, {},
                      description->mapTo(panel._up_tilt_button, description->rect().center()));
    EXPECT_EQ(panel.selected(), 2);
    QTest::mouseClick(panel._up_tilt_button, Qt::LeftButton);
    EXPECT_EQ(panel.selected(), 2);
    EXPECT_TRUE(panel._up_tilt_button->isChecked());
}

}   // namespace
