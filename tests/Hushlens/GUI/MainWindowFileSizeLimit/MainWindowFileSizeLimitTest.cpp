// The program started under a file size limit: a write past it fails as a write, is said on the standard error,
// and the program runs on and quits as asked; SIGXFSZ never ends it.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ProgramWorld.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct FileSizeLimitCase {
    const char* name;
    std::size_t limit_bytes;
    std::size_t log_bytes;   // the log left by earlier runs
    const char* said;   // on the standard error
};

void PrintTo(const FileSizeLimitCase& row, std::ostream* out)
{
    *out << row.name;
}

class MainWindowFileSizeLimitTest : public ScratchHomeTest, public ::testing::WithParamInterface<FileSizeLimitCase>
{
protected:
    void SetUp() override
    {
        if (std::string(ORVEL_PRLIMIT).empty())
            GTEST_SKIP() << "prlimit is not installed";
        fs::create_directories(user_folder());
        _scratch.write_file(
            fs::relative(user_folder() / "config.ini", home()).string(), "[Debug]\nExecution = Standard\n");
        environment = make_program_world(_scratch, home(), ORVEL_OCULITH_SDK_ROOT);
    }
    void TearDown() override
    {
        if (_program > 0) {
            ::kill(_program, SIGKILL);
            wait_for_exit(_program, 10s);
        }
    }

    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    fs::path err_path() const { return home() / "stderr.txt"; }

    EnvironmentChanges environment;
    pid_t _program = -1;
};

TEST_P(MainWindowFileSizeLimitTest, TheRefusedWriteIsSaidAndTheProgramRunsOn)
{
    const FileSizeLimitCase& row = GetParam();
    if (row.log_bytes > 0)
        _scratch.write_file(fs::relative(user_folder() / "log.txt", home()).string(), std::string(row.log_bytes, 'x'));
    const std::string limit = std::to_string(row.limit_bytes);
    // prlimit sets the limit and becomes the program: the process id is the program's.
    _program = spawn_program("/bin/sh",
        { "-c", "exec \"$0\" --fsize=\"$1\" \"$2\" 2>\"$3\"", ORVEL_PRLIMIT, limit + ":" + limit, ORVEL_PROGRAM,
            err_path().string() },
        environment);
    ASSERT_GT(_program, 0);
    ASSERT_TRUE(wait_for_text_of_program(err_path().string(), row.said, _program))
        << ScratchFolder::read_file(err_path());
    // Up to the games' contract file, written once the client service listens.
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "orv_comms.json").string(), "comms1_endpoint", _program))
        << ScratchFolder::read_file(err_path());
    ASSERT_TRUE(still_running(_program)) << ScratchFolder::read_file(err_path());

    ::kill(_program, SIGTERM);
    EXPECT_EQ(wait_for_exit(_program, load_scaled(60s)), 0) << ScratchFolder::read_file(err_path());
    _program = -1;
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowFileSizeLimitTest,
    ::testing::Values(
        // The settings are the first file written, and larger than the limit.
        FileSizeLimitCase { "SettingsPastTheLimit", 4096, 0,
            ": File too large; the program runs on, keeping settings changes until they can be written" },
        // The log appends across runs: a limit below its size refuses its first line.
        FileSizeLimitCase {
            "LogAtTheLimit", 65536, 65536, "log.txt: File too large; log lines are lost until it can be written" }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
