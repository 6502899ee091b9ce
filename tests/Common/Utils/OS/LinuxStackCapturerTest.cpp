#include <atomic>
#include <string>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Utils/OS/DebugInfoLibrary.h"
#include "Common/Utils/OS/LinuxStackCapturer.h"

namespace {

struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
};

// Stays on the stack until the capture has been taken.
__attribute__((noinline)) void blocking_function_for_capture_test(Gate& gate)
{
    std::unique_lock held(gate.lock);
    gate.entered = true;
    gate.changed.notify_all();
    gate.changed.wait(held, [&] { return gate.open; });
    asm volatile("");
}

// The stack of the calling thread, captured by another while this one waits in blocking_function_for_capture_test.
std::optional<std::vector<StackFrame>> capture_while_blocked()
{
    LinuxStackCapturer capturer;   // captures this thread
    Gate gate;
    std::optional<std::vector<StackFrame>> frames;
    std::thread monitor([&] {
        {
            // Once the lock is ours again, the test thread waits inside the blocking function.
            std::unique_lock held(gate.lock);
            gate.changed.wait(held, [&] { return gate.entered; });
        }
        frames = capturer.capture();
        {
            std::lock_guard held(gate.lock);
            gate.open = true;
        }
        gate.changed.notify_all();
    });
    blocking_function_for_capture_test(gate);
    monitor.join();
    return frames;
}

TEST(LinuxStackCapturerTest, CapturesBlockedThreadOutermostFirst)
{
    const std::optional<std::vector<StackFrame>> frames = capture_while_blocked();

    ASSERT_TRUE(frames.has_value());
    ASSERT_FALSE(frames->empty());
    int blocking = -1;
    int test_body = -1;
    for (int i = 0; i < static_cast<int>(frames->size()); ++i) {
        const StackFrame& frame = (*frames)[i];
        if (frame.function.rfind("(anonymous namespace)::blocking_function_for_capture_test(", 0) == 0) {
            blocking = i;
            EXPECT_NE(frame.file.find("LinuxStackCapturerTest.cpp"), std::string::npos) << frame.file;
            EXPECT_GT(frame.line, 0);
        }
        if (frame.function.find("CapturesBlockedThreadOutermostFirst") != std::string::npos)
            test_body = i;
    }
    ASSERT_GE(blocking, 0);
    ASSERT_GE(test_body, 0);
    EXPECT_LT(test_body, blocking);   // the caller stands before the function it called
    EXPECT_NE(frames->back().function.find("??"), 0u);
}

TEST(LinuxStackCapturerTest, ThreadThatIsGoneGivesNoStack)
{
    std::unique_ptr<LinuxStackCapturer> capturer;
    std::thread([&] { capturer = std::make_unique<LinuxStackCapturer>(); }).join();
    EXPECT_FALSE(capturer->capture().has_value());
}

struct UnloadableCase
{
    const char* name;
    const char* file;
    const char* reason_start;   // what follows "the debug information library cannot be loaded: "
};

class DebugInfoLibraryUnloadableTest : public ::testing::TestWithParam<UnloadableCase>
{
protected:
    void TearDown() override { stack_capturer_testing::use_debug_info_library({}); }
};

// Without libdw a freeze report still has its stack: each frame names what the dynamic loader knows of it.
TEST_P(DebugInfoLibraryUnloadableTest, NamesTheFileAndItsReasonAndTheCaptureStillGivesTheStack)
{
    stack_capturer_testing::use_debug_info_library(GetParam().file);
    std::string error;
    EXPECT_EQ(debug_info_library(error), nullptr);
    EXPECT_EQ(error.rfind(std::string("the debug information library cannot be loaded: ") + GetParam().reason_start, 0),
              0u)
        << error;

    const std::optional<std::vector<StackFrame>> frames = capture_while_blocked();
    ASSERT_TRUE(frames.has_value());
    ASSERT_FALSE(frames->empty());
    for (const StackFrame& frame : *frames) {
        EXPECT_FALSE(frame.function.empty());
        EXPECT_FALSE(frame.file.empty());
        EXPECT_EQ(frame.line, 0) << frame.function;
    }
    std::string again;
    EXPECT_EQ(debug_info_library(again), nullptr);
    EXPECT_EQ(again, error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugInfoLibraryUnloadableTest,
    ::testing::Values(UnloadableCase{"Missing", "/nonexistent/libdw.so.1", "/nonexistent/libdw.so.1: cannot open"},
                      UnloadableCase{"WithoutItsFunctions", "libc.so.6", "libc.so.6: lacks dwfl_begin, dwfl_end,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebugInfoLibraryTest, TheSystemsLibraryLoadsWithEveryFunction)
{
    stack_capturer_testing::use_debug_info_library({});
    std::string error;
    const DebugInfoLibrary* dw = debug_info_library(error);
    ASSERT_NE(dw, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_NE(dw->callbacks.find_elf, nullptr);
    EXPECT_NE(dw->callbacks.find_debuginfo, nullptr);
}

}   // namespace
