#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>

#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"

namespace orvel_test {

// The application side of the client channels, for tests: answers requests on comms1 (CurveZMQ server with the
// provisioned key pair) and publishes on comms2 with a key pair made per run. Replies can be shaped per test.
class FakeApplication
{
public:
    struct LoggedRequest {
        corvane::serialization::Request request;
        std::chrono::steady_clock::time_point at;
    };
    // Shapes the reply to a request; return false to send no reply at all.
    using Responder = std::function<bool(const corvane::serialization::Request&, corvane::serialization::Response&)>;

    explicit FakeApplication(const std::filesystem::path& folder);
    struct LoopbackPorts {
        int comms1 = 0;   // 0: any free port
        int comms2 = 0;
    };
    // Listens on TCP at 127.0.0.1 only, as the application does where its socket files cannot be made; the
    // contract then names no socket file that exists.
    FakeApplication(const std::filesystem::path& folder, LoopbackPorts ports);
    ~FakeApplication();
    FakeApplication(const FakeApplication&) = delete;
    FakeApplication& operator=(const FakeApplication&) = delete;

    std::string comms1_path() const { return (_folder / "comms1").string(); }
    std::string comms2_path() const { return (_folder / "comms2").string(); }
    const std::string& stream_public_key() const { return _stream_public_key; }
    // The contract naming this application's endpoints, and its text.
    std::string contract_text() const;
    const LoopbackPorts& loopback_ports() const { return _ports; }
    static std::string contract_text_for(const std::filesystem::path& folder);
    static corvane::orvel_eye_tracker::SdkContract contract_for(const std::filesystem::path& folder);

    void set_session_id(uint32_t id);
    void set_authorized(bool authorized);
    void set_stream_key_override(std::optional<std::string> key);   // what the handshake hands out
    void set_start_status(corvane::serialization::ResponseStatus status);
    void set_responder(Responder responder);   // runs after the default reply is filled

    void publish(const std::vector<corvane::serialization::Update>& parts);
    // One multipart message of raw parts, so a part can be bytes that do not parse.
    void publish_bytes(const std::vector<std::string>& parts);

    std::vector<LoggedRequest> requests() const;
    // Waits until `count` requests of the type arrived; false on time-out.
    bool wait_for_requests(corvane::serialization::RequestType type, size_t count, std::chrono::milliseconds timeout);
    size_t count(corvane::serialization::RequestType type) const;

private:
    void _serve();
    void _default_reply(const corvane::serialization::Request& request, corvane::serialization::Response& response);

    void _start(const std::string& comms1, const std::string& comms2);

    std::filesystem::path _folder;
    std::optional<LoopbackPorts> _tcp;   // bound ports when listening on TCP
    LoopbackPorts _ports;
    std::string _stream_public_key;
    std::string _stream_secret_key;
    zmq::context_t _context;
    zmq::socket_t _router;
    zmq::socket_t _publisher;
    std::mutex _publisher_lock;

    mutable std::mutex _lock;   // guards everything below
    std::condition_variable _changed;
    std::vector<LoggedRequest> _requests;
    uint32_t _session_id = 1;
    bool _authorized = true;
    std::optional<std::string> _stream_key_override;
    corvane::serialization::ResponseStatus _start_status = corvane::serialization::ResponseStatus_OK;
    Responder _responder;

    std::atomic<bool> _running{true};
    std::thread _thread;
};

}   // namespace orvel_test
