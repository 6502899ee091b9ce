#include <corvane/network/client_service/loopback_peer_queues.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/PeerInItsOwnProcess.h"

namespace {

using corvane::network::LoopbackPeerQueues;
using namespace std::chrono_literals;

// A connection on 127.0.0.1 seen from the accepting end: `ours` is the accepted socket, `peer` the connecting one,
// which an AF_INET6 `peer_family` makes a dual-stack socket reaching the listener at the mapped address.
class LoopbackPair
{
public:
    explicit LoopbackPair(int peer_family = AF_INET)
    {
        const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listening < 0 || ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(listening, 1) != 0
            || ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (listening >= 0)
                ::close(listening);
            return;
        }
        const sockaddr_in6 mapped = orvel_test::v4_mapped(address);
        const bool dual_stack = peer_family == AF_INET6;
        peer_fd = ::socket(peer_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (peer_fd >= 0
            && ::connect(peer_fd, dual_stack ? reinterpret_cast<const sockaddr*>(&mapped)
                                             : reinterpret_cast<const sockaddr*>(&address),
                         dual_stack ? sizeof mapped : sizeof address)
                   == 0) {
            length = sizeof peer;
            ours = ::accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
            length = sizeof local;
            ::getsockname(ours, reinterpret_cast<sockaddr*>(&local), &length);
        }
        ::close(listening);
    }
    ~LoopbackPair()
    {
        if (ours >= 0)
            ::close(ours);
        if (peer_fd >= 0)
            ::close(peer_fd);
    }
    LoopbackPair(const LoopbackPair&) = delete;
    LoopbackPair& operator=(const LoopbackPair&) = delete;

    bool ok() const { return ours >= 0; }

    int ours = -1;
    int peer_fd = -1;
    sockaddr_in peer{};
    sockaddr_in local{};
};

// The unread bytes once they have reached `expected`, or the last answer at the bound: loopback delivery is quick
// but not part of the send.
std::optional<std::uint32_t> unread_once(LoopbackPeerQueues& queues, const LoopbackPair& pair, std::uint32_t expected)
{
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
    auto unread = queues.unread_bytes(pair.peer, pair.local);
    while (unread && *unread != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);   // polling the kernel
        unread = queues.unread_bytes(pair.peer, pair.local);
    }
    return unread;
}

