#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/LoginLineEdit.h"
#include "tests/Common/GUI/WidgetEvents.h"
#include "tests/support/QtPrinters.h"

namespace {

class LoginLineEditTest : public ::testing::Test
{
protected:
    void build(const QString& help_text, bool hide_input)
    {
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);   // first in the focus chain: takes the focus at activation
        layout->addWidget(other);
        field = new LoginLineEdit(help_text, hide_input, &window);
        layout->addWidget(field);
        inner = field->findChild<QLineEdit*>();
        changes = std::make_unique<QSignalSpy>(field, &LoginLineEdit::textChanged);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool displayed() const { return field->property("helpTextIsDisplayed").toBool(); }

    QWidget window;
    LoginLineEdit* field = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* inner = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(LoginLineEditTest, ANewFieldShowsItsHintUnmasked)
{
    build("Enter your password", true);
    EXPECT_EQ(field->text(), "Enter your password");
    EXPECT_TRUE(displayed());
    EXPECT_FALSE(field->property("inputHasFocus").toBool());
    EXPECT_TRUE(field->title().isEmpty());
    EXPECT_EQ(inner->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(inner->parent(), field);
}

TEST_F(LoginLineEditTest, FocusTakesTheHintOutAndMasks)
{
    build("Enter your password", true);
    inner->setFocus();
    EXPECT_EQ(field->title(), "Enter your password");
    EXPECT_EQ(field->text(), "");
    ASSERT_EQ(changes->count(), 1);
    EXPECT_EQ(changes->at(0).at(0).toString(), "");
    EXPECT_EQ(inner->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(field->property("inputHasFocus").toBool());
    EXPECT_FALSE(displayed());
}

TEST_F(LoginLineEditTest, LeavingEmptyPutsTheHintBackUnmasked)
{
    build("Enter your password", true);
    inner->setFocus();
    QList<QPair<QLineEdit::EchoMode, bool>> seen;
    QObject::connect(field, &LoginLineEdit::textChanged,
                     [&] { seen << qMakePair(inner->echoMode(), displayed()); });
    changes->clear();
    other->setFocus();
    EXPECT_TRUE(field->title().isEmpty());
    EXPECT_EQ(field->text(), "Enter your password");
    ASSERT_EQ(changes->count(), 1);
    EXPECT_EQ(changes->at(0).at(0).toString(), "Enter your password");
    EXPECT_EQ(seen, (QList<QPair<QLineEdit::EchoMode, bool>>{{QLineEdit::Normal, true}}));
    EXPECT_FALSE(field->property("inputHasFocus").toBool());
}

TEST_F(LoginLineEditTest, TypedTextStaysMaskedAcrossFocusChanges)
{
    build("Enter your password", true);
    inner->setFocus();
    QTest::keyClicks(inner, "secret");
    EXPECT_EQ(changes->count(), 1 + 6);
    changes->clear();
    other->setFocus();
    EXPECT_EQ(field->text(), "secret");
    EXPECT_TRUE(field->title().isEmpty());
    EXPECT_EQ(inner->echoMode(), QLineEdit::Password);
    inner->setFocus();
    EXPECT_EQ(field->title(), "Enter your password");
    EXPECT_EQ(field->text(), "secret");
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(LoginLineEditTest, TypedHelpTextCountsAsTheHelpText)
{
    build("Enter your email", false);
    inner->setFocus();
    QTest::keyClicks(inner, "Enter your email");
    EXPECT_TRUE(displayed());
    other->setFocus();
    EXPECT_EQ(field->text(), "Enter your email");
    inner->setFocus();
    EXPECT_EQ(field->text(), "");
}

TEST_F(LoginLineEditTest, AnEmptyHelpTextChangesNoText)
{
    build("", true);
    EXPECT_TRUE(displayed());
    inner->setFocus();
    EXPECT_TRUE(field->title().isEmpty());
    EXPECT_EQ(inner->echoMode(), QLineEdit::Password);
    other->setFocus();
    EXPECT_EQ(inner->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(LoginLineEditTest, DeactivationIsAFocusOutAndActivationAFocusIn)
{
    build("Enter your email", false);
    inner->setFocus();
    ASSERT_EQ(field->text(), "");
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(inner, &out);
    EXPECT_EQ(field->text(), "Enter your email");
    EXPECT_TRUE(field->title().isEmpty());
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(inner, &in);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->title(), "Enter your email");
}

TEST_F(LoginLineEditTest, ClearFocusLeavesTheField)
{
    build("Enter your email", false);
    field->clearFocus();
    EXPECT_EQ(field->text(), "Enter your email");
    EXPECT_EQ(changes->count(), 0);
    inner->setFocus();
    field->clearFocus();
    EXPECT_FALSE(inner->hasFocus());
    EXPECT_EQ(field->text(), "Enter your email");
    EXPECT_TRUE(field->title().isEmpty());
}

TEST_F(LoginLineEditTest, TheSheetFollowsTheStateAtEachFocusChange)
{
    window.setStyleSheet("LoginLineEdit[helpTextIsDisplayed=true] > QLineEdit { color: #808080; }"
                         "LoginLineEdit[inputHasFocus=true] > QLineEdit { color: #00FF00; }");
    build("Enter your email", false);
    EXPECT_EQ(inner->palette().color(QPalette::Text), QColor("#808080"));
    inner->setFocus();
    EXPECT_EQ(inner->palette().color(QPalette::Text), QColor("#00FF00"));
    other->setFocus();
    EXPECT_EQ(inner->palette().color(QPalette::Text), QColor("#808080"));
}

TEST(LoginLineEditPropertyTest, ThePropertiesAreReadOnly)
{
    LoginLineEdit field("hint");
    EXPECT_FALSE(field.setProperty("helpTextIsDisplayed", false));
    EXPECT_FALSE(field.setProperty("inputHasFocus", true));
    EXPECT_TRUE(field.property("helpTextIsDisplayed").toBool());
}

struct DropCase { const char* name; bool hide_input; QLineEdit::EchoMode echo; };
class LoginLineEditDropTest : public LoginLineEditTest, public ::testing::WithParamInterface<DropCase> {};

// A text dropped onto the hint takes the hint's place, as if typed: never joined to it, a password never shown.
TEST_P(LoginLineEditDropTest, ADropOntoTheHintReplacesIt)
{
    const DropCase& c = GetParam();
    build("Enter your secret", c.hide_input);
    const QPoint centre = inner->rect().center();
    widget_events::dropText(inner, "", centre);
    EXPECT_EQ(field->text(), "Enter your secret");
    EXPECT_EQ(inner->echoMode(), QLineEdit::Normal);

    widget_events::dropText(inner, "s3cret", centre);
    EXPECT_EQ(field->text(), "s3cret");
    EXPECT_EQ(changes->last().at(0).toString(), "s3cret");
    EXPECT_EQ(inner->echoMode(), c.echo);
    EXPECT_FALSE(displayed());
    EXPECT_TRUE(other->hasFocus());

    inner->setFocus();
    other->setFocus();
    EXPECT_EQ(field->text(), "s3cret");
    EXPECT_EQ(inner->echoMode(), c.echo);
}

INSTANTIATE_TEST_SUITE_P(Fields, LoginLineEditDropTest, ::testing::Values(
    DropCase{"Password", true, QLineEdit::Password},
    DropCase{"Email", false, QLineEdit::Normal}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
