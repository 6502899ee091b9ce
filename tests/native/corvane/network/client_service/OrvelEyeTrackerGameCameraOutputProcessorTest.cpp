#include <corvane/network/client_service/orvel_eye_tracker_game_camera_output_processor.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OtherAccountSocket.h"

namespace {

using corvane::network::OrvelEyeTrackerGameCameraOutputProcessor;
using namespace std::chrono_literals;

double value_at(const std::array<unsigned char, 48>& datagram, int index)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | datagram[static_cast<size_t>(8 * index + i)];
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(OrvelEyeTrackerGameCameraOutputProcessorTest, DatagramHoldsCentimetresThenDegreesInLittleEndian)
{
    KZ_ORV_SimCameraTransform3D pose{};
    pose.x_in_meters = 10.0f;   // FreeTrack units: millimetres
    pose.y_in_meters = -20.0f;
    pose.z_in_meters = 30.0f;
    pose.yaw_in_radians = static_cast<float>(M_PI / 2);
    pose.pitch_in_radians = static_cast<float>(-M_PI / 4);
    pose.roll_in_radians = std::numeric_limits<float>::quiet_NaN();
    const auto datagram = OrvelEyeTrackerGameCameraOutputProcessor::opentrack_datagram(pose);
    EXPECT_DOUBLE_EQ(value_at(datagram, 0), 1.0);
    EXPECT_DOUBLE_EQ(value_at(datagram, 1), -2.0);
    EXPECT_DOUBLE_EQ(value_at(datagram, 2), 3.0);
    EXPECT_NEAR(value_at(datagram, 3), 90.0, 1e-4);
    EXPECT_NEAR(value_at(datagram, 4), -45.0, 1e-4);
    EXPECT_EQ(value_at(datagram, 5), 0.0);   // never a NaN to a game
}

TEST(OrvelEyeTrackerGameCameraOutputProcessorTest, FreetrackKeepsTheLatestPoseOnlyWhileOn)
{
    corvane::network::SimGameCameraMapAndFilter filter;
    OrvelEyeTrackerGameCameraOutputProcessor processor(filter, [](int) { return std::string(8, '\0'); });
    corvane::network::SimGameCameraMapAndFilter::Input input;
    input.timestamp_in_seconds = 1.0;
    processor.update(input);
    EXPECT_FALSE(processor.latest_freetrack_pose().has_value());
    processor.set_freetrack_output_enabled(true);
    processor.update(input);
    EXPECT_TRUE(processor.latest_freetrack_pose().has_value());
    processor.set_freetrack_output_enabled(false);
    EXPECT_FALSE(processor.latest_freetrack_pose().has_value());
}

// A UDP reader in a process of its own, as another account (OtherAccountSocket::ACCOUNT) where asked, bound at
// `address` on a port the system chooses. It says whether a datagram came within its wait. The child makes only
// system calls, as a child of a threaded process must.
class ReaderInItsOwnProcess
{
public:
    ReaderInItsOwnProcess(int family, const char* address, bool other_account, int wait_ms)
    {
        int pipes[2][2];
        if (::pipe2(pipes[0], O_CLOEXEC) != 0 || ::pipe2(pipes[1], O_CLOEXEC) != 0)
            return;
        sockaddr_storage storage{};
        socklen_t length = 0;
        if (family == AF_INET) {
            auto& in = reinterpret_cast<sockaddr_in&>(storage);
            in.sin_family = AF_INET;
            ::inet_pton(AF_INET, address, &in.sin_addr);
            length = sizeof in;
        } else {
            auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
            in6.sin6_family = AF_INET6;
            ::inet_pton(AF_INET6, address, &in6.sin6_addr);
            length = sizeof in6;
        }
        _pid = ::fork();
        if (_pid == 0) {
            const uid_t account = orvel_test::OtherAccountSocket::ACCOUNT;
            if (other_account && (::setgid(account) != 0 || ::setuid(account) != 0))
                ::_exit(1);
            const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const int both = 0;   // a dual-stack reader takes IPv4 datagrams too
            if (fd < 0 || (family == AF_INET6 && ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &both, sizeof both) != 0)
                || ::bind(fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0
                || ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
                ::_exit(1);
            const std::uint16_t port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(storage).sin_port
                                                               : reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
            if (::write(pipes[0][1], &port, sizeof port) != sizeof port)
                ::_exit(1);
            pollfd readable{fd, POLLIN, 0};
            const char found = ::poll(&readable, 1, wait_ms) == 1 ? 'd' : 'n';
            (void)!::write(pipes[1][1], &found, 1);
            ::_exit(0);
        }
        ::close(pipes[0][1]);
        ::close(pipes[1][1]);
        std::uint16_t port = 0;
        if (_pid > 0 && ::read(pipes[0][0], &port, sizeof port) == sizeof port)
            _port = port;
        ::close(pipes[0][0]);
        _answer = pipes[1][0];
    }
    ~ReaderInItsOwnProcess()
    {
        if (_answer >= 0)
            ::close(_answer);
        end();
    }
    ReaderInItsOwnProcess(const ReaderInItsOwnProcess&) = delete;
    ReaderInItsOwnProcess& operator=(const ReaderInItsOwnProcess&) = delete;

    int port() const { return _port; }
    // 'd' when a datagram came, 'n' when none did; `meanwhile` runs every 20 ms until the reader answers.
    char finds(const std::function<void()>& meanwhile)
    {
        for (;;) {
            pollfd answered{_answer, POLLIN, 0};
            if (::poll(&answered, 1, 20) == 1) {
                char found = '?';
                return ::read(_answer, &found, 1) == 1 ? found : '?';
            }
            meanwhile();
        }
    }
    void end()
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
    int _answer = -1;
};

struct ReceiverCase
{
    const char* name;
    int family;
    const char* address;
    bool other_account;
};

class OrvelEyeTrackerGameCameraOutputProcessorReceiverTest : public ::testing::TestWithParam<ReceiverCase>
{
};

// Any account can bind the OpenTrack port on the loopback: this user's reader gets the head pose, another account's
// gets none of it, wherever it binds to take the loopback's datagrams, and one line says why nothing is sent.
TEST_P(OrvelEyeTrackerGameCameraOutputProcessorReceiverTest, SendsOnlyToAReaderOfThisAccount)
{
    const ReceiverCase& param = GetParam();
    if (param.other_account && !orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to make a process of another account";
    orvel_test::NetworkLogLines lines;
    ReaderInItsOwnProcess reader(param.family, param.address, param.other_account, orvel_test::load_scaled_ms(1500));
    if (reader.port() == 0)
        GTEST_SKIP() << "no UDP socket on " << param.address << " here";
    corvane::network::SimGameCameraMapAndFilter filter;
    OrvelEyeTrackerGameCameraOutputProcessor processor(filter, [](int) { return std::string(); });
    processor.set_udp_output_port(reader.port());
    processor.set_udp_output_enabled(true);
    corvane::network::SimGameCameraMapAndFilter::Input input;
    const char found = reader.finds([&] {
        input.timestamp_in_seconds += 0.02;
        processor.update(input);
    });
    EXPECT_EQ(found, param.other_account ? 'n' : 'd');
    EXPECT_EQ(lines.count("not sending the in-game camera to 127.0.0.1:" + std::to_string(reader.port())
                          + ": a program of another account (uid "
                          + std::to_string(orvel_test::OtherAccountSocket::ACCOUNT) + ") receives there"),
              param.other_account ? 1u : 0u)
        << lines.take();
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvelEyeTrackerGameCameraOutputProcessorReceiverTest, ::testing::Values(
    ReceiverCase{"ThisUsersReader", AF_INET, "127.0.0.1", false},
    ReceiverCase{"ThisUsersDualStackReader", AF_INET6, "::", false},
    ReceiverCase{"AnotherAccountsReader", AF_INET, "127.0.0.1", true},
    ReceiverCase{"AnotherAccountsReaderOnEveryAddress", AF_INET, "0.0.0.0", true},
    ReceiverCase{"AnotherAccountsDualStackReader", AF_INET6, "::", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the other account's reader is gone, this user's reader of the same port is sent the pose again, with a line.
TEST(OrvelEyeTrackerGameCameraOutputProcessorTest, SendsAgainOnceAnotherAccountsReaderIsGone)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to make a process of another account";
    orvel_test::NetworkLogLines lines;
    ReaderInItsOwnProcess other(AF_INET, "127.0.0.1", true, 200);
    ASSERT_NE(other.port(), 0);
    const int port = other.port();
    corvane::network::SimGameCameraMapAndFilter filter;
    OrvelEyeTrackerGameCameraOutputProcessor processor(filter, [](int) { return std::string(); });
    processor.set_udp_output_port(port);
    processor.set_udp_output_enabled(true);
    corvane::network::SimGameCameraMapAndFilter::Input input;
    const auto feed = [&] {
        input.timestamp_in_seconds += 0.02;
        processor.update(input);
    };
    EXPECT_EQ(other.finds(feed), 'n');
    other.end();

    const int ours = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(ours, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    bool received = false;
    const auto until = std::chrono::steady_clock::now() + orvel_test::load_scaled(3s);   // past the next look
    while (!received && std::chrono::steady_clock::now() < until) {
        feed();
        pollfd readable{ours, POLLIN, 0};
        received = ::poll(&readable, 1, 20) == 1;
    }
    ::close(ours);
    EXPECT_TRUE(received);
    EXPECT_EQ(lines.count("sending the in-game camera to 127.0.0.1:" + std::to_string(port)
                          + " again: no other account receives there now"),
              1u)
        << lines.take();
}

}   // namespace
