#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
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

namespace {

// What run_child_process answered in a caller of its own process, which the child stopped as its first step.
struct HeldCallerAnswer {
    bool timed_out = false;
    int exit_code = 0;
    std::string out;
    std::string err;
};

std::string _read_all(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        text.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return text;
}

// The caller's process for a run whose child stops it (the program held as by kill -STOP or a debugger) and then
// does `after_hold`, writing its id to `fifo` as its last step. The caller is continued once the child has done
// that, has ended where it ends, and the time limit has passed.
HeldCallerAnswer _answer_of_a_caller_held_past_the_limit(const fs::path& fifo, const std::string& after_hold,
                                                         bool child_ends)
{
    constexpr auto LIMIT = 100ms;
    HeldCallerAnswer answer;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return answer;
    }
    const std::string script = "kill -STOP $PPID; " + after_hold;
    const pid_t caller = ::fork();
    if (caller == 0) {
        ::close(report[0]);
        const ChildProcessResult result = run_child_process(_script(script), LIMIT);
        const std::string text = std::string(result.timed_out ? "1" : "0") + "\n" + std::to_string(result.exit_code)
                                 + "\n" + std::to_string(result.out.size()) + "\n" + result.out + result.err;
        [[maybe_unused]] const auto written = ::write(report[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(report[1]);
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);   // returns once the child opened it
    const std::string child_pid = fd >= 0 ? _read_all(fd) : std::string();
    const auto seen = std::chrono::steady_clock::now();
    if (fd >= 0)
        ::close(fd);
    int status = 0;
    EXPECT_EQ(::waitpid(caller, &status, WUNTRACED), caller);
    EXPECT_TRUE(WIFSTOPPED(status));
    if (child_ends) {
        // The child is the held caller's, so only its state tells its end: a zombie until the caller reaps it.
        const std::string stat = "/proc/" + std::to_string(std::atoi(child_pid.c_str())) + "/stat";
        const auto bound = std::chrono::steady_clock::now() + orvel_test::load_scaled(20s);
        for (;;) {
            std::ifstream in(stat);
            std::string pid_field, name, state;
            in >> pid_field >> name >> state;
            if (state == "Z" || std::chrono::steady_clock::now() > bound)
                break;
            std::this_thread::sleep_for(1ms);   // polling the child's state, not synchronising threads
        }
    }
    // The caller's limit ran from before the child was there; this waits for it to pass, as a hold outlasts it.
    std::this_thread::sleep_until(seen + LIMIT);
    ::kill(caller, SIGCONT);
    const std::string text = _read_all(report[0]);
    ::close(report[0]);
    EXPECT_EQ(::waitpid(caller, &status, 0), caller);
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    answer.timed_out = line == "1";
    std::getline(in, line);
    answer.exit_code = std::atoi(line.c_str());
    std::getline(in, line);
    answer.out.resize(static_cast<std::size_t>(std::atoi(line.c_str())));
    in.read(answer.out.data(), static_cast<std::streamsize>(answer.out.size()));
    std::getline(in, answer.err, '\0');
    return answer;
}

}   // namespace

struct HeldCallerCase {
    const char* name;
    std::string after_hold;   // $1: the fifo the child writes its id to
    bool child_ends;
    bool timed_out;
    int exit_code;
    std::string out;
    std::string err;
};

void PrintTo(const HeldCallerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChildProcessHeldCallerTest : public ::testing::TestWithParam<HeldCallerCase> {};

// A caller held past its time limit judges the child by what it did meanwhile, not by the time the caller lost.
TEST_P(ChildProcessHeldCallerTest, JudgesTheChildByWhatItDidWhileTheCallerWasHeld)
{
    const auto& c = GetParam();
    ScratchFolder scratch;
    const fs::path fifo = scratch / "child";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string after_hold = c.after_hold;
    for (std::string::size_type at = 0; (at = after_hold.find("$1", at)) != std::string::npos;)
        after_hold.replace(at, 2, "'" + fifo.string() + "'");
    const HeldCallerAnswer answer = _answer_of_a_caller_held_past_the_limit(fifo, after_hold, c.child_ends);
    EXPECT_EQ(answer.timed_out, c.timed_out);
    EXPECT_EQ(answer.exit_code, c.exit_code);
    EXPECT_EQ(answer.out, c.out);
    EXPECT_EQ(answer.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildProcessHeldCallerTest, ::testing::Values(
    HeldCallerCase{"EndedWithItsAnswer", "echo finished; echo $$ > $1", true, false, 0, "finished\n", ""},
    HeldCallerCase{"EndedWithAFailure", "echo refused >&2; echo $$ > $1; exit 3", true, false, 3, "", "refused\n"},
    HeldCallerCase{"StillRunning", "echo partial; echo $$ > $1; exec sleep 600", false, true, -SIGKILL,
                   "partial\n", ""},
    HeldCallerCase{"OutputsClosedStillRunning", "echo $$ > $1; exec sleep 600 >&- 2>&-", false, true, -SIGKILL, "",
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoppedChildCase {
    const char* name;
    std::string script;   // writes a line once it runs
    int exit_code;
};

class ChildProcessStoppedChildTest : public ::testing::TestWithParam<StoppedChildCase> {};

// A stopped process keeps SIGTERM pending until it is continued: the end that was asked for comes at once, with the
// child's own handling of it, instead of a kill at the end of the caller's grace.
TEST_P(ChildProcessStoppedChildTest, TerminateEndsAChildStoppedWithItsHelpers)
{
    auto child = ChildProcess::start(_script(GetParam().script));
    char byte = 0;
    ASSERT_EQ(::read(child->stdout_fd(), &byte, 1), 1);
    ASSERT_EQ(::kill(-child->pid(), SIGSTOP), 0);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child->pid()), &info, WSTOPPED | WNOWAIT), 0);
    child->terminate();
    EXPECT_EQ(child->wait_for(orvel_test::load_scaled(20s)), GetParam().exit_code);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildProcessStoppedChildTest, ::testing::Values(
    StoppedChildCase{"Alone", "echo ready; exec sleep 600", -SIGTERM},
    StoppedChildCase{"CleaningUpOnTheRequest", "trap 'exit 5' TERM; echo ready; sleep 600 & wait", 5}),
    [](const auto& info) { return std::string(info.param.name); });
