#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackUdp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvel_test {

LoopbackUdpReceiver::LoopbackUdpReceiver()
{
    _fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_fd >= 0 && ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        _port = ntohs(address.sin_port);
}

LoopbackUdpReceiver::~LoopbackUdpReceiver()
{
    if (_fd >= 0)
        ::close(_fd);
}

ssize_t LoopbackUdpReceiver::receive(std::array<unsigned char, 64>& buffer, int wait_ms)
{
    pollfd p{_fd, POLLIN, 0};
    if (::poll(&p, 1, load_scaled_ms(wait_ms)) != 1)
        return -1;
    return ::recv(_fd, buffer.data(), buffer.size(), 0);
}

std::optional<std::string> LoopbackUdpReceiver::receive_bytes(int wait_ms)
{
    pollfd p{_fd, POLLIN, 0};
    if (::poll(&p, 1, load_scaled_ms(wait_ms)) != 1)
        return std::nullopt;
    std::array<char, 512> buffer{};
    const ssize_t size = ::recv(_fd, buffer.data(), buffer.size(), 0);
    if (size < 0)
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}   // namespace orvel_test
