#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"

namespace {

using Options = InputAccessInfoBoxWidget::Options;

QStringList _child_names_in_column(const InputAccessInfoBoxWidget& box)
{
    auto* outer = qobject_cast<QHBoxLayout*>(box.layout());
    QStringList names;
    for (int i = 0; i < outer->count(); ++i) {
        auto* item = outer->itemAt(i);
        if (item->widget()) {
            names << item->widget()->objectName();
        } else if (auto* column = item->layout()) {
            for (int j = 0; j < column->count(); ++j)
                names << "column:" + column->itemAt(j)->widget()->objectName();
        }
    }
    return names;
}

TEST(InputAccessInfoBoxWidgetTest, BuildsIconColumnAndCloseButtonInOrder)
{
    int actions = 0;
    int learn_more = 0;
    Options options;
    options.commands = QStringList{"sudo usermod -aG input $USER", "  newgrp input "};
    options.action_text = "Open Settings";
    options.action_callback = [&] { ++actions; };
    options.learn_more_text = "Learn more";
    options.learn_more_callback = [&] { ++learn_more; };
    options.add_close_button = true;
    InputAccessInfoBoxWidget box("Allow input access.", options);

    EXPECT_STREQ(box.metaObject()->className(), "InputAccessInfoBoxWidget");
    EXPECT_EQ(box.objectName(), "InputAccessInfoBoxWidget");
    EXPECT_EQ(box.property("severity").toString(), "warning");
    EXPECT_EQ(box.toolTip(), "Allow input access.");
    EXPECT_EQ(_child_names_in_column(box),
              (QStringList{"InputAccessIcon", "column:InputAccessMessage", "column:InputAccessCommandRow",
                           "column:InputAccessCommandRow", "column:InputAccessActionsRow", "InputAccessCloseButton"}));
    auto* message = box.findChild<QLabel*>("InputAccessMessage");
    EXPECT_TRUE(message->wordWrap());
    EXPECT_EQ(message->toolTip(), "Allow input access.");

    const auto commands = box.findChildren<QLabel*>("InputAccessCommand");
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0]->textInteractionFlags(), Qt::TextSelectableByMouse);
    const auto copies = box.findChildren<QPushButton*>("InputAccessCopyButton");
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[0]->toolTip(), "Copy to clipboard");
    copies[1]->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "  newgrp input ");   // unchanged, blanks kept
    copies[0]->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "sudo usermod -aG input $USER");

    box.findChild<QPushButton*>("InputAccessActionButton")->click();
    box.findChild<QPushButton*>("InputAccessLearnMoreButton")->click();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(learn_more, 1);
}

struct ButtonCase {
    const char* name;
    std::optional<QString> action_text;
    bool action_callback;
    std::optional<QString> learn_more_text;
    bool learn_more_callback;
    bool action_expected;
    bool learn_more_expected;
};

class InputAccessInfoBoxButtonsTest : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(InputAccessInfoBoxButtonsTest, ButtonNeedsTextAndCallback)
{
    const auto& row = GetParam();
    Options options;
    options.action_text = row.action_text;
    if (row.action_callback)
        options.action_callback = [] {};
    options.learn_more_text = row.learn_more_text;
    if (row.learn_more_callback)
        options.learn_more_callback = [] {};
    options.commands = QStringList{};
    InputAccessInfoBoxWidget box("m", options);
    EXPECT_EQ(box.findChild<QPushButton*>("InputAccessActionButton") != nullptr, row.action_expected);
    EXPECT_EQ(box.findChild<QPushButton*>("InputAccessLearnMoreButton") != nullptr, row.learn_more_expected);
    EXPECT_EQ(box.findChild<QWidget*>("InputAccessActionsRow") != nullptr,
              row.action_expected || row.learn_more_expected);
    EXPECT_EQ(box.findChild<QWidget*>("InputAccessCommandRow"), nullptr);
    if (row.learn_more_expected && !row.action_expected) {
        auto* actions = box.findChild<QWidget*>("InputAccessActionsRow")->layout();
        EXPECT_EQ(actions->itemAt(0)->widget()->objectName(), "InputAccessLearnMoreButton");
        EXPECT_NE(actions->itemAt(1)->spacerItem(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, InputAccessInfoBoxButtonsTest,
    ::testing::Values(ButtonCase{"Both", "Act", true, "More", true, true, true},
                      ButtonCase{"TextWithoutCallback", "Act", false, "More", false, false, false},
                      ButtonCase{"CallbackWithoutText", std::nullopt, true, std::nullopt, true, false, false},
                      ButtonCase{"EmptyCaption", "", true, "", true, false, false},
                      ButtonCase{"OnlyLearnMore", std::nullopt, false, "More", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputAccessInfoBoxWidgetTest, CloseHidesThenEmitsAndNeverDeletes)
{
    Options options;
    options.add_close_button = true;
    QWidget page;
    auto* box = new InputAccessInfoBoxWidget("m", options, &page);
    page.show();
    bool hidden_at_signal = false;
    QObject::connect(box, &InputAccessInfoBoxWidget::closed, [&] { hidden_at_signal = box->isHidden(); });
    QSignalSpy closed(box, &InputAccessInfoBoxWidget::closed);
    box->findChild<QPushButton*>("InputAccessCloseButton")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(hidden_at_signal);
    EXPECT_EQ(page.findChild<InputAccessInfoBoxWidget*>(), box);
}

TEST(InputAccessInfoBoxWidgetTest, AutoDismissRunsAgainAfterAnEarlyCloseAndNegativeMeansNever)
{
    Options options;
    options.severity = "info";
    options.add_close_button = true;
    options.auto_dismiss_ms = 30;
    InputAccessInfoBoxWidget box("m", options);
    box.show();
    QSignalSpy closed(&box, &InputAccessInfoBoxWidget::closed);
    box.findChild<QPushButton*>("InputAccessCloseButton")->click();
    EXPECT_TRUE(closed.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(closed.count(), 2);
    EXPECT_TRUE(box.isHidden());

    Options never;
    never.auto_dismiss_ms = -5;
    never.severity = "odd";
    InputAccessInfoBoxWidget stays("m", never);
    stays.show();
    QSignalSpy none(&stays, &InputAccessInfoBoxWidget::closed);
    EXPECT_FALSE(none.wait(100));
    EXPECT_TRUE(stays.isVisible());
    EXPECT_EQ(stays.property("severity").toString(), "odd");
    EXPECT_EQ(stays.findChild<QPushButton*>("InputAccessCloseButton"), nullptr);
}

}   // namespace
