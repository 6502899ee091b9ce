#include <vector>

#include <QLabel>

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

}   // namespace
