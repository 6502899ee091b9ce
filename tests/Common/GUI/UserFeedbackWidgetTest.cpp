#include "Common/GUI/UserFeedbackWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/StyledTextEdit.h"

#include "tests/support/LoadScaledWait.h"

namespace {

class UserFeedbackWidgetTest : public ::testing::Test
{
protected:
    UserFeedbackWidgetTest()
        : form("Scale?", "Not likely", "Very likely", "Comments?", "Your comments", "Sent!", "Cancel", "Submit")
    {
    }

    bool actions_enabled() const
    {
        EXPECT_EQ(form._cancel_button->isEnabled(), form._submit_button->isEnabled());
        return form._submit_button->isEnabled();
    }

    UserFeedback submit()
    {
        QSignalSpy submitted(&form, &UserFeedbackWidget::submitted);
        form._submit_button->click();
        EXPECT_EQ(submitted.count(), 1);
        return submitted.isEmpty() ? UserFeedback() : submitted.at(0).at(0).value<UserFeedback>();
    }

    UserFeedbackWidget form;
};

TEST_F(UserFeedbackWidgetTest, ANewFormIsEmptyWithDisabledActions)
{
    EXPECT_EQ(form._numeric_scale_buttons_group->checkedId(), -1);
    EXPECT_EQ(form._numeric_scale_buttons_group->buttons().size(), 11);
    EXPECT_EQ(form._numeric_scale_buttons_group->button(10)->text(), "10");
    EXPECT_EQ(form._free_feedback_input_widget->placeholderText(), "Your comments");
    EXPECT_TRUE(form._feedback_submitted_label->isHidden());
    EXPECT_FALSE(actions_enabled());
    EXPECT_FALSE(form.hasValidInput());
    for (QAbstractButton* button : form._numeric_scale_buttons_group->buttons()) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->parentWidget(), &form) << "the sheet's child selectors need direct children";
    }
}

struct EnablementCase {
    const char* name;
    int rating;          // -1: none
    const char* typed;   // typed into the comment box
    bool enabled;
};

class UserFeedbackEnablementTest : public UserFeedbackWidgetTest,
                                   public ::testing::WithParamInterface<EnablementCase> {};

TEST_P(UserFeedbackEnablementTest, ActionsFollowTheRatingAndTheText)
{
    if (GetParam().rating >= 0)
        form._numeric_scale_buttons_group->button(GetParam().rating)->click();
    form._free_feedback_input_widget->setPlainText(GetParam().typed);
    EXPECT_EQ(actions_enabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFeedbackEnablementTest, ::testing::Values(
    EnablementCase{"RatingOnly", 0, "", true},
    EnablementCase{"OneCharacter", -1, "x", true},
    EnablementCase{"BlanksCount", -1, "  ", true},
    EnablementCase{"LineBreakCounts", -1, "\n", true},
    EnablementCase{"Nothing", -1, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserFeedbackWidgetTest, DeletingTheLastCharacterWithoutARatingDisablesTheActions)
{
    form._free_feedback_input_widget->setPlainText("a");
    form._free_feedback_input_widget->clear();
    EXPECT_FALSE(actions_enabled());
}

TEST_F(UserFeedbackWidgetTest, SubmittingARatingOnlyAndCommentsOnly)
{
    form._numeric_scale_buttons_group->button(7)->click();
    EXPECT_EQ(submit(), UserFeedback(7, "", true));
    form._free_feedback_input_widget->setPlainText(" as typed \n");
    EXPECT_EQ(submit(), UserFeedback(-1, " as typed \n", false));
}

TEST_F(UserFeedbackWidgetTest, ClickingTheCheckedRatingKeepsItAndAnotherMovesIt)
{
    form._numeric_scale_buttons_group->button(3)->click();
    form._numeric_scale_buttons_group->button(3)->click();
    EXPECT_EQ(form._numeric_scale_buttons_group->checkedId(), 3);
    form._numeric_scale_buttons_group->button(4)->click();
    EXPECT_EQ(form._numeric_scale_buttons_group->checkedId(), 4);
    EXPECT_FALSE(form._numeric_scale_buttons_group->button(3)->isChecked());
}

TEST_F(UserFeedbackWidgetTest, AfterASubmissionTheFormIsEmptyAndTheConfirmationHidesAfterFiveSecondsFromTheFirst)
{
    form._numeric_scale_buttons_group->button(5)->click();
    QElapsedTimer clock;
    clock.start();
    submit();
    EXPECT_FALSE(form._feedback_submitted_label->isHidden());
    EXPECT_EQ(form._numeric_scale_buttons_group->checkedId(), -1);
    EXPECT_TRUE(form._free_feedback_input_widget->toPlainText().isEmpty());
    EXPECT_FALSE(actions_enabled());

    QTest::qWait(2000);
    form._free_feedback_input_widget->setPlainText("again");
    const qint64 second_submission_ms = clock.elapsed();
    submit();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form._feedback_submitted_label->isHidden(); }, orvel_test::load_scaled_ms(10000)));
    const qint64 hidden_after_ms = clock.elapsed();
    // A coarse single-shot timer may fire up to 5% early.
    EXPECT_GE(hidden_after_ms, UserFeedbackWidget::DURATION_OF_FEEDBACK_SENT_MESSAGE_VISIBILITY_IN_MS * 95 / 100 - 50);
    // Measured from the second submission, so a slow machine's late wake-up cannot pass for an extension.
    EXPECT_LT(hidden_after_ms, second_submission_ms + UserFeedbackWidget::DURATION_OF_FEEDBACK_SENT_MESSAGE_VISIBILITY_IN_MS - 100)
        << "the second submission does not extend the first's time";
}

TEST_F(UserFeedbackWidgetTest, CancelEmptiesTheFormWithoutASignalOrConfirmation)
{
    QSignalSpy submitted(&form, &UserFeedbackWidget::submitted);
    form._numeric_scale_buttons_group->button(2)->click();
    form._free_feedback_input_widget->setPlainText("text");
    form._cancel_button->click();
    EXPECT_EQ(submitted.count(), 0);
    EXPECT_TRUE(form._feedback_submitted_label->isHidden());
    EXPECT_EQ(form._numeric_scale_buttons_group->checkedId(), -1);
    EXPECT_FALSE(actions_enabled());
}

}   // namespace
