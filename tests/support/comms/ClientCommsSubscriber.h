#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvel_test {

// Does on its own thread what a client of the client runtime library does: a CurveZMQ handshake on
// "ipc://<folder>/comms1" with the library's client keys, then the tracking stream on "ipc://<folder>/comms2"
// with the stream key of the reply, decoding every Update. Requests go out on the same thread, which owns both
// sockets; every other operation may be called from any thread and never blocks (the application may need the
// caller's thread to answer).
class ClientCommsSubscriber
{
public:
    struct HeadPose {
        std::array<float, 9> rotation{};      // row-major
        std::array<float, 3> translation{};   // metres
        bool lost = true;
    };
    struct TrackingUpdate {
        double timestamp = 0.0;
        bool user_valid = false;
        HeadPose head;
    };
    enum class Reply { OK, FAILED, OTHER };

    ClientCommsSubscriber(std::string user_folder, std::string friendly_name);
    ~ClientCommsSubscriber();
    ClientCommsSubscriber(const ClientCommsSubscriber&) = delete;
    ClientCommsSubscriber& operator=(const ClientCommsSubscriber&) = delete;

    bool session_established() const;
    // START_TRACKING_AND_API; the application may take seconds to answer (start_reply).
    void request_start_tracking();
    std::optional<Reply> start_reply() const;

    std::vector<TrackingUpdate> tracking_updates() const;
    std::vector<std::string> tracking_update_bytes() const;   // each update as it came off the stream
    std::size_t tracking_update_count() const;
    std::vector<std::string> errors() const;

    void stop();   // joins the thread; idempotent

private:
    void _run();
    void _run_nothrow() noexcept;
    void _add_error(const std::string& error);

    const std::string _folder;
    const std::string _friendly_name;

    mutable std::mutex _lock;   // guards everything below; never held around a socket call
    bool _session = false;
    bool _start_requested = false;
    std::optional<Reply> _start_reply;
    std::vector<TrackingUpdate> _updates;
    std::vector<std::string> _update_bytes;
    std::vector<std::string> _errors;

    std::atomic<bool> _running{true};
    std::thread _thread;
};

}   // namespace orvel_test
