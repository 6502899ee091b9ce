#pragma once
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <ostream>

#include "tests/support/OtherAccountSocket.h"

namespace orvel_test {

// What a peer in a process of its own finds at a listening socket: the first bytes the server sends, its connection
// closed unread, nothing within the wait, or no connection at all.
enum class PeerFinds : char { Bytes = 'b', Close = 'c', Nothing = 't', NoConnection = 'n' };

inline void PrintTo(PeerFinds finds, std::ostream* out)
{
    *out << char(finds);
}

// The IPv6 form of an IPv4 address, as a dual-stack socket (a Java program's, say) reaches an IPv4 listener.
inline sockaddr_in6 v4_mapped(const sockaddr_in& address)
{
    sockaddr_in6 mapped{};
    mapped.sin6_family = AF_INET6;
    mapped.sin6_port = address.sin_port;
    mapped.sin6_addr.s6_addr[10] = 0xff;
    mapped.sin6_addr.s6_addr[11] = 0xff;
    std::memcpy(&mapped.sin6_addr.s6_addr[12], &address.sin_addr, sizeof address.sin_addr);
    return mapped;
}

// Connects to `address` from a child process, as another account (OtherAccountSocket::ACCOUNT) where asked, and
// waits up to `wait_ms` for the first byte; `meanwhile` runs every 20 ms in this process until the child has its
// answer (a server to feed). The child makes only system calls, as a child of a threaded process must.
inline PeerFinds peer_in_its_own_process_finds(const sockaddr* address, socklen_t length, bool other_account,
                                               int wait_ms, const std::function<void()>& meanwhile = {})
{
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return PeerFinds::NoConnection;
    const pid_t pid = ::fork();
    if (pid == 0) {
        char found = char(PeerFinds::NoConnection);
        const uid_t account = OtherAccountSocket::ACCOUNT;
        if (!other_account || (::setgid(account) == 0 && ::setuid(account) == 0)) {
            const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd >= 0 && ::connect(fd, address, length) == 0) {
                pollfd readable{fd, POLLIN, 0};
                char byte = 0;
                found = char(::poll(&readable, 1, wait_ms) != 1       ? PeerFinds::Nothing
                             : ::recv(fd, &byte, 1, MSG_DONTWAIT) > 0 ? PeerFinds::Bytes
                                                                      : PeerFinds::Close);
            }
        }
        if (::write(answer[1], &found, 1) != 1)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(answer[1]);
    pollfd told{answer[0], POLLIN, 0};
    while (pid > 0 && ::poll(&told, 1, 20) == 0) {
        if (meanwhile)
            meanwhile();
    }
    char found = char(PeerFinds::NoConnection);
    if (pid < 0 || ::read(answer[0], &found, 1) != 1)
        found = char(PeerFinds::NoConnection);
    ::close(answer[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return PeerFinds(found);
}

}   // namespace orvel_test
