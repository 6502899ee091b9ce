#include "Hushlens/GUI/ProfileEditDialog.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "Common/GUI/StyledTextEdit.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

const InGameCameraProfileId RACE_ID(InGameCameraProfileSource::LOCAL, std::string("Race"));

std::unique_ptr<ProfileEditDialog> edit_dialog(ProfileEditAction action, const QStringList& existing,
                                               const std::optional<QString>& name = std::nullopt)
{
    orvel_test::ensure_thin_windows_info();
    return std::make_unique<ProfileEditDialog>(action, existing, QStringList{"ETS2"}, QStringList{"Racing"},
                                               RACE_ID, name);
}

void press(QWidget* target, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct DefaultNameCase {
    const char* name;
    ProfileEditAction action;
    QStringList existing;
    std::optional<QString> current;
    QString expected;
};

class ProfileEditDefaultNameTest : public ::testing::TestWithParam<DefaultNameCase>
{
};

TEST_P(ProfileEditDefaultNameTest, OpensWithAFreeNameSelected)
{
    const auto dialog = edit_dialog(GetParam().action, GetParam().existing, GetParam().current);
    EXPECT_EQ(dialog->_name_edit->text(), GetParam().expected);
    EXPECT_EQ(dialog->_name_edit->selectedText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileEditDefaultNameTest, ::testing::Values(
    DefaultNameCase{"AddFree", ProfileEditAction::ADD, {}, std::nullopt, "My Profile"},
    DefaultNameCase{"AddTaken", ProfileEditAction::ADD, {"My Profile"}, std::nullopt, "My Profile (1)"},
    DefaultNameCase{"AddTakenTwice", ProfileEditAction::ADD, {"My Profile", "My Profile (1)"}, std::nullopt,
                    "My Profile (2)"},
    DefaultNameCase{"Duplicate", ProfileEditAction::DUPLICATE, {"Race"}, QString("Race"), "Race Copy"},
    DefaultNameCase{"DuplicateTaken", ProfileEditAction::DUPLICATE, {"Race", "Race Copy"}, QString("Race"),
                    "Race Copy (1)"},
    DefaultNameCase{"DuplicateWithoutName", ProfileEditAction::DUPLICATE, {}, std::nullopt, "Copy"},
    DefaultNameCase{"EditKeepsTheName", ProfileEditAction::EDIT, {"Race"}, QString("Race"), "Race"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileEditDialogTest, DeleteHasNoFormAndAnEnabledDelete)
{
    const auto dialog = edit_dialog(ProfileEditAction::DELETE, {"Race"}, QString("Race"));
    EXPECT_EQ(dialog->_name_edit, nullptr);
    EXPECT_EQ(dialog->_error_label, nullptr);
    EXPECT_EQ(dialog->_games_tags_widget, nullptr);
    EXPECT_TRUE(dialog->_right_button->isEnabled());
    EXPECT_EQ(dialog->_right_button->text(), "Delete");
    bool found = false;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        found = found || label->text() == "Are you sure you want to delete \"Race\"?";
    EXPECT_TRUE(found);
    EXPECT_NE(dialog->findChild<QFrame*>("InfoBoxFrame"), nullptr);
    QSignalSpy submitted(dialog.get(), &ProfileEditDialog::submitted);
    dialog->_right_button->click();
    ASSERT_EQ(submitted.count(), 1);
    const auto result = *static_cast<const ProfileEditResult*>(submitted.at(0).at(0).constData());
    EXPECT_EQ(result, ProfileEditResult(ProfileEditAction::DELETE, RACE_ID, std::nullopt, std::nullopt));
}

TEST(ProfileEditDialogTest, EditHasNoInfoBox)
{
    const auto dialog = edit_dialog(ProfileEditAction::EDIT, {"Race"}, QString("Race"));
    EXPECT_EQ(dialog->findChild<QFrame*>("InfoBoxFrame"), nullptr);
    EXPECT_TRUE(dialog->_right_button->isEnabled()) << "its own name is no conflict";
}

struct ValidityCase {
    const char* name;
    QString typed;
    QString description;
    QString error;   // empty: valid
};

class ProfileEditValidityTest : public ::testing::TestWithParam<ValidityCase>
{
};

TEST_P(ProfileEditValidityTest, TheFirstFailingRuleIsShown)
{
    const auto dialog = edit_dialog(ProfileEditAction::EDIT, {"Race", "Other"}, QString("Race"));
    dialog->_description_edit->setPlainText(GetParam().description);
    dialog->_name_edit->setText(GetParam().typed);
    EXPECT_EQ(dialog->_right_button->isEnabled(), GetParam().error.isEmpty());
    EXPECT_EQ(dialog->_error_label->isHidden(), GetParam().error.isEmpty());
    EXPECT_EQ(dialog->_error_label->text().toStdString(), GetParam().error.toStdString());
}

const QString LENGTH = "A profile name must be between 3 and 50 characters long";
const QString TOO_LONG = "Description is too long. Please remove some text or line breaks.";

INSTANTIATE_TEST_SUITE_P(Cases, ProfileEditValidityTest, ::testing::Values(
    ValidityCase{"ThreeCharacters", "abc", "", ""},
    ValidityCase{"FiftyCharacters", QString(50, 'a'), "", ""},
    ValidityCase{"TwoCharacters", "ab", "", LENGTH},
    ValidityCase{"FiftyOneCharacters", QString(51, 'a'), "", LENGTH},
    ValidityCase{"BlanksDoNotCount", "  ab  ", "", LENGTH},
    ValidityCase{"TrimmedThreeLetters", "  abc  ", "", ""},
    ValidityCase{"FullStop", "Race 1.2", "", "A profile name can not contain the following characters: /\\<>:*\"|?."},
    ValidityCase{"Exists", "Other", "", "A profile with this name already exists"},
    ValidityCase{"OtherCaseIsAccepted", "other", "", ""},
    ValidityCase{"SixHundredCharactersAndTenLineFeeds", "Fine", QString(589, 'x') + QString(10, '\n') + "x", ""},
    ValidityCase{"SixHundredOneCharacters", "Fine", QString(601, 'x'), TOO_LONG},
    ValidityCase{"EleventhLineFeed", "Fine", "x" + QString(11, '\n'), TOO_LONG},
    ValidityCase{"NameMessageFirst", "ab", QString(601, 'x'), LENGTH}),
    [](const auto& info) { return std::string(info.param.name); });

// The label's text as a word-wrapped label lays it out at the label's width: the widest line, in pixels.
int widest_line(const QLabel* label)
{
    QTextLayout layout(QString(label->text()).replace(QLatin1Char('\n'), QChar::LineSeparator), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(widest));
}

// A name over a line long (another user's Workshop title, a file put in the profiles folder) is cut in the dialog's
// message so its end, the closing quote, stays in view; the whole message is the label's tooltip. A name that fits
// is shown as it is.
struct QuotedNameCase {
    const char* name;
    ProfileEditAction action;
    QString profile_name;
    bool cut;
};

class ProfileEditQuotedNameTest : public ::testing::TestWithParam<QuotedNameCase>
{
};

TEST_P(ProfileEditQuotedNameTest, TheMessageKeepsItsEndInView)
{
    const bool deleting = GetParam().action == ProfileEditAction::DELETE;
    const QString opening = deleting ? "Are you sure you want to delete \"" : "Your new profile will copy its settings "
                                                                              "from the profile '";
    const QString ending = deleting ? "\"?" : "'.";
    const QString whole = opening + GetParam().profile_name + ending;
    const auto dialog = edit_dialog(GetParam().action, {GetParam().profile_name}, GetParam().profile_name);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QApplication::processEvents();
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog->findChildren<QLabel*>())
        if (candidate->text().startsWith(opening))
            label = candidate;
    ASSERT_NE(label, nullptr);

    EXPECT_TRUE(label->text().endsWith(ending)) << label->text().toStdString();
    EXPECT_EQ(label->text().contains(QChar(0x2026)), GetParam().cut) << label->text().toStdString();
    if (!GetParam().cut)
        EXPECT_EQ(label->text(), whole);
    EXPECT_LE(widest_line(label), label->contentsRect().width()) << label->text().toStdString();
    const QWidget* holder = label->parentWidget();
    EXPECT_TRUE(holder->contentsRect().contains(label->geometry()))
        << label->geometry().width() << " in " << holder->contentsRect().width();
    EXPECT_EQ(label->toolTip().toStdString(), whole.toStdString());
}

const QString SPACED_NAME = "Workshop_Racing_Profile_by_SuperLongUploaderName_for_Assetto_Corsa_Competizione and iRacing "
                            "v12 final";
const QString UNBROKEN_NAME = QString("Downloaded_Flight_Profile_").repeated(6);

INSTANTIATE_TEST_SUITE_P(Cases, ProfileEditQuotedNameTest, ::testing::Values(
    QuotedNameCase{"DeleteFits", ProfileEditAction::DELETE, "Race", false},
    QuotedNameCase{"DeleteLongWithSpaces", ProfileEditAction::DELETE, SPACED_NAME, true},
    QuotedNameCase{"DeleteLongUnbroken", ProfileEditAction::DELETE, UNBROKEN_NAME, true},
    QuotedNameCase{"DuplicateFits", ProfileEditAction::DUPLICATE, "Race", false},
    QuotedNameCase{"DuplicateLongWithSpaces", ProfileEditAction::DUPLICATE, SPACED_NAME, true},
    QuotedNameCase{"DuplicateLongUnbroken", ProfileEditAction::DUPLICATE, UNBROKEN_NAME, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileEditDialogTest, ALongDuplicateSourceIsRefusedAtOnce)
{
    const QString long_name(46, 'n');
    const auto dialog = edit_dialog(ProfileEditAction::DUPLICATE, {long_name}, long_name);
    EXPECT_FALSE(dialog->_right_button->isEnabled());
    EXPECT_EQ(dialog->_error_label->text(), LENGTH);
}

TEST(ProfileEditDialogTest, ReturnSubmitsTheTrimmedFormBeforeClosingAndEscapeCancels)
{
    const auto dialog = edit_dialog(ProfileEditAction::ADD, {});
    dialog->show();
    dialog->_name_edit->setText("  Race Two  ");
    dialog->_author_edit->setText(" Ann ");
    dialog->_description_edit->setPlainText(" Fast. ");
    std::vector<bool> visible_when_submitted;
    QObject::connect(dialog.get(), &ProfileEditDialog::submitted, dialog.get(),
                     [&] { visible_when_submitted.push_back(dialog->isVisible()); });
    QSignalSpy submitted(dialog.get(), &ProfileEditDialog::submitted);
    press(dialog->_name_edit, Qt::Key_Return);
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(visible_when_submitted, std::vector<bool>{true});
    EXPECT_FALSE(dialog->isVisible());
    const auto result = *static_cast<const ProfileEditResult*>(submitted.at(0).at(0).constData());
    EXPECT_EQ(result.destination(), InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race Two")));
    EXPECT_EQ(result.metadata(), InGameCameraProfileMetadata("Fast.", "Ann"));

    const auto refused = edit_dialog(ProfileEditAction::ADD, {});
    refused->_name_edit->setText("x");
    QSignalSpy none(refused.get(), &ProfileEditDialog::submitted);
    press(refused->_name_edit, Qt::Key_Return);
    EXPECT_EQ(none.count(), 0);
    QSignalSpy cancelled(refused.get(), &ProfileEditDialog::cancelled);
    press(refused.get(), Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 1);
}

// With Save refused, Enter in a field of the open form is no Cancel: the dialog stays with what was typed.
TEST(ProfileEditDialogTest, EnterWhileSaveIsRefusedKeepsTheFormOpen)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        SCOPED_TRACE(key);
        const auto dialog = edit_dialog(ProfileEditAction::ADD, {"Race"});
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        dialog->_name_edit->setText("Race");
        ASSERT_FALSE(dialog->_right_button->isEnabled());
        dialog->_author_edit->setFocus(Qt::MouseFocusReason);
        QSignalSpy submitted(dialog.get(), &ProfileEditDialog::submitted);
        QSignalSpy cancelled(dialog.get(), &ProfileEditDialog::cancelled);

        press(dialog->_author_edit, key);

        EXPECT_EQ(submitted.count(), 0);
        EXPECT_EQ(cancelled.count(), 0);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->_name_edit->text(), "Race");
    }
}

}   // namespace
