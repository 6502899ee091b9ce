// The program itself in a home where a file stands at a folder of the user folder's path (a `~/.local/share` that is
// a file): one line on standard error names the user folder and the reason, the program runs with its log on
// standard error, and SIGTERM ends it with status 0 after its quit order, which says what could not be saved.
// A user folder another account owns ends the start before anything in it is read or written.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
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

// The program in the home, its standard error in a file the test reads while it runs.
pid_t _spawn_the_program(const fs::path& home, const fs::path& err_path)
{
    return spawn_program("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", ORVEL_PROGRAM, err_path.string()},
                         {{"HOME", home.string()},
                          {"QT_QPA_PLATFORM", "offscreen"},
                          {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT}});
}

TEST_P(MainWindowBlockedHomeTest, OneLineTheProgramRunsAndSigtermEndsItWithStatusZero)
{
    _scratch.write_file(GetParam().file, "a file where a folder belongs");
    const fs::path user_folder = home() / ".local/share/Orvel Eye Zevarez";
    const fs::path err_path = home() / "stderr.txt";
    const pid_t pid = _spawn_the_program(home(), err_path);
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

struct ForeignCase {
    const char* name;
    bool through_a_link;   // the user folder is the user's own link to the other account's folder
};

class MainWindowForeignUserFolderTest : public ScratchHomeTest, public ::testing::WithParamInterface<ForeignCase> {};

std::set<std::string> _names_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_P(MainWindowForeignUserFolderTest, TheStartEndsWithOneLineAndTouchesNothingThere)
{
    const fs::path user_folder = home() / ".local/share/Orvel Eye Zevarez";
    const fs::path theirs = GetParam().through_a_link ? home() / "theirs" : user_folder;
    _scratch.write_file(fs::relative(theirs / "config.ini", home()).string(), "[Debug]\nExecution = Standard\n");
    if (GetParam().through_a_link) {
        fs::create_directories(user_folder.parent_path());
        fs::create_directory_symlink(theirs, user_folder);
    }
    constexpr uid_t OTHER_ACCOUNT = 65534;
    if (::chown(theirs.c_str(), OTHER_ACCOUNT, OTHER_ACCOUNT) != 0)
        GTEST_SKIP() << "giving a folder to another account needs root";
    fs::permissions(theirs, fs::perms::all);
    const std::set<std::string> before = _names_in(theirs);
    const fs::path err_path = home() / "stderr.txt";
    const pid_t pid = _spawn_the_program(home(), err_path);
    ASSERT_GT(pid, 0);
    const int status = wait_for_exit(pid, std::chrono::seconds(20));   // a start that runs is ended there
    const std::string err = ScratchFolder::read_file(err_path);
    EXPECT_EQ(status, 1) << err;
    EXPECT_EQ(occurrences(err, "Orvel Eye Zevarez: the user folder " + user_folder.string()
                                   + " belongs to another account; not starting\n"),
              1u)
        << err;
    EXPECT_EQ(err.find("Unhandled error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Running application"), std::string::npos) << err;
    EXPECT_EQ(_names_in(theirs), before);
    EXPECT_EQ(ScratchFolder::read_file(theirs / "config.ini"), "[Debug]\nExecution = Standard\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowForeignUserFolderTest, ::testing::Values(
    ForeignCase{"AnotherAccountsFolder", false},
    ForeignCase{"OwnLinkToAnotherAccountsFolder", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A start as root with another account's HOME where no user folder is yet (sudo keeping the caller's environment):
// the folders it would make there (~/.local, ~/.config) would be closed to that account for good.
class MainWindowForeignHomeTest : public ScratchHomeTest {};

TEST_F(MainWindowForeignHomeTest, AMissingUserFolderIsNotMadeThere)
{
    const fs::path theirs = home() / "theirs";
    fs::create_directory(theirs);
    constexpr uid_t OTHER_ACCOUNT = 65534;
    if (::chown(theirs.c_str(), OTHER_ACCOUNT, OTHER_ACCOUNT) != 0)
        GTEST_SKIP() << "giving a folder to another account needs root";
    const fs::path err_path = home() / "stderr.txt";
    const pid_t pid = _spawn_the_program(theirs, err_path);
    ASSERT_GT(pid, 0);
    const int status = wait_for_exit(pid, std::chrono::seconds(20));
    const std::string err = ScratchFolder::read_file(err_path);
    EXPECT_EQ(status, 1) << err;
    EXPECT_EQ(occurrences(err, "Orvel Eye Zevarez: the user folder " + (theirs / ".local/share/Orvel Eye Zevarez").string()
                                   + " would be made in " + theirs.string()
                                   + ", which belongs to another account; not starting\n"),
              1u)
        << err;
    EXPECT_EQ(err.find("Running application"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(theirs)) << "nothing is made in another account's home";
}

}   // namespace
}   // namespace orvel_test
