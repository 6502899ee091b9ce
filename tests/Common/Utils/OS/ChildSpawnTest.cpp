#include "Common/Utils/OS/child_spawn.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>

#include <gtest/gtest.h>

#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/open_file_limit.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/PlantedSearchPath.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr rlim_t STARTED = 512;

// A pipe whose ends close with it.
struct Pipe
{
    Pipe() { ok = ::pipe2(fds, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        for (int fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void close_write()
    {
        ::close(fds[1]);
        fds[1] = -1;
    }
    std::string read_all()
    {
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

    int fds[2] = {-1, -1};
    bool ok = false;
};

int exit_code_of(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `script` run by sh through spawn_child: its exit code and standard output.
struct Ran
{
    int error = 0;
    int exit_code = -1;
    std::string out;
};

Ran run_spawned(const std::string& script, ChildSpawn spawn = {})
{
    Ran ran;
    Pipe out;
    std::vector<std::string> texts = {"sh", "-c", script};
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    if (spawn.path == nullptr) {
        spawn.path = "/bin/sh";
    }
    spawn.argv = argv.data();
    spawn.stdout_fd = out.fds[1];
    pid_t pid = -1;
    ran.error = spawn_child(spawn, pid);
    out.close_write();
    if (ran.error != 0)
        return ran;
    ran.out = out.read_all();
    ran.exit_code = exit_code_of(pid);
    return ran;
}

// With null streams, which the child takes from descriptors the parent opened.
std::string limit_by_child_spawn()
{
    ChildSpawn spawn;
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.stderr_fd = ChildSpawn::NULL_DEVICE;
    const Ran ran = run_spawned("ulimit -Sn", spawn);
    return ran.error == 0 ? ran.out : std::string("not started: ") + std::strerror(ran.error);
}

std::string limit_by_child_process()
{
    ChildProcessOptions options;
    options.argv = {"/bin/sh", "-c", "ulimit -Sn"};
    const ChildProcessResult result = run_child_process(options, orvel_test::load_scaled(std::chrono::seconds(60)));
    return result.started() ? result.out : result.start_error;
}

std::string limit_by_qprocess()
{
    QProcess process;
    process.setChildProcessModifier(&restore_started_open_file_limit);
    process.start("/bin/sh", {"-c", "ulimit -Sn"});
    process.waitForFinished(orvel_test::load_scaled_ms(60000));
    return process.readAllStandardOutput().toStdString();
}

std::string limit_by_qprocess_modifier()
{
    QProcess process;
    process.setChildProcessModifier(qprocess_child_modifier());
    process.start("/bin/sh", {"-c", "ulimit -Sn"});
    process.waitForFinished(orvel_test::load_scaled_ms(60000));
    return process.readAllStandardOutput().toStdString();
}

// Qt's detached start forks twice, as its xdg-open for a link does; the child writes into a pipe it inherits, by
// its path, since the shell takes no descriptor number above 9.
std::string limit_by_qprocess_detached()
{
    int fds[2];
    if (::pipe2(fds, 0) != 0)
        return "no pipe";
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const QString script = QString("ulimit -Sn >/proc/self/fd/%1").arg(fds[1]);
    const bool started = QProcess::startDetached("/bin/sh", {"-c", script});
    ::close(fds[1]);
    std::string text;
    pollfd readable{fds[0], POLLIN, 0};
    const int wait_ms = orvel_test::load_scaled_ms(10000);
    char buffer[64];
    for (ssize_t got = 1; started && got > 0 && ::poll(&readable, 1, wait_ms) == 1;) {
        got = ::read(fds[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    return text;
}

struct SpawnerCase
{
    const char* name;
    std::string (*soft_limit_of_child)();
    int descriptors_open = 0;   // at least this many open while the child starts
};

// More descriptors open than the started limit, as under the load the raise exists for.
constexpr int CROWD = static_cast<int>(STARTED) + 100;

// Descriptors of /dev/null until `count` are open, from the lowest up; closed with it.
class OpenDescriptors
{
public:
    explicit OpenDescriptors(int count)
    {
        for (int fd = 0; fd < count - 1 && fd >= 0;) {
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd >= 0)
                _fds.push_back(fd);
            else
                ok = false;
        }
    }
    ~OpenDescriptors()
    {
        for (int fd : _fds)
            ::close(fd);
    }
    OpenDescriptors(const OpenDescriptors&) = delete;
    OpenDescriptors& operator=(const OpenDescriptors&) = delete;

    bool ok = true;

private:
    std::vector<int> _fds;
};

// The program's soft limit raised from 512 to its hard limit, back at the end of each case.
class ChildOpenFileLimitTest : public ::testing::TestWithParam<SpawnerCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
        const rlim_t needed = std::max<rlim_t>(STARTED, static_cast<rlim_t>(GetParam().descriptors_open) + 64);
        if (kept.rlim_max == RLIM_INFINITY || kept.rlim_max <= needed)
            GTEST_SKIP() << "no finite hard limit above " << needed << " to rise to";
        rlimit started = kept;
        started.rlim_cur = STARTED;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &started), 0);
        raise_open_file_limit();
    }
    void TearDown() override { ::setrlimit(RLIMIT_NOFILE, &kept); }

    rlimit kept{};
};

// A program written for the usual limit may select() on any descriptor below its own: every spawner of the program
// starts its children with the soft limit the program was started with, not the raised one, also while the
// program holds more descriptors than that limit allows.
TEST_P(ChildOpenFileLimitTest, ChildrenGetTheSoftLimitTheProgramWasStartedWith)
{
    rlimit now{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &now), 0);
    ASSERT_EQ(now.rlim_cur, kept.rlim_max);
    const OpenDescriptors crowd(GetParam().descriptors_open);
    ASSERT_TRUE(crowd.ok);
    EXPECT_EQ(GetParam().soft_limit_of_child(), std::to_string(STARTED) + "\n");
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &now), 0);
    EXPECT_EQ(now.rlim_cur, kept.rlim_max);
}