TEST(LoopbackPeerQueuesTest, ShowsWhatThePeerHasReceivedAndNotRead)
{
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    LoopbackPeerQueues queues;
    EXPECT_EQ(queues.unread_bytes(pair.peer, pair.local), std::optional<std::uint32_t>(0)) << queues.error();

    const std::string bytes(3000, 'x');
    ASSERT_EQ(::send(pair.ours, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(unread_once(queues, pair, 3000), std::optional<std::uint32_t>(3000)) << queues.error();
    EXPECT_EQ(queues.error(), 0);

    char buffer[1000];
    ASSERT_EQ(::recv(pair.peer_fd, buffer, sizeof buffer, MSG_WAITALL), static_cast<ssize_t>(sizeof buffer));
    EXPECT_EQ(queues.unread_bytes(pair.peer, pair.local), std::optional<std::uint32_t>(2000));
}

TEST(LoopbackPeerQueuesTest, AConnectionThatIsNotThereGivesNothingWithTheReason)
{
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    LoopbackPeerQueues queues;
    sockaddr_in elsewhere = pair.peer;
    elsewhere.sin_port = htons(static_cast<uint16_t>(ntohs(pair.peer.sin_port) ^ 1));
    EXPECT_EQ(queues.unread_bytes(elsewhere, pair.local), std::nullopt);
    EXPECT_EQ(queues.error(), ENOENT);
    ::close(pair.peer_fd);
    pair.peer_fd = -1;
    // A peer that closed leaves its socket closing for a while; either answer is a true one, never a number of
    // another socket's.
    const auto after_close = queues.unread_bytes(pair.peer, pair.local);
    EXPECT_TRUE(!after_close || *after_close == 0);
    // The next look after a miss answers again.
    LoopbackPair other;
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(queues.unread_bytes(other.peer, other.local), std::optional<std::uint32_t>(0));
    EXPECT_EQ(queues.error(), 0);
}

// The kernel shows a dual-stack peer's socket as IPv6, its addresses mapped: it is still the peer, and its account
// and queue are the ones to go by.
struct PeerFamilyCase
{
    const char* name;
    int family;
};

class LoopbackPeerQueuesFamilyTest : public ::testing::TestWithParam<PeerFamilyCase>
{
};

TEST_P(LoopbackPeerQueuesFamilyTest, NamesThePeersAccountAndUnreadBytes)
{
    LoopbackPair pair(GetParam().family);
    ASSERT_TRUE(pair.ok());
    LoopbackPeerQueues queues;
    EXPECT_EQ(queues.owner(pair.peer, pair.local), std::optional<uid_t>(::geteuid())) << queues.error();
    const std::string bytes(3000, 'x');
    ASSERT_EQ(::send(pair.ours, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(unread_once(queues, pair, 3000), std::optional<std::uint32_t>(3000)) << queues.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopbackPeerQueuesFamilyTest, ::testing::Values(
    PeerFamilyCase{"IPv4Socket", AF_INET},
    PeerFamilyCase{"DualStackSocket", AF_INET6}),
    [](const auto& info) { return std::string(info.param.name); });

// A connection on ::1, as the old API's port takes them on a loopback without 127.0.0.1; none where this machine has
// no ::1.
struct Ipv6LoopbackPair
{
    Ipv6LoopbackPair()
    {
        const int listening = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        socklen_t length = sizeof address;
        if (listening >= 0 && ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(listening, 1) == 0
            && ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            peer_fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (peer_fd >= 0 && ::connect(peer_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                length = sizeof peer;
                ours = ::accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
                length = sizeof local;
                ::getsockname(ours, reinterpret_cast<sockaddr*>(&local), &length);
            }
        }
        if (listening >= 0)
            ::close(listening);
    }
    ~Ipv6LoopbackPair()
    {
        if (ours >= 0)
            ::close(ours);
        if (peer_fd >= 0)
            ::close(peer_fd);
    }
    Ipv6LoopbackPair(const Ipv6LoopbackPair&) = delete;
    Ipv6LoopbackPair& operator=(const Ipv6LoopbackPair&) = delete;

    int ours = -1;
    int peer_fd = -1;
    sockaddr_storage peer{};
    sockaddr_storage local{};
};

TEST(LoopbackPeerQueuesTest, NamesTheAccountAndUnreadBytesOfAPeerOnTheIpv6Loopback)
{
    Ipv6LoopbackPair pair;
    if (pair.ours < 0)
        GTEST_SKIP() << "no ::1 on this machine";
    LoopbackPeerQueues queues;
    EXPECT_EQ(queues.owner(pair.peer, pair.local), std::optional<uid_t>(::geteuid())) << queues.error();
    const std::string bytes(3000, 'x');
    ASSERT_EQ(::send(pair.ours, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
    auto unread = queues.unread_bytes(pair.peer, pair.local);
    while (unread && *unread != 3000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);   // polling the kernel
        unread = queues.unread_bytes(pair.peer, pair.local);
    }
    EXPECT_EQ(unread, std::optional<std::uint32_t>(3000)) << queues.error();
    // Another port of the same address is another connection, not this one.
    sockaddr_storage elsewhere = pair.peer;
    auto& port = reinterpret_cast<sockaddr_in6&>(elsewhere).sin6_port;
    port = htons(static_cast<uint16_t>(ntohs(port) ^ 1));
    EXPECT_EQ(queues.unread_bytes(elsewhere, pair.local), std::nullopt);
    EXPECT_EQ(queues.error(), ENOENT);
}

}   // namespace
