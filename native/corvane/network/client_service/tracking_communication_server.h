#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "corvane/network/client_service/loopback_peer_queues.h"
#include "corvane/network/client_service/run_line.h"
#include "corvane/oculith/tracking_types.h"

namespace corvane::network {

// The legacy result socket for clients of the first API: TCP on 127.0.0.1 only (::1 only where the loopback has no
// 127.0.0.1). Clients are accepted on the thread "orv-legacy", which also watches them and closes one as soon as it
// hangs up, whether or not events flow; client sockets are closed on that thread only. Events are sent from the
// caller's thread without blocking it.
//
// A client keeps its place while its buffers take its events, however long it pauses (a game loading a level or
// stopped in a debugger reads on from where it was); one that cannot take a whole event at once is let go, since a
// half-written event would break its stream, and one whose send finds its peer gone is closed as a hang-up. A
// client is also judged by what it has taken: every JUDGE_INTERVAL_MS of events, whether it has read everything
// sent to it before the last judgment. What it has not taken is what waits in our send queue and, read from the
// kernel's socket diagnostics, in its own receive queue (a peer that never reads fills the kernel's buffers only
// after minutes); where the kernel does not show that, how far its advertised window has shrunk. That judgment only
// chooses whom a newcomer displaces.
//
// MAX_CLIENTS are served at once. A client that comes while all places are taken takes the place of one that has
// not taken its events for DISPLACE_AFTER_MS; with none such it waits, unserved, until a place comes free or a client
// stops reading, for at most WAIT_LIMIT_MS, and is then turned away. A client that takes its events is never
// displaced, so clients that reconnect when closed cannot churn. Each turn takes the whole accept queue: a connection
// whose peer has hung up already is closed at once and holds no place, and at the cap the clients are looked at for
// hang-ups before anyone is made to wait. While MAX_WAITING wait a further one turns the one that waited longest
// away, and the newest are placed first, so a reader is served whatever is queued before it; past
// MAX_TURN_AWAYS_PER_SLOT turn-aways the queue rests until TURN_AWAY_SLOT_MS is up. One that comes while fewer than
// the descriptor reserve are free is closed at once, and so is one from another account's process, as the kernel names
// its account (one it does not name is served). Each run of let-go, waiting, turned-away or refused clients has one
// log line, and no line comes more often than RunLine allows.
//
// Wire form (ours): per event a u32 little-endian byte count, then one serialised corvane.serialization
// TrackingUpdate holding the event's timestamp and one TrackedUser whose user state is filled as on the tracking
// stream (KeptTrackedUser). Clients send nothing; what they send is ignored.
class TrackingCommunicationServer
{
public:
    // What we hold for a client beside its own receive buffer: at 30 events a second, tens of seconds of a pause.
    static constexpr int CLIENT_SEND_BUFFER_BYTES = 64 * 1024;
    // How often the frame path looks at what each client has taken: a few events apart, so that a reader a frame
    // behind is not misjudged and the looks stay a small part of the frame road.
    static constexpr int JUDGE_INTERVAL_MS = 100;
    // A newcomer may take the place of a client that has not taken its events for this long: several judgments, so
    // that a reader its scheduler held back for a moment keeps its place.
    static constexpr int DISPLACE_AFTER_MS = 300;
    // How long a newcomer waits for a place before it is turned away: several times what the judgments take to find
    // a client that does not read, so only readers in every place turn one away.
    static constexpr int WAIT_LIMIT_MS = 2000;
    // Clients held at once: far more than the old-API programs one user runs together (a game, an overlay, a
    // recorder), and few enough that sending each event to all of them stays a small part of the frame road.
    static constexpr std::size_t MAX_CLIENTS = 32;
    static constexpr std::size_t MAX_WAITING = 16;
    // A peer that reconnects whenever it is turned away makes the accept queue rest for the rest of a slot once it
    // has cost this many; a turn still takes the whole queue, so a reader waits at most a slot behind any flood.
    static constexpr int TURN_AWAY_SLOT_MS = 250;
    static constexpr int MAX_TURN_AWAYS_PER_SLOT = 64;
    // The listening socket's queue, and so the most one turn of the accept thread takes.
    static constexpr int LISTEN_BACKLOG = SOMAXCONN;

    // What the server has done with its clients since it started.
    struct Counts
    {
        std::uint64_t accepted = 0;      // connections taken from the kernel's queue, whatever became of them
        std::uint64_t displaced = 0;     // closed to make room for a newcomer
        std::uint64_t turned_away = 0;   // newcomers closed without a place
        std::uint64_t let_go = 0;        // given up by the frame path: an event that did not fit
    };

    // Listens on 127.0.0.1:port (0: a port the system chooses), or on [::1]:port where the system has no 127.0.0.1.
    // Throws NetworkException with the system's text when the socket cannot be bound. Without `read_peer_queues`
    // clients are judged as where the kernel does not show their receive queues.
    explicit TrackingCommunicationServer(int port, bool read_peer_queues = true);
    // Closes the listening socket and every client; the port is free again afterwards.
    ~TrackingCommunicationServer();
    TrackingCommunicationServer(const TrackingCommunicationServer&) = delete;
    TrackingCommunicationServer& operator=(const TrackingCommunicationServer&) = delete;

