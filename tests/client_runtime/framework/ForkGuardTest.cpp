#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/framework/fork_guard.h"
#include "tests/support/ChildProcess.h"

using namespace corvane::framework;

namespace {

// The list of guarded locks has a fixed room: a lock beyond it is refused, never dropped silently, and every lock
// taken before still crosses a fork free.
TEST(ForkGuardTest, ALockBeyondTheListsRoomIsRefusedAndTheOnesBeforeItStillCrossAFork)
{
    static std::array<std::mutex, 128> locks;   // guarded for the rest of the process
    // The room stays taken: a repetition of the test finds it full and looks at the locks the first run put there.
    static const std::size_t accepted = [] {
        std::size_t count = 0;
        while (count < locks.size() && fork_guard::hold_across_fork(locks[count], fork_guard::Depth::LEAF))
            ++count;
        return count;
    }();
    ASSERT_GT(accepted, 0u);
    ASSERT_LT(accepted, locks.size());
    EXPECT_FALSE(fork_guard::hold_across_fork(locks[accepted], fork_guard::Depth::LEAF));

    // Another thread holds the last one accepted as the fork comes: the child must find it free.
    std::mutex& last = locks[accepted - 1];
    std::atomic<bool> holding { false };
    std::thread holder([&] {
        std::lock_guard held(last);
        holding.store(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    while (!holding.load())
        std::this_thread::yield();
    const pid_t child = ::fork();
    if (child == 0)
        _exit(last.try_lock() ? 0 : 1);
    holder.join();
    ASSERT_GT(child, 0);
    EXPECT_EQ(orvel_test::wait_for_exit(child, std::chrono::seconds(10)), 0);
}

}   // namespace
