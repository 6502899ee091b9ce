#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>

namespace corvane {

// Receives the tracking stream for one client over a CurveZMQ SUB socket on its own thread ("orv-stream"),
// hands every whole multipart message to `on_message` and reports whether data arrives. Callbacks run on
// that thread; connect, disconnect and the destructor must not be called from them.
class TrackingZMQSubscriber
{
public:
    enum class Status : int32_t { NOT_RECEIVING_DATA = 1, RECEIVING_DATA = 2 };
    using Multipart = std::vector<zmq::message_t>;
    using MessageCallback = std::function<bool(Multipart&)>;
    using StatusCallback = std::function<void(Status)>;

    static constexpr int TRACKING_INFO_RECV_TIMEOUT_MS = 500;
    // A failed cycle waits before the next, doubling up to the maximum; a received message resets it.
    static constexpr std::chrono::milliseconds FIRST_RETRY_PAUSE_MS{100};
    static constexpr std::chrono::milliseconds MAX_RETRY_PAUSE_MS{2000};

    TrackingZMQSubscriber(std::shared_ptr<zmq::context_t> context, MessageCallback on_message,
                          StatusCallback on_status, int32_t no_data_timeout_ms);
    ~TrackingZMQSubscriber();
    TrackingZMQSubscriber(const TrackingZMQSubscriber&) = delete;
    TrackingZMQSubscriber& operator=(const TrackingZMQSubscriber&) = delete;

    // Stops a running thread first, then listens on the endpoint with the given keys. False when the system
    // refuses the thread; nothing is left running and a later call tries again.
    bool connect_zmq_subscriber(const std::string& server_public_key, const std::string& client_public_key,
                                const std::string& client_secret_key, const std::string& endpoint);
    void disconnect_zmq_subscriber();
    bool is_receiving_data() const { return _receiving.load(); }

private:
    void _stop_thread();
    void message_listening_loop();
    bool _run_one_cycle();   // false when not connected
    bool _receive_multipart(zmq::socket_t& socket);
    void _set_receiving(bool receiving);
    void _pause_before_retry(std::chrono::milliseconds pause);

    std::shared_ptr<zmq::context_t> _context;
    std::unique_ptr<zmq::socket_t> _socket;   // listening thread only
    std::atomic<bool> _receiving{false};
    std::atomic<bool> _running{false};
    std::thread _thread;
    int32_t _no_data_timeout_ms;
    std::string _endpoint;             // written while no thread runs
    std::string _server_public_key;    // written while no thread runs
    std::string _client_public_key;
    std::string _client_secret_key;
    MessageCallback _on_message;
    StatusCallback _on_status;
    Multipart _message;                // reused for every message, listening thread only
    bool _cycle_received_message = false;   // listening thread only
    std::mutex _pause_lock;            // with _pause_cv: an interruptible pause between failed cycles
    std::condition_variable _pause_cv;
};

}   // namespace corvane
