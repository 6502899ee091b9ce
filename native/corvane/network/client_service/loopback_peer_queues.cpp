#include "corvane/network/client_service/loopback_peer_queues.h"

#include <cerrno>
#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include "netlink_message/netlink_message.h"

namespace corvane::network {

namespace {

// Whether the kernel's address field names `address`: as itself, or in the mapped form of an IPv6 socket that
// reached our IPv4 listener (a dual-stack peer, which the lookup by IPv4 addresses finds too).
bool names(std::uint8_t family, const __be32 (&field)[4], in_addr_t address)
{
    if (family == AF_INET)
        return field[0] == address;
    return family == AF_INET6 && field[0] == 0 && field[1] == 0 && field[2] == htonl(0xffff) && field[3] == address;
}

}   // namespace

LoopbackPeerQueues::LoopbackPeerQueues()
    : _fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_SOCK_DIAG))
{
    if (_fd < 0)
        _error = errno;
}

LoopbackPeerQueues::~LoopbackPeerQueues()
{
    if (_fd >= 0)
        ::close(_fd);
}

std::optional<std::uint32_t> LoopbackPeerQueues::unread_bytes(const sockaddr_in& peer, const sockaddr_in& local)
{
    if (const inet_diag_msg* found = _peer_record(peer, local))
        return found->idiag_rqueue;
    return std::nullopt;
}

std::optional<uid_t> LoopbackPeerQueues::owner(const sockaddr_in& peer, const sockaddr_in& local)
{
    const inet_diag_msg* found = _peer_record(peer, local);
    if (found == nullptr)
        return std::nullopt;
    if (found->idiag_inode == 0) {
        _error = ENOENT;
        return std::nullopt;
    }
    return static_cast<uid_t>(found->idiag_uid);
}

const inet_diag_msg* LoopbackPeerQueues::_peer_record(const sockaddr_in& peer, const sockaddr_in& local)
{
    if (_fd < 0)
        return nullptr;   // _error holds why the socket could not be made
    struct Request
    {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.header.nlmsg_seq = ++_sequence;
    request.body.sdiag_family = AF_INET;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0u;
    // The peer's socket: its own address is our peer's, its remote one ours.
    request.body.id.idiag_sport = peer.sin_port;
    request.body.id.idiag_dport = local.sin_port;
    request.body.id.idiag_src[0] = peer.sin_addr.s_addr;
    request.body.id.idiag_dst[0] = local.sin_addr.s_addr;
    request.body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(_fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel)
        != static_cast<ssize_t>(sizeof request)) {
        _error = errno;
        return nullptr;
    }
    // The kernel answers within the send; an answer left over from an earlier look that gave up is passed over.
    for (int reads = 0; reads < 4; ++reads) {
        const ssize_t got = ::recv(_fd, _answer, sizeof _answer, 0);
        if (got < 0) {
            _error = errno == EAGAIN || errno == EWOULDBLOCK ? ENODATA : errno;
            return nullptr;
        }
        int left = static_cast<int>(got);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(_answer); netlink_message::fits(message, left);
             message = NLMSG_NEXT(message, left)) {
            if (message->nlmsg_seq != request.header.nlmsg_seq)
                continue;
            if (message->nlmsg_type == NLMSG_ERROR && message->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
                const auto* failure = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                _error = failure->error < 0 ? -failure->error : EPROTO;
                return nullptr;
            }
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY
                || message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                _error = EPROTO;
                return nullptr;
            }
            const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            // The lookup falls back to a listening socket on the peer's address; only the connection counts.
            if (found->id.idiag_sport != peer.sin_port || found->id.idiag_dport != local.sin_port
                || !names(found->idiag_family, found->id.idiag_src, peer.sin_addr.s_addr)
                || !names(found->idiag_family, found->id.idiag_dst, local.sin_addr.s_addr)) {
                _error = ENOENT;
                return nullptr;
            }
            _error = 0;
            return found;
        }
    }
    _error = ENODATA;
    return nullptr;
}

}   // namespace corvane::network
