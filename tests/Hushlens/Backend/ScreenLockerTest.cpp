#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Hushlens/Backend/screen_locker.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::ElementsAre;

TEST(ScreenLockerTest, TheCommandIsChosenBySystemName)
{
    EXPECT_THAT(screen_lock_command_for_system("Darwin"),
                ElementsAre("/System/Library/CoreServices/Menu Extras/User.menu/Contents/Resources/CGSession", "-suspend"));
    EXPECT_THAT(screen_lock_command_for_system("Linux"), ElementsAre("loginctl", "lock-session"));
    EXPECT_TRUE(screen_lock_command_for_system("Windows").empty());
}

TEST(ScreenLockerTest, RunsTheArgumentVectorDirectlyAndWaits)
{
    orvel_test::ScratchFolder scratch;
    const std::string marker = (scratch / "ran; not a shell").string();
    // A blank and a semicolon in an argument reach the program as they are.
    ProcessScreenLocker locker({"/usr/bin/touch", marker});
    locker.lock_screen();
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(ScreenLockerTest, TheExitStatusIsIgnored)
{
    ProcessScreenLocker locker({"/bin/false"});
    EXPECT_NO_THROW(locker.lock_screen());
}

TEST(ScreenLockerTest, AMissingProgramThrows)
{
    ProcessScreenLocker locker({"/nonexistent/lock-program", "-suspend"});
    EXPECT_THROW(locker.lock_screen(), std::runtime_error);
    ProcessScreenLocker none(std::vector<std::string>{});
    EXPECT_THROW(none.lock_screen(), std::runtime_error);
}

// A lock command the test holds past the wait, as a starved machine holds the real one: it notes its start in
// "starts", waits for "release", then makes "done". Ends by itself after 30 s, so none outlives a failed test long.
struct HeldLockCommand {
    orvel_test::ScratchFolder scratch;

    std::filesystem::path path(const char* name) const { return scratch / name; }

    std::vector<std::string> command() const
    {
        const std::string script = "echo started >> \"$1/starts\"; i=0;"
                                   " while [ ! -e \"$1/release\" ] && [ $i -lt 3000 ];"
                                   " do sleep 0.01; i=$((i + 1)); done; touch \"$1/done\"";
        return {"/bin/sh", "-c", script, "held", scratch.path().string()};
    }

    void release() const { std::ofstream(path("release")).put('\n'); }

    bool wait_for_done() const
    {
        const auto until = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
        while (!std::filesystem::exists(path("done")) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(path("done"));
    }

    int starts() const
    {
        std::ifstream in(path("starts"));
        int count = 0;
        for (std::string line; std::getline(in, line);)
            ++count;
        return count;
    }
};

TEST(ScreenLockerTest, ACommandStillRunningAtTheWaitLimitReturnsTheCallerAndIsLeftToFinish)
{
    HeldLockCommand held;
    ProcessScreenLocker locker(held.command(), 100);
    const auto start = std::chrono::steady_clock::now();
    locker.lock_screen();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(std::filesystem::exists(held.path("done")));
    held.release();
    EXPECT_TRUE(held.wait_for_done()) << "the lock command was ended before it could lock";
}

TEST(ScreenLockerTest, NoSecondCommandStartsWhileTheLastOneStillRunsAndOneStartsOnceItEnded)
{
    HeldLockCommand held;
    ProcessScreenLocker locker(held.command(), 100);
    locker.lock_screen();
    locker.lock_screen();   // the first still runs
    held.release();
    ASSERT_TRUE(held.wait_for_done());
    // Its reaper frees the place once the first has ended; a later lock runs again.
    const auto until = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    while (held.starts() < 2 && std::chrono::steady_clock::now() < until) {
        locker.lock_screen();
        if (held.starts() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(held.starts(), 2);
}

}   // namespace
