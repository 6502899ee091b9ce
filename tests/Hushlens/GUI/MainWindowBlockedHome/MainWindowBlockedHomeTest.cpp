// The program itself in a home where a file stands at a folder of the user folder's path (a `~/.local/share` that is
// a file): one line on standard error names the user folder and the reason, the program runs with its log on
// standard error, and SIGTERM ends it with status 0 after its quit order, which says what could not be saved.
#include <signal.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

struct BlockedCase {
    const char* name;
    const char* file;   // under the home
};

class MainWindowBlockedHomeTest : public ScratchHomeTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(MainWindowBlockedHomeTest, OneLineTheProgramRunsAndSigtermEndsItWithStatusZero)
{
    _scratch.write_file(GetParam().file, "a file where a folder belongs");
    const fs::path user_folder = home() / ".local/share/Orvel Eye Zevarez";
    // Its standard error in a file the test reads while it runs.
    const fs::path err_path = home() / "stderr.txt";
    const pid_t pid = spawn_program("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", ORVEL_PROGRAM, err_path.string()},
                                    {{"HOME", home().string()},
                                     {"QT_QPA_PLATFORM", "offscreen"},
                                     {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT}});
    ASSERT_GT(pid, 0);
    // The deferred start's line: the event loop runs.
    wait_for_text_of_program(err_path.string(), "TrackingResultServer.start_listening_api_requests", pid);
    ::kill(pid, SIGTERM);
    const int status = wait_for_exit(pid);
    const std::string err = ScratchFolder::read_file(err_path);
    EXPECT_EQ(status, 0) << err;
    const std::string line = "Orvel Eye Zevarez: cannot write in the user folder " + user_folder.string()
        + ": Not a directory; the program runs on, logging to standard error, without crash reports\n";
    EXPECT_EQ(occurrences(err, line), 1u) << err;
    EXPECT_EQ(occurrences(err, ": cannot write in the user folder "), 1u) << err;
    EXPECT_NE(err.find("TrackingResultServer.start_listening_api_requests"), std::string::npos) << err;
    EXPECT_NE(err.find("App session duration: "), std::string::npos) << "the quit order ran\n" << err;
    EXPECT_EQ(occurrences(err, "the changes since its first refused save are not saved"), 1u) << err;
    EXPECT_EQ(err.find("Unhandled error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Call chain"), std::string::npos) << err;
    EXPECT_EQ(ScratchFolder::read_file(home() / GetParam().file), "a file where a folder belongs");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowBlockedHomeTest, ::testing::Values(
    BlockedCase{"ShareIsAFile", ".local/share"},
    BlockedCase{"UserFolderIsAFile", ".local/share/Orvel Eye Zevarez"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
