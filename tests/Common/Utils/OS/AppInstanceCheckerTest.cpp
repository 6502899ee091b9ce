#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string WINDOW = "Orvel Eye Zevarez";

class AppInstanceCheckerTest : public orvel_test::ScratchHomeTest
{
protected:
    AppInstanceCheckerTest()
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

    fs::path channel() const { return fs::path(UserFolderManager::userFolderPath()) / WINDOW; }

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

    std::vector<int> _fds;
};

}   // namespace

TEST_F(AppInstanceCheckerTest, KeepsItsNames)
{
    const AppInstanceChecker checker("Orvel Eye Zevarez", "OrvelEyeTracker", WINDOW);
    EXPECT_EQ(checker.mutex_name(), "GlobalOrvel Eye Zevarez");
    EXPECT_EQ(checker.executable_filename(), "OrvelEyeTracker");
    EXPECT_EQ(checker.main_window_name(), WINDOW);
    EXPECT_EQ(single_instance_channel_path(WINDOW), channel().string());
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
