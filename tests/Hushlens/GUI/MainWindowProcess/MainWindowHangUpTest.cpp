// Closing the terminal the program was started from (SIGHUP) quits it as SIGTERM does, unless it was started to
// outlive its terminal.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

class MainWindowHangUpTest : public ProgramRunsTest
{
protected:
    bool endpoints_exist() const
    {
        return fs::exists(fs::symlink_status(user_folder() / "comms1"))
               && fs::exists(fs::symlink_status(user_folder() / "comms2"));
    }
    bool endpoints_appear() const
    {
        const auto deadline = std::chrono::steady_clock::now() + load_scaled(std::chrono::seconds(60));
        while (!endpoints_exist()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the user folder
        }
        return true;
    }
};

TEST_F(MainWindowHangUpTest, SighupRunsTheQuitOrderRemovesTheEndpointsAndEndsWithStatusZero)
{
    pid_t pid = -1;
    {
        const SighupDefault defaults;
        pid = start(environment(home()));
    }
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    const bool listening = started && endpoints_appear();
    EXPECT_EQ(end_with(pid, SIGHUP), 0) << log();
    ASSERT_TRUE(started) << log();
    ASSERT_TRUE(listening) << log();
    EXPECT_TRUE(in_order(log(), {"UI watchdog started", "MainWindow._onQuit: start", "MainWindow._onQuit: done",
                                  "App session duration: "}))
        << log();
    EXPECT_FALSE(fs::exists(fs::symlink_status(user_folder() / "comms1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(user_folder() / "comms2")));
}

// Started under nohup (SIGHUP ignored), the program keeps ignoring it: the user asked it to outlive the terminal.
TEST_F(MainWindowHangUpTest, AStartWithSighupIgnoredKeepsIgnoringIt)
{
    EnvironmentChanges changes = environment(home());
    changes["ORVEL_PROGRAM"] = ORVEL_PROGRAM;
    const pid_t pid = spawn_program("/bin/sh", {"-c", "trap '' HUP; exec \"$ORVEL_PROGRAM\""}, changes);
    ASSERT_GT(pid, 0);
    _running.push_back(pid);
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();
    EXPECT_NE(ignored_signals(pid) & (1ull << (SIGHUP - 1)), 0u);
    EXPECT_EQ(end_with(pid, SIGTERM), 0) << log();
}

}   // namespace
}   // namespace orvel_test
