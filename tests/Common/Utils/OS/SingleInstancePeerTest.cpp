#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/single_instance_peer.h"
#include "tests/support/OtherPidNamespace.h"
#include "tests/support/ScratchFolder.h"

namespace {

using State = SingleInstancePeer::State;

// A child that only pauses; ended with SIGKILL, reaped or left a zombie.
class PausingChild
{
public:
    PausingChild()
    {
        _pid = ::fork();
        if (_pid == 0) {
            for (;;)
                ::pause();
        }
    }
    ~PausingChild()
    {
        kill_only();
        reap();
    }
    PausingChild(const PausingChild&) = delete;
    PausingChild& operator=(const PausingChild&) = delete;

    pid_t pid() const { return _pid; }
    void kill_only()
    {
        if (_pid > 0 && !_killed)
            ::kill(_pid, SIGKILL);
        _killed = true;
    }
    // Waits for its end, not for a time: a zombie's state changes only once it has exited.
    void wait_until_zombie()
    {
        siginfo_t info {};
        ::waitid(P_PID, static_cast<id_t>(_pid), &info, WEXITED | WNOWAIT);
    }
    void reap()
    {
        if (_pid > 0)
            ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    bool _killed = false;
};

timespec _wall_clock_in(long seconds)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec += seconds;
    return now;
}

}   // namespace

// A record names a pid; only the process that ran when it was written is the holder.
struct RecordedPeerCase {
    const char* name;
    std::function<pid_t(PausingChild& child)> pid;
    long written_in_sec;   // the record's time against now
    State state;
};
class SingleInstanceRecordedPeerTest : public ::testing::TestWithParam<RecordedPeerCase> {};

