#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "corvane/oculith/tracking_types.h"

namespace corvane::network {

// The legacy result socket for clients of the first API: TCP on 127.0.0.1 only. Clients are accepted on the
// thread "orv-legacy"; events are sent from the caller's thread without blocking it, and a client that cannot
// take a whole event at once is dropped (a late pose is worse than none, and a half-written event would break
// its stream).
//
// Wire form (ours): per event a u32 little-endian byte count, then one serialised corvane.serialization
// TrackingUpdate holding the event's timestamp and one TrackedUser whose user state is filled as on the tracking
// stream (KeptTrackedUser). Clients send nothing; what they send is ignored.
class TrackingCommunicationServer
{
public:
    // Past this much unsent data a client counts as not reading.
    static constexpr int CLIENT_SEND_BUFFER_BYTES = 64 * 1024;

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

    void _accept_clients();

    Socket _listen_socket;
    Socket _wake_event;   // written at destruction to end the accept thread's wait
    int _port = 0;
    mutable std::mutex _clients_lock;   // guards _clients; held only for non-blocking calls
    mutable std::condition_variable _client_accepted;
    std::vector<Socket> _clients;
    std::atomic<std::size_t> _client_count{0};   // _clients.size(), for the frame path's check without the lock
    // Each event's message is kept from event to event and filled in place, its bytes in one kept string: past the
    // first events sending allocates nothing.
    struct EventMessage;
    std::mutex _event_lock;   // guards the two below; taken before _clients_lock
    std::unique_ptr<EventMessage> _event;
    std::string _event_bytes;
    std::thread _thread;
};

}   // namespace corvane::network