INSTANTIATE_TEST_SUITE_P(Spawners, ChildOpenFileLimitTest,
                         ::testing::Values(SpawnerCase{"ChildSpawn", &limit_by_child_spawn},
                                           SpawnerCase{"ChildProcess", &limit_by_child_process},
                                           SpawnerCase{"QProcess", &limit_by_qprocess},
                                           SpawnerCase{"QProcessModifier", &limit_by_qprocess_modifier},
                                           SpawnerCase{"QProcessDetached", &limit_by_qprocess_detached},
                                           SpawnerCase{"ChildSpawnCrowded", &limit_by_child_spawn, CROWD},
                                           SpawnerCase{"ChildProcessCrowded", &limit_by_child_process, CROWD},
                                           SpawnerCase{"QProcessCrowded", &limit_by_qprocess, CROWD},
                                           SpawnerCase{"QProcessModifierCrowded", &limit_by_qprocess_modifier, CROWD},
                                           SpawnerCase{"QProcessDetachedCrowded", &limit_by_qprocess_detached,
                                                       CROWD}),
                         [](const auto& info) { return std::string(info.param.name); });

// The children of this process, of all its threads, as the kernel lists them.
std::string children_of_this_process()
{
    std::string children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream listed(task.path() / "children");
        children += std::string(std::istreambuf_iterator<char>(listed), {});
    }
    return children;
}

// A program that cannot be run is the exec's error, and its child is reaped.
TEST(ChildSpawnTest, AProgramThatCannotRunIsItsError)
{
    const std::string before = children_of_this_process();
    ChildSpawn spawn;
    spawn.path = "/nonexistent/program";
    EXPECT_EQ(run_spawned("exit 0", spawn).error, ENOENT);
    EXPECT_EQ(children_of_this_process(), before);
}

std::atomic<int> g_fork_prepare_calls{0};

