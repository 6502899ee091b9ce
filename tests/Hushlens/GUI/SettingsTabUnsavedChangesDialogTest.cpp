#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsTabUnsavedChangesDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

public:
    static QPushButton* button(QDialog& dialog, const QString& text)
    {
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }
};

struct AnswerCase {
    const char* name;
    std::function<void(SettingsTabUnsavedChangesDialog&)> answer;
    int result;
};

class SettingsTabUnsavedChangesDialogAnswerTest : public SettingsTabUnsavedChangesDialogTest,
                                                  public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SettingsTabUnsavedChangesDialogAnswerTest, SaveAcceptsAndEverythingElseRejects)
{
    QWidget window;
    SettingsTabUnsavedChangesDialog dialog(&window);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog.isModal());
    QTimer::singleShot(0, &dialog, [&] { GetParam().answer(dialog); });
    EXPECT_EQ(dialog.exec(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsTabUnsavedChangesDialogAnswerTest, ::testing::Values(
    AnswerCase{"Save", [](SettingsTabUnsavedChangesDialog& d) { SettingsTabUnsavedChangesDialogTest::button(d, "Save && Close")->click(); },
               QDialog::Accepted},
    AnswerCase{"Discard", [](SettingsTabUnsavedChangesDialog& d) { SettingsTabUnsavedChangesDialogTest::button(d, "Discard Changes")->click(); },
               QDialog::Rejected},
    AnswerCase{"Escape", [](SettingsTabUnsavedChangesDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
               QDialog::Rejected}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class SettingsTabUnsavedChangesDialogEnterTest : public SettingsTabUnsavedChangesDialogTest,
                                                 public ::testing::WithParamInterface<EnterCase> {};

// The question comes up when the user clicks another tab: an Enter pressed then must not throw the edits away.
TEST_P(SettingsTabUnsavedChangesDialogEnterTest, EnterOnTheNewQuestionSaves)
{
    QWidget window;
    SettingsTabUnsavedChangesDialog dialog(&window);
    QPushButton* discard = button(dialog, "Discard Changes");
    ASSERT_NE(discard, nullptr);
    bool discarded = false;
    QObject::connect(discard, &QPushButton::clicked, &dialog, [&] { discarded = true; });
    QTimer::singleShot(0, &dialog, [&] {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr && focused->window() == &dialog ? focused : &dialog, GetParam().key,
                        GetParam().modifiers);
    });
    // Escape ends a dialog that took no answer, so the case fails instead of waiting.
    QTimer::singleShot(2000, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(discarded);
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsTabUnsavedChangesDialogEnterTest, ::testing::Values(
    EnterCase{"Return", Qt::Key_Return, Qt::NoModifier},
    EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTabUnsavedChangesDialogTest, CentresOverTheWindowOfAChildParent)
{
    QWidget window;
    window.setGeometry(100, 100, 900, 700);
    QWidget* child = new QWidget(&window);
    child->setGeometry(10, 10, 50, 50);
    window.show();
    SettingsTabUnsavedChangesDialog dialog(child);
    dialog.show();
    dialog._centerOverParentWindow();
    EXPECT_LE((dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 1);
    EXPECT_EQ(dialog.findChild<QLabel*>("TitleLabel")->text(), "Unsaved Changes");
}

TEST_F(SettingsTabUnsavedChangesDialogTest, WithoutAParentCentresOnThePrimaryScreen)
{
    SettingsTabUnsavedChangesDialog dialog(nullptr);
    dialog.show();
    dialog._centerOverParentWindow();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((dialog.frameGeometry().center() - available.center()).manhattanLength(), 1);
}

}   // namespace
