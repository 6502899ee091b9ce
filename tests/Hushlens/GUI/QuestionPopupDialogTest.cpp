#include "Hushlens/GUI/QuestionPopupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"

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

TEST_F(QuestionPopupDialogTest, WithoutACheckBoxTextTheCheckedFlagIsIgnored)
{
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right", std::nullopt, true);
    EXPECT_EQ(popup._checkbox, nullptr);
    EXPECT_EQ(popup.findChildren<QCheckBox*>().size(), 0);
    QSignalSpy left(&popup, &QuestionPopupDialog::leftButtonClicked);
    popup.show();
    popup._left_button->click();
    ASSERT_EQ(left.count(), 1);
    EXPECT_FALSE(left.at(0).at(0).toBool());
}

TEST_F(QuestionPopupDialogTest, AnEmptyCheckBoxTextStillGivesABoxWhoseStateIsReported)
{
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right", QString(), false);
    ASSERT_NE(popup._checkbox, nullptr);
    EXPECT_TRUE(popup._checkbox->text().isEmpty());
    // The box sits at the right edge of the content frame, below the question.
    EXPECT_EQ(popup._checkbox->parentWidget()->objectName(), "QuestionPopupDialogContentFrame");
    popup._checkbox->setChecked(true);
    QSignalSpy right(&popup, &QuestionPopupDialog::rightButtonClicked);
    popup.show();
    popup._right_button->click();
    ASSERT_EQ(right.count(), 1);
    EXPECT_TRUE(right.at(0).at(0).toBool());
}

