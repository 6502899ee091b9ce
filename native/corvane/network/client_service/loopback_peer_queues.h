#pragma once
#include <cstdint>
#include <optional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>

struct inet_diag_msg;

namespace corvane::network {

// What a peer on this machine has received on its TCP connection to us and not yet read, as the kernel's socket
// diagnostics show its end of the connection. Our own queues say only what its kernel has not taken; a peer that
// never reads looks like one that does until its receive buffer is full, which can take minutes. One owner thread;
// each look is two non-blocking system calls and allocates nothing.
class LoopbackPeerQueues
{
public:
    LoopbackPeerQueues();
    ~LoopbackPeerQueues();
    LoopbackPeerQueues(const LoopbackPeerQueues&) = delete;
    LoopbackPeerQueues& operator=(const LoopbackPeerQueues&) = delete;

    // The bytes waiting unread in the socket at `peer` that is connected to `local` (the addresses accept and
    // getsockname give for our end); none when the kernel does not say, error() then telling why.
    std::optional<std::uint32_t> unread_bytes(const sockaddr_in& peer, const sockaddr_in& local);
    std::optional<std::uint32_t> unread_bytes(const sockaddr_in6& peer, const sockaddr_in6& local);
    // Either of the two, as accept and getsockname filled them; none for another family.
    std::optional<std::uint32_t> unread_bytes(const sockaddr_storage& peer, const sockaddr_storage& local);
    // The account that made the socket at `peer`, in this process's user namespace (a process in a container that
    // maps this user is this user); none for a socket its process no longer holds (closed, or waiting out its
    // close, which the kernel shows with no owner), or when the kernel does not say.
    std::optional<uid_t> owner(const sockaddr_in& peer, const sockaddr_in& local);
    std::optional<uid_t> owner(const sockaddr_in6& peer, const sockaddr_in6& local);
    std::optional<uid_t> owner(const sockaddr_storage& peer, const sockaddr_storage& local);
    // The errno of the last look that said nothing (ENOENT: no such connection); 0 after one that did.
    int error() const { return _error; }

private:
    // The kernel's record of the peer's socket, in _answer; null when it gives none, _error then telling why.
    struct End {
        std::uint32_t address[4] = {};   // network order; an IPv4 address in the first word
        in_port_t port = 0;              // network order
    };
    const inet_diag_msg* _peer_record(sa_family_t family, const End& peer, const End& local);
    std::optional<uid_t> _owner_of(const inet_diag_msg* found);

    int _fd;
    int _error = 0;
    std::uint32_t _sequence = 0;
    alignas(8) unsigned char _answer[1024];
};

}   // namespace corvane::network
