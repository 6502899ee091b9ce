#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvel_test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LEGACY_RESULT_PORT = 12010;

int _remaining_ms(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A TCP socket bound on 127.0.0.1 at a port the system chooses, listening or not; `port` is 0 where that failed.
int _bind_loopback_stream(bool listening, int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && (!listening || ::listen(fd, 1) == 0) && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    return fd;
}

}   // namespace

HeldTcpPort::HeldTcpPort()
{
    _fd = _bind_loopback_stream(true, _port);
}

HeldTcpPort::~HeldTcpPort()
{
    if (_fd >= 0)
        ::close(_fd);
}

RefusingTcpPort::RefusingTcpPort()
{
    _fd = _bind_loopback_stream(false, _port);
}

RefusingTcpPort::~RefusingTcpPort()
{
    if (_fd >= 0)
        ::close(_fd);
}

std::vector<int> unclaimed_loopback_ports(std::size_t count)
{
    int low = 32768;
    int high = 60999;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low >> high;
    std::vector<int> candidates;
    for (int port = 10000; port <= 65535; ++port) {
        // The result server's fixed legacy port: the real program's runs bind it beside, under the xvfb lock only.
        if ((port < low || port > high) && port != LEGACY_RESULT_PORT)
            candidates.push_back(port);
    }
    std::shuffle(candidates.begin(), candidates.end(), std::mt19937(std::random_device{}()));
    // Each port found is held until all are, so they differ.
    std::vector<int> held;
    std::vector<int> ports;
    for (const int port : candidates) {
        if (ports.size() == count)
            break;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            held.push_back(fd);
            ports.push_back(port);
        } else {
            ::close(fd);
        }
    }
    for (const int fd : held)
        ::close(fd);
    return ports.size() == count ? ports : std::vector<int>{};
}

LoopbackTcpClient::LoopbackTcpClient(int port, const std::string& address, int receive_buffer_bytes)
{
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_fd < 0) {
        _error = errno;
        return;
    }
    if (receive_buffer_bytes > 0)
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer_bytes, sizeof receive_buffer_bytes);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, address.c_str(), &peer.sin_addr);
    _connected = ::connect(_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    if (!_connected)
        _error = errno;
}

LoopbackTcpClient::~LoopbackTcpClient()
{
    if (_fd >= 0)
        ::close(_fd);
}

std::optional<std::string> LoopbackTcpClient::read_exact(size_t size, int timeout_ms)
{
    const auto deadline = Clock::now() + load_scaled(std::chrono::milliseconds(timeout_ms));
    std::string bytes(size, '\0');
    size_t have = 0;
    while (have < size) {
        pollfd fd{_fd, POLLIN, 0};
        if (::poll(&fd, 1, _remaining_ms(deadline)) <= 0)
            return std::nullopt;
        const ssize_t got = ::recv(_fd, bytes.data() + have, size - have, 0);
        if (got <= 0)
            return std::nullopt;
        have += static_cast<size_t>(got);
    }
    return bytes;
}

std::optional<std::string> LoopbackTcpClient::read_length_prefixed(int timeout_ms)
{
    const auto prefix = read_exact(4, timeout_ms);
    if (!prefix)
        return std::nullopt;
    uint32_t size = 0;
    for (int i = 3; i >= 0; --i)
        size = (size << 8) | static_cast<unsigned char>((*prefix)[static_cast<size_t>(i)]);
    return read_exact(size, timeout_ms);
}

bool LoopbackTcpClient::wait_for_end_of_stream(int timeout_ms)
{
    const auto deadline = Clock::now() + load_scaled(std::chrono::milliseconds(timeout_ms));
    char buffer[4096];
    for (;;) {
        pollfd fd{_fd, POLLIN, 0};
        if (::poll(&fd, 1, _remaining_ms(deadline)) <= 0)
            return false;
        const ssize_t got = ::recv(_fd, buffer, sizeof buffer, 0);
        if (got == 0)
            return true;
        if (got < 0)
            return errno == ECONNRESET;
    }
}

}   // namespace orvel_test
