#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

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

TEST(LinuxStackCapturerTest, CapturesBlockedThreadOutermostFirst)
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

}   // namespace
