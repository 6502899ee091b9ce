#include "Common/GUI/FocusInView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A window whose area holds, above its own fields, an inner area with fields of its own; both keep the focus in
// view. A label outside gives the outer area's last field a shortcut.
class FocusInViewTest : public ::testing::Test
{
public:
    FocusInViewTest()
    {
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel("&Last", &window);
        before = new QPushButton("Before", &window);
        outer = new QScrollArea(&window);
        outer->setFixedSize(240, 120);
        outer->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* content_layout = new QVBoxLayout(content);
        inner = new QScrollArea(content);
        inner->setFixedHeight(80);
        inner->setWidgetResizable(true);
        auto* inner_content = new QWidget;
        auto* inner_layout = new QVBoxLayout(inner_content);
        for (int i = 0; i < 10; ++i)
            inner_layout->addWidget(inner_fields.emplace_back(_field()));
        inner->setWidget(inner_content);
        content_layout->addWidget(inner);
        for (int i = 0; i < 10; ++i)
            content_layout->addWidget(outer_fields.emplace_back(_field()));
        outer->setWidget(content);
        label->setBuddy(outer_fields.back());
        layout->addWidget(label);
        layout->addWidget(before);
        layout->addWidget(outer);
        keepFocusInView(outer);
        keepFocusInView(inner);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::TabFocusReason);
    }

    static QLineEdit* _field()
    {
        auto* field = new QLineEdit;
        field->setFixedHeight(30);
        return field;
    }

    // Whether all of the widget is seen in the window, through every view around it.
    bool seen(const QWidget* widget) const
    {
        const QRect own(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QRect shown = own;
        for (const QWidget* around = widget->parentWidget(); around != &window; around = around->parentWidget())
            shown &= QRect(around->mapTo(&window, QPoint(0, 0)), around->size());
        return shown == own;
    }

    // Where the bars stand just before a move that must leave them there.
    void keep()
    {
        outer_kept = outer->verticalScrollBar()->value();
        inner_kept = inner->verticalScrollBar()->value();
    }

    QWidget window;
    QPushButton* before = nullptr;
    QScrollArea* outer = nullptr;
    QScrollArea* inner = nullptr;
    std::vector<QLineEdit*> inner_fields;
    std::vector<QLineEdit*> outer_fields;
    int outer_kept = -1;
    int inner_kept = -1;
};

struct FocusCase {
    const char* name;
    // Moves the focus and gives the field that is to have it.
    std::function<QWidget*(FocusInViewTest&)> move;
    bool scrolls;
};

class FocusInViewCaseTest : public FocusInViewTest, public ::testing::WithParamInterface<FocusCase>
{
};

TEST_P(FocusInViewCaseTest, BringsTheFocusedFieldIntoViewUnlessTheFocusCameWithTheMouseOrCameBack)
{
    // The user scrolled the outer area to its end, the inner area out of sight.
    QCoreApplication::processEvents();
    outer->verticalScrollBar()->setValue(outer->verticalScrollBar()->maximum());
    ASSERT_GT(outer->verticalScrollBar()->value(), 0);

    QWidget* target = GetParam().move(*this);

    ASSERT_NE(target, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), target);
    if (GetParam().scrolls) {
        EXPECT_TRUE(seen(target));
    } else {
        EXPECT_EQ(outer->verticalScrollBar()->value(), outer_kept);
        EXPECT_EQ(inner->verticalScrollBar()->value(), inner_kept);
    }
}

QWidget* backtab_from_outside(FocusInViewTest& test)
{
    // Before is first in the chain: Shift+Tab wraps to the chain's end, past the outer area's fields.
    test.outer->verticalScrollBar()->setValue(0);
    QTest::keyClick(test.before, Qt::Key_Backtab, Qt::ShiftModifier);
    return test.outer_fields.back();
}

QWidget* click_a_half_shown_field(FocusInViewTest& test)
{
    test.outer->verticalScrollBar()->setValue(0);
    QWidget* viewport = test.outer->viewport();
    for (QLineEdit* field : test.outer_fields) {
        const int top = field->mapTo(viewport, QPoint(0, 0)).y();
        if (top < viewport->height() && top + field->height() > viewport->height()) {
            test.keep();
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, (viewport->height() - top) / 2));
            return field;
        }
    }
    ADD_FAILURE() << "no field is half shown";
    return nullptr;
}

QWidget* leave_and_come_back(FocusInViewTest& test)
{
    test.inner_fields.back()->setFocus(Qt::OtherFocusReason);
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    // Scrolled back while the window was behind: the focus coming back with the window must not scroll again.
    test.outer->verticalScrollBar()->setValue(test.outer->verticalScrollBar()->maximum());
    test.inner->verticalScrollBar()->setValue(0);
    test.keep();
    test.window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&test.window));
    return test.inner_fields.back();
}

INSTANTIATE_TEST_SUITE_P(Reasons, FocusInViewCaseTest,
    ::testing::Values(FocusCase { "Backtab", backtab_from_outside, true },
        FocusCase { "Shortcut",
            [](FocusInViewTest& test) -> QWidget* {
                test.outer->verticalScrollBar()->setValue(0);
                QTest::keyClick(&test.window, Qt::Key_L, Qt::AltModifier);
                return test.outer_fields.back();
            },
            true },
        FocusCase { "ProgramIntoTheInnerArea",
            [](FocusInViewTest& test) -> QWidget* {
                test.inner_fields.back()->setFocus(Qt::OtherFocusReason);
                return test.inner_fields.back();
            },
            true },
        FocusCase { "Click", click_a_half_shown_field, false },
        FocusCase { "WindowComesBack", leave_and_come_back, false }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
