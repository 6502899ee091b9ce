#include "corvane/network/client_service/tracking_communication_server.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <linux/tcp.h>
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
#include "corvane/network/client_service/port_holder.h"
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

// The window the peer last advertised; none when the system does not tell.
std::optional<std::uint32_t> _advertised_window(int fd)
{
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0
        || length < offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd)
        return std::nullopt;
    return info.tcpi_snd_wnd;
}

// Whether the peer has hung up or ended its side already; the look does not wait.
bool _peer_hung_up(int fd)
{
    pollfd end{fd, POLLRDHUP, 0};
    return ::poll(&end, 1, 0) == 1 && (end.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// A run's line, with the runs before it that had none.
[[gnu::format(printf, 2, 3)]] void _log_run_line(std::size_t untold, const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (untold == 0)
        ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: %s", line);
    else
        ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: %s (%zu more runs since the last such line)", line, untold);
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

TrackingCommunicationServer::TrackingCommunicationServer(int port, bool read_peer_queues)
    : _listen_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)),
      _wake_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _peer_queues(read_peer_queues ? std::make_unique<LoopbackPeerQueues>() : nullptr)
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
    if (::bind(_listen_socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        const std::string what = "bind 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(error);
        // The user has to close the holder: it is named where the system shows it.
        if (error != EADDRNOTAVAIL)
            throw NetworkException(error == EADDRINUSE ? with_loopback_tcp_port_holder(what, port) : what);
        // A loopback left with ::1 alone: clients that ask for localhost find the server there.
        if (const int ipv6_error = _listen_on_ipv6_loopback(port); ipv6_error != 0)
            throw NetworkException(what + "; bind [::1]:" + std::to_string(port) + ": " + std::strerror(ipv6_error));
        ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: %s; listening on [::1]:%d instead", what.c_str(), port);
    }
    if (::listen(_listen_socket.fd(), LISTEN_BACKLOG) != 0)
        _throw_system_error("listen");
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(_listen_socket.fd(), reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        _throw_system_error("getsockname");
    _port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    // Room for every client a drop can move: the frame path allocates nothing.
    _clients.reserve(MAX_CLIENTS);
    _waiting.reserve(MAX_WAITING + 1);
    _dropped.reserve(MAX_CLIENTS);
    _swept.reserve(MAX_CLIENTS + MAX_WAITING + 1);
    _thread = std::thread([this] { _serve_clients(); });
}

int TrackingCommunicationServer::_listen_on_ipv6_loopback(int port)
{
    Socket socket(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int on = 1;
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(static_cast<uint16_t>(port));
    address.sin6_addr = in6addr_loopback;
    if (socket.fd() < 0 || ::setsockopt(socket.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || ::setsockopt(socket.fd(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) != 0
        || ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno;
    _listen_socket = std::move(socket);
    return 0;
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

std::size_t TrackingCommunicationServer::waiting_count() const
{
    std::lock_guard held(_clients_lock);
    return _waiting.size();
}

TrackingCommunicationServer::Counts TrackingCommunicationServer::counts() const
{
    std::lock_guard held(_clients_lock);
    return _counts;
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
    polled.reserve(FIRST_CLIENT + MAX_CLIENTS + MAX_WAITING + 1);
    std::vector<Socket> closing;   // closed after the lock is released
    closing.reserve(MAX_CLIENTS + MAX_WAITING + 1);
    std::optional<Clock::time_point> accept_again_at;
    for (;;) {
        const Clock::time_point now = Clock::now();
        int timeout_ms = -1;
        if (const auto at = accept_again_at) {
            if (*at <= now)
                accept_again_at.reset();
            else
                timeout_ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*at - now).count());
        }
        polled.clear();
        polled.push_back({_wake_event.fd(), POLLIN, 0});
        // Out of descriptors or memory, or out of turn-aways, the waiting clients stay queued: polling for them
        // again at once would spin.
        polled.push_back({accept_again_at ? -1 : _listen_socket.fd(), POLLIN, 0});
        bool closed = false;
        std::optional<std::size_t> let_go_untold;
        std::size_t turned_away = 0;
        {
            std::unique_lock held(_clients_lock);
            // A run's first clients are closed after its line, in the next pass, which the wake below starts at once.
            let_go_untold = std::exchange(_let_go_unlogged, std::nullopt);
            if (!let_go_untold) {
                closed = !_dropped.empty();
                _dropped.clear();
            }
            turned_away = _place_waiting_nolock(held, now, closing);
            // Every socket polled here stays open until the next pass: none of these numbers is reused meanwhile.
            for (const Client& client : _clients)
                polled.push_back({client.socket.fd(), POLLRDHUP, 0});
            for (const Client& client : _waiting)
                polled.push_back({client.socket.fd(), POLLRDHUP, 0});
            // Those waiting are placed as the frame path's judgments find clients that do not read.
            if (!_waiting.empty() && (timeout_ms < 0 || timeout_ms > JUDGE_INTERVAL_MS))
                timeout_ms = JUDGE_INTERVAL_MS;
        }
        // The line goes before the clients it tells of are closed.
        _log_at_cap_runs(now, false, turned_away > 0);
        closed = closed || !closing.empty();
        closing.clear();
        if (let_go_untold) {
            _log_run_line(*let_go_untold, "letting go of clients that do not take their events (an event that does "
                                          "not fit in their buffers)");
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
        if ((polled[1].revents & POLLIN) == 0)
            continue;
        switch (_take_clients()) {
        case Taken::all:
            break;
        case Taken::refused_for_resources:
            accept_again_at = Clock::now() + std::chrono::milliseconds(ACCEPT_RETRY_MS);
            break;
        case Taken::turn_aways_spent:
            accept_again_at = _turn_away_slot + std::chrono::milliseconds(TURN_AWAY_SLOT_MS);
            break;
        }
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
            const auto is_polled = [&](const Client& client) { return client.socket.fd() == polled[i].fd; };
            // Gone already when the frame path gave it up meanwhile.
            for (std::vector<Client>* list : {&_clients, &_waiting}) {
                const auto it = std::find_if(list->begin(), list->end(), is_polled);
                if (it == list->end())
                    continue;
                hung_up.push_back(std::move(it->socket));
                list->erase(it);
                break;
            }
        }
        _client_count.store(_clients.size());
    }
    if (!hung_up.empty()) {
        hung_up.clear();
        _clients_changed.notify_all();
    }
}

void TrackingCommunicationServer::_let_go_of_hung_up_now()
{
    _swept.clear();
    {
        std::lock_guard held(_clients_lock);
        for (const Client& client : _clients)
            _swept.push_back({client.socket.fd(), POLLRDHUP, 0});
        for (const Client& client : _waiting)
            _swept.push_back({client.socket.fd(), POLLRDHUP, 0});
    }
    // Only this thread closes them: every socket looked at is still open.
    if (!_swept.empty() && ::poll(_swept.data(), _swept.size(), 0) > 0)
        _let_go_of_hung_up(_swept, 0);
}

void TrackingCommunicationServer::_count_turn_away(Clock::time_point now)
{
    if (now - _turn_away_slot >= std::chrono::milliseconds(TURN_AWAY_SLOT_MS)) {
        _turn_away_slot = now;
        _turn_aways_in_slot = 0;
    }
    ++_turn_aways_in_slot;
}

TrackingCommunicationServer::Taken TrackingCommunicationServer::_take_clients()
{
    // The whole queue, so that a reader is never left behind what came before it; no more than the queue holds, so
    // that peers which reconnect at once cannot keep one turn going.
    for (int taken = 0; taken <= LISTEN_BACKLOG; ++taken) {
        Client newcomer;
        socklen_t peer_length = sizeof newcomer.peer;
        newcomer.socket = Socket(::accept4(_listen_socket.fd(), reinterpret_cast<sockaddr*>(&newcomer.peer),
                                           &peer_length, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (newcomer.socket.fd() < 0) {
            const int error = errno;
            if (error == ECONNABORTED || error == EINTR)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                break;
            // Once per cause, then a pause that a stop still ends.
            if (error != _failing_errno)
                _accept_failed_line.end();
            if (const auto untold = _accept_failed_line.note(Clock::now()))
                _log_run_line(*untold, "accept failed: %s", std::strerror(error));
            _failing_errno = error;
            return Taken::refused_for_resources;
        }
        if (std::exchange(_failing_errno, 0) != 0)
            _accept_failed_line.end();
        const Clock::time_point now = Clock::now();
        // A peer that connected and closed while it was queued never holds a place, nor counts as a newcomer.
        if (_peer_hung_up(newcomer.socket.fd())) {
            std::lock_guard held(_clients_lock);
            ++_counts.accepted;
            continue;
        }
        // The stream is this user's: another account's process is closed before a byte of it, and holds no place.
        if (const std::optional<uid_t> account = _peer_account(newcomer); account && *account != ::geteuid()) {
            {
                std::lock_guard held(_clients_lock);
                ++_counts.accepted;
            }
            if (const auto untold = _other_account_line.note(now))
                _log_run_line(*untold, "closing connections from another account (uid %u)", unsigned(*account));
            continue;
        }
        _other_account_line.end();
        const auto room = [this](bool& at_cap, bool& may_grow) {
            std::lock_guard held(_clients_lock);
            at_cap = _clients.size() + _dropped.size() >= MAX_CLIENTS;
            may_grow = !at_cap || _waiting.size() < MAX_WAITING;
        };
        bool at_cap = false;
        bool may_grow = false;
        room(at_cap, may_grow);
        // Those that hung up since the last look hold no place: a look before anyone is made to wait, since a turn
        // may have placed many that closed right after their connect.
        if (at_cap) {
            _let_go_of_hung_up_now();
            room(at_cap, may_grow);
        }
        // Only a newcomer that may be held beside all the others needs a descriptor of the reserve; one that takes
        // another's place or turns one away does not.
        if (may_grow && descriptor_reserve::below_reserve()) {
            {
                std::lock_guard held(_clients_lock);
                ++_counts.accepted;
            }
            _refuse(now);
            continue;
        }
        if (may_grow)
            _refusing_line.end();
        const int on = 1;
        const int send_buffer = CLIENT_SEND_BUFFER_BYTES;
        ::setsockopt(newcomer.socket.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(newcomer.socket.fd(), SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
        socklen_t local_length = sizeof newcomer.local;
        ::getsockname(newcomer.socket.fd(), reinterpret_cast<sockaddr*>(&newcomer.local), &local_length);
        newcomer.came_at = now;
        newcomer.read_at = now;
        Socket closing;   // closed after the lock is released
        bool turned_away = false;
        {
            std::unique_lock held(_clients_lock);
            ++_counts.accepted;
            at_cap = _clients.size() + _dropped.size() >= MAX_CLIENTS;
            if (at_cap) {
                // Those the frame path gave up make room first; no poll entry of theirs is read again in this pass.
                const auto victim = _dropped.empty() ? _not_reading_nolock(held, now) : _clients.end();
                if (!_dropped.empty()) {
                    _dropped.clear();
                } else if (victim != _clients.end()) {
                    closing = std::move(victim->socket);
                    _clients.erase(victim);
                    ++_counts.displaced;
                }
            }
            if (_clients.size() + _dropped.size() < MAX_CLIENTS) {
                _clients.push_back(std::move(newcomer));
            } else {
                _waiting.push_back(std::move(newcomer));
                if (_waiting.size() > MAX_WAITING) {
                    closing = std::move(_waiting.front().socket);
                    _waiting.erase(_waiting.begin());
                    ++_counts.turned_away;
                    _count_turn_away(now);
                    turned_away = true;
                }
            }
            _client_count.store(_clients.size());
        }
        if (!at_cap) {
            _at_cap_line.end();
            _turning_away_line.end();
        }
        _log_at_cap_runs(now, at_cap, turned_away);
        _clients_changed.notify_all();
    }
    // Turned away past the slot's share: the next ones stay queued until it is up.
    if (_turn_aways_in_slot >= MAX_TURN_AWAYS_PER_SLOT
        && Clock::now() - _turn_away_slot < std::chrono::milliseconds(TURN_AWAY_SLOT_MS))
        return Taken::turn_aways_spent;
    return Taken::all;
}

std::size_t TrackingCommunicationServer::_place_waiting_nolock(const std::unique_lock<std::mutex>& held,
                                                               Clock::time_point now, std::vector<Socket>& closing)
{
    std::size_t turned_away = 0;
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        if (now - it->came_at < std::chrono::milliseconds(WAIT_LIMIT_MS)) {
            ++it;
            continue;
        }
        closing.push_back(std::move(it->socket));
        it = _waiting.erase(it);
        ++_counts.turned_away;
        ++turned_away;
    }
    // The newest first: behind a flood of peers that never read, the reader that came last.
    while (!_waiting.empty()) {
        if (_clients.size() + _dropped.size() >= MAX_CLIENTS) {
            const auto victim = _not_reading_nolock(held, now);
            if (victim == _clients.end())
                break;
            closing.push_back(std::move(victim->socket));
            _clients.erase(victim);
            ++_counts.displaced;
        }
        _clients.push_back(std::move(_waiting.back()));
        _waiting.pop_back();
        _clients.back().read_at = now;
    }
    _client_count.store(_clients.size());
    return turned_away;
}

std::vector<TrackingCommunicationServer::Client>::iterator
TrackingCommunicationServer::_not_reading_nolock(const std::unique_lock<std::mutex>&, Clock::time_point now)
{
    auto victim = _clients.end();
    for (auto it = _clients.begin(); it != _clients.end(); ++it) {
        if (it->standing != Standing::behind || now - it->read_at < std::chrono::milliseconds(DISPLACE_AFTER_MS))
            continue;
        if (victim == _clients.end() || it->read_at < victim->read_at)
            victim = it;
    }
    return victim;
}

void TrackingCommunicationServer::_log_at_cap_runs(Clock::time_point now, bool at_cap, bool turned_away)
{
    if (at_cap) {
        if (const auto untold = _at_cap_line.note(now))
            _log_run_line(*untold, "%zu clients connected; a new client takes the place of one that does not take "
                                   "its events, or waits up to %d ms for one", MAX_CLIENTS, WAIT_LIMIT_MS);
    }
    if (turned_away) {
        if (const auto untold = _turning_away_line.note(now))
            _log_run_line(*untold, "every place is held by a client that takes its events; turning away new "
                                   "clients that found none");
    }
}

std::optional<uid_t> TrackingCommunicationServer::_peer_account(const Client& newcomer)
{
    sockaddr_storage local{};
    socklen_t local_length = sizeof local;
    if (::getsockname(newcomer.socket.fd(), reinterpret_cast<sockaddr*>(&local), &local_length) != 0)
        return std::nullopt;
    return _accounts.owner(newcomer.peer, local);
}

void TrackingCommunicationServer::_refuse(Clock::time_point now)
{
    if (const auto untold = _refusing_line.note(now))
        _log_run_line(*untold, "fewer than %ld descriptors free; closing new clients", descriptor_reserve::reserve());
}

std::uint64_t TrackingCommunicationServer::_untaken_bytes_nolock(const std::unique_lock<std::mutex>&, Client& client)
{
    const std::uint64_t unsent = static_cast<std::uint64_t>(std::max(_unsent_bytes(client.socket.fd()), 0));
    if (_peer_queues) {
        if (const auto unread = _peer_queues->unread_bytes(client.peer, client.local))
            return unsent + *unread;
    }
    // A peer's window shrinks by what it has received and not read, once its kernel stops growing it.
    const auto window = _advertised_window(client.socket.fd());
    if (!window)
        return unsent;
    client.widest_window = std::max(client.widest_window, *window);
    return unsent + (client.widest_window - *window);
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
    const bool judging = now - _judged_at >= std::chrono::milliseconds(JUDGE_INTERVAL_MS);
    if (judging)
        _judged_at = now;
    bool dropped = false;
    bool let_go = false;   // of those dropped, one that did not take its event
    int unseen_error = 0;   // why the kernel did not show a peer's queue, logged once
    {
        std::unique_lock held(_clients_lock);
        for (auto it = _clients.begin(); it != _clients.end();) {
            Client& client = *it;
            if (judging && client.sent_at_judgment == 0) {
                client.read_at = now;   // what it has to take starts here
            } else if (judging) {
                const std::uint64_t untaken = std::min(_untaken_bytes_nolock(held, client), client.sent);
                // Once a look has worked, a socket not found is one its peer has just closed.
                if (_peer_queues && _peer_queues->error() == 0)
                    _peer_queues_seen = true;
                else if (_peer_queues && unseen_error == 0 && (_peer_queues->error() != ENOENT || !_peer_queues_seen))
                    unseen_error = _peer_queues->error();
                // A reader has taken all that was sent before the last judgment, whatever has come since. One that
                // has not keeps its place while its buffers take its events: the judgment only chooses whom a
                // newcomer displaces.
                if (client.sent - untaken >= client.sent_at_judgment) {
                    client.standing = Standing::taking;
                    client.read_at = now;
                } else {
                    client.standing = Standing::behind;
                }
            }
            if (judging)
                client.sent_at_judgment = client.sent;
            const ssize_t sent = ::send(client.socket.fd(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            const int send_error = errno;
            if (sent == static_cast<ssize_t>(bytes.size())) {
                client.sent += bytes.size();
                ++it;
                continue;
            }
            // A peer that has closed is one the accept thread has not seen hang up yet, not one that does not read.
            if (sent >= 0 || (send_error != EPIPE && send_error != ECONNRESET)) {
                ++_counts.let_go;
                let_go = true;
            }
            // Closed by the accept thread, which may be polling it now.
            _dropped.push_back(std::move(client.socket));
            it = _clients.erase(it);
            dropped = true;
        }
        if (let_go) {
            if (const auto untold = _let_go_line.note(now))
                _let_go_unlogged = *untold;
        } else if (judging) {
            _let_go_line.end();
        }
        _client_count.store(_clients.size());
    }
    if (unseen_error != 0 && !std::exchange(_peer_queues_unseen_logged, true))
        ORV_LOG_ERROR(LOGGER, "TrackingCommunicationServer: the kernel does not show what a client has left unread "
                              "(%s); judging it by its advertised window",
                      std::strerror(unseen_error));
    if (dropped) {
        _wake();
        _clients_changed.notify_all();
    }
}

}   // namespace corvane::network
