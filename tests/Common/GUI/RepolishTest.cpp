#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "Common/GUI/Repolish.h"
#include "tests/Common/GUI/PolishRecorder.h"

namespace {

struct RepolishCase
{
    const char* name;
    bool polished_before;
    QStringList expected;
};

TEST(RepolishTest, PolishesAgainOnlyAWidgetThatWasPolished)
{
    const std::vector<RepolishCase> cases{
        {"polished", true, {"unpolish Label", "polish Label"}},
        {"never polished", false, {}},
    };
    for (const RepolishCase& c : cases) {
        QLabel label("text");
        label.setObjectName("Label");
        PolishRecorder recorder;
        recorder.watch(&label);
        if (c.polished_before)
            label.ensurePolished();
        recorder.log.clear();
        repolish(&label);
        EXPECT_EQ(recorder.log, c.expected) << c.name;
        EXPECT_EQ(label.testAttribute(Qt::WA_WState_Polished), c.polished_before) << c.name;
        label.setStyle(nullptr);
    }
}

TEST(LeavePolishToFirstShowTest, TheBranchWaitsForItsShowWhileOtherWidgetsArePolishedByTheEventLoop)
{
    QWidget other;
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* child = new QLabel("child");
    layout->addWidget(child);
    auto* grandchild = new QLabel("grandchild", child);
    leave_polish_to_first_show(&root);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);

    EXPECT_TRUE(other.testAttribute(Qt::WA_WState_Polished));
    for (const QWidget* widget : {static_cast<const QWidget*>(&root), static_cast<const QWidget*>(child),
                                  static_cast<const QWidget*>(grandchild)}) {
        EXPECT_FALSE(widget->testAttribute(Qt::WA_WState_Polished));
        EXPECT_TRUE(polish_left_to_first_show(widget));
    }
    EXPECT_FALSE(polish_left_to_first_show(&other));
    EXPECT_FALSE(polish_left_to_first_show(nullptr));
    leave_polish_to_first_show(nullptr);   // nothing to do

    root.show();
    EXPECT_TRUE(child->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(grandchild->testAttribute(Qt::WA_WState_Polished));
}

}   // namespace
