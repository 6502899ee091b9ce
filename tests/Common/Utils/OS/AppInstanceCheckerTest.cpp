#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <linux/sockios.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/QuitDeadline.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/private_folder.h"
#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_holder.h"
#include "tests/support/OtherAccountSocket.h"
#include "tests/support/OtherPidNamespace.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string WINDOW = "Orvel Eye Zevarez";

fs::path _private_folder(const fs::path& folder, fs::perms perms = fs::perms::owner_all)
{
    fs::create_directories(folder);
    fs::permissions(folder, perms);
    return folder;
}

// The channel is a socket file in a private runtime folder of the test's own.
class AppInstanceCheckerTest : public orvel_test::ScratchHomeTest
{
protected:
    AppInstanceCheckerTest()
        : _runtime("XDG_RUNTIME_DIR", _private_folder(home() / "run").string())
    {
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        UserFolderManager::createUserFolderIfNonExisting();
    }
    ~AppInstanceCheckerTest() override
    {
        for (int fd : _fds)
            ::close(fd);
        UserFolderManager::reset_for_testing();
    }

    // Named per user folder: other user folders' instances may share the runtime folder.
    fs::path channel() const
    {
        return home() / "run" / (WINDOW + "." + fnv1a_hex(fs::canonical(UserFolderManager::userFolderPath()).string()));
    }

    // A bound socket at the channel; listening with the given backlog, or closed at once (stale) when negative.
    int bind_channel(int backlog)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, channel().c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (backlog < 0) {
            ::close(fd);
            return -1;
        }
        EXPECT_EQ(::listen(fd, backlog), 0);
        _fds.push_back(fd);
        return fd;
    }

    orvel_test::ScopedEnv _runtime;
    std::vector<int> _fds;
};

}   // namespace

TEST_F(AppInstanceCheckerTest, KeepsItsNames)
{
    const AppInstanceChecker checker("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW);
    EXPECT_EQ(checker.mutex_name(), "GlobalOrvel Eye Zevarez");
    EXPECT_EQ(checker.executable_filename(), "OrvelEyeTracker");
    EXPECT_EQ(checker.main_window_name(), WINDOW);
    EXPECT_EQ(single_instance_channel(WINDOW), (SingleInstanceChannel{SingleInstanceChannel::Kind::File, channel().string()}));
}

TEST_F(AppInstanceCheckerTest, NothingListeningIsNoInstance)
{
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance());
    EXPECT_FALSE(AppInstanceChecker("a", "b", "").instance_already_running());
}

namespace {

// The running instance's side of `count` connections, taken on a thread of its own as its event loop would: what
// each sent before it was closed.
class TakenConnections
{
public:
    TakenConnections(int server, int count)
        : _server(server)
        , _thread([this, server, count] {
            for (int i = 0; i < count; ++i) {
                const int connection = ::accept(server, nullptr, nullptr);
                if (connection < 0)
                    return;
                std::string bytes;
                char buffer[16];
                ssize_t got = 0;
                while ((got = ::read(connection, buffer, sizeof buffer)) > 0)
                    bytes.append(buffer, static_cast<std::size_t>(got));
                ::close(connection);
                _sent.push_back(bytes);
            }
        })
    {
    }
    ~TakenConnections()
    {
        if (_thread.joinable()) {
            ::shutdown(_server, SHUT_RDWR);   // a connection that never came: accept returns
            _thread.join();
        }
    }
    std::vector<std::string> sent()
    {
        _thread.join();
        return _sent;
    }

private:
    int _server;
    std::vector<std::string> _sent;
    std::thread _thread;
};

}   // namespace

TEST_F(AppInstanceCheckerTest, ListenerIsAnInstanceAndGetsShow)
{
    TakenConnections taken(bind_channel(4), 2);
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_TRUE(second.try_activate_main_window_in_already_running_instance("uri"));
    EXPECT_EQ(second.activation_failure(), std::nullopt);
    // The probe's connection closes without data; the activation's carries the four bytes.
    EXPECT_EQ(taken.sent(), (std::vector<std::string>{"", "show"}));
}

// A listener whose process takes nothing (stopped, hung) leaves the bytes unread: no hand-over, and the failure
// names the process that listens.
TEST_F(AppInstanceCheckerTest, AShowRequestLeftUntakenFailsAndNamesTheListener)
{
    bind_channel(4);
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_FALSE(second.try_activate_main_window_in_already_running_instance());
    ASSERT_TRUE(second.activation_failure().has_value());
    EXPECT_NE(second.activation_failure()->find("process " + std::to_string(::getpid()) + ")"), std::string::npos)
        << *second.activation_failure();
    EXPECT_NE(second.activation_failure()->find("has not taken the show request"), std::string::npos)
        << *second.activation_failure();
}

TEST_F(AppInstanceCheckerTest, NothingListeningFailsTheActivationWithWhereItLooked)
{
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_FALSE(second.try_activate_main_window_in_already_running_instance());
    ASSERT_TRUE(second.activation_failure().has_value());
    EXPECT_NE(second.activation_failure()->find("does not answer at " + channel().string()), std::string::npos)
        << *second.activation_failure();
}

TEST_F(AppInstanceCheckerTest, ListenerThatDoesNotAnswerInTimeCountsAsRunning)
{
    bind_channel(0);
    // Fill the backlog so the next connection cannot complete.
    for (int i = 0; i < 4; ++i) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, channel().c_str(), sizeof address.sun_path - 1);
        ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        _fds.push_back(client);
    }
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_TRUE(fs::exists(fs::symlink_status(channel())));
}

TEST_F(AppInstanceCheckerTest, StaleSocketOfOursIsRemoved)
{
    bind_channel(-1);
    ASSERT_TRUE(fs::exists(fs::symlink_status(channel())));
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel())));
}

TEST_F(AppInstanceCheckerTest, OtherFileAtTheChannelIsKept)
{
    std::ofstream(channel()) << "data";
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_TRUE(fs::is_regular_file(channel()));
}

TEST_F(AppInstanceCheckerTest, PathTooLongForSocketAddressIsNoInstance)
{
    const std::string long_name(200, 'w');
    EXPECT_FALSE(AppInstanceChecker("a", "b", long_name).instance_already_running());
    EXPECT_FALSE(AppInstanceChecker("a", "b", long_name).try_activate_main_window_in_already_running_instance());
}

// Where the channel lies, by the runtime folder the session names.
struct ChannelPlaceCase {
    const char* name;
    std::function<std::optional<std::string>(const fs::path& home)> runtime;   // XDG_RUNTIME_DIR; none: unset
    bool in_runtime_folder;                                                    // false: the abstract name
};
class SingleInstanceChannelPlaceTest : public AppInstanceCheckerTest,
                                       public ::testing::WithParamInterface<ChannelPlaceCase> {};

