#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

#include "corvane/oculith/tracking_types.h"

namespace corvane::network {

// The legacy result socket for clients of the first API: TCP on 127.0.0.1 only. Clients are accepted on the
// thread "orv-legacy", which also watches them and closes one as soon as it hangs up, whether or not events flow;
// client sockets are closed on that thread only. Events are sent from the caller's thread without blocking it,
// and a client that cannot take a whole event at once, or has left events unsent for NOT_READING_LIMIT_MS, is
// let go (a late pose is worse than none, and a half-written event would break its stream). A client that comes
// while MAX_CLIENTS are held takes the place of the one that read least recently, so peers that never read cannot
// keep one that does out; one that comes while fewer than the descriptor reserve are free is closed at once. Each
// run of let-go, displaced or refused clients has one log line.
//
// Wire form (ours): per event a u32 little-endian byte count, then one serialised corvane.serialization
// TrackingUpdate holding the event's timestamp and one TrackedUser whose user state is filled as on the tracking
// stream (KeptTrackedUser). Clients send nothing; what they send is ignored.
class TrackingCommunicationServer
{
public:
    // Past this much unsent data a client counts as not reading.
    static constexpr int CLIENT_SEND_BUFFER_BYTES = 64 * 1024;
    // A client whose events stayed unsent this long, its receive buffer full, is let go at the next event: a reader
    // takes each event as it comes, and a program paused longer has a stale pose to catch up on anyway.
    static constexpr int NOT_READING_LIMIT_MS = 1000;
    // Clients held at once: far more than the old-API programs one user runs together (a game, an overlay, a
    // recorder), and few enough that sending each event to all of them stays a small part of the frame road.
    static constexpr std::size_t MAX_CLIENTS = 32;

    // Listens on 127.0.0.1:port (0: a port the system chooses). Throws NetworkException with the system's text
    // when the socket cannot be bound.
    explicit TrackingCommunicationServer(int port);
    // Closes the listening socket and every client; the port is free again afterwards.
    ~TrackingCommunicationServer();
    TrackingCommunicationServer(const TrackingCommunicationServer&) = delete;
    TrackingCommunicationServer& operator=(const TrackingCommunicationServer&) = delete;

    void send_tracking_event(const oculith::TrackingEvent& tracking_event);

    int port() const { return _port; }
    std::size_t client_count() const;
    // Waits until at least `count` clients are connected; false on time-out.
    bool wait_for_clients(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until at most `count` clients are held; false on time-out.
    bool wait_for_clients_at_most(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    class Socket
    {
    public:
        explicit Socket(int fd = -1) : _fd(fd) {}
        Socket(Socket&& other) noexcept : _fd(other._fd) { other._fd = -1; }
        Socket& operator=(Socket&& other) noexcept;
        ~Socket();
        int fd() const { return _fd; }

    private:
        int _fd;
    };

    using Clock = std::chrono::steady_clock;

    struct Client
    {
        Socket socket;
        // The last event that found everything sent before it gone to the client: it was reading then.
        Clock::time_point read_at;
        std::uint64_t number = 0;   // order of acceptance
    };

    void _serve_clients();
    // Accept thread: closes the clients whose poll entries (from `first` on) show a hang-up.
    void _let_go_of_hung_up(const std::vector<pollfd>& polled, std::size_t first);
    // Accept thread: takes one waiting client, in the place of the one that read least recently when all places are
    // taken, or closes it at once while only the descriptor reserve is free; false when the system refused the
    // accept for want of resources (the client stays queued).
    bool _take_client();
    // Accept thread, lock held, MAX_CLIENTS held: the client that read least recently, out of the list.
    Socket _displace_nolock(const std::unique_lock<std::mutex>& held);
    void _refuse();   // accept thread: one log line at the start of each run of refusals
    void _wake();

    Socket _listen_socket;
    Socket _wake_event;   // written at destruction and when the frame path gives up a client
    std::atomic<bool> _stopping{false};
    int _port = 0;
    mutable std::mutex _clients_lock;   // guards the lists and the let-go run; held only for non-blocking calls
    mutable std::condition_variable _clients_changed;
    std::vector<Client> _clients;
    std::vector<Socket> _dropped;   // given up by the frame path, still open until the accept thread closes them
    Clock::time_point _last_event_at{};   // a newcomer has nothing unread: it counts as read at the last event
    std::uint64_t _accepted = 0;
    bool _letting_go = false;   // frame path: a run of clients not reading goes on until an event finds none behind
    bool _let_go_unlogged = false;   // the accept thread logs the start of that run
    std::atomic<std::size_t> _client_count{0};   // _clients.size(), for the frame path's check without the lock
    int _failing_errno = 0;   // accept thread: the cause of the failing accepts since the last good one
    bool _refusing = false;   // accept thread: a run of refusals is going on
    bool _displacing = false;   // accept thread: the run of newcomers taking others' places, until one finds room
    // Each event's message is kept from event to event and filled in place, its bytes in one kept string: past the
    // first events sending allocates nothing.
    struct EventMessage;
    std::mutex _event_lock;   // guards the two below; taken before _clients_lock
    std::unique_ptr<EventMessage> _event;
    std::string _event_bytes;
    std::thread _thread;
};

}   // namespace corvane::network
