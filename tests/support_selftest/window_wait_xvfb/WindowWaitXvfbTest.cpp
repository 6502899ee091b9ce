#include "tests/support/WindowWait.h"

#include <chrono>
#include <csignal>

#include <gtest/gtest.h>

#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/ChildProcess.h"

namespace {

TEST(WindowWaitXvfbTest, AnswersTheIdOfAWindowThatMapsWhileItWaits)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    const pid_t message = orvel_test::spawn_program(ORVEL_XMESSAGE, {"-title", "window-wait probe", "hello"},
                                                    {{"DISPLAY", x.display}});
    ASSERT_GT(message, 0);
    const std::string id = orvel_test::wait_for_window(
        {.name_pattern = "^window-wait probe$", .only_visible = true, .display = x.display});
    ::kill(message, SIGTERM);
    orvel_test::wait_for_exit(message);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
}

TEST(WindowWaitXvfbTest, AnswersNothingOnceTheLimitRunsOutInsteadOfWaitingForEver)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    const auto started = std::chrono::steady_clock::now();
    const std::string id = orvel_test::wait_for_window({.name_pattern = "^never mapped$", .display = x.display},
                                                       std::chrono::milliseconds(300));
    EXPECT_TRUE(id.empty()) << id;
    // Far above the scaled 300 ms, far below an unbounded wait.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

}   // namespace