    void send_tracking_event(const oculith::TrackingEvent& tracking_event);

    int port() const { return _port; }
    std::size_t client_count() const;   // served clients; those waiting for a place are not counted
    std::size_t waiting_count() const;
    Counts counts() const;
    // Waits until at least `count` clients are served; false on time-out.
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

    enum class Standing { unjudged, taking, behind };

    struct Client
    {
        Socket socket;
        sockaddr_storage peer{};   // IPv4, or IPv6 on a loopback without 127.0.0.1
        sockaddr_storage local{};
        // When it was last found to have taken everything sent before the judgment before; until its first judgment
        // with something to take, when it came or was first sent something.
        Clock::time_point read_at;
        Clock::time_point came_at;
        Standing standing = Standing::unjudged;
        std::uint64_t sent = 0;               // bytes written to it
        std::uint64_t sent_at_judgment = 0;   // of those, the bytes written before the last judgment
        std::uint32_t widest_window = 0;      // the widest window it advertised
    };

    void _serve_clients();
    // Accept thread: closes the clients, served or waiting, whose poll entries (from `first` on) show a hang-up.
    void _let_go_of_hung_up(const std::vector<pollfd>& polled, std::size_t first);
    // Accept thread: looks at every client, served or waiting, for a hang-up now and closes those that hung up.
    void _let_go_of_hung_up_now();
    enum class Taken { all, refused_for_resources, turn_aways_spent };
    // Accept thread: takes the queued connections, each into a free place, into that of a client that does not read,
    // or into the waiting list; those whose peers have hung up already are closed. Past `all` the rest stay queued:
    // the system refused an accept for want of resources, or this slot's turn-aways are spent.
    Taken _take_clients();
    // Accept thread, lock held: places the newest waiting clients while there is room or a client that does not
    // read, and turns away those that waited too long (into `closing`).
    // Returns how many were turned away.
    std::size_t _place_waiting_nolock(const std::unique_lock<std::mutex>& held, Clock::time_point now,
                                      std::vector<Socket>& closing);
    // Lock held, all places taken: the client that has not taken its events longest, if for DISPLACE_AFTER_MS.
    std::vector<Client>::iterator _not_reading_nolock(const std::unique_lock<std::mutex>& held, Clock::time_point now);
    // Frame path, lock held: the bytes sent to `client` that it has not taken.
    std::uint64_t _untaken_bytes_nolock(const std::unique_lock<std::mutex>& held, Client& client);
    void _count_turn_away(Clock::time_point now);   // accept thread, into this slot's share
    // Accept thread, without the lock.
    void _log_at_cap_runs(Clock::time_point now, bool at_cap, bool turned_away);
    void _refuse(Clock::time_point now);   // accept thread: one log line at the start of each run of refusals
    // Accept thread: the account of a newcomer's process, as the kernel names it; none where it does not.
    std::optional<uid_t> _peer_account(const Client& newcomer);
    // Binds ::1 at `port` in place of the IPv4 listener; the errno when that fails too, else 0.
    int _listen_on_ipv6_loopback(int port);
    void _wake();

    Socket _listen_socket;
    Socket _wake_event;   // written at destruction and when the frame path gives up a client
    std::atomic<bool> _stopping{false};
    int _port = 0;
    mutable std::mutex _clients_lock;   // guards the lists, the counts and the runs; held only for non-blocking calls
    mutable std::condition_variable _clients_changed;
    std::vector<Client> _clients;
    std::vector<Client> _waiting;   // oldest first; sent nothing
    std::vector<Socket> _dropped;   // given up by the frame path, still open until the accept thread closes them
    Counts _counts;
    // Frame path: a run of clients let go goes on until a judgment lets none go; its line is written by the accept
    // thread before the run's first client is closed, saying how many runs before it went untold.
    RunLine _let_go_line;
    std::optional<std::size_t> _let_go_unlogged;
    // Accept thread: the runs of newcomers finding every place taken, which end when one finds room, of refusals and
    // of failing accepts, which end with a good one.
    RunLine _at_cap_line;
    RunLine _turning_away_line;
    RunLine _refusing_line;
    RunLine _other_account_line;
    RunLine _accept_failed_line;
    std::atomic<std::size_t> _client_count{0};   // _clients.size(), for the frame path's check without the lock
    int _failing_errno = 0;   // accept thread: the cause of the failing accepts since the last good one
    std::vector<pollfd> _swept;   // accept thread: the clients looked at for hang-ups at the cap
    Clock::time_point _turn_away_slot{};   // accept thread: the slot whose turn-aways are counted
    int _turn_aways_in_slot = 0;
    // Each event's message is kept from event to event and filled in place, its bytes in one kept string: past the
    // first events sending allocates nothing.
    struct EventMessage;
    std::mutex _event_lock;   // guards the members from here to _thread; taken before _clients_lock
    std::unique_ptr<EventMessage> _event;
    std::string _event_bytes;
    Clock::time_point _judged_at{};
    std::unique_ptr<LoopbackPeerQueues> _peer_queues;   // none: judged by the window
    LoopbackPeerQueues _accounts;   // accept thread: whose process a newcomer is
    bool _peer_queues_seen = false;   // a look has shown a peer's queue
    bool _peer_queues_unseen_logged = false;
    std::thread _thread;
};

}   // namespace corvane::network
