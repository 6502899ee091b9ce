#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/StyledTextEdit.h"

namespace {

struct EmptyCase { const char* name; std::function<void(StyledTextEdit&)> act; bool empty; };
class StyledTextEditEmptyTest : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(StyledTextEditEmptyTest, ReportsWhetherTheDocumentHoldsAnything)
{
    StyledTextEdit edit;
    GetParam().act(edit);
    EXPECT_EQ(edit.isEmpty(), GetParam().empty);
    EXPECT_EQ(edit.property("isEmpty").toBool(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(Contents, StyledTextEditEmptyTest, ::testing::Values(
    EmptyCase{"New", [](StyledTextEdit&) {}, true},
    EmptyCase{"OneCharacter", [](StyledTextEdit& e) { e.setPlainText("x"); }, false},
    EmptyCase{"Space", [](StyledTextEdit& e) { e.setPlainText(" "); }, false},
    EmptyCase{"LineBreak", [](StyledTextEdit& e) { e.setPlainText("\n"); }, false},
    EmptyCase{"Cleared", [](StyledTextEdit& e) { e.setPlainText("x"); e.clear(); }, true},
    EmptyCase{"SetEmpty", [](StyledTextEdit& e) { e.setPlainText("x"); e.setPlainText(""); }, true},
    EmptyCase{"PlaceholderOnly", [](StyledTextEdit& e) { e.setPlaceholderText("Tell us more"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StyledTextEditTest, WritingThePropertyFails)
{
    StyledTextEdit edit;
    EXPECT_FALSE(edit.setProperty("isEmpty", false));
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_STREQ(edit.metaObject()->className(), "StyledTextEdit");
}

TEST(StyledTextEditTest, AnEmptyStateRuleFollowsTyping)
{
    QWidget form;
    form.setStyleSheet("StyledTextEdit { color: #000000; } StyledTextEdit[isEmpty=true] { color: #808080; }");
    auto* edit = new StyledTextEdit(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#808080"));
    QTest::keyClicks(edit, "a");
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#000000"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor("#808080"));
}

TEST(StyledTextEditTest, TheRestyleRunsBeforeTheUsersSlots)
{
    QWidget form;
    form.setStyleSheet("StyledTextEdit[isEmpty=true] { color: #808080; }");
    auto* edit = new StyledTextEdit(&form);
    form.show();
    QColor seen;
    QObject::connect(edit, &QTextEdit::textChanged, [&] { seen = edit->palette().color(QPalette::Text); });
    edit->setPlainText("x");
    EXPECT_NE(seen, QColor("#808080"));
    edit->clear();
    EXPECT_EQ(seen, QColor("#808080"));
}

}  // namespace
