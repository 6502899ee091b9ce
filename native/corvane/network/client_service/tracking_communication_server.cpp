#include "corvane/network/client_service/tracking_communication_server.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client_runtime/framework/logger.h"
#include "descriptor_reserve/descriptor_reserve.h"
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

// Bytes written to a client but not yet sent for want of room in its receive buffer; 0 when the system cannot tell,
// so that no client is let go on a guess.
int _unsent_bytes(int fd)
{
    int unsent = 0;
    return ::ioctl(fd, SIOCOUTQNSD, &unsent) == 0 ? unsent : 0;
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
    // Room for every client a drop can move: the frame path allocates nothing.
    _clients.reserve(MAX_CLIENTS);
    _dropped.reserve(MAX_CLIENTS);
    _thread = std::thread([this] { _serve_clients(); });
}

TrackingCommunicationServer::~TrackingCommunicationServer()
{
    _stopping.store(true);
    _wake();
    if (_thread.joinable())
        _thread.join();
}

void TrackingCommunicationServer::_wake()
{
    const uint64_t one = 1;
    (void)!::write(_wake_event.fd(), &one, sizeof one);
}

std::size_t TrackingCommunicationServer::client_count() const
{
    return _client_count.load();
}

bool TrackingCommunicationServer::wait_for_clients(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock held(_clients_lock);
    return _clients_changed.wait_for(held, timeout, [&] { return _clients.size() >= count; });
}

bool TrackingCommunicationServer::wait_for_clients_at_most(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock held(_clients_lock);
    return _clients_changed.wait_for(held, timeout, [&] { return _clients.size() + _dropped.size() <= count; });
}

void TrackingCommunicationServer::_serve_clients()
{
    pthread_setname_np(pthread_self(), "orv-legacy");
    constexpr std::size_t FIRST_CLIENT = 2;
    std::vector<pollfd> polled;
    polled.reserve(FIRST_CLIENT + MAX_CLIENTS);
    std::optional<std::chrono::steady_clock::time_point> accept_again_at;
    for (;;) {
        int timeout_ms = -1;
        if (const auto at = accept_again_at) {
            const auto left = *at - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero())
                accept_again_at.reset();
            else
                timeout_ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        polled.clear();
        polled.push_back({_wake_event.fd(), POLLIN, 0});
        // Out of descriptors or memory the waiting client stays queued: polling for it again at once would spin.
        polled.push_back({accept_again_at ? -1 : _listen_socket.fd(), POLLIN, 0});
        bool closed = false;
        bool log_let_go = false;
        {
            std::lock_guard held(_clients_lock);
            // A run's first clients are closed after its line, in the next pass, which the wake below starts at once.
            log_let_go = std::exchange(_let_go_unlogged, false);
            if (!log_let_go) {
                closed = !_dropped.empty();
                _dropped.clear();
            }
            // Every socket polled here stays open until the next pass: none of these numbers is reused meanwhile.
            for (const Client& client : _clients)
                polled.push_back({client.socket.fd(), POLLRDHUP, 0});
        }
        if (log_let_go) {
            ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: letting go of clients that do not take their events "
                                  "(%d ms unsent, or more than their send buffer)", NOT_READING_LIMIT_MS);
            _wake();
        }
        if (closed)
            _clients_changed.notify_all();
        if (::poll(polled.data(), polled.size(), timeout_ms) < 0) {
            if (errno == EINTR)
                continue;
            ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: poll failed: %s", std::strerror(errno));
            return;
        }
        if (polled[0].revents != 0) {
            uint64_t wakes = 0;
            (void)!::read(_wake_event.fd(), &wakes, sizeof wakes);
            if (_stopping.load())
                return;
        }
        _let_go_of_hung_up(polled, FIRST_CLIENT);
        if ((polled[1].revents & POLLIN) != 0 && !_take_client())
            accept_again_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(ACCEPT_RETRY_MS);
    }
}

