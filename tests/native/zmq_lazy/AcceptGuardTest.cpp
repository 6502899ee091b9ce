#include <zmq_lazy/accept_guard.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <zmq.h>

#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;

// A REP socket of libzmq on an ipc endpoint in a scratch folder, as the client service binds its requests.
class IpcServer
{
public:
    IpcServer() : _context(zmq_ctx_new())
    {
        _socket = _context != nullptr ? zmq_socket(_context, ZMQ_REP) : nullptr;
        int linger = 0;
        _bound = _socket != nullptr && zmq_setsockopt(_socket, ZMQ_LINGER, &linger, sizeof linger) == 0
                 && zmq_bind(_socket, ("ipc://" + path).c_str()) == 0;
    }
    ~IpcServer()
    {
        if (_socket != nullptr)
            zmq_close(_socket);
        if (_context != nullptr)
            zmq_ctx_term(_context);
    }
    IpcServer(const IpcServer&) = delete;
    IpcServer& operator=(const IpcServer&) = delete;

    bool bound() const { return _bound; }

    orvel_test::ScratchFolder scratch;
    const std::string path = (scratch / "comms1").string();

private:
    void* _context;
    void* _socket = nullptr;
    bool _bound = false;
};

// What became of a connection libzmq's I/O thread accepted or turned away.
enum class Outcome { Taken, TurnedAway, Nothing };

// Taken: libzmq's greeting arrives. Turned away: the end of the stream.
Outcome outcome_of(int client, int wait_ms)
{
    pollfd ready{client, POLLIN | POLLRDHUP, 0};
    if (::poll(&ready, 1, wait_ms) != 1)
        return Outcome::Nothing;
    char byte = 0;
    const ssize_t got = ::recv(client, &byte, 1, MSG_DONTWAIT);
    return got > 0 ? Outcome::Taken : Outcome::TurnedAway;
}

struct GuardCase
{
    const char* name;
    long free_before_accept;
    Outcome outcome;
};

class AcceptGuardTest : public ::testing::TestWithParam<GuardCase>
{
};

// libzmq asserts when its ipc accept finds no descriptor (ending the program); the guard turns such a connection,
// and one that would leave less than the reserve, away, and takes it once there is room.
TEST_P(AcceptGuardTest, LibzmqAcceptsOnlyWhileTheReserveStaysFree)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound()) << zmq_strerror(zmq_errno());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());   // reads a file: before the limit
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, server.path.c_str(), sizeof address.sun_path - 1);
    Outcome outcome = Outcome::Nothing;
    bool limited = false;
    int connect_error = 0;
    {
        orvel_test::LoweredOpenFileLimit limit(GetParam().free_before_accept);
        limited = limit.ok();
        if (limited) {
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                outcome = outcome_of(client, wait_ms);
            else
                connect_error = errno;
        }
    }
    ::close(client);
    ASSERT_TRUE(limited);
    ASSERT_EQ(connect_error, 0) << std::strerror(connect_error);
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_EQ(lines.count("fewer than 64 descriptors free; closing new connections to the client service"),
              GetParam().outcome == Outcome::TurnedAway ? 1u : 0u)
        << lines.take();

    // With room again the next connection is taken.
    const int later = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(later, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(outcome_of(later, wait_ms), Outcome::Taken);
    ::close(later);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptGuardTest,
    ::testing::Values(GuardCase{"NoDescriptorLeft", 0, Outcome::TurnedAway},
                      GuardCase{"OneBelowTheReserve", descriptor_reserve::RESERVE, Outcome::TurnedAway},
                      GuardCase{"TheWholeReserve", descriptor_reserve::RESERVE + 1, Outcome::Taken}),
    [](const auto& info) { return std::string(info.param.name); });

// Many connections while short make one line; the others are turned away without a word.
TEST(AcceptGuardTest, ARunOfRefusalsHasOneLine)
{
    orvel_test::NetworkLogLines lines;
    IpcServer server;
    ASSERT_TRUE(server.bound());
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());
    constexpr int CLIENTS = 5;
    int clients[CLIENTS];
    for (int& client : clients)
        client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, server.path.c_str(), sizeof address.sun_path - 1);
    int turned_away = 0;
    {
        orvel_test::LoweredOpenFileLimit limit(3);
        ASSERT_TRUE(limit.ok());
        for (int client : clients) {
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                turned_away += outcome_of(client, wait_ms) == Outcome::TurnedAway ? 1 : 0;
        }
    }
    for (int client : clients)
        ::close(client);
    EXPECT_EQ(turned_away, CLIENTS);
    EXPECT_EQ(lines.count("closing new connections to the client service"), 1u) << lines.take();

    // The run ends with the first connection taken.
    const int later = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(later, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(outcome_of(later, wait_ms), Outcome::Taken);
    ::close(later);
}

}   // namespace
