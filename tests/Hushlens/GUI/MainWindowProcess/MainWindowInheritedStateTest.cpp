// What a launcher leaves the program with: closed standard descriptors, an ignored SIGCHLD. The program runs as
// usual, its log takes 1 and 2, nothing else of its own is written through them, and its children's ends reach it.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

fs::path _descriptor_target(pid_t pid, int fd)
{
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
}

struct LauncherCase {
    const char* name;
    const char* program;   // run with ORVEL_PROGRAM in its environment
    std::vector<std::string> arguments;
};

class MainWindowInheritedStateTest : public ProgramRunsTest, public ::testing::WithParamInterface<LauncherCase>
{
};

TEST_P(MainWindowInheritedStateTest, TheProgramRunsWithItsLogOnOneAndTwoAndReapsItsOwnChildren)
{
    EnvironmentChanges changes = environment(home());
    changes["ORVEL_PROGRAM"] = ORVEL_PROGRAM;
    const pid_t pid = spawn_program(GetParam().program, GetParam().arguments, changes);
    ASSERT_GT(pid, 0);
    _running.push_back(pid);
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();

    const fs::path log_file = fs::canonical(user_folder() / "log.txt");
    EXPECT_EQ(_descriptor_target(pid, STDOUT_FILENO), log_file);
    EXPECT_EQ(_descriptor_target(pid, STDERR_FILENO), log_file);
    EXPECT_EQ(fs::file_size(user_folder() / "Orvel Eye Zevarez.lock"), 0u);
    EXPECT_EQ(ignored_signals(pid) & (1ull << (SIGCHLD - 1)), 0u);
    EXPECT_EQ(end_with(pid, SIGTERM), 0) << log();
    EXPECT_NE(log().find("MainWindow._onQuit: done"), std::string::npos) << log();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowInheritedStateTest, ::testing::Values(
    LauncherCase{"StandardOutputClosed", "/bin/sh", {"-c", "exec \"$ORVEL_PROGRAM\" >&-"}},
    LauncherCase{"StandardErrorClosed",  "/bin/sh", {"-c", "exec \"$ORVEL_PROGRAM\" 2>&-"}},
    LauncherCase{"AllThreeClosed",       "/bin/sh", {"-c", "exec \"$ORVEL_PROGRAM\" <&- >&- 2>&-"}},
    // dash's trap does not carry an ignored SIGCHLD through exec; perl's does.
    LauncherCase{"SigchldIgnored",       "/usr/bin/perl", {"-e", "$SIG{CHLD} = 'IGNORE'; exec $ENV{ORVEL_PROGRAM} or die"}}),
    [](const ::testing::TestParamInfo<LauncherCase>& info) { return std::string(info.param.name); });
// clang-format on

}   // namespace
}   // namespace orvel_test
