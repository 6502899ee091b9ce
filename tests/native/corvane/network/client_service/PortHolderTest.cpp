#include "corvane/network/client_service/port_holder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

using corvane::network::loopback_tcp_port_holder;
using corvane::network::loopback_udp_receiver_accounts;
using corvane::network::with_loopback_tcp_port_holder;
namespace fs = std::filesystem;

std::string _own_process()
{
    std::string name;
    std::ifstream comm("/proc/self/comm");
    std::getline(comm, name);
    return "process " + std::to_string(::getpid()) + " (" + name + ")";
}

// A TCP socket (a UDP one where asked) of this process on `address` at a port the system chooses; its port, 0 where
// it could not be made.
class HeldSocket
{
public:
    HeldSocket(int family, const char* address, bool listening, bool v6_only = false, int type = SOCK_STREAM)
        : _fd(::socket(family, type | SOCK_CLOEXEC, 0))
    {
        sockaddr_storage storage {};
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
            const int only = v6_only ? 1 : 0;
            ::setsockopt(_fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
        }
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&storage), length) != 0
            || (listening && ::listen(_fd, 1) != 0)
            || ::getsockname(_fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
            return;
        _port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(storage).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
    }
    ~HeldSocket()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    HeldSocket(const HeldSocket&) = delete;
    HeldSocket& operator=(const HeldSocket&) = delete;

    int port() const { return _port; }
    int fd() const { return _fd; }

private:
    int _fd;
    int _port = 0;
};

struct HeldCase {
    const char* name;
    int family;
    const char* address;
    bool listening;
    bool v6_only;
    bool named;   // whether a bind on 127.0.0.1 meets it
};

class PortHolderHeldTest : public ::testing::TestWithParam<HeldCase>
{
};

TEST_P(PortHolderHeldTest, NamesTheProcessWhoseSocketABindOnTheLoopbackMeets)
{
    const HeldCase& param = GetParam();
    const HeldSocket held(param.family, param.address, param.listening, param.v6_only);
    if (held.port() == 0)
        GTEST_SKIP() << "no socket on " << param.address << " here";
    const std::optional<std::string> holder = loopback_tcp_port_holder(held.port());
    if (param.named)
        EXPECT_EQ(holder, std::optional<std::string>(_own_process()));
    else
        EXPECT_EQ(holder, std::nullopt) << *holder;
}