void count_fork_prepare()
{
    ++g_fork_prepare_calls;
}

// The child is started without fork(): no library's fork handler runs in this process or in the child.
TEST(ChildSpawnTest, NoForkHandlerRuns)
{
    static const int registered = ::pthread_atfork(&count_fork_prepare, nullptr, nullptr);
    ASSERT_EQ(registered, 0);
    g_fork_prepare_calls = 0;
    const Ran ran = run_spawned("echo started");
    EXPECT_EQ(ran.error, 0);
    EXPECT_EQ(ran.out, "started\n");
    EXPECT_EQ(g_fork_prepare_calls.load(), 0);
}

// As execvp: a name without a slash is looked for on PATH.
TEST(ChildSpawnTest, ANameIsLookedUpOnThePath)
{
    ChildSpawn spawn;
    spawn.path = "sh";
    spawn.search_path = true;
    const Ran ran = run_spawned("echo found", spawn);
    EXPECT_EQ(ran.error, 0);
    EXPECT_EQ(ran.out, "found\n");
    spawn.search_path = false;
    EXPECT_EQ(run_spawned("echo found", spawn).error, ENOENT);
}

// An empty or relative PATH entry names the working folder: a program planted there is never started.
class ChildSpawnPlantedSearchPathTest : public ::testing::TestWithParam<orvel_test::PlantedSearchPathRow>
{
protected:
    orvel_test::ScratchFolder _scratch;
    orvel_test::PlantedSearchPath _planted{_scratch, "orvel-lookup-probe", "#!/bin/sh\necho real\n"};
};

TEST_P(ChildSpawnPlantedSearchPathTest, OnlyAbsoluteFoldersAreSearched)
{
    const orvel_test::ScopedEnv path("PATH", _planted.path_value(GetParam()));
    ChildSpawn spawn;
    spawn.path = "orvel-lookup-probe";
    spawn.search_path = true;
    const Ran ran = run_spawned("", spawn);
    if (GetParam().real_found) {
        EXPECT_EQ(ran.error, 0);
        EXPECT_EQ(ran.out, "real\n");
    } else {
        EXPECT_EQ(ran.error, ENOENT);
    }
    EXPECT_FALSE(_planted.planted_ran());
}

INSTANTIATE_TEST_SUITE_P(Rows, ChildSpawnPlantedSearchPathTest,
                         ::testing::ValuesIn(orvel_test::planted_search_path_rows()),
                         [](const auto& info) { return info.param.name; });

// The status lines' signal masks without the signals the C library keeps for itself (32 up to SIGRTMIN), which
// nobody can reset: a test run started with them ignored passes them on to every child.
std::string settable_signals_only(const std::string& status)
{
    std::uint64_t reserved = 0;
    for (int signal_number = 32; signal_number < SIGRTMIN; ++signal_number)
        reserved |= std::uint64_t{1} << (signal_number - 1);
    std::istringstream lines(status);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find(":\t");
        if (tab == std::string::npos) {
            out += line + "\n";
            continue;
        }
        const std::uint64_t mask = std::stoull(line.substr(tab + 2), nullptr, 16) & ~reserved;
        std::ostringstream hex;
        hex << std::hex << mask;
        out += line.substr(0, tab) + ": " + hex.str() + "\n";
    }
    return out;
}

// The parent's ignored and blocked signals do not reach the child; a descriptor without close-on-exec does only
// where others are kept.
TEST(ChildSpawnTest, TheChildStartsWithDefaultSignalsAndOnlyTheDescriptorsItIsGiven)
{
    const int leaked = ::open("/dev/null", O_RDONLY);   // no close-on-exec, as another thread might open one
    ASSERT_GE(leaked, 0);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &previous), 0);
    sigset_t blocked, kept_mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &kept_mask);

    const std::string fd = std::to_string(leaked);
    const std::string script = "grep -E '^(SigIgn|SigBlk)' /proc/self/status; [ -e /proc/self/fd/" + fd
                               + " ] && echo open || echo closed";
    const Ran kept = run_spawned(script);
    ChildSpawn closing;
    closing.close_other_descriptors = true;
    const Ran closed = run_spawned(script, closing);

    ::pthread_sigmask(SIG_SETMASK, &kept_mask, nullptr);
    ::sigaction(SIGUSR1, &previous, nullptr);
    ::close(leaked);
    EXPECT_EQ(settable_signals_only(kept.out), "SigBlk: 0\nSigIgn: 0\nopen\n");
    EXPECT_EQ(settable_signals_only(closed.out), "SigBlk: 0\nSigIgn: 0\nclosed\n");
}