TEST_P(SingleInstanceRecordedPeerTest, IsTheProcessThatWroteTheRecord)
{
    PausingChild child;
    const pid_t pid = GetParam().pid(child);
    const SingleInstancePeer peer = SingleInstancePeer::recorded(pid, _wall_clock_in(GetParam().written_in_sec));
    EXPECT_EQ(peer.state(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceRecordedPeerTest, ::testing::Values(
    RecordedPeerCase{"ItsWriterStillRuns", [](PausingChild&) { return ::getpid(); }, 0, State::Runs},
    // A pid is given again once its process is gone: a process started an hour after the record is another one.
    RecordedPeerCase{"ThePidNamesAProcessStartedSince", [](PausingChild& c) { return c.pid(); }, -3600, State::Ended},
    RecordedPeerCase{"ItsProcessIsGone",
                     [](PausingChild& c) { const pid_t p = c.pid(); c.kill_only(); c.reap(); return p; },
                     0, State::Ended},
    RecordedPeerCase{"ItsProcessIsAZombie",
                     [](PausingChild& c) { c.kill_only(); c.wait_until_zombie(); return c.pid(); }, 0, State::Ended},
    RecordedPeerCase{"NoPidIsNobody", [](PausingChild&) { return pid_t(0); }, 0, State::Runs}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A listening socket in a scratch folder, made by this process or by a child that calls listen() on it, so that
// the child is the listener the system names while this process keeps the socket open after the child has ended.
class SingleInstancePeerTest : public orvel_test::ScratchHomeTest
{
protected:
    SingleInstancePeerTest()
    {
        _path = (home() / "peer.socket").string();
        std::memset(&_address, 0, sizeof _address);
        _address.sun_family = AF_UNIX;
        std::strncpy(_address.sun_path, _path.c_str(), sizeof _address.sun_path - 1);
        _bound = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(_bound, reinterpret_cast<const sockaddr*>(&_address), sizeof _address), 0);
    }
    ~SingleInstancePeerTest() override
    {
        ::close(_bound);
        if (_client >= 0)
            ::close(_client);
    }

    // The child listens, says so and pauses.
    pid_t listen_in_child()
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            if (::listen(_bound, 4) != 0 || ::write(ready[1], "l", 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        return child;
    }

    int connect_client()
    {
        _client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::connect(_client, reinterpret_cast<const sockaddr*>(&_address), sizeof _address), 0);
        return _client;
    }

    std::string _path;
    sockaddr_un _address {};
    int _bound = -1;
    int _client = -1;
};

}   // namespace

TEST_F(SingleInstancePeerTest, AListenerOfThisProcessRuns)
{
    ASSERT_EQ(::listen(_bound, 4), 0);
    const SingleInstancePeer peer = SingleInstancePeer::of_connection(connect_client());
    EXPECT_EQ(peer.pid(), ::getpid());
    EXPECT_EQ(peer.state(), State::Runs);
}

// The listener's process at each step of its end, while its socket lives on elsewhere (here, in this process) as it
// does while a large process exits.
struct ListenerEndCase {
    const char* name;
    bool connected_before_the_end;
    bool reaped;
};
class SingleInstanceListenerEndTest : public SingleInstancePeerTest,
                                      public ::testing::WithParamInterface<ListenerEndCase> {};

TEST_P(SingleInstanceListenerEndTest, AConnectionToAnEndedListenerIsNobodys)
{
    const pid_t child = listen_in_child();
    ASSERT_GT(child, 0);
    std::optional<SingleInstancePeer> peer;
    if (GetParam().connected_before_the_end) {
        peer = SingleInstancePeer::of_connection(connect_client());
        EXPECT_EQ(peer->state(), State::Runs);
    }
    ::kill(child, SIGKILL);
    siginfo_t info {};
    ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | (GetParam().reaped ? 0 : WNOWAIT));
    if (!peer)
        peer = SingleInstancePeer::of_connection(connect_client());
    EXPECT_EQ(peer->pid(), child);
    EXPECT_EQ(peer->state(), State::Ended);
    if (!GetParam().reaped)
        ::waitpid(child, nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceListenerEndTest, ::testing::Values(
    ListenerEndCase{"ConnectedToAZombie", false, false},
    ListenerEndCase{"ConnectedToAReapedOne", false, true},
    ListenerEndCase{"EndedAfterTheConnectionAsAZombie", true, false},
    ListenerEndCase{"EndedAfterTheConnectionAndReaped", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstancePeerTest, AStoppedListenerIsStoppedAndRunsAgainWhenLetGo)
{
    const pid_t child = listen_in_child();
    ASSERT_GT(child, 0);
    const SingleInstancePeer peer = SingleInstancePeer::of_connection(connect_client());
    ASSERT_EQ(::kill(child, SIGSTOP), 0);
    siginfo_t info {};
    ::waitid(P_PID, static_cast<id_t>(child), &info, WSTOPPED);
    EXPECT_EQ(peer.state(), State::Stopped);
    ::kill(child, SIGCONT);
    ::waitid(P_PID, static_cast<id_t>(child), &info, WCONTINUED);
    EXPECT_EQ(peer.state(), State::Runs);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// The pidfd signals the end by itself, for a poll beside the connection.
TEST_F(SingleInstancePeerTest, TheEndFdBecomesReadableWhenTheListenerEnds)
{
    const pid_t child = listen_in_child();
    ASSERT_GT(child, 0);
    const SingleInstancePeer peer = SingleInstancePeer::of_connection(connect_client());
    ASSERT_GE(peer.end_fd(), 0);
    pollfd entry{peer.end_fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 0), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(::poll(&entry, 1, 0), 1);
}

// A start inside a sandbox with a pid namespace of its own connects to a listener outside it: the system gives no
// pid for it there, and only its pidfd tells whether it has ended. Where the system has no pidfd for a peer, the
// listener counts as running, never as ended.
struct OutOfSightListenerCase {
    const char* name;
    bool ended;   // reaped before the connection, its socket kept open here
};
class SingleInstanceOutOfSightListenerTest : public SingleInstancePeerTest,
                                             public ::testing::WithParamInterface<OutOfSightListenerCase> {};

TEST_P(SingleInstanceOutOfSightListenerTest, IsJudgedByItsConnection)
{
    const pid_t child = listen_in_child();
    ASSERT_GT(child, 0);
    if (GetParam().ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    const std::optional<orvel_test::OtherPidNamespaceResult> seen = orvel_test::run_in_another_pid_namespace(
        orvel_test::ProcView::Own, [this](int out) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::connect(client, reinterpret_cast<const sockaddr*>(&_address), sizeof _address) != 0)
                return 1;
            // What the system gives: the listener's pidfd, word that it is gone, or no such option.
            int pidfd = -1;
            socklen_t size = sizeof pidfd;
            const bool has_pidfd = ::getsockopt(client, SOL_SOCKET, 77, &pidfd, &size) == 0;
            const char* gives = has_pidfd ? "pidfd" : errno == ESRCH ? "gone" : "nothing";
            if (has_pidfd)
                ::close(pidfd);
            const SingleInstancePeer peer = SingleInstancePeer::of_connection(client);
            const std::string text = std::string(gives) + " " + std::to_string(peer.pid()) + " "
                + std::to_string(static_cast<int>(peer.state())) + " " + (peer.end_fd() >= 0 ? "fd" : "nofd");
            return ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
        });
    if (!GetParam().ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    if (!seen)
        GTEST_SKIP() << "no pid namespace for this account";
    ASSERT_EQ(seen->status, 0);
    const std::string gives = seen->out.substr(0, seen->out.find(' '));
    const State state = gives == "gone" || (gives == "pidfd" && GetParam().ended) ? State::Ended : State::Runs;
    EXPECT_EQ(seen->out, gives + " 0 " + std::to_string(static_cast<int>(state)) + " "
                             + (gives == "pidfd" ? "fd" : "nofd"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceOutOfSightListenerTest, ::testing::Values(
    OutOfSightListenerCase{"ThatRuns", false},
    OutOfSightListenerCase{"ThatHasEnded", true}),
    [](const auto& info) { return std::string(info.param.name); });
