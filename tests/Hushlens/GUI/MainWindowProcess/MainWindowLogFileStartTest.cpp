// The program's start with something other than a regular file at the user folder's log.txt, and with a log that
// blocks for good. The odd file is refused at once with one line naming it, and the program runs with its log on
// standard error; a start held by its log still ends at the quit's bound once a signal asks it to.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Utils/OS/QuitDeadline.h"
#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class MainWindowLogFileStartTest : public ProgramRunsTest
{
protected:
    fs::path log_path() const { return user_folder() / "log.txt"; }

    // Started with its standard error at `err`, a file or a FIFO.
    pid_t start_with_error_at(const fs::path& err, const EnvironmentChanges& world)
    {
        const pid_t pid =
            spawn_program("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", ORVEL_PROGRAM, err.string()}, world);
        if (pid > 0)
            _running.push_back(pid);
        return pid;
    }
};

struct OddLogCase {
    const char* name;
    OddFile kind;
    const char* reason;
    fs::file_type type;   // what still stands at log.txt once the program has ended
};

class MainWindowOddLogFileTest : public MainWindowLogFileStartTest, public ::testing::WithParamInterface<OddLogCase>
{
};

TEST_P(MainWindowOddLogFileTest, IsRefusedInOneLineAndTheProgramRunsWithItsLogOnStandardError)
{
    make_odd_file(log_path(), GetParam().kind);
    const fs::path err_path = home() / "stderr.txt";
    const pid_t pid = start_with_error_at(err_path, environment(home()));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_for_text_of_program(err_path.string(), "Running application...", pid))
        << ScratchFolder::read_file(err_path);

    EXPECT_EQ(end_with(pid, SIGTERM), 0) << ScratchFolder::read_file(err_path);
    const std::string err = ScratchFolder::read_file(err_path);
    const std::string line = "Orvel Eye Zevarez: cannot write " + log_path().string() + ": "
        + GetParam().reason + "; the program runs on, logging to standard error\n";
    EXPECT_EQ(occurrences(err, line), 1u) << err;
    EXPECT_EQ(occurrences(err, "cannot write in the user folder"), 0u) << err;
    EXPECT_TRUE(in_order(err, {line, "Running application...", "App session duration: "})) << err;
    EXPECT_EQ(fs::symlink_status(log_path()).type(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowOddLogFileTest, ::testing::Values(
    OddLogCase{"Folder", OddFile::Folder, "Is a directory", fs::file_type::directory},
    OddLogCase{"Fifo", OddFile::Fifo, "it is a FIFO, not a regular file", fs::file_type::fifo},
    OddLogCase{"Socket", OddFile::Socket, "it is a socket, not a regular file", fs::file_type::socket},
    OddLogCase{"DeviceLink", OddFile::DeviceLink, "it is a character device, not a regular file",
               fs::file_type::symlink}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the program's main thread is held in a write to a full pipe, waited for up to `limit` (scaled).
bool wait_until_held_in_a_pipe_write(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(limit);
    const fs::path wchan = "/proc/" + std::to_string(pid) + "/wchan";
    while (std::chrono::steady_clock::now() < deadline && still_running(pid)) {
        if (ScratchFolder::read_file(wchan).find("pipe_write") != std::string::npos)
            return true;
        std::this_thread::sleep_for(20ms);   // polling the kernel's view of the child
    }
    return false;
}

// Its standard error is a pipe no one reads, already full, and log.txt a folder: the start's first line to
// standard error never goes through, and the quit's report would not either. The signal still ends it, at the
// bound and the report's own.
TEST_F(MainWindowLogFileStartTest, ASignalDuringAStartHeldByItsLogEndsItAtTheBound)
{
    make_odd_file(log_path(), OddFile::Folder);
    const fs::path fifo = home() / "stderr.fifo";
    make_odd_file(fifo, OddFile::Fifo);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    EnvironmentChanges world = environment(home());
    world[quit_deadline::TIMEOUT_VARIABLE] = "1";
    const pid_t pid = start_with_error_at(fifo, world);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_until_held_in_a_pipe_write(pid, 60s));

    ::kill(pid, SIGTERM);
    _running.clear();
    const auto most = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(1.0 + quit_deadline::REPORT_TIMEOUT_SEC) + 20s);
    EXPECT_EQ(wait_for_exit(pid, most), quit_deadline::EXIT_STATUS);
    ::close(filler);
    ::close(reader);
}

}   // namespace
}   // namespace orvel_test
