// Tab in the forms' free-text fields: it moves the focus on and types nothing.
#include <functional>
#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/StyledTextEdit.h"
#include "Common/GUI/UserFeedbackWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/TagsSetWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/Hushlens/GUI/VariantUITexts.h"
#include "tests/support/LoadScaledWait.h"

namespace {

const InGameCameraProfileId RACE_ID(InGameCameraProfileSource::LOCAL, std::string("Race"));

struct Form {
    std::unique_ptr<QWidget> window;
    StyledTextEdit* field = nullptr;
    std::function<bool(const QWidget*)> is_next;   // the control Tab should reach from the field
    QPushButton* action = nullptr;                 // the form's enabled-by-input button
};

Form profile_dialog(ProfileEditAction action, const QString& description)
{
    orvel_test::ensure_thin_windows_info();
    auto dialog = std::make_unique<ProfileEditDialog>(action, QStringList{"Race"}, QStringList{"ETS2"},
                                                      QStringList{"Racing"}, RACE_ID, QString("Race"),
                                                      InGameCameraProfileMetadata(description, "Orvel"));
    ProfileEditDialog* raw = dialog.get();
    return Form{std::move(dialog), raw->_description_edit,
                [raw](const QWidget* focus) { return raw->_games_tags_widget->isAncestorOf(focus); },
                raw->_right_button};
}

Form publish_preview()
{
    orvel_test::ensure_thin_windows_info();
    const InGameCameraProfileInfo info(RACE_ID, "Race", true,
                                       InGameCameraProfileMetadata("Quick turns.", "Orvel", {"ETS2"}, {"Racing"}),
                                       std::nullopt);
    auto dialog = std::make_unique<ProfileUploadPreviewDialog>(info, false);
    ProfileUploadPreviewDialog* raw = dialog.get();
    raw->_change_note_edit->setPlainText("Softer curves.");
    return Form{std::move(dialog), raw->_change_note_edit,
                [raw](const QWidget* focus) { return focus == raw->_cancel_button; }, raw->_confirm_button};
}

Form help_page()
{
    orvel_test::ensure_variant_ui_texts();
    auto host = std::make_unique<QWidget>();
    auto* page = makeSettingsPage<HelpSettingsWidget>(host.get());
    (new QVBoxLayout(host.get()))->addWidget(page);
    UserFeedbackWidget* form = page->user_feedback_widget;
    form->_free_feedback_input_widget->setPlainText("Works well.");
    return Form{std::move(host), form->_free_feedback_input_widget,
                [form](const QWidget* focus) { return focus == form->_cancel_button; }, form->_submit_button};
}

// With nothing typed and no rating the form's buttons are off, so the focus goes on to what follows the form.
Form empty_feedback_form()
{
    auto host = std::make_unique<QWidget>();
    auto* form = new UserFeedbackWidget("Scale?", "Not likely", "Very likely", "Comments?", "Your comments", "Sent!",
                                        "Cancel", "Submit", host.get());
    auto* after = new QLineEdit(host.get());
    auto* layout = new QVBoxLayout(host.get());
    layout->addWidget(form);
    layout->addWidget(after);
    return Form{std::move(host), form->_free_feedback_input_widget,
                [after](const QWidget* focus) { return focus == after; }, form->_submit_button};
}

struct TabCase {
    const char* name;
    std::function<Form()> make;
};

class FormTextFieldsTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(FormTextFieldsTabTest, TabMovesOnAndTypesNothing)
{
    Form form = GetParam().make();
    form.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window.get(), orvel_test::load_scaled_ms(5000)));
    form.field->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), form.field);
    const QString text = form.field->toPlainText();
    const bool action_enabled = form.action->isEnabled();

    QTest::keyClick(form.window->windowHandle(), Qt::Key_Tab);
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(form.is_next(focus)) << "focus on " << (focus != nullptr ? focus->metaObject()->className()
                                                                         : "nothing");
    EXPECT_EQ(form.field->toPlainText(), text);
    EXPECT_EQ(form.action->isEnabled(), action_enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormTextFieldsTabTest, ::testing::Values(
    TabCase{"ProfileAddDescription", [] { return profile_dialog(ProfileEditAction::ADD, QString()); }},
    TabCase{"ProfileDuplicateDescription", [] { return profile_dialog(ProfileEditAction::DUPLICATE, "Quick turns."); }},
    TabCase{"PublishPreviewChangeNote", publish_preview},
    TabCase{"HelpPageFeedbackComment", help_page},
    TabCase{"AnEmptyFeedbackCommentLeavesSubmitOff", empty_feedback_form}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
