// The camera layer keeps its latest log lines for the whole process; each test counts only its own, whatever ran
// before it in the process (another test, an earlier repetition).
#include <gtest/gtest.h>

#include "corvane/streaming/logs.h"

namespace {

class ForgetLoggedLines : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override { corvane::streaming::testing::forget_logged_lines(); }
};

const bool FORGETS_LOGGED_LINES = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetLoggedLines);
    return true;
}();

}   // namespace