// Where the kernel has no close_range the child closes one by one, up to the highest descriptor the parent held
// before the spawn: a descriptor far above the low ones, and one below standard error's neighbours, are both gone.
class ChildCloseDescriptorsTest : public ::testing::TestWithParam<bool> {};

// A descriptor without close-on-exec, as another thread might open one, and a copy of it far above; closed with it.
struct LowAndHigh
{
    LowAndHigh()
    {
        rlimit limit {};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        low = ::open("/dev/null", O_RDONLY);
        const int high_wanted = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 4096)) - 1;
        if (low >= 0 && ::dup2(low, high_wanted) == high_wanted)
            high = high_wanted;
    }
    ~LowAndHigh()
    {
        for (int fd : {high, low}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    LowAndHigh(const LowAndHigh&) = delete;
    LowAndHigh& operator=(const LowAndHigh&) = delete;

    bool ok() const { return low >= 0 && high >= 0; }
    // Says of each of the two whether the shell that runs it has it.
    std::string script() const
    {
        return "for fd in " + std::to_string(low) + " " + std::to_string(high)
               + "; do [ -e /proc/self/fd/$fd ] && echo open || echo closed; done";
    }

    int low = -1;
    int high = -1;
};

TEST_P(ChildCloseDescriptorsTest, EveryDescriptorAboveTheStreamsIsClosed)
{
    const LowAndHigh held;
    ASSERT_TRUE(held.ok());
    EXPECT_GE(highest_open_descriptor(), held.high);

    use_close_range_for_testing(GetParam());
    ChildSpawn closing;
    closing.close_other_descriptors = true;
    const Ran ran = run_spawned(held.script(), closing);
    use_close_range_for_testing(true);
    EXPECT_EQ(ran.error, 0);
    EXPECT_EQ(ran.out, "closed\nclosed\n");
}

// A QProcess child gets the same: the modifier marks what the child holds above its streams, and the exec closes it.
TEST_P(ChildCloseDescriptorsTest, AQProcessChildHasNoneAboveTheStreams)
{
    const LowAndHigh held;
    ASSERT_TRUE(held.ok());

    use_close_range_for_testing(GetParam());
    QProcess process;
    process.setChildProcessModifier(qprocess_child_modifier());
    use_close_range_for_testing(true);
    process.start("/bin/sh", {"-c", QString::fromStdString(held.script())});
    ASSERT_TRUE(process.waitForFinished(orvel_test::load_scaled_ms(60000))) << process.errorString().toStdString();
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "closed\nclosed\n");
}

// The modifier only marks: Qt still hears of an exec that failed, through its pipe, which the child keeps open.
TEST_P(ChildCloseDescriptorsTest, AQProcessWhoseProgramCannotRunFailsToStart)
{
    use_close_range_for_testing(GetParam());
    QProcess process;
    process.setChildProcessModifier(qprocess_child_modifier());
    use_close_range_for_testing(true);
    process.start("/nonexistent/program", {});
    EXPECT_FALSE(process.waitForStarted(orvel_test::load_scaled_ms(10000)));
    EXPECT_EQ(process.error(), QProcess::FailedToStart);
    EXPECT_EQ(process.state(), QProcess::NotRunning);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildCloseDescriptorsTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "CloseRange" : "OneByOne"); });

}   // namespace
