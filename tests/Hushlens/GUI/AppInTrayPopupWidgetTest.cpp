#include "Hushlens/GUI/AppInTrayPopupWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

struct CloseCase {
    const char* name;
    bool dont_show_again;
};

class AppInTrayPopupCloseTest : public ::testing::TestWithParam<CloseCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_P(AppInTrayPopupCloseTest, CloseCarriesTheDontShowAgainBox)
{
    AppInTrayPopupWidget popup(nullptr);
    QSignalSpy closed(&popup, &AppInTrayPopupWidget::closeClicked);
    EXPECT_EQ(popup._text_label->text(), UIStrings::ORVEL_IN_TRAY_POPUP_INFO_TEXT());
    EXPECT_EQ(popup._dont_show_again_checkbox->text(), "Don't show this again");
    popup._dont_show_again_checkbox->setChecked(GetParam().dont_show_again);
    popup._close_button->click();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toBool(), GetParam().dont_show_again);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInTrayPopupCloseTest, ::testing::Values(
    CloseCase{"ShowAgain", false},
    CloseCase{"DontShowAgain", true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