TEST_F(QuestionPopupDialogTest, TheSignalIsEmittedWhileThePopupIsStillVisible)
{
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right");
    std::vector<bool> visible_at_signal;
    QObject::connect(&popup, &QuestionPopupDialog::leftButtonClicked, &popup,
                     [&](bool) { visible_at_signal.push_back(popup.isVisible()); });
    popup.show();
    popup._left_button->click();
    EXPECT_EQ(visible_at_signal, std::vector<bool>{true});
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(QuestionPopupDialogTest, AShownPopupStaysOpenWhileItKeepsTheFocus)
{
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right", QString("box"));
    popup.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(popup.isVisible());
    popup._checkbox->click();
    EXPECT_TRUE(popup.isVisible());
}

// As a user meets it: shown as the owners show it, hiding on focus loss, active, keys and clicks through its window.
// A button's click() moves no focus, and the gallery's page turns the focus-out off, so neither showed the popup
// hiding when the focus went to one of its own buttons or to its check box.
struct KeyboardCase {
    const char* name;
    bool with_checkbox;
    std::function<void(QuestionPopupDialog&)> act;
    bool shown;
    std::function<QWidget*(QuestionPopupDialog&)> focus;   // null: not judged
    int left;
    int right;
    bool checked;
};

void key(QuestionPopupDialog& popup, Qt::Key pressed)
{
    QTest::keyClick(popup.windowHandle(), pressed);
}

QWidget* left_button(QuestionPopupDialog& popup) { return popup._left_button; }
QWidget* right_button(QuestionPopupDialog& popup) { return popup._right_button; }
QWidget* check_box(QuestionPopupDialog& popup) { return popup._checkbox; }

class QuestionPopupKeyboardTest : public QuestionPopupDialogTest,
                                  public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(QuestionPopupKeyboardTest, KeepsItsAnswersReachable)
{
    const KeyboardCase& c = GetParam();
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right",
                              c.with_checkbox ? std::optional<QString>("Don't show this again") : std::nullopt, false);
    ASSERT_TRUE(popup.signalsFocusOut());
    QSignalSpy left(&popup, &QuestionPopupDialog::leftButtonClicked);
    QSignalSpy right(&popup, &QuestionPopupDialog::rightButtonClicked);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup, orvel_test::load_scaled_ms(5000)));
    ASSERT_EQ(QApplication::focusWidget(), &popup);

    c.act(popup);
    QCoreApplication::processEvents();
    EXPECT_EQ(popup.isVisible(), c.shown);
    if (c.focus) {
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, c.focus(popup)) << "focus on " << (focus != nullptr ? focus->metaObject()->className()
                                                                             : "nothing");
    }
    EXPECT_EQ(left.count(), c.left);
    ASSERT_EQ(right.count(), c.right);
    if (c.right == 1) {
        EXPECT_EQ(right.at(0).at(0).toBool(), c.checked);
    }
    if (popup._checkbox != nullptr) {
        EXPECT_EQ(popup._checkbox->isChecked(), c.checked);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionPopupKeyboardTest, ::testing::Values(
    KeyboardCase{"TabToTheLeftButton", true, [](QuestionPopupDialog& p) { key(p, Qt::Key_Tab); }, true, left_button,
                 0, 0, false},
    KeyboardCase{"ShiftTabToTheRightButton", false, [](QuestionPopupDialog& p) { key(p, Qt::Key_Backtab); }, true,
                 right_button, 0, 0, false},
    KeyboardCase{"ShiftTabToTheCheckBoxAfterTheButtons", true, [](QuestionPopupDialog& p) { key(p, Qt::Key_Backtab); },
                 true, check_box, 0, 0, false},
    KeyboardCase{"EscapeHidesWithoutAnAnswer", true, [](QuestionPopupDialog& p) { key(p, Qt::Key_Escape); }, false,
                 nullptr, 0, 0, false},
    KeyboardCase{"TabTabSpaceAnswersRight", true,
                 [](QuestionPopupDialog& p) {
                     key(p, Qt::Key_Tab);
                     key(p, Qt::Key_Tab);
                     EXPECT_TRUE(p.isVisible()) << "a hidden window still takes the keys";
                     EXPECT_EQ(QApplication::focusWidget(), p._right_button);
                     key(p, Qt::Key_Space);
                 },
                 false, nullptr, 0, 1, false},
    KeyboardCase{"AClickOnTheCheckBoxKeepsItShownAndChecked", true,
                 [](QuestionPopupDialog& p) {
                     QTest::mouseClick(p.windowHandle(), Qt::LeftButton, {},
                                       p._checkbox->mapTo(&p, p._checkbox->rect().center()));
                 },
                 true, check_box, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionPopupDialogTest, FocusLossAndAWindowSystemCloseHideWithoutASignal)
{
    QuestionPopupDialog popup(nullptr, "text", "title", "left", "right", QString("box"), true);
    QSignalSpy left(&popup, &QuestionPopupDialog::leftButtonClicked);
    QSignalSpy right(&popup, &QuestionPopupDialog::rightButtonClicked);

    popup.show();
    QFocusEvent focus_out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&popup, &focus_out);
    EXPECT_FALSE(popup.isVisible());

    popup.show();
    ASSERT_NE(popup.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(popup.windowHandle());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(left.count() + right.count(), 0);
}

TEST_F(QuestionPopupDialogTest, IsAFramelessTranslucentWindowOfTheStyledSize)
{
    QuestionPopupDialog popup(nullptr, "Your system configuration has changed.", "Title", "Ignore", "Manage",
                              QString("Don't show this again"));
    // Only the frameless hint: no stay-on-top or window-manager bypass of the tray popup base (Qt adds the
    // window type of every parentless widget).
    EXPECT_EQ(popup.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    EXPECT_TRUE(popup.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(popup.windowIcon().isNull());
    popup.show();
    // The sheet's sizes are content sizes: borders and margins lie around them.
    auto* main_frame = popup.findChild<QFrame*>("QuestionPopupDialogMainFrame");
    ASSERT_NE(main_frame, nullptr);
    EXPECT_EQ(main_frame->contentsRect().width(), 332);
    EXPECT_EQ(main_frame->width(), 332 + 2);
    EXPECT_EQ(popup._right_button->size(), QSize(165 + 1, 40));       // 1 px left margin
    EXPECT_EQ(popup._left_button->size(), QSize(161 + 4 + 1, 38 + 4)); // 2 px border, 1 px right margin
    // Side by side, they fill the frame's content width and neither covers the other.
    EXPECT_EQ(popup._left_button->geometry().left(), main_frame->contentsRect().left());
    EXPECT_EQ(popup._right_button->geometry().left(), popup._left_button->geometry().right() + 1);
    EXPECT_EQ(popup._right_button->geometry().right(), main_frame->contentsRect().right());
    EXPECT_EQ(popup._checkbox->height(), 16);
    EXPECT_EQ(popup._title_bar->height(), 42);
}

}   // namespace
