#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using orvel_test::ScratchFolder;

namespace {

const std::string SH = "/bin/sh";

ChildProcessOptions _script(const std::string& text)
{
    ChildProcessOptions options;
    options.argv = {SH, "-c", text};
    return options;
}

fs::path _executable(const ScratchFolder& scratch, const std::string& name, const std::string& body)
{
    const auto path = scratch.write_file(name, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

bool _process_exists(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

}   // namespace

struct RunCase {
    const char* name;
    std::string script;
    int exit_code;
    std::string out;
    std::string err;
};

class ChildProcessRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ChildProcessRunTest, ReportsExitAndOutputs)
{
    const auto& c = GetParam();
    const auto result = run_child_process(_script(c.script), 20s);
    ASSERT_TRUE(result.started()) << result.start_error;
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildProcessRunTest, ::testing::Values(
    RunCase{"Silent", "exit 0", 0, "", ""},
    RunCase{"BothStreams", "printf 'a\\nb'; printf 'warn\\n' >&2", 0, "a\nb", "warn\n"},
    RunCase{"ExitCode", "echo out; exit 3", 3, "out\n", ""},
    RunCase{"HighExitCode", "exit 255", 255, "", ""},
    RunCase{"KilledBySignal", "kill -TERM $$", -SIGTERM, "", ""},
    RunCase{"StdinIsEmpty", "cat; echo done", 0, "done\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChildProcessTest, ArgumentsAreNeverReadByAShell)
{
    ScratchFolder scratch;
    ChildProcessOptions options;
    options.argv = {"/bin/echo", "$HOME; touch " + (scratch / "pwned").string(), "`id`"};
    const auto result = run_child_process(options, 20s);
    EXPECT_EQ(result.out, "$HOME; touch " + (scratch / "pwned").string() + " `id`\n");
    EXPECT_FALSE(fs::exists(scratch / "pwned"));
}

TEST(ChildProcessTest, ExplicitEnvironmentIsTheWholeEnvironment)
{
    orvel_test::ScopedEnv leaked("ORVEL_CHILD_LEAK", std::string("visible"));
    auto options = _script("echo \"[$ORVEL_CHILD_LEAK][$ONLY]\"");
    options.environment = std::vector<std::pair<std::string, std::string>>{{"ONLY", "this"}};
    EXPECT_EQ(run_child_process(options, 20s).out, "[][this]\n");

    options.environment.reset();
    EXPECT_EQ(run_child_process(options, 20s).out, "[visible][]\n");
}

TEST(ChildProcessTest, RunsInTheGivenWorkingFolder)
{
    ScratchFolder scratch;
    auto options = _script("pwd");
    options.working_directory = scratch.path().string();
    EXPECT_EQ(run_child_process(options, 20s).out, fs::canonical(scratch.path()).string() + "\n");
}

TEST(ChildProcessTest, ProgramPathIsNotSearchedOnPath)
{
    ChildProcessOptions options;
    options.argv = {"sh", "-c", "exit 0"};
    const auto result = run_child_process(options, 20s);
    EXPECT_FALSE(result.started());
    EXPECT_NE(result.start_error.find("No such file"), std::string::npos) << result.start_error;
}

struct StartFailureCase {
    const char* name;
    std::string file_body;   // empty: no file at all
    fs::perms perms;
    std::errc error;
};

class ChildProcessStartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(ChildProcessStartFailureTest, ThrowsTheSystemError)
{
    ScratchFolder scratch;
    const auto path = scratch / "helper";
    if (!GetParam().file_body.empty()) {
        scratch.write_file("helper", GetParam().file_body);
        fs::permissions(path, GetParam().perms);
    }
    ChildProcessOptions options;
    options.argv = {path.string()};
    try {
        ChildProcess::start(options);
        FAIL() << "started";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::make_error_code(GetParam().error));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildProcessStartFailureTest, ::testing::Values(
    StartFailureCase{"Missing", "", fs::perms::none, std::errc::no_such_file_or_directory},
    StartFailureCase{"NotExecutable", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write,
                     std::errc::permission_denied}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChildProcessTest, WorkingFolderThatDoesNotExistFailsTheStart)
{
    ScratchFolder scratch;
    auto options = _script("exit 0");
    options.working_directory = (scratch / "absent").string();
    EXPECT_THROW(ChildProcess::start(options), std::system_error);
}

TEST(ChildProcessTest, TimeLimitEndsARunWhoseGrandchildHoldsThePipe)
{
    const auto result = run_child_process(_script("sleep 60 & echo started; wait"), 1s);
    EXPECT_TRUE(result.timed_out);
    EXPECT_EQ(result.exit_code, -SIGKILL);
    EXPECT_EQ(result.out, "started\n");
}

TEST(ChildProcessTest, KillReachesTheHelpersItStarted)
{
    ScratchFolder scratch;
    const auto fifo = scratch / "grandchild";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto child = ChildProcess::start(_script("(echo x; exec sleep 60) > '" + fifo.string() + "' & wait"));
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);   // returns once the grandchild opened it
    ASSERT_GE(fd, 0);
    char byte = 0;
    ASSERT_EQ(::read(fd, &byte, 1), 1);
    child->kill();
    EXPECT_EQ(child->wait(), -SIGKILL);
    // The grandchild's end closes when it dies; a survivor would keep the read pending.
    pollfd polled{fd, POLLIN, 0};
    char rest[8];
    ssize_t got = 1;
    while (got > 0 && ::poll(&polled, 1, 10000) == 1)
        got = ::read(fd, rest, sizeof(rest));
    EXPECT_EQ(got, 0);
    ::close(fd);
}

TEST(ChildProcessTest, OutputBeyondTheCapIsDropped)
{
    const auto result = run_child_process(_script("head -c 100000 /dev/zero; echo tail >&2"), 20s, 1000);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out.size(), 1000u);
    EXPECT_EQ(result.err, "tail\n");
    EXPECT_TRUE(result.output_truncated);
}

TEST(ChildProcessTest, TerminateFromAnotherThreadEndsAWait)
{
    auto child = ChildProcess::start(_script("echo ready; exec sleep 60"));
    char byte = 0;
    ASSERT_EQ(::read(child->stdout_fd(), &byte, 1), 1);   // the shell is running
    EXPECT_TRUE(child->running());
    std::thread stopper([&child] { child->terminate(); });
    EXPECT_EQ(child->wait(), -SIGTERM);
    stopper.join();
    EXPECT_FALSE(child->running());
    EXPECT_EQ(child->exit_code(), -SIGTERM);
    child->terminate();   // reaped: no signal is sent anywhere
}

TEST(ChildProcessTest, WaitForReturnsNothingWhileRunningThenTheCode)
{
    ScratchFolder scratch;
    const auto helper = _executable(scratch, "trap.sh", "trap '' TERM\necho ready\nwhile :; do sleep 1; done\n");
    ChildProcessOptions options;
    options.argv = {helper.string()};
    auto child = ChildProcess::start(options);
    char byte = 0;
    ASSERT_EQ(::read(child->stdout_fd(), &byte, 1), 1);
    child->terminate();   // ignored by the helper
    EXPECT_EQ(child->wait_for(200ms), std::nullopt);
    child->kill();
    EXPECT_EQ(child->wait_for(20s), -SIGKILL);
}

TEST(ChildProcessTest, DestroyingARunningChildKillsAndReapsIt)
{
    pid_t pid = 0;
    {
        auto child = ChildProcess::start(_script("exec sleep 60"));
        pid = child->pid();
    }
    EXPECT_FALSE(_process_exists(pid));
}

// The kernel sends the signal when the starting thread ends, as at the program's end, however it comes: a helper
// that writes for the program must not run on unwatched.
TEST(ChildProcessTest, AParentDeathSignalEndsTheChildWithTheThreadThatStartedIt)
{
    ChildProcessOptions options = _script("exec sleep 60");
    options.capture_output = false;
    options.parent_death_signal = SIGKILL;
    std::unique_ptr<ChildProcess> child;
    std::thread([&] { child = ChildProcess::start(options); }).join();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->wait_for(20s), -SIGKILL);
}

TEST(ChildProcessTest, StartWithoutProgramFails)
{
    EXPECT_THROW(ChildProcess::start(ChildProcessOptions{}), std::system_error);
}

struct CancelCase {
    const char* name;
    std::string script;   // writes the file named by $1 once it runs
};

class ChildProcessCancelTest : public ::testing::TestWithParam<CancelCase> {};

TEST_P(ChildProcessCancelTest, ACancellationFromAnotherThreadEndsTheRunningChild)
{
    ScratchFolder scratch;
    const fs::path ready = scratch / "ready";
    auto cancellation = std::make_shared<ChildProcessCancellation>();
    std::thread canceller([&] {
        while (!fs::exists(ready))
            std::this_thread::sleep_for(5ms);   // polling for the child's mark, not synchronising threads
        cancellation->cancel();
    });
    ChildProcessOptions options;
    options.argv = {SH, "-c", GetParam().script, "sh", ready.string()};
    ChildProcessResult result;
    {
        const ChildProcessCancellationScope scope(cancellation);
        result = run_child_process(options, 600s);
    }
    canceller.join();
    EXPECT_TRUE(result.started());
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.timed_out);
    EXPECT_EQ(result.exit_code, -SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildProcessCancelTest, ::testing::Values(
    CancelCase{"OutputsOpen", "touch \"$1\"; exec sleep 600"},
    CancelCase{"OutputsClosed", "touch \"$1\"; exec sleep 600 >/dev/null 2>&1"},
    CancelCase{"HelperHoldsThePipe", "sleep 600 & touch \"$1\"; wait"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChildProcessTest, AfterACancellationNothingStartsOnThatThreadWhileOthersRunOn)
{
    auto cancellation = std::make_shared<ChildProcessCancellation>();
    cancellation->cancel();
    ScratchFolder scratch;
    const fs::path mark = scratch / "ran";
    {
        const ChildProcessCancellationScope scope(cancellation);
        EXPECT_EQ(ChildProcessCancellationScope::current(), cancellation);
        const auto refused = run_child_process(_script("touch '" + mark.string() + "'"), 10s);
        EXPECT_FALSE(refused.started());
        EXPECT_TRUE(refused.cancelled);
        std::thread other([&] { EXPECT_EQ(run_child_process(_script("exit 3"), 10s).exit_code, 3); });
        other.join();
    }
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_EQ(ChildProcessCancellationScope::current(), nullptr);
    EXPECT_TRUE(run_child_process(_script("true"), 10s).success());
}
