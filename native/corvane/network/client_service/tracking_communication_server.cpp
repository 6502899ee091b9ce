#include "corvane/network/client_service/tracking_communication_server.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client_runtime/framework/logger.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "corvane/network/client_service/client_service_types.h"
#include "corvane/network/client_service/tracked_user_message.h"

namespace corvane::network {

namespace {

constexpr const char* LOGGER = "CORVANE_NETWORK";
constexpr int ACCEPT_RETRY_MS = 1000;   // after an accept the system refused for want of resources

[[noreturn]] void _throw_system_error(const std::string& what)
{
    throw NetworkException(what + ": " + std::strerror(errno));
}

}   // namespace

struct TrackingCommunicationServer::EventMessage {
    serialization::TrackingUpdate update;
    KeptTrackedUser user;
};

TrackingCommunicationServer::Socket& TrackingCommunicationServer::Socket::operator=(Socket&& other) noexcept
{
    if (this != &other) {
        if (_fd >= 0)
            ::close(_fd);
        _fd = other._fd;
        other._fd = -1;
    }
    return *this;
}

TrackingCommunicationServer::Socket::~Socket()
{
    if (_fd >= 0)
        ::close(_fd);
}

TrackingCommunicationServer::TrackingCommunicationServer(int port)
    : _listen_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)),
      _wake_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (port < 0 || port > 65535)
        throw NetworkException("Not a port: " + std::to_string(port));
    if (_listen_socket.fd() < 0)
        _throw_system_error("socket");
    if (_wake_event.fd() < 0)
        _throw_system_error("eventfd");
    const int on = 1;
    if (::setsockopt(_listen_socket.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        _throw_system_error("setsockopt");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listen_socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        _throw_system_error("bind 127.0.0.1:" + std::to_string(port));
    if (::listen(_listen_socket.fd(), SOMAXCONN) != 0)
        _throw_system_error("listen");
    socklen_t length = sizeof address;
    if (::getsockname(_listen_socket.fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        _throw_system_error("getsockname");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { _accept_clients(); });
}

TrackingCommunicationServer::~TrackingCommunicationServer()
{
    const uint64_t one = 1;
    (void)!::write(_wake_event.fd(), &one, sizeof one);
    if (_thread.joinable())
        _thread.join();
}

std::size_t TrackingCommunicationServer::client_count() const
{
    return _client_count.load();
}

bool TrackingCommunicationServer::wait_for_clients(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock held(_clients_lock);
    return _client_accepted.wait_for(held, timeout, [&] { return _clients.size() >= count; });
}

void TrackingCommunicationServer::_accept_clients()
{
    pthread_setname_np(pthread_self(), "orv-legacy");
    pollfd fds[2] = {{_listen_socket.fd(), POLLIN, 0}, {_wake_event.fd(), POLLIN, 0}};
    int failing_errno = 0;   // the cause of the failing accepts since the last good one
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: poll failed: %s", std::strerror(errno));
            return;
        }
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        Socket client(::accept4(_listen_socket.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (client.fd() < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK || error == ECONNABORTED || error == EINTR)
                continue;
            // Out of descriptors or memory the waiting client stays queued: polling again at once would spin and
            // log without end. Once per cause, then a pause that a stop still ends.
            if (error != failing_errno)
                ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: accept failed: %s", std::strerror(error));
            failing_errno = error;
            pollfd wake = fds[1];
            if (::poll(&wake, 1, ACCEPT_RETRY_MS) > 0)
                return;
            continue;
        }
        failing_errno = 0;
        const int on = 1;
        const int send_buffer = CLIENT_SEND_BUFFER_BYTES;
        ::setsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(client.fd(), SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
        {
            std::lock_guard held(_clients_lock);
            _clients.push_back(std::move(client));
            _client_count.store(_clients.size());
        }
        _client_accepted.notify_all();
    }
}

void TrackingCommunicationServer::send_tracking_event(const oculith::TrackingEvent& tracking_event)
{
    if (client_count() == 0)
        return;
    std::lock_guard event_held(_event_lock);
    if (!_event)
        _event = std::make_unique<EventMessage>();
    serialization::TrackingUpdate& update = _event->update;
    _event->user.fill(&update, tracking_event);
    const std::size_t size = update.ByteSizeLong();
    std::string& bytes = _event_bytes;
    bytes.resize(4 + size);
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xff);
    // The sizes were just computed: serialising again would compute them twice.
    update.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(bytes.data() + 4));

    std::vector<Socket> dropped;   // closed after the lock is released
    {
        std::lock_guard held(_clients_lock);
        for (auto it = _clients.begin(); it != _clients.end();) {
            const ssize_t sent = ::send(it->fd(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent == static_cast<ssize_t>(bytes.size())) {
                ++it;
                continue;
            }
            dropped.push_back(std::move(*it));
            it = _clients.erase(it);
        }
        _client_count.store(_clients.size());
    }
}

}   // namespace corvane::network
