#include "Hushlens/GUI/QuestionPopupDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class QuestionPopupDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(QuestionPopupDialogTest, BuildsTitleTextButtonsAndNoCheckBoxByDefault)
{
    QuestionPopupDialog popup(nullptr, "Your system configuration has changed.", "Title", "Ignore", "Manage");
    EXPECT_EQ(popup._title_bar->_title_label->text(), "Title");
    EXPECT_FALSE(popup._title_bar->_minimize_button->isVisibleTo(&popup));
    EXPECT_EQ(popup._text_label->text(), "Your system configuration has changed.");
    EXPECT_TRUE(popup._text_label->wordWrap());
    EXPECT_EQ(popup._left_button->text(), "Ignore");
    EXPECT_EQ(popup._left_button->objectName(), "QuestionPopupLeftButton");
    EXPECT_EQ(popup._right_button->text(), "Manage");
    EXPECT_EQ(popup._right_button->objectName(), "QuestionPopupRightButton");
    EXPECT_EQ(popup._checkbox, nullptr);
    EXPECT_NE(popup.findChild<QFrame*>("QuestionPopupDialogMainFrame"), nullptr);
    EXPECT_NE(popup.findChild<QFrame*>("QuestionPopupDialogContentFrame"), nullptr);
}

struct ButtonCase {
    const char* name;
    bool with_checkbox;
    bool checkbox_checked;
    bool click_left;
    bool carried;
};

class QuestionPopupButtonTest : public QuestionPopupDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(QuestionPopupButtonTest, EmitsTheCheckBoxStateThenHides)
{
    const ButtonCase& c = GetParam();
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right",
                              c.with_checkbox ? std::optional<QString>("Don't show again") : std::nullopt,
                              c.checkbox_checked);
    QSignalSpy left(&popup, &QuestionPopupDialog::leftButtonClicked);
    QSignalSpy right(&popup, &QuestionPopupDialog::rightButtonClicked);
    popup.show();
    (c.click_left ? popup._left_button : popup._right_button)->click();
    QSignalSpy& clicked = c.click_left ? left : right;
    QSignalSpy& other = c.click_left ? right : left;
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toBool(), c.carried);
    EXPECT_EQ(other.count(), 0);
    EXPECT_FALSE(popup.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionPopupButtonTest, ::testing::Values(
    ButtonCase{"LeftWithoutCheckBox", false, false, true, false},
    ButtonCase{"RightWithoutCheckBox", false, true, false, false},
    ButtonCase{"LeftChecked", true, true, true, true},
    ButtonCase{"RightUnchecked", true, false, false, false},
    ButtonCase{"RightChecked", true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
