#include <QFocusEvent>
#include <QIntValidator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/CustomQLineEdit.h"

namespace {

class CustomQLineEditTest : public ::testing::Test
{
protected:
    CustomQLineEditTest()
    {
        field.setValidator(new QIntValidator(0, 50, &field));
        QObject::connect(&field, &QLineEdit::returnPressed, [this] { order << "returnPressed"; });
        QObject::connect(&field, &QLineEdit::editingFinished, [this] { order << "editingFinished"; });
        QObject::connect(&field, &CustomQLineEdit::focusOut, [this] { order << "focusOut"; });
        field.show();
        field.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&field));
        field.setFocus();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool auto_repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), auto_repeat);
        QCoreApplication::sendEvent(&field, &event);
    }

    CustomQLineEdit field;
    QStringList order;
};

struct ReturnCase { const char* name; const char* text; QStringList order; };
class CustomQLineEditReturnTest : public CustomQLineEditTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(CustomQLineEditReturnTest, ReportsReturnWhateverTheValidatorSays)
{
    field.setText(GetParam().text);
    order.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Texts, CustomQLineEditReturnTest, ::testing::Values(
    ReturnCase{"Invalid", "abc", {"returnPressed"}},
    ReturnCase{"Intermediate", "", {"returnPressed"}},
    ReturnCase{"AboveTheTop", "60", {"returnPressed"}},
    ReturnCase{"Acceptable", "12", {"returnPressed", "returnPressed", "editingFinished"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomQLineEditTest, EnterShiftReturnAndAutoRepeatCountLikeReturn)
{
    field.setText("");
    order.clear();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    press(Qt::Key_Return, Qt::ShiftModifier);
    press(Qt::Key_Return, Qt::NoModifier, true);
    press(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(order, QStringList(4, "returnPressed"));
}

TEST_F(CustomQLineEditTest, OtherKeysEditAsUsual)
{
    field.setText("");
    QTest::keyClicks(&field, "4x2");
    EXPECT_EQ(field.text(), "42");
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(CustomQLineEditTest, EveryFocusLossIsReported)
{
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        order.clear();
        QFocusEvent event(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&field, &event);
        ASSERT_FALSE(order.isEmpty()) << "reason " << reason;
        EXPECT_EQ(order.front(), "focusOut");
    }
}

}  // namespace
