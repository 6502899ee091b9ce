#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/single_instance_channel.h"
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

    fs::path channel() const { return home() / "run" / WINDOW; }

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

TEST_F(AppInstanceCheckerTest, ListenerIsAnInstanceAndGetsShow)
{
    const int server = bind_channel(4);
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance("uri"));
    const int first = ::accept(server, nullptr, nullptr);     // the probe's connection, closed without data
    const int second = ::accept(server, nullptr, nullptr);    // the activation
    char buffer[16] = {};
    EXPECT_EQ(::read(first, buffer, sizeof buffer), 0);
    EXPECT_EQ(::read(second, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer), "show");
    ::close(first);
    ::close(second);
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
        EXPECT_EQ(*channel, (SingleInstanceChannel{SingleInstanceChannel::Kind::File, (fs::path(*runtime) / WINDOW).string()}));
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

TEST_F(AppInstanceCheckerTest, AListenerOnTheAbstractNameIsAnInstanceAndGetsShow)
{
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    const auto channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    const int server = listen_on_single_instance_channel(*channel, 4);
    ASSERT_GE(server, 0);
    _fds.push_back(server);
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).instance_already_running());
    EXPECT_TRUE(AppInstanceChecker("a", "b", WINDOW).try_activate_main_window_in_already_running_instance());
    const int probe = ::accept(server, nullptr, nullptr);
    const int activation = ::accept(server, nullptr, nullptr);
    char buffer[16] = {};
    EXPECT_EQ(::read(probe, buffer, sizeof buffer), 0);
    EXPECT_EQ(::read(activation, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer), "show");
    ::close(probe);
    ::close(activation);
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel->name)));   // no file of that name anywhere here
}

// Any account can bind an abstract name first; a listener of another user is no instance of ours.
TEST_F(AppInstanceCheckerTest, AnotherUsersListenerOnTheAbstractNameIsNoInstance)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    const orvel_test::ScopedEnv session("XDG_RUNTIME_DIR", std::nullopt);
    const auto channel = single_instance_channel(WINDOW);
    ASSERT_TRUE(channel);
    sockaddr_un address {};
    socklen_t length = 0;
    ASSERT_TRUE(single_instance_channel_address(*channel, address, length));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setuid(65534) != 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0
            || ::listen(fd, 4) != 0)
            ::_exit(1);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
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
