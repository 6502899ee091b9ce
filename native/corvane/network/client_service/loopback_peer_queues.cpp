#include "corvane/network/client_service/loopback_peer_queues.h"

#include <cerrno>
#include <cstring>
#include <type_traits>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include "netlink_message/netlink_message.h"

namespace corvane::network {

namespace {

// Whether the kernel's address field names `address` of a lookup by `asked` addresses. An IPv4 address matches as
// itself or in the mapped form of an IPv6 socket that reached our IPv4 listener (a dual-stack peer, which the lookup
// by IPv4 addresses finds too); an IPv6 one only as itself.
bool names(sa_family_t asked, std::uint8_t family, const __be32 (&field)[4], const std::uint32_t (&address)[4])
{
    if (asked == AF_INET6)
        return family == AF_INET6 && std::memcmp(field, address, sizeof field) == 0;
    if (family == AF_INET)
        return field[0] == address[0];
    return family == AF_INET6 && field[0] == 0 && field[1] == 0 && field[2] == htonl(0xffff) && field[3] == address[0];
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

namespace {

template <typename End, typename Address>
End _end_of(const Address& address)
{
    End end;
    if constexpr (std::is_same_v<Address, sockaddr_in>) {
        end.address[0] = address.sin_addr.s_addr;
        end.port = address.sin_port;
    } else {
        std::memcpy(end.address, &address.sin6_addr, sizeof end.address);
        end.port = address.sin6_port;
    }
    return end;
}

}   // namespace

std::optional<std::uint32_t> LoopbackPeerQueues::unread_bytes(const sockaddr_in& peer, const sockaddr_in& local)
{
    if (const inet_diag_msg* found = _peer_record(AF_INET, _end_of<End>(peer), _end_of<End>(local)))
        return found->idiag_rqueue;
    return std::nullopt;
}

std::optional<std::uint32_t> LoopbackPeerQueues::unread_bytes(const sockaddr_in6& peer, const sockaddr_in6& local)
{
    if (const inet_diag_msg* found = _peer_record(AF_INET6, _end_of<End>(peer), _end_of<End>(local)))
        return found->idiag_rqueue;
    return std::nullopt;
}

std::optional<std::uint32_t> LoopbackPeerQueues::unread_bytes(const sockaddr_storage& peer,
                                                              const sockaddr_storage& local)
{
    if (peer.ss_family == AF_INET && local.ss_family == AF_INET)
        return unread_bytes(reinterpret_cast<const sockaddr_in&>(peer), reinterpret_cast<const sockaddr_in&>(local));
    if (peer.ss_family == AF_INET6 && local.ss_family == AF_INET6)
        return unread_bytes(reinterpret_cast<const sockaddr_in6&>(peer), reinterpret_cast<const sockaddr_in6&>(local));
    _error = EAFNOSUPPORT;
    return std::nullopt;
}

std::optional<uid_t> LoopbackPeerQueues::_owner_of(const inet_diag_msg* found)
{
    if (found == nullptr)
        return std::nullopt;
    if (found->idiag_inode == 0) {
        _error = ENOENT;
        return std::nullopt;
    }
    return static_cast<uid_t>(found->idiag_uid);
}

std::optional<uid_t> LoopbackPeerQueues::owner(const sockaddr_in& peer, const sockaddr_in& local)
{
    return _owner_of(_peer_record(AF_INET, _end_of<End>(peer), _end_of<End>(local)));
}

std::optional<uid_t> LoopbackPeerQueues::owner(const sockaddr_in6& peer, const sockaddr_in6& local)
{
    return _owner_of(_peer_record(AF_INET6, _end_of<End>(peer), _end_of<End>(local)));
}

std::optional<uid_t> LoopbackPeerQueues::owner(const sockaddr_storage& peer, const sockaddr_storage& local)
{
    if (peer.ss_family == AF_INET && local.ss_family == AF_INET)
        return owner(reinterpret_cast<const sockaddr_in&>(peer), reinterpret_cast<const sockaddr_in&>(local));
    if (peer.ss_family == AF_INET6 && local.ss_family == AF_INET6)
        return owner(reinterpret_cast<const sockaddr_in6&>(peer), reinterpret_cast<const sockaddr_in6&>(local));
    _error = EAFNOSUPPORT;
    return std::nullopt;
}

const inet_diag_msg* LoopbackPeerQueues::_peer_record(sa_family_t family, const End& peer, const End& local)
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
    request.body.sdiag_family = family;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0u;
    // The peer's socket: its own address is our peer's, its remote one ours.
    request.body.id.idiag_sport = peer.port;
    request.body.id.idiag_dport = local.port;
    std::memcpy(request.body.id.idiag_src, peer.address, sizeof peer.address);
    std::memcpy(request.body.id.idiag_dst, local.address, sizeof local.address);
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
            if (found->id.idiag_sport != peer.port || found->id.idiag_dport != local.port
                || !names(family, found->idiag_family, found->id.idiag_src, peer.address)
                || !names(family, found->idiag_family, found->id.idiag_dst, local.address)) {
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