TEST_P(SingleInstanceChannelPlaceTest, IsAShortPrivatePathOrTheAbstractName)
{
    const std::optional<std::string> runtime = GetParam().runtime(home());
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", runtime);
    const auto channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    if (GetParam().in_runtime_folder) {
        const fs::path expected = fs::path(*runtime) / AppInstanceCheckerTest::channel().filename();
        EXPECT_EQ(*channel, (SingleInstanceChannel{SingleInstanceChannel::Kind::File, expected.string()}));
    } else {
        EXPECT_EQ(*channel, (SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract,
                                                   single_instance_abstract_name(WINDOW)}));
    }
    sockaddr_un address {};
    socklen_t length = 0;
    EXPECT_TRUE(single_instance_channel_address(*channel, address, length));
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceChannelPlaceTest, ::testing::Values(
    ChannelPlaceCase{"PrivateRuntimeFolder", [](const fs::path& home) { return _private_folder(home / "r").string(); }, true},
    ChannelPlaceCase{"NoRuntimeFolder", [](const fs::path&) { return std::optional<std::string>(); }, false},
    ChannelPlaceCase{"EmptyRuntimeFolderName", [](const fs::path&) { return std::optional<std::string>(""); }, false},
    ChannelPlaceCase{"RuntimeFolderOthersCanEnter",
                     [](const fs::path& home) { return _private_folder(home / "r", fs::perms(0755)).string(); }, false},
    ChannelPlaceCase{"MissingRuntimeFolder", [](const fs::path& home) { return (home / "gone").string(); }, false},
    ChannelPlaceCase{"RelativeRuntimeFolder", [](const fs::path&) { return std::optional<std::string>("run"); }, false},
    ChannelPlaceCase{"RuntimeFolderTooDeepForAnAddress",
                     [](const fs::path& home) { return _private_folder(home / std::string(120, 'd')).string(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

class SingleInstanceChannelMaskTest : public AppInstanceCheckerTest, public ::testing::WithParamInterface<mode_t> {};

// A later start connects to the file, which needs write on it.
TEST_P(SingleInstanceChannelMaskTest, TheSocketFileIsTheOwnersWhateverTheMask)
{
    const auto channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    ASSERT_EQ(channel->kind, SingleInstanceChannel::Kind::File);
    const mode_t found = ::umask(GetParam());
    const int server = listen_on_single_instance_channel(*channel, 4);
    ::umask(found);
    ASSERT_GE(server, 0);
    _fds.push_back(server);
    struct stat info {};
    ASSERT_EQ(::lstat(channel->name.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Masks, SingleInstanceChannelMaskTest, ::testing::Values(0777, 0277, 0077, 0022, 0000));

TEST_F(AppInstanceCheckerTest, AListenerOnTheAbstractNameIsAnInstanceAndGetsShow)
{
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    const auto channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    const int server = listen_on_single_instance_channel(*channel, 4);
    ASSERT_GE(server, 0);
    _fds.push_back(server);
    TakenConnections taken(server, 2);
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance());
    EXPECT_EQ(taken.sent(), (std::vector<std::string>{"", "show"}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel->name)));   // no file of that name anywhere here
}

namespace {

// A forked listener's life: every connection is read to its end and closed, until the process is killed.
[[noreturn]] void _take_every_connection(int server)
{
    for (;;) {
        const int connection = ::accept(server, nullptr, nullptr);
        char buffer[16];
        while (connection >= 0 && ::read(connection, buffer, sizeof buffer) > 0) {
        }
        if (connection >= 0)
            ::close(connection);
    }
}

}   // namespace

// Any account can bind an abstract name first, and a recorded socket file may lie where another can listen: a
// listener of another user is no instance of ours.
struct ForeignListenerCase {
    const char* name;
    bool recorded_socket_file;   // else this start's own abstract name
};
class AppInstanceCheckerForeignListenerTest : public AppInstanceCheckerTest,
                                              public ::testing::WithParamInterface<ForeignListenerCase> {};

TEST_P(AppInstanceCheckerForeignListenerTest, IsNoInstance)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    std::optional<SingleInstanceChannel> channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    if (GetParam().recorded_socket_file) {
        const fs::path open_folder = _private_folder(home() / "open", fs::perms::all);
        channel = SingleInstanceChannel{SingleInstanceChannel::Kind::File, (open_folder / "listener").string()};
        ASSERT_EQ(write_single_instance_holder(WINDOW, {1, *channel}), std::nullopt);
    }
    sockaddr_un address {};
    socklen_t length = 0;
    ASSERT_TRUE(single_instance_channel_address(*channel, address, length));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Bound here, listening as the other account: the peer a start meets is that account.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::setuid(65534) != 0
            || ::listen(fd, 4) != 0)
            ::_exit(1);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(1);
        _take_every_connection(fd);   // as a running instance would
    }
    ::close(ready[1]);
    char byte = 0;
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    const bool running = AppInstanceChecker("a", "b", WINDOW).instance_already_running();
    const bool activated = AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(listening);
    EXPECT_FALSE(running);
    EXPECT_FALSE(activated);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerForeignListenerTest, ::testing::Values(
    ForeignListenerCase{"OnTheAbstractName", false},
    ForeignListenerCase{"AtARecordedSocketFile", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the claim ----

// The claim and the record belong to the user folder, whatever runtime folder a start sees.
TEST_F(AppInstanceCheckerTest, TheLockAndTheRecordLieInTheUserFolderWithOrWithoutARuntimeFolder)
{
    const std::string lock = (fs::path(UserFolderManager::userFolderPath()) / (WINDOW + ".lock")).string();
    const std::string record = (fs::path(UserFolderManager::userFolderPath()) / (WINDOW + ".instance")).string();
    EXPECT_EQ(single_instance_lock_path(WINDOW), lock);
    EXPECT_EQ(single_instance_holder_path(WINDOW), record);
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(single_instance_lock_path(WINDOW), lock);
    EXPECT_EQ(single_instance_holder_path(WINDOW), record);
    EXPECT_EQ(single_instance_lock_path(""), std::nullopt);
    EXPECT_NE(single_instance_claim_name(WINDOW), single_instance_abstract_name(WINDOW));
}

// Two user folders that share a runtime folder each have a channel there.
TEST_F(AppInstanceCheckerTest, AnotherUserFolderHasAnotherSocketInTheSameRuntimeFolder)
{
    const auto channel_under = [](const fs::path& home_as_written) {
        const orvel_test::ScopedEnv named("HOME", home_as_written.string());
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        return single_instance_channel(WINDOW);
    };
    fs::create_directories(home() / "other");
    const auto mine = channel_under(home());
    const auto other = channel_under(home() / "other");
    ASSERT_TRUE(mine && other);
    EXPECT_EQ(fs::path(mine->name).parent_path(), fs::path(other->name).parent_path());
    EXPECT_NE(mine->name, other->name);
}

// The same user folder reached through a link to the home and through its real path is one instance.
TEST_F(AppInstanceCheckerTest, AHomeThroughALinkHasTheAbstractNameOfItsRealPath)
{
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    fs::create_directory_symlink(home(), home() / "link");
    const auto name_under = [](const fs::path& home_as_written) {
        const orvel_test::ScopedEnv named("HOME", home_as_written.string());
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        return single_instance_abstract_name(WINDOW);
    };
    const std::string real = name_under(home());
    const std::string linked = name_under(home() / "link");
    EXPECT_EQ(linked, real);
    EXPECT_NE(real, WINDOW + "." + std::to_string(::geteuid()));   // still per user folder
}

namespace {

// Starts that each check once, all released at the same moment; the one that finds no instance then listens and
// takes every connection as the application's window would. Each answers 'R' (an instance runs) or 'F' (none: it runs) on `results`.
class ConcurrentStarts
{
public:
    ConcurrentStarts(int count, const std::string& window)
    {
        int go[2];
        int results[2];
        if (::pipe(go) != 0 || ::pipe(results) != 0)
            return;
        for (int i = 0; i < count; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(go[1]);
                ::close(results[0]);
                char byte = 0;
                (void)::read(go[0], &byte, 1);   // ends when the parent closes its end
                const AppInstanceChecker checker("a", "b", window);
                const bool running = checker.instance_already_running();
                const char answer = running ? 'R' : 'F';
                if (::write(results[1], &answer, 1) != 1)
                    ::_exit(1);
                if (!running) {
                    const int server = listen_on_single_instance_channel(*single_instance_channel(window), 16);
                    if (server < 0)
                        ::_exit(1);
                    _take_every_connection(server);
                }
                ::_exit(0);
            }
            _children.push_back(child);
        }
        ::close(go[0]);
        ::close(results[1]);
        ::close(go[1]);   // every start at once
        _results = results[0];
    }
    ~ConcurrentStarts()
    {
        for (const pid_t child : _children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (_results >= 0)
            ::close(_results);
    }

    // The answers of every start, or fewer when some gave none in time.
    std::string answers(std::chrono::milliseconds limit) const
    {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (text.size() < _children.size() && std::chrono::steady_clock::now() < deadline) {
            pollfd entry{_results, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0)
                continue;
            char answer = 0;
            if (::read(_results, &answer, 1) != 1)
                break;
            text += answer;
        }
        return text;
    }

private:
    std::vector<pid_t> _children;
    int _results = -1;
};

std::size_t _count(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}   // namespace

struct ConcurrentStartsCase {
    const char* name;
    int starts;
    bool runtime_folder;   // else the abstract name
    bool unusable_lock_file = false;   // a folder where the lock file belongs: the claim is the bound name
};
class AppInstanceCheckerConcurrentTest : public AppInstanceCheckerTest,
                                         public ::testing::WithParamInterface<ConcurrentStartsCase> {};

TEST_P(AppInstanceCheckerConcurrentTest, ExactlyOneStartFindsNoInstance)
{
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", GetParam().runtime_folder
                                            ? std::optional<std::string>((home() / "run").string()) : std::nullopt);
    if (GetParam().unusable_lock_file) {
        fs::create_directory(*single_instance_lock_path(WINDOW));
        const AppInstanceChecker probe("a", "b", WINDOW);
        EXPECT_FALSE(probe.instance_already_running());
        EXPECT_TRUE(probe.claim_failure().has_value());
        EXPECT_EQ(probe.fallback_claim(), "@" + single_instance_claim_name(WINDOW));
    }
    const ConcurrentStarts starts(GetParam().starts, WINDOW);
    const std::string answers = starts.answers(orvel_test::load_scaled(std::chrono::seconds(20)));
    EXPECT_EQ(answers.size(), static_cast<std::size_t>(GetParam().starts)) << answers;
    EXPECT_EQ(_count(answers, 'F'), 1u) << answers;
    EXPECT_EQ(_count(answers, 'R'), static_cast<std::size_t>(GetParam().starts - 1)) << answers;
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerConcurrentTest, ::testing::Values(
    ConcurrentStartsCase{"TwoInTheRuntimeFolder", 2, true},
    ConcurrentStartsCase{"FiveInTheRuntimeFolder", 5, true},
    ConcurrentStartsCase{"TwoOnTheAbstractName", 2, false},
    ConcurrentStartsCase{"FiveOnTheAbstractName", 5, false},
    ConcurrentStartsCase{"ThreeInTheRuntimeFolderWithAnUnusableLockFile", 3, true, true},
    ConcurrentStartsCase{"ThreeOnTheAbstractNameWithAnUnusableLockFile", 3, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Another start that holds the claim until it is killed. Silent, it never listens; listening, it listens at its
// channel and records it as the application's window does, then takes every show request, or none (as one whose
// window hangs in its quit). `in_start` changes its environment first (its runtime folder). Given a socket file this
// test bound, it listens and records its channel there instead, so that the test sees the backlog it fills.
// AndReadsTheFirstRequest reads the first request whole and keeps its connection, as a holder killed between its
// read and its close would, and gives a sign once it has read it; AndTakesOnlyTheFirstRequest takes it as the
// receiver does (its connection closed unread), gives a sign and ends at once, before its window would come up.
// AndEndsItsMainThread takes nothing and ends its main thread alone, as an exiting process does first, while a
// thread that lives on keeps its files (the claim, the socket) open.
enum class Listens {
    Never,
    AndTakesEveryRequest,
    AndTakesNothing,
    AndReadsTheFirstRequest,
    AndTakesOnlyTheFirstRequest,
    AndEndsItsMainThread,
};

class SilentHolder
{
public:
    explicit SilentHolder(const std::string& window, Listens listens = Listens::Never,
                          const std::function<void()>& in_start = {}, int bound = -1)
    {
        const bool listening = listens != Listens::Never;
        int ready[2];
        int signs[2];
        if (::pipe(ready) != 0 || ::pipe(signs) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            ::close(signs[0]);
            if (in_start)
                in_start();
            const AppInstanceChecker checker("a", "b", window);
            const char answer = checker.instance_already_running() ? 'R' : 'F';
            std::optional<SingleInstanceChannel> channel = single_instance_channel(window);
            int server = -1;
            if (listening && bound >= 0) {
                sockaddr_un address {};
                socklen_t length = sizeof address;
                if (::getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                    ::_exit(1);
                channel = SingleInstanceChannel{SingleInstanceChannel::Kind::File, address.sun_path};
                server = ::listen(bound, 16) == 0 ? bound : -1;
            } else if (listening && channel) {
                server = listen_on_single_instance_channel(*channel, 16);
            }
            if (listening && (server < 0 || write_single_instance_holder(window, {::getpid(), *channel})))
                ::_exit(1);
            if (::write(ready[1], &answer, 1) != 1)
                ::_exit(1);
            if (listens == Listens::AndReadsTheFirstRequest && server >= 0) {
                const int connection = ::accept(server, nullptr, nullptr);
                char request[4];
                std::size_t got = 0;
                ssize_t part = 0;
                while (connection >= 0 && got < sizeof request
                       && (part = ::read(connection, request + got, sizeof request - got)) > 0)
                    got += static_cast<std::size_t>(part);
                if (::write(signs[1], "r", 1) != 1)
                    ::_exit(1);
            }
            if (listens == Listens::AndTakesOnlyTheFirstRequest && server >= 0) {
                ::close(::accept(server, nullptr, nullptr));
                (void)!::write(signs[1], "t", 1);
                ::_exit(0);
            }
            if (listens == Listens::AndEndsItsMainThread) {
                pthread_t rest {};
                if (::pthread_create(&rest, nullptr, [](void*) -> void* { for (;;) ::pause(); }, nullptr) != 0)
                    ::_exit(1);
                ::syscall(SYS_exit, 0);   // this thread alone, unwinding nothing: the claim stays held
            }
            while (server < 0 || listens != Listens::AndTakesEveryRequest)
                ::pause();
            _take_every_connection(server);
        }
        ::close(ready[1]);
        ::close(signs[1]);
        _signs = signs[0];
        char answer = 0;
        _holds = ::read(ready[0], &answer, 1) == 1 && answer == 'F';
        ::close(ready[0]);
    }
    ~SilentHolder()
    {
        end();
        if (_signs >= 0)
            ::close(_signs);
    }
    // Whether it read or took a request within `limit`.
    bool wait_for_a_read(std::chrono::milliseconds limit) const
    {
        pollfd entry{_signs, POLLIN, 0};
        char sign = 0;
        return ::poll(&entry, 1, static_cast<int>(limit.count())) == 1 && ::read(_signs, &sign, 1) == 1;
    }
    void end()
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    bool holds() const { return _holds; }
    pid_t pid() const { return _pid; }

private:
    pid_t _pid = -1;
    bool _holds = false;
    int _signs = -1;
};

}   // namespace

// A start while the holder quits (its window gone, the process not yet) runs once the holder has ended.
TEST_F(AppInstanceCheckerTest, AStartBesideAHolderThatEndsRunsOnceItHasEnded)
{
    SilentHolder holder(WINDOW);
    ASSERT_TRUE(holder.holds());
    // The holder ends while the start waits; it may end before the wait begins, the answer is the same.
    std::thread ending([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.end();
    });
    const auto started = std::chrono::steady_clock::now();
    const AppInstanceChecker checker("a", "b", WINDOW);
    const bool running = checker.instance_already_running();
    const auto waited = std::chrono::steady_clock::now() - started;
    ending.join();
    EXPECT_FALSE(running);
    EXPECT_LT(waited, std::chrono::milliseconds(AppInstanceChecker::CLAIM_WAIT_MS));
    // The claim is this checker's now.
    EXPECT_EQ(SingleInstanceLock(*single_instance_lock_path(WINDOW)).state(), SingleInstanceLock::State::HeldElsewhere);
}

TEST_F(AppInstanceCheckerTest, ATerminationRequestEndsTheWaitAsAHandOver)
{
    SilentHolder holder(WINDOW);
    ASSERT_TRUE(holder.holds());
    TerminationRequest::note_now();
    const auto started = std::chrono::steady_clock::now();
    const bool running = AppInstanceChecker("a", "b", WINDOW).instance_already_running();
    const auto waited = std::chrono::steady_clock::now() - started;
    TerminationRequest::forget_for_testing();
    EXPECT_TRUE(running);
    EXPECT_LT(waited, std::chrono::milliseconds(AppInstanceChecker::CLAIM_WAIT_MS / 2));
}

// Where the lock file cannot be used the claim is still one step, the bound name, and the reason is kept.
TEST_F(AppInstanceCheckerTest, WithoutALockFileTheClaimIsTheBoundNameAndSaysWhy)
{
    fs::create_directory(*single_instance_lock_path(WINDOW));
    auto alone = std::make_unique<AppInstanceChecker>("a", "b", WINDOW);
    EXPECT_FALSE(alone->instance_already_running());
    ASSERT_TRUE(alone->claim_failure().has_value());
    EXPECT_NE(alone->claim_failure()->find(*single_instance_lock_path(WINDOW)), std::string::npos);
    EXPECT_EQ(alone->fallback_claim(), "@" + single_instance_claim_name(WINDOW));
    EXPECT_EQ(SingleInstanceNameClaim(single_instance_claim_name(WINDOW)).state(),
              SingleInstanceLock::State::HeldElsewhere);
    {
        TakenConnections taken(bind_channel(4), 1);   // as the holder's window, once it listens
        EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    }
    alone.reset();
    EXPECT_EQ(SingleInstanceNameClaim(single_instance_claim_name(WINDOW)).state(), SingleInstanceLock::State::Held);
}

// A holder that took the claim and never listens (hung in its start) is named by the start that cannot reach it.
TEST_F(AppInstanceCheckerTest, AHolderThatNeverListensIsNamedByTheActivation)
{
    SilentHolder holder(WINDOW);
    ASSERT_TRUE(holder.holds());
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_FALSE(second.try_activate_main_window_in_already_running_instance());
    ASSERT_TRUE(second.activation_failure().has_value());
    EXPECT_NE(second.activation_failure()->find("process " + std::to_string(holder.pid()) + ")"), std::string::npos)
        << *second.activation_failure();
}

// Starts for one user folder that see different runtime folders, or one none, meet at the holder's recorded
// channel: the later one hands over at once, without waiting out the claim.
struct RuntimeFoldersCase {
    const char* name;
    std::optional<std::string> holder_runtime;    // a folder under the home, or none
    std::optional<std::string> second_runtime;
};
class AppInstanceCheckerRuntimeFoldersTest : public AppInstanceCheckerTest,
                                             public ::testing::WithParamInterface<RuntimeFoldersCase> {};

TEST_P(AppInstanceCheckerRuntimeFoldersTest, TheSecondStartReachesTheHolder)
{
    const auto folder = [this](const std::optional<std::string>& name) {
        return name ? std::optional<std::string>(_private_folder(home() / *name).string()) : std::nullopt;
    };
    const std::optional<std::string> holder_runtime = folder(GetParam().holder_runtime);
    const SilentHolder holder(WINDOW, Listens::AndTakesEveryRequest, [&holder_runtime] {
        if (holder_runtime)
            ::setenv("XDG_RUNTIME_DIR", holder_runtime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    });
    ASSERT_TRUE(holder.holds());
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", folder(GetParam().second_runtime));
    const auto started = std::chrono::steady_clock::now();
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_TRUE(second.instance_already_running());
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(AppInstanceChecker::CLAIM_WAIT_MS / 2));
    EXPECT_TRUE(second.try_activate_main_window_in_already_running_instance()) << *second.activation_failure();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerRuntimeFoldersTest, ::testing::Values(
    RuntimeFoldersCase{"HolderWithARuntimeFolderSecondWithout", "run", std::nullopt},
    RuntimeFoldersCase{"HolderWithoutARuntimeFolderSecondWithOne", std::nullopt, "run"},
    RuntimeFoldersCase{"EachWithItsOwnRuntimeFolder", "run", "run2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppInstanceCheckerTest, ASecondStartsProbeNeverRemovesTheSocketOfTheHolder)
{
    SilentHolder holder(WINDOW);
    ASSERT_TRUE(holder.holds());
    bind_channel(-1);   // bound by the holder, not yet listening: it refuses as a stale one would
    TerminationRequest::note_now();   // one round of the wait is enough
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    TerminationRequest::forget_for_testing();
    EXPECT_TRUE(fs::exists(fs::symlink_status(channel())));
}

// ---- a holder that ends during the hand-over ----

namespace {

using Clock = std::chrono::steady_clock;

// Ends the holder from another thread at the moment `after` from now, while the test's start waits.
class HolderEnding
{
public:
    HolderEnding(SilentHolder& holder, std::chrono::milliseconds after)
        : _thread([&holder, after] {
            std::this_thread::sleep_for(after);   // the case's moment, not a wait
            holder.end();
        })
    {
    }
    ~HolderEnding() { _thread.join(); }
    HolderEnding(const HolderEnding&) = delete;
    HolderEnding& operator=(const HolderEnding&) = delete;

private:
    std::thread _thread;
};

}   // namespace

// A holder stopped with the show request untaken and then killed drops it as it ends: that is no hand-over, and the
// start claims again and runs. Killed before the start's request reaches it, or while it waits.
struct EndedHolderCase {
    const char* name;
    std::chrono::milliseconds killed_after;
};
class AppInstanceCheckerEndedHolderTest : public AppInstanceCheckerTest,
                                          public ::testing::WithParamInterface<EndedHolderCase> {};

TEST_P(AppInstanceCheckerEndedHolderTest, TheStartClaimsAgainAndRuns)
{
    SilentHolder holder(WINDOW, Listens::AndTakesEveryRequest);
    ASSERT_TRUE(holder.holds());
    ASSERT_EQ(::kill(holder.pid(), SIGSTOP), 0);
    bool running = true;
    {
        const HolderEnding ending(holder, GetParam().killed_after);
        running = AppInstanceChecker("a", "b", WINDOW).instance_already_running();
    }
    EXPECT_FALSE(running);
    // Nothing of this process holds the claim now: it passed to the checker and went with it.
    EXPECT_EQ(SingleInstanceLock(*single_instance_lock_path(WINDOW)).state(), SingleInstanceLock::State::Held);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerEndedHolderTest, ::testing::Values(
    EndedHolderCase{"AFifthOfASecondLater", std::chrono::milliseconds(200)},
    EndedHolderCase{"ASecondLater", std::chrono::milliseconds(1000)}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Whether a local socket of this process (the checker's) has sent bytes its peer has not taken, within `limit`: the
// sign that the show request is queued at a listener, which an ending may then follow.
bool wait_for_a_queued_request(std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", error)) {
            const int fd = std::atoi(entry.path().filename().c_str());
            sockaddr_storage address {};
            socklen_t size = sizeof address;
            int unread = 0;
            if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.ss_family == AF_UNIX
                && ::ioctl(fd, SIOCOUTQ, &unread) == 0 && unread > 0)
                return true;
        }
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}   // namespace

// The activation alone (no wait for the claim before it): a listener that ends with the request in its backlog
// fails it, named, and says so; also where another process still holds the listening socket, so the request stays
// queued with no hang-up (as while the kernel tears down an ending process).
struct EndedListenerCase {
    const char* name;
    bool socket_held_elsewhere;
};

class AppInstanceCheckerEndedListenerTest : public AppInstanceCheckerTest,
                                            public ::testing::WithParamInterface<EndedListenerCase> {};

TEST_P(AppInstanceCheckerEndedListenerTest, AnActivationWhoseListenerEndsWithTheRequestUntakenFailsAndSaysSo)
{
    // Bound here and listened on by the holder: this copy shows the request waiting in the holder's backlog.
    const fs::path held = home() / "run" / "held";
    sockaddr_un address {};
    socklen_t length = 0;
    ASSERT_TRUE(single_instance_channel_address({SingleInstanceChannel::Kind::File, held.string()}, address, length));
    const int bound = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(bound, reinterpret_cast<const sockaddr*>(&address), length), 0);
    SilentHolder holder(WINDOW, Listens::AndTakesNothing, {}, bound);
    ASSERT_TRUE(holder.holds());
    const pid_t pid = holder.pid();
    const bool held_elsewhere = GetParam().socket_held_elsewhere;
    std::thread ending([bound, held_elsewhere, &holder] {
        // Sent, not only connected: a holder that ends before the request is sent is one that does not answer.
        wait_for_a_queued_request(std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS / 2));
        if (!held_elsewhere)
            ::close(bound);   // the holder's is then the last
        holder.end();
    });
    const AppInstanceChecker second("a", "b", WINDOW);
    const bool activated = second.try_activate_main_window_in_already_running_instance();
    ending.join();
    if (held_elsewhere)
        ::close(bound);
    EXPECT_FALSE(activated);
    ASSERT_TRUE(second.activation_failure().has_value());
    EXPECT_NE(second.activation_failure()->find("the running instance (process " + std::to_string(pid)
                                                + ") ended before it took the show request at " + held.string()),
              std::string::npos)
        << *second.activation_failure();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerEndedListenerTest, ::testing::Values(
    EndedListenerCase{"TheConnectionHangsUp", false},
    EndedListenerCase{"TheSocketStaysHeldElsewhere", true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A socket file bound here, for a holder to listen on: this process keeps it open once the holder has ended, as the
// files of a large process outlive its exit for a while, so that connections to it still succeed.
class KeptSocket
{
public:
    explicit KeptSocket(const fs::path& path)
    {
        sockaddr_un address;
        socklen_t length = 0;
        if (!single_instance_channel_address({SingleInstanceChannel::Kind::File, path.string()}, address, length))
            return;
        _fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(_fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~KeptSocket()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    KeptSocket(const KeptSocket&) = delete;
    KeptSocket& operator=(const KeptSocket&) = delete;
    int fd() const { return _fd; }

private:
    int _fd = -1;
};

// Whether the process's main thread has ended (its state in /proc is Z) within `limit`.
bool wait_for_its_main_thread_to_end(pid_t pid, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t name_end = text.rfind(')');
        if (name_end != std::string::npos && name_end + 2 < text.size() && text[name_end + 2] == 'Z')
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The waiting start's lines, for a thread that waits for the first.
class SaidLines
{
public:
    AppInstanceChecker::Callbacks callbacks()
    {
        AppInstanceChecker::Callbacks callbacks;
        callbacks.on_waiting = [this](const std::string& line) {
            {
                const std::lock_guard held(_lock);
                _lines.push_back(line);
                if (!_first_said_at)
                    _first_said_at = std::chrono::steady_clock::now();
            }
            _said.notify_all();
        };
        return callbacks;
    }
    void wait_for_a_line(std::chrono::milliseconds limit)
    {
        std::unique_lock held(_lock);
        _said.wait_for(held, limit, [this] { return !_lines.empty(); });
    }
    std::vector<std::string> lines()
    {
        const std::lock_guard held(_lock);
        return _lines;
    }
    std::optional<std::chrono::steady_clock::time_point> first_said_at()
    {
        const std::lock_guard held(_lock);
        return _first_said_at;
    }

private:
    std::mutex _lock;   // guards everything below
    std::condition_variable _said;
    std::vector<std::string> _lines;
    std::optional<std::chrono::steady_clock::time_point> _first_said_at;
};

}   // namespace

// The holder ends at each step of the hand-over while its listening socket lives on: before the request reaches
// it, after it has read the request but before it let the connection go, with the request still queued, and once it
// has taken it but before its window comes up. A connection to an ended process is no answer at any of them: the
// start claims again and runs.
// Its main thread gone while the rest of it still holds its files is the earliest moment of its exit.
enum class HolderEnds { BeforeTheRequest, WhileItIsRead, WhileTheRequestIsQueued, BeforeItShows, WhileItExits };
struct HandOverEndCase {
    const char* name;
    HolderEnds when;
};
class AppInstanceCheckerHandOverEndTest : public AppInstanceCheckerTest,
                                          public ::testing::WithParamInterface<HandOverEndCase> {};

TEST_P(AppInstanceCheckerHandOverEndTest, TheStartRunsOnceTheHolderHasEnded)
{
    // Bound aside, where the holder's own check does not take it for a stale socket, then moved to the channel.
    const fs::path aside = home() / "run" / "held";
    const KeptSocket kept(aside);
    ASSERT_GE(kept.fd(), 0);
    const HolderEnds when = GetParam().when;
    const Listens listens = when == HolderEnds::WhileItIsRead ? Listens::AndReadsTheFirstRequest
        : when == HolderEnds::BeforeItShows                   ? Listens::AndTakesOnlyTheFirstRequest
        : when == HolderEnds::WhileItExits                    ? Listens::AndEndsItsMainThread
                                                              : Listens::AndTakesNothing;
    SilentHolder holder(WINDOW, listens, {}, kept.fd());
    ASSERT_TRUE(holder.holds());
    if (when == HolderEnds::WhileItExits) {
        ASSERT_TRUE(wait_for_its_main_thread_to_end(holder.pid(), orvel_test::load_scaled(std::chrono::seconds(10))));
    }
    fs::rename(aside, channel());
    const SingleInstanceChannel at{SingleInstanceChannel::Kind::File, channel().string()};
    ASSERT_EQ(write_single_instance_holder(WINDOW, {holder.pid(), at}), std::nullopt);
    if (when == HolderEnds::BeforeTheRequest)
        holder.end();
    const std::chrono::milliseconds limit = orvel_test::load_scaled(std::chrono::milliseconds(
        AppInstanceChecker::CLAIM_WAIT_MS));
    bool sent_while_it_exits = false;
    std::thread ending([&holder, &kept, &sent_while_it_exits, when, limit] {
        // A while of the start's looks: the exiting holder is no answer, so none of them carries the request. Their
        // connections are let go after, or the socket that outlives the holder would meet the claimed start's own
        // probe with a full backlog.
        if (when == HolderEnds::WhileItExits) {
            sent_while_it_exits = wait_for_a_queued_request(std::chrono::seconds(1));
            for (pollfd pending{kept.fd(), POLLIN, 0}; ::poll(&pending, 1, 0) == 1;)
                ::close(::accept(kept.fd(), nullptr, nullptr));
        }
        if (when == HolderEnds::WhileItIsRead && holder.wait_for_a_read(limit))
            std::this_thread::sleep_for(std::chrono::milliseconds(200));   // the case's moment: read, kept a while
        if (when == HolderEnds::BeforeItShows)
            holder.wait_for_a_read(limit);
        if (when == HolderEnds::WhileTheRequestIsQueued)
            wait_for_a_queued_request(limit);
        holder.end();
    });
    SaidLines said;
    const AppInstanceChecker checker("a", "b", WINDOW, {}, said.callbacks());
    const bool running = checker.instance_already_running();
    ending.join();
    EXPECT_FALSE(running);
    EXPECT_EQ(SingleInstanceLock(*single_instance_lock_path(WINDOW)).state(), SingleInstanceLock::State::HeldElsewhere);
    EXPECT_EQ(said.lines(), std::vector<std::string>{});
    EXPECT_FALSE(sent_while_it_exits);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerHandOverEndTest, ::testing::Values(
    HandOverEndCase{"BeforeTheRequest", HolderEnds::BeforeTheRequest},
    HandOverEndCase{"WhileItIsRead", HolderEnds::WhileItIsRead},
    HandOverEndCase{"WhileTheRequestIsQueued", HolderEnds::WhileTheRequestIsQueued},
    HandOverEndCase{"BeforeItShows", HolderEnds::BeforeItShows},
    HandOverEndCase{"WhileItExits", HolderEnds::WhileItExits}),
    [](const auto& info) { return std::string(info.param.name); });

// A holder that runs but takes nothing, listening or not: once the show request's own bound has passed, the start
// says once what it waits for, and runs as soon as the holder ends.
struct WaitingLineCase {
    const char* name;
    Listens listens;
};
class AppInstanceCheckerWaitingLineTest : public AppInstanceCheckerTest,
                                          public ::testing::WithParamInterface<WaitingLineCase> {};

TEST_P(AppInstanceCheckerWaitingLineTest, AStartBesideAHolderThatTakesNothingSaysOnceWhatItWaitsFor)
{
    SilentHolder holder(WINDOW, GetParam().listens);
    ASSERT_TRUE(holder.holds());
    const pid_t pid = holder.pid();
    SaidLines said;
    std::thread ending([&holder, &said] {
        said.wait_for_a_line(orvel_test::load_scaled(std::chrono::milliseconds(AppInstanceChecker::CLAIM_WAIT_MS)));
        holder.end();
    });
    const auto started = Clock::now();
    const AppInstanceChecker checker("a", "b", WINDOW, {}, said.callbacks());
    const bool running = checker.instance_already_running();
    ending.join();
    EXPECT_FALSE(running);
    EXPECT_EQ(said.lines(), std::vector<std::string>{"process " + std::to_string(pid)
                                                     + " has not taken the request; waiting up to "
                                                     + std::to_string(AppInstanceChecker::CLAIM_WAIT_MS / 1000)
                                                     + " s for it or for its end"});
    // Not before the request's own bound: a holder still starting up takes it within that.
    ASSERT_TRUE(said.first_said_at().has_value());
    EXPECT_GE(*said.first_said_at() - started, std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerWaitingLineTest, ::testing::Values(
    WaitingLineCase{"ListensAndTakesNothing", Listens::AndTakesNothing},
    WaitingLineCase{"NeverListens", Listens::Never}),
    [](const auto& info) { return std::string(info.param.name); });

// A start waiting beside a holder reads the system's socket list once a round, however many names it looks at.
TEST_F(AppInstanceCheckerTest, AWaitingStartReadsTheSocketListOnceARound)
{
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    fs::create_directory(*single_instance_lock_path(WINDOW));   // the claim is a name, the channel too
    SilentHolder holder(WINDOW);
    ASSERT_TRUE(holder.holds());
    const unsigned long before = single_instance_diagnostics_reads();
    std::thread asking([] {
        std::this_thread::sleep_for(std::chrono::seconds(1));   // the case's moment: some rounds in
        TerminationRequest::note_now();
    });
    const auto started = Clock::now();
    const bool running = AppInstanceChecker("a", "b", WINDOW).instance_already_running();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    asking.join();
    TerminationRequest::forget_for_testing();
    EXPECT_TRUE(running);
    // One for the first look, one for each round, and a round takes at least its pause.
    const unsigned long reads = single_instance_diagnostics_reads() - before;
    EXPECT_LE(reads, 2 + static_cast<unsigned long>(waited.count() / AppInstanceChecker::CLAIM_POLL_MS));
}

// A holder that is not stopped but takes nothing (its window hangs in its quit) gets the whole wait: once it ends,
// however long after the show request's own bound, the start runs.
TEST_F(AppInstanceCheckerTest, AHolderThatHangsPastTheShowRequestsBoundAndThenEndsLetsTheStartRun)
{
    SilentHolder holder(WINDOW, Listens::AndTakesNothing);
    ASSERT_TRUE(holder.holds());
    bool running = true;
    {
        const HolderEnding ending(holder, std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS + 1000));
        running = AppInstanceChecker("a", "b", WINDOW).instance_already_running();
    }
    EXPECT_FALSE(running);
}

// The wait outlasts the longest quit, its report included, so a start made during a hung quit runs once it ends.
TEST(AppInstanceCheckerClaimWaitTest, OutlastsTheLongestQuit)
{
    EXPECT_GT(AppInstanceChecker::CLAIM_WAIT_MS, quit_deadline::LONGEST_QUIT_SEC * 1000);
}

// The check that waited for the holder handed the request over; the activation that follows in this process (the
// application's own checker) sends nothing more, so the window is raised once.
TEST_F(AppInstanceCheckerTest, AWaitingChecksShowRequestIsTheOnlyOneTheHolderGets)
{
    const SingleInstanceLock other_start(*single_instance_lock_path(WINDOW));
    ASSERT_EQ(other_start.state(), SingleInstanceLock::State::Held);
    TakenConnections taken(bind_channel(4), 2);
    const AppInstanceChecker waiting("a", "b", WINDOW);
    EXPECT_TRUE(waiting.instance_already_running());
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance());
    EXPECT_TRUE(waiting.try_activate_main_window_in_already_running_instance());
    ::shutdown(_fds.back(), SHUT_RDWR);   // no second connection comes
    EXPECT_EQ(taken.sent(), (std::vector<std::string>{"show"}));
}

// A stopped holder leaves the waiting check's request untaken: the activation that follows fails with that at once,
// without a second request and a second wait.
TEST_F(AppInstanceCheckerTest, AStoppedHoldersUntakenRequestFailsTheFollowingActivationAtOnce)
{
    SilentHolder holder(WINDOW, Listens::AndTakesEveryRequest);
    ASSERT_TRUE(holder.holds());
    ASSERT_EQ(::kill(holder.pid(), SIGSTOP), 0);
    const AppInstanceChecker waiting("a", "b", WINDOW);
    EXPECT_TRUE(waiting.instance_already_running());
    const AppInstanceChecker application("a", "b", WINDOW);
    const auto started = Clock::now();
    EXPECT_FALSE(application.try_activate_main_window_in_already_running_instance());
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS));
    ASSERT_TRUE(application.activation_failure().has_value());
    EXPECT_NE(application.activation_failure()->find("(process " + std::to_string(holder.pid())
                                                     + ") has not taken the show request"),
              std::string::npos)
        << *application.activation_failure();
}

// ---- a start in a pid namespace of its own ----

namespace {

// A start of this user folder inside a sandbox that has a pid namespace of its own (a game's runtime container),
// beside a holder outside it: what it answers, "running"/"free" and "shown"/the failure.
std::optional<orvel_test::OtherPidNamespaceResult> start_in_another_pid_namespace(orvel_test::ProcView proc)
{
    return orvel_test::run_in_another_pid_namespace(proc, [](int out) {
        const AppInstanceChecker second("a", "b", WINDOW);
        const bool running = second.instance_already_running();
        std::string text = running ? "running" : "free";
        if (running) {
            text += second.try_activate_main_window_in_already_running_instance()
                ? " shown"
                : " not shown: " + second.activation_failure().value_or("");
        }
        return ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
    });
}

}   // namespace

// There the holder's connection names no pid, and its record's pid is another namespace's: the holder that answers
// is reached at once, and gets the one show request.
struct OutOfSightHolderCase {
    const char* name;
    orvel_test::ProcView proc;
    bool recorded;   // the holder recorded its pid and channel
};
class AppInstanceCheckerOutOfSightHolderTest : public AppInstanceCheckerTest,
                                               public ::testing::WithParamInterface<OutOfSightHolderCase> {};

TEST_P(AppInstanceCheckerOutOfSightHolderTest, GetsTheOneShowRequestAtOnce)
{
    const SingleInstanceLock holder(*single_instance_lock_path(WINDOW));
    ASSERT_EQ(holder.state(), SingleInstanceLock::State::Held);
    TakenConnections taken(bind_channel(4), 2);
    if (GetParam().recorded) {
        const SingleInstanceChannel at{SingleInstanceChannel::Kind::File, channel().string()};
        ASSERT_EQ(write_single_instance_holder(WINDOW, {::getpid(), at}), std::nullopt);
    }
    const auto started = Clock::now();
    const std::optional<orvel_test::OtherPidNamespaceResult> second = start_in_another_pid_namespace(GetParam().proc);
    const auto waited = Clock::now() - started;
    ::shutdown(_fds.back(), SHUT_RDWR);   // no second connection comes
    if (!second)
        GTEST_SKIP() << "no pid namespace for this account";
    EXPECT_EQ(second->status, 0);
    EXPECT_EQ(second->out, "running shown");
    EXPECT_LT(waited, std::chrono::milliseconds(AppInstanceChecker::CLAIM_WAIT_MS / 4));
    EXPECT_EQ(taken.sent(), (std::vector<std::string>{"show"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerOutOfSightHolderTest, ::testing::Values(
    OutOfSightHolderCase{"RecordedWithItsOwnProc", orvel_test::ProcView::Own, true},
    OutOfSightHolderCase{"RecordedWithTheOuterProc", orvel_test::ProcView::Outer, true},
    OutOfSightHolderCase{"UnrecordedWithItsOwnProc", orvel_test::ProcView::Own, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A holder outside that has ended while its socket lives on is no answer there either: the start claims and runs.
class AppInstanceCheckerEndedOutOfSightHolderTest : public AppInstanceCheckerTest,
                                                    public ::testing::WithParamInterface<orvel_test::ProcView> {};

TEST_P(AppInstanceCheckerEndedOutOfSightHolderTest, LetsTheStartRun)
{
    const fs::path aside = home() / "run" / "held";
    const KeptSocket kept(aside);
    ASSERT_GE(kept.fd(), 0);
    SilentHolder holder(WINDOW, Listens::AndTakesNothing, {}, kept.fd());
    ASSERT_TRUE(holder.holds());
    fs::rename(aside, channel());
    const SingleInstanceChannel at{SingleInstanceChannel::Kind::File, channel().string()};
    ASSERT_EQ(write_single_instance_holder(WINDOW, {holder.pid(), at}), std::nullopt);
    holder.end();
    const std::optional<orvel_test::OtherPidNamespaceResult> second = start_in_another_pid_namespace(GetParam());
    if (!second)
        GTEST_SKIP() << "no pid namespace for this account";
    EXPECT_EQ(second->status, 0);
    EXPECT_EQ(second->out, "free");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerEndedOutOfSightHolderTest,
    ::testing::Values(orvel_test::ProcView::Own, orvel_test::ProcView::Outer),
    [](const auto& info) { return std::string(info.param == orvel_test::ProcView::Own ? "ItsOwnProc" : "TheOuterProc"); });

// ---- names another account has bound ----

TEST_F(AppInstanceCheckerTest, TheOwnerOfAnAbstractNameIsTheAccountOfItsSocket)
{
    const std::string bound = single_instance_abstract_name(WINDOW) + ".owned";
    const int fd = listen_on_single_instance_channel({SingleInstanceChannel::Kind::Abstract, bound}, 1);
    ASSERT_GE(fd, 0);
    _fds.push_back(fd);
    EXPECT_EQ(single_instance_abstract_name_owners({bound, bound + ".free"}),
              (std::vector<std::optional<uid_t>>{::geteuid(), std::nullopt}));
}

// Where the lock file cannot be used and another account has bound the claim's name, the start claims the next
// choice, runs, and says whose the name is; this user's next start finds the claim held.
TEST_F(AppInstanceCheckerTest, AClaimNameAnotherAccountBoundIsPassedByAndSaid)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    fs::create_directory(*single_instance_lock_path(WINDOW));
    const orvel_test::OtherAccountSocket squatter(single_instance_claim_name(WINDOW),
                                                  orvel_test::OtherAccountSocket::Mode::Bound);
    ASSERT_TRUE(squatter.ready());
    const AppInstanceChecker checker("a", "b", WINDOW);
    EXPECT_FALSE(checker.instance_already_running());
    EXPECT_EQ(checker.fallback_claim(), "@" + single_instance_claim_name(WINDOW) + ".2");
    ASSERT_TRUE(checker.names_of_another_account().has_value());
    EXPECT_NE(checker.names_of_another_account()->find(
                  "another account (uid 65534) has bound the socket name @" + single_instance_claim_name(WINDOW) + " "),
              std::string::npos)
        << *checker.names_of_another_account();
    EXPECT_EQ(SingleInstanceNameClaim(single_instance_claim_name(WINDOW)).state(),
              SingleInstanceLock::State::HeldElsewhere);
}

// Without a runtime folder the channel is an abstract name, which another account can bind first, listening and
// taking nothing or with its backlog full: this user's starts meet at the next choice, and say whose the name is.
struct SquattedChannelCase {
    const char* name;
    orvel_test::OtherAccountSocket::Mode mode;
};
class AppInstanceCheckerSquattedChannelTest : public AppInstanceCheckerTest,
                                              public ::testing::WithParamInterface<SquattedChannelCase> {};

TEST_P(AppInstanceCheckerSquattedChannelTest, TheStartsMeetAtTheNextName)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    const std::string name = single_instance_abstract_name(WINDOW);
    const orvel_test::OtherAccountSocket squatter(name, GetParam().mode);
    ASSERT_TRUE(squatter.ready());
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, (SingleInstanceChannel{SingleInstanceChannel::Kind::Abstract, name + ".2"}));

    const auto started = Clock::now();
    const AppInstanceChecker first("a", "b", WINDOW);
    EXPECT_FALSE(first.instance_already_running());
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(AppInstanceChecker::SHOW_TAKEN_TIMEOUT_MS));
    ASSERT_TRUE(first.names_of_another_account().has_value());
    EXPECT_NE(first.names_of_another_account()->find("another account (uid 65534) has bound the socket name @" + name
                                                     + " "),
              std::string::npos)
        << *first.names_of_another_account();

    // The first listens there as its window would; the next start hands over to it.
    const int server = listen_on_single_instance_channel(*channel, 4);
    ASSERT_GE(server, 0);
    _fds.push_back(server);
    TakenConnections taken(server, 1);
    const AppInstanceChecker second("a", "b", WINDOW);
    EXPECT_TRUE(second.instance_already_running());
    EXPECT_TRUE(second.try_activate_main_window_in_already_running_instance()) << *second.activation_failure();
    EXPECT_EQ(taken.sent(), (std::vector<std::string>{"show"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerSquattedChannelTest, ::testing::Values(
    SquattedChannelCase{"ListeningAndTakingNothing", orvel_test::OtherAccountSocket::Mode::Listening},
    SquattedChannelCase{"WithItsBacklogFull", orvel_test::OtherAccountSocket::Mode::ListeningFull}),
    [](const auto& info) { return std::string(info.param.name); });

// Another account's sockets on every channel name (listening) and every claim name (bound) of the window.
static std::vector<std::unique_ptr<orvel_test::OtherAccountSocket>> _squatEveryName()
{
    std::vector<std::unique_ptr<orvel_test::OtherAccountSocket>> squatters;
    for (const std::string& name : single_instance_name_choices(single_instance_abstract_name(WINDOW)))
        squatters.push_back(std::make_unique<orvel_test::OtherAccountSocket>(
            name, orvel_test::OtherAccountSocket::Mode::Listening));
    for (const std::string& name : single_instance_name_choices(single_instance_claim_name(WINDOW)))
        squatters.push_back(std::make_unique<orvel_test::OtherAccountSocket>(
            name, orvel_test::OtherAccountSocket::Mode::Bound));
    return squatters;
}

// Another account has bound every choice of the channel's abstract name, and where the lock file cannot be used every
// choice of the claim's too: the starts meet at a socket in the user folder, which only this user can write in, so a
// start made later still finds the first, and the line says so.
struct AllNamesTakenCase {
    const char* name;
    bool lock_usable;
    std::vector<std::string> sent;   // what the first's window gets from the later start
    const char* said;
};
class AppInstanceCheckerAllNamesTakenTest : public AppInstanceCheckerTest,
                                            public ::testing::WithParamInterface<AllNamesTakenCase> {};

TEST_P(AppInstanceCheckerAllNamesTakenTest, ALaterStartStillFindsTheFirst)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the names as another account";
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    if (!GetParam().lock_usable)
        fs::create_directory(*single_instance_lock_path(WINDOW));
    const std::vector<std::unique_ptr<orvel_test::OtherAccountSocket>> squatters = _squatEveryName();
    for (const auto& squatter : squatters)
        ASSERT_TRUE(squatter->ready());
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, (SingleInstanceChannel{SingleInstanceChannel::Kind::File,
                                               (fs::path(UserFolderManager::userFolderPath()) / WINDOW).string()}));

    const AppInstanceChecker first("a", "b", WINDOW);
    EXPECT_FALSE(first.instance_already_running());
    ASSERT_TRUE(first.names_of_another_account().has_value());
    const std::string said = *first.names_of_another_account();
    EXPECT_NE(said.find("another account (uid 65534) has bound the socket names @"), std::string::npos) << said;
    EXPECT_NE(said.find("the starts meet at " + channel->name + " instead"), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;

    // The first listens there as its window would.
    const int server = listen_on_single_instance_channel(*channel, 4);
    ASSERT_GE(server, 0);
    _fds.push_back(server);
    TakenConnections taken(server, static_cast<int>(GetParam().sent.size()));
    const AppInstanceChecker later("a", "b", WINDOW);
    EXPECT_TRUE(later.instance_already_running());
    EXPECT_TRUE(later.try_activate_main_window_in_already_running_instance()) << *later.activation_failure();
    EXPECT_EQ(taken.sent(), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerAllNamesTakenTest, ::testing::Values(
    // The later start waits for the claim, and its request is the hand-over.
    AllNamesTakenCase{"WithTheLock", true, {"show"}, "of this user's single instance; the starts meet at"},
    // No claim: the later start's probe finds the first, and the activation asks it to show.
    AllNamesTakenCase{"WithoutAnyClaim", false, {"", "show"},
                      "with no name left to claim, two starts at once may both run; the starts meet at"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same where the user folder's path is too long for a socket's address, so no place is left to meet at: the line
// says what a later start then meets, and without any claim it runs too.
struct NoPlaceToMeetCase {
    const char* name;
    bool lock_usable;
    const char* said;
    bool later_runs;
};
class AppInstanceCheckerNoPlaceToMeetTest : public AppInstanceCheckerTest,
                                            public ::testing::WithParamInterface<NoPlaceToMeetCase> {};

TEST_P(AppInstanceCheckerNoPlaceToMeetTest, TheLineSaysWhatALaterStartMeets)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the names as another account";
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    const fs::path long_home = home() / std::string(120, 'h');
    const orvel_test::ScopedEnv in_long_home("HOME", long_home.string());
    UserFolderManager::reset_for_testing();
    ASSERT_TRUE(UserFolderManager::setName(WINDOW));
    UserFolderManager::createUserFolderIfNonExisting();
    if (!GetParam().lock_usable)
        fs::create_directory(*single_instance_lock_path(WINDOW));
    const std::vector<std::unique_ptr<orvel_test::OtherAccountSocket>> squatters = _squatEveryName();
    for (const auto& squatter : squatters)
        ASSERT_TRUE(squatter->ready());
    const std::optional<SingleInstanceChannel> channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    ASSERT_EQ(channel->kind, SingleInstanceChannel::Kind::Abstract) << channel->name;

    const AppInstanceChecker first("a", "b", WINDOW);
    EXPECT_FALSE(first.instance_already_running());
    ASSERT_TRUE(first.names_of_another_account().has_value());
    const std::string said = *first.names_of_another_account();
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    if (GetParam().later_runs) {
        EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppInstanceCheckerNoPlaceToMeetTest, ::testing::Values(
    NoPlaceToMeetCase{"WithTheLock", true,
                      "with no name left to meet at, a later start cannot reach this one and ends after waiting up "
                      "to 35 s", false},
    NoPlaceToMeetCase{"WithoutAnyClaim", false,
                      "with no name left to meet at, a later start does not find this one and runs too", true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The Windows calls, with processes and windows set up by the test and every delivery recorded.
class FakeWindowsCalls : public InstanceCheckerWindowsCalls
{
public:
    bool create_mutex_already_exists(const std::string& name) override
    {
        mutex_names.push_back(name);
        const bool existed = existing_mutexes.count(name) > 0;
        existing_mutexes.insert(name);
        return existed;
    }
    void close_mutex() override { ++closed; }
    std::string own_executable_filename() override { return own; }
    std::vector<std::uint32_t> process_ids_by_name(const std::string& name) override
    {
        const auto found = processes.find(name);
        return found == processes.end() ? std::vector<std::uint32_t>{} : found->second;
    }
    std::vector<std::intptr_t> windows_of_process(std::uint32_t pid, const std::string& title) override
    {
        std::vector<std::intptr_t> found;
        for (const auto& [window, owner_and_title] : windows)
            if (owner_and_title.first == pid && owner_and_title.second == title)
                found.push_back(window);
        return found;
    }
    void send_copy_data(std::intptr_t window, const CopyDataPayload& payload) override
    {
        copies.emplace_back(window, payload);
    }
    void restore_and_bring_to_foreground(std::intptr_t window) override { restored.push_back(window); }

    std::set<std::string> existing_mutexes;
    std::vector<std::string> mutex_names;
    int closed = 0;
    std::string own = "orveleyetracker.exe";
    std::map<std::string, std::vector<std::uint32_t>> processes;
    std::map<std::intptr_t, std::pair<std::uint32_t, std::string>> windows;
    std::vector<std::pair<std::intptr_t, CopyDataPayload>> copies;
    std::vector<std::intptr_t> restored;
};

class AppInstanceCheckerWindowsTest : public ::testing::Test
{
protected:
    AppInstanceChecker checker(const std::string& executable = "OrvelEyeTracker.exe",
                               const std::string& window = "Orvel Eye Zevarez")
    {
        return AppInstanceChecker("Orvel Eye Zevarez", executable, window, {"Windows", &calls});
    }
    FakeWindowsCalls calls;
};

TEST_F(AppInstanceCheckerWindowsTest, TheMutexIsGlobalAndTheNameAndASecondCheckFindsIt)
{
    {
        const AppInstanceChecker first = checker();
        EXPECT_FALSE(first.instance_already_running());
        EXPECT_TRUE(first.instance_already_running());
    }
    EXPECT_EQ(calls.mutex_names, (std::vector<std::string>{"GlobalOrvel Eye Zevarez", "GlobalOrvel Eye Zevarez"}));
    EXPECT_GE(calls.closed, 1);
}

TEST_F(AppInstanceCheckerWindowsTest, AnActionMessageTravelsAsCopyDataOnly)
{
    calls.processes["OrvelEyeTracker.exe"] = {40, 41};
    calls.windows = {{7, {40, "Orvel Eye Zevarez"}}, {8, {40, "orvel eye zevarez"}}, {9, {41, "Orvel Eye Zevarez"}},
                     {10, {99, "Orvel Eye Zevarez"}}};
    const AppInstanceChecker second = checker();
    EXPECT_TRUE(second.try_activate_main_window_in_already_running_instance("abc"));
    EXPECT_EQ(second.main_window_handle_per_open_process(), (std::vector<std::intptr_t>{7, 9}));
    ASSERT_EQ(calls.copies.size(), 2u);
    EXPECT_EQ(calls.copies[0].first, 7);
    EXPECT_EQ(calls.copies[0].second.bytes, std::string("a\0b\0c\0\0\0", 8));
    EXPECT_EQ(calls.copies[0].second.cbData, 8u);
    EXPECT_EQ(calls.copies[0].second.dwData, 1u);
    EXPECT_TRUE(calls.restored.empty());
}

TEST_F(AppInstanceCheckerWindowsTest, WithoutAMessageEveryFoundWindowIsBroughtForward)
{
    calls.processes["OrvelEyeTracker.exe"] = {40};
    calls.windows = {{7, {40, "Orvel Eye Zevarez"}}, {8, {40, "Orvel Eye Zevarez"}}};
    EXPECT_TRUE(checker().try_activate_main_window_in_already_running_instance());
    EXPECT_EQ(calls.restored, (std::vector<std::intptr_t>{7, 8}));
    EXPECT_TRUE(calls.copies.empty());
}

TEST_F(AppInstanceCheckerWindowsTest, NoCandidateOrNoWindowIsFalse)
{
    calls.processes["OrvelEyeTracker.exe"] = {40};
    calls.windows = {{7, {40, "Orvel Eye Zevarez"}}};
    EXPECT_FALSE(checker("").try_activate_main_window_in_already_running_instance());
    EXPECT_FALSE(checker("orveleyetracker.exe").try_activate_main_window_in_already_running_instance());
    EXPECT_FALSE(checker("OrvelEyeTracker.exe", "Other").try_activate_main_window_in_already_running_instance());
    EXPECT_TRUE(calls.restored.empty());
}

TEST_F(AppInstanceCheckerWindowsTest, AnEmptyWindowNameMatchesUntitledWindows)
{
    calls.processes["OrvelEyeTracker.exe"] = {40};
    calls.windows = {{7, {40, ""}}, {8, {40, "Orvel Eye Zevarez"}}};
    EXPECT_TRUE(checker("OrvelEyeTracker.exe", "").try_activate_main_window_in_already_running_instance());
    EXPECT_EQ(calls.restored, (std::vector<std::intptr_t>{7}));
}

TEST(CandidateExecutablesTest, TheGivenNameAloneOutsideADevelopmentHost)
{
    EXPECT_EQ(_candidate_process_executable_filenames("OrvelEyeTracker.exe", "OrvelEyeTracker.exe"),
              (std::vector<std::string>{"OrvelEyeTracker.exe"}));
    EXPECT_TRUE(_candidate_process_executable_filenames("", "OrvelEyeTracker.exe").empty());
}

TEST(CopyDataPayloadTest, IsUtf16LittleEndianWithItsTerminator)
{
    const CopyDataPayload empty = copy_data_payload("");
    EXPECT_EQ(empty.bytes, std::string("\0\0", 2));
    EXPECT_EQ(empty.cbData, 2u);
    const CopyDataPayload accented = copy_data_payload("é");
    EXPECT_EQ(accented.bytes, std::string("\xE9\0\0\0", 4));
}

}   // namespace