INSTANTIATE_TEST_SUITE_P(Cases, PortHolderHeldTest,
    ::testing::Values(HeldCase { "ListeningOnTheLoopback", AF_INET, "127.0.0.1", true, false, true },
        HeldCase { "ListeningOnEveryAddress", AF_INET, "0.0.0.0", true, false, true },
        HeldCase { "ListeningOnEveryIPv6AddressForBothFamilies", AF_INET6, "::", true, false, true },
        HeldCase { "ListeningOnTheMappedLoopback", AF_INET6, "::ffff:127.0.0.1", true, false, true },
        HeldCase { "AnotherLoopbackAddress", AF_INET, "127.0.0.2", true, false, false },
        HeldCase { "TheIPv6LoopbackAlone", AF_INET6, "::1", true, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

struct UdpCase {
    const char* name;
    int family;
    const char* address;
    bool v6_only;
    bool connected;   // to a peer elsewhere on the loopback
    bool receives;    // whether it takes a datagram sent to 127.0.0.1
};

class PortHolderUdpTest : public ::testing::TestWithParam<UdpCase>
{
};

TEST_P(PortHolderUdpTest, NamesTheAccountOfEachSocketThatTakesTheLoopbacksDatagrams)
{
    const UdpCase& param = GetParam();
    const HeldSocket held(param.family, param.address, false, param.v6_only, SOCK_DGRAM);
    if (held.port() == 0)
        GTEST_SKIP() << "no socket on " << param.address << " here";
    if (param.connected) {
        sockaddr_in6 peer {};
        peer.sin6_family = AF_INET6;
        peer.sin6_port = htons(9);
        ::inet_pton(AF_INET6, "::ffff:127.0.0.1", &peer.sin6_addr);
        sockaddr_in peer4 {};
        peer4.sin_family = AF_INET;
        peer4.sin_port = htons(9);
        peer4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(param.family == AF_INET ? ::connect(held.fd(), reinterpret_cast<sockaddr*>(&peer4), sizeof peer4)
                                          : ::connect(held.fd(), reinterpret_cast<sockaddr*>(&peer), sizeof peer),
            0)
            << std::strerror(errno);
    }
    EXPECT_EQ(loopback_udp_receiver_accounts(held.port()),
        param.receives ? std::vector<uid_t> { ::geteuid() } : std::vector<uid_t> {});
}

INSTANTIATE_TEST_SUITE_P(Cases, PortHolderUdpTest,
    ::testing::Values(UdpCase { "OnTheLoopback", AF_INET, "127.0.0.1", false, false, true },
        UdpCase { "OnEveryAddress", AF_INET, "0.0.0.0", false, false, true },
        UdpCase { "OnEveryIPv6AddressForBothFamilies", AF_INET6, "::", false, false, true },
        UdpCase { "OnTheMappedLoopback", AF_INET6, "::ffff:127.0.0.1", false, false, true },
        UdpCase { "ConnectedToAPeer", AF_INET, "127.0.0.1", false, true, false },
        UdpCase { "AnotherLoopbackAddress", AF_INET, "127.0.0.2", false, false, false },
        UdpCase { "TheIPv6LoopbackAlone", AF_INET6, "::1", true, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortHolderTest, APortNobodyHoldsHasNoHolderAndItsTextStaysAsItIs)
{
    int port = 0;
    {
        const HeldSocket passing(AF_INET, "127.0.0.1", false);
        port = passing.port();
    }
    ASSERT_NE(port, 0);
    EXPECT_EQ(loopback_tcp_port_holder(port), std::nullopt);
    EXPECT_EQ(with_loopback_tcp_port_holder("bind: Address already in use", port), "bind: Address already in use");
    for (int out_of_range : { 0, -1, 65536 })
        EXPECT_EQ(loopback_tcp_port_holder(out_of_range), std::nullopt) << out_of_range;
}

TEST(PortHolderTest, TheTextNamesTheHolder)
{
    const HeldSocket held(AF_INET, "127.0.0.1", true);
    ASSERT_NE(held.port(), 0);
    EXPECT_EQ(with_loopback_tcp_port_holder("bind: Address already in use", held.port()),
        "bind: Address already in use (held by " + _own_process() + ")");
}

// An address as the kernel's tables write it: its 32-bit words in this machine's order, in hexadecimal.
template <typename Address> std::string _table_form(const char* text, int family)
{
    Address bytes {};
    ::inet_pton(family, text, &bytes);
    std::string out;
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, reinterpret_cast<const unsigned char*>(&bytes) + i, 4);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08X", word);
        out += hex;
    }
    return out;
}

constexpr int TABLE_PORT = 12010;

std::string _row(const std::string& address, int port, const char* state, unsigned long uid, unsigned long inode)
{
    char port_hex[5];
    std::snprintf(port_hex, sizeof port_hex, "%04X", port);
    return "   0: " + address + ":" + port_hex + " 00000000:0000 " + state + " 00000000:00000000 00:00000000 00000000 "
        + std::to_string(uid) + " 0 " + std::to_string(inode) + " 1 0000000000000000 100 0 0 10 0\n";
}

struct TableCase {
    const char* name;
    std::string tcp;   // rows of net/tcp
    std::string tcp6;   // rows of net/tcp6
    const char* comm;   // process 77's name, with socket 999 open; none: no process has it
    std::optional<std::string> holder;
};

class PortHolderTableTest : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(PortHolderTableTest, ReadsTheKernelsTablesAndTheProcessesDescriptors)
{
    const TableCase& param = GetParam();
    const orvel_test::ScratchFolder proc;
    const std::string header = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
                               "timeout inode\n";
    proc.write_file("net/tcp", header + param.tcp);
    proc.write_file("net/tcp6", header + param.tcp6);
    proc.write_file("1/comm", "init\n");
    fs::create_directories(proc / "1/fd");
    fs::create_symlink("socket:[998]", proc / "1/fd/3");
    fs::create_directories(proc / "self/fd");
    if (param.comm != nullptr) {
        proc.write_file("77/comm", std::string(param.comm) + "\n");
        fs::create_directories(proc / "77/fd");
        fs::create_symlink("/dev/null", proc / "77/fd/0");
        fs::create_symlink("socket:[999]", proc / "77/fd/5");
    }
    EXPECT_EQ(loopback_tcp_port_holder(TABLE_PORT, proc.path().string()), param.holder);
}

const std::string LOOPBACK = _table_form<in_addr>("127.0.0.1", AF_INET);
const std::string ANY = _table_form<in_addr>("0.0.0.0", AF_INET);
const std::string ANY6 = _table_form<in6_addr>("::", AF_INET6);
const std::string OTHER = _table_form<in_addr>("192.168.1.5", AF_INET);

INSTANTIATE_TEST_SUITE_P(Cases, PortHolderTableTest,
    ::testing::Values(
        TableCase { "AProcessWeMayLookAt", _row(LOOPBACK, TABLE_PORT, "0A", 4242, 999), "", "nc", "process 77 (nc)" },
        TableCase { "AnotherAccountsProcessHidden", _row(ANY, TABLE_PORT, "0A", 4242, 999), "", nullptr,
            "a process of account 4242" },
        TableCase { "ThisAccountsProcessHidden", _row(LOOPBACK, TABLE_PORT, "0A", ::geteuid(), 999), "", nullptr,
            "a process of this account" },
        TableCase { "OnIPv6", "", _row(ANY6, TABLE_PORT, "0A", 4242, 999), "nc", "process 77 (nc)" },
        TableCase { "ANameWithControlCharacters", _row(LOOPBACK, TABLE_PORT, "0A", 4242, 999), "", "\x1b[2Jx",
            "process 77 (\\x1b[2Jx)" },
        TableCase { "TheLaterRowsProcessIsNamedWhereTheFirstsIsHidden",
            _row(LOOPBACK, TABLE_PORT, "0A", 4242, 12345) + _row(ANY, TABLE_PORT, "0A", 4242, 999), "", "nc",
            "process 77 (nc)" },
        TableCase {
            "WaitingOutItsCloseHoldsNothing", _row(LOOPBACK, TABLE_PORT, "06", 0, 0), "", nullptr, std::nullopt },
        TableCase { "AConnectionFromThePort", _row(LOOPBACK, TABLE_PORT, "01", 4242, 999), "", "nc", std::nullopt },
        TableCase { "BoundAndClosed", _row(LOOPBACK, TABLE_PORT, "07", 4242, 999), "", "nc", std::nullopt },
        TableCase { "AnotherPort", _row(LOOPBACK, TABLE_PORT + 1, "0A", 4242, 999), "", "nc", std::nullopt },
        TableCase { "AnotherAddress", _row(OTHER, TABLE_PORT, "0A", 4242, 999), "", "nc", std::nullopt },
        TableCase { "ARowCutShort", "   0: " + LOOPBACK + ":2EEA 00000000:0000 0A\n", "", "nc", std::nullopt },
        TableCase { "EmptyTables", "", "", nullptr, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