void TrackingCommunicationServer::_let_go_of_hung_up(const std::vector<pollfd>& polled, std::size_t first)
{
    std::vector<Socket> hung_up;   // closed after the lock is released
    {
        std::lock_guard held(_clients_lock);
        for (std::size_t i = first; i < polled.size(); ++i) {
            if ((polled[i].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0)
                continue;
            // Gone already when the frame path gave it up meanwhile.
            const auto it = std::find_if(_clients.begin(), _clients.end(),
                                         [&](const Client& client) { return client.socket.fd() == polled[i].fd; });
            if (it == _clients.end())
                continue;
            hung_up.push_back(std::move(it->socket));
            _clients.erase(it);
        }
        _client_count.store(_clients.size());
    }
    if (!hung_up.empty()) {
        hung_up.clear();
        _clients_changed.notify_all();
    }
}

bool TrackingCommunicationServer::_take_client()
{
    Socket client(::accept4(_listen_socket.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (client.fd() < 0) {
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK || error == ECONNABORTED || error == EINTR)
            return true;
        // Once per cause, then a pause that a stop still ends.
        if (error != _failing_errno)
            ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: accept failed: %s", std::strerror(error));
        _failing_errno = error;
        return false;
    }
    _failing_errno = 0;
    if (descriptor_reserve::below_reserve()) {
        _refuse();
        return true;
    }
    _refusing = false;
    const int on = 1;
    const int send_buffer = CLIENT_SEND_BUFFER_BYTES;
    ::setsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(client.fd(), SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    Socket displaced;   // closed after the lock is released
    {
        std::unique_lock held(_clients_lock);
        if (_clients.size() + _dropped.size() >= MAX_CLIENTS) {
            // Those the frame path gave up make room first; no poll entry of theirs is read again in this pass.
            if (!_dropped.empty())
                _dropped.clear();
            else
                displaced = _displace_nolock(held);
        }
        _clients.push_back(Client{std::move(client), _last_event_at, ++_accepted});
        _client_count.store(_clients.size());
    }
    if (displaced.fd() < 0)
        _displacing = false;
    else if (!std::exchange(_displacing, true))
        ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: %zu clients connected; each new client takes the place of "
                              "the one that read least recently",
                      MAX_CLIENTS);
    _clients_changed.notify_all();
    return true;
}

TrackingCommunicationServer::Socket TrackingCommunicationServer::_displace_nolock(const std::unique_lock<std::mutex>&)
{
    const auto victim = std::min_element(_clients.begin(), _clients.end(), [](const Client& a, const Client& b) {
        // Of those last found reading at the same event the newest goes: it has shown the least.
        return a.read_at != b.read_at ? a.read_at < b.read_at : a.number > b.number;
    });
    Socket socket = std::move(victim->socket);
    _clients.erase(victim);
    return socket;
}

void TrackingCommunicationServer::_refuse()
{
    if (std::exchange(_refusing, true))
        return;
    ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: fewer than %ld descriptors free; closing new clients",
                  descriptor_reserve::reserve());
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

    const Clock::time_point now = Clock::now();
    const auto limit = std::chrono::milliseconds(NOT_READING_LIMIT_MS);
    bool dropped = false;
    {
        std::lock_guard held(_clients_lock);
        bool behind = false;
        _last_event_at = now;
        for (auto it = _clients.begin(); it != _clients.end();) {
            bool let_go = false;
            if (_unsent_bytes(it->socket.fd()) == 0) {
                it->read_at = now;
            } else {
                behind = true;
                let_go = now - it->read_at >= limit;
            }
            if (!let_go) {
                const ssize_t sent = ::send(it->socket.fd(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                let_go = sent != static_cast<ssize_t>(bytes.size());
            }
            if (!let_go) {
                ++it;
                continue;
            }
            // Closed by the accept thread, which may be polling it now.
            _dropped.push_back(std::move(it->socket));
            it = _clients.erase(it);
            dropped = true;
        }
        if (dropped && !_letting_go)
            _let_go_unlogged = true;
        _letting_go = dropped || (_letting_go && behind);
        _client_count.store(_clients.size());
    }
    if (dropped) {
        _wake();
        _clients_changed.notify_all();
    }
}

}   // namespace corvane::network
