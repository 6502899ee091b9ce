#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "Hushlens/Backend/screen_locker.h"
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

TEST(ScreenLockerTest, AHangingCommandIsEndedAtTheWaitLimit)
{
    ProcessScreenLocker locker({"/bin/sleep", "30"}, 200);
    const auto start = std::chrono::steady_clock::now();
    locker.lock_screen();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}   // namespace
