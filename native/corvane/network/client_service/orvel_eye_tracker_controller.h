#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <deque>
#include <filesystem>
#include <memory>
#include <sys/types.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>

#include "corvane/network/client_service/client_service_types.h"
#include "corvane/oculith/tracking_types.h"

namespace corvane::serialization {
class Request;
class Response;
class Update;
}

namespace corvane::network {

// Serves the client runtime library: a ROUTER socket on the request endpoint, answering each request as a REP socket
// would, and a PUB socket on the tracking endpoint, each also on 127.0.0.1 as the alternative (at the port the last
// run's contract names where that is free, else at a system port), both CurveZMQ servers (ROUTER with the
// provisioned key pair, PUB with a pair made for this run), and the SDK contract file naming them, written in the
// contract folder: the user folder, where games look, even when the endpoints lie elsewhere.
// Only this user's processes are served: a connection from another account to any of the four endpoints (the
// loopback ports are open to every account) is closed at its accept, one log line for each run of them. The account
// is the one the kernel names for the peer's socket, so a process of this user in a container is this user's; a
// peer whose account the kernel does not name is served.
// Requests are answered on the thread "orv-comms1"; callbacks run there. Frames are published from the caller's
// thread without blocking it: a slow subscriber loses frames.
//
// How a frame becomes an Update (our choice): one TrackedUser whose user state KeptTrackedUser fills
// (tracked_user_message.h): user_state.is_valid when a person is present; the head transform with c_ij = R[i][j],
// confidence LOST_TRACKING when the head is lost, else HIGH; unified_screen_gaze from the unclipped values,
// rounded, confidence LOST_TRACKING when lost or UNRELIABLE; sim_game_camera valid once the
// filtered state has a sample, its input only for a real input (not the sentinel), its parameters container
// with the fingerprint and the parameters only when a full broadcast is pending; HUD and foveated states valid
// when their timestamp is not NULL_DATA_TIMESTAMP. A frame without a person still carries one TrackedUser whose
// states are invalid. Non-finite values go out as 0.
class OrvelEyeTrackerController
{
public:
    using AutoStartCallback = std::function<bool(const std::string& friendly_name)>;
    using RecenterCallback = std::function<bool(bool started)>;
    using ViewportCallback = std::function<void(const OrvelEyeTrackerViewportGeometry&)>;
    using ParamsSnapshotCallback = std::function<SimGameCameraParamsSnapshot()>;
    using FreetrackTableCallback = std::function<std::string(uint32_t game_id)>;

    // Throws NetworkException when an endpoint cannot be bound (the system's text).
    OrvelEyeTrackerController(const std::string& request_endpoint, const std::string& tracking_endpoint,
                              std::filesystem::path contract_folder, std::vector<SdkLaunchMethod> launch_methods,
                              std::vector<SdkRuntimeVariant> runtime_variants, AutoStartCallback auto_start,
                              RecenterCallback recenter, ViewportCallback viewport,
                              ParamsSnapshotCallback params_snapshot, FreetrackTableCallback freetrack_table);
    ~OrvelEyeTrackerController();
    OrvelEyeTrackerController(const OrvelEyeTrackerController&) = delete;
    OrvelEyeTrackerController& operator=(const OrvelEyeTrackerController&) = delete;

    // What a peer's messages may hold: the longest request taken, route back and body together; the parts of its
    // route back before the empty one (a game's request socket sends none, each forwarder in between adds one);
    // the longest client name kept (the client library's own limit), and the clients whose names are kept (a
    // reconnecting game's older connections go first, then the first named).
    static constexpr int64_t MAX_REQUEST_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_ROUTE_HOPS = 32;
    static constexpr std::size_t MAX_FRIENDLY_NAME_BYTES = 200;
    static constexpr std::size_t MAX_NAMED_CLIENTS = 256;

    void set_sdk_launch_methods(std::vector<SdkLaunchMethod> launch_methods);
    void set_sdk_runtime_variants(std::vector<SdkRuntimeVariant> runtime_variants);

    // One frame to every subscriber; false when it could not be handed to the transport.
    bool send_message_to_listener(const oculith::TrackingEvent& tracking_event, const SimGameCameraState& filtered,
                                  const GameImmersiveHUDState& hud, const FoveatedRenderingState& foveated,
                                  const SimGameCameraMapAndFilter::Input& input,
                                  const SimGameCameraMapAndFilter::Params& params, uint32_t params_hash,
                                  uint32_t params_generation, bool pending_full_params, bool recenter_held);
    void broadcast_sim_game_camera_recenter_now();
    // Sends the parts as one message on the tracking stream, bytes as given: malformed frames for soak tests.
    bool publish_raw_for_testing(const std::vector<std::string>& parts);

    uint32_t session_id() const { return _session_id; }
    const std::string& request_alt_endpoint() const { return _request_alt_endpoint; }
    const std::string& tracking_alt_endpoint() const { return _tracking_alt_endpoint; }

private:
    struct BoundFile {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
    };

    static BoundFile _bound_file(const std::string& path);
    void _remove_bound_files() const;   // those still ours: another's in their place stays
    void _write_contract();
    void _serve_requests();
    bool _wait_for_request_or_wake();   // request thread; true when a request is waiting
    void _settle_publish_socket();      // request thread; lets the PUB socket drop subscribers that left
    template <typename Option>
    void _set_reply_socket_option(Option option, int value);   // request thread; logs a failure
    void _answer(const std::string& connection, const serialization::Request& request,
                 serialization::Response& response);
    void _remember_name(const std::string& connection, int32_t pid, const std::string& name);
    std::string _name_of(const std::string& connection, int32_t pid) const;
    bool _publish(const serialization::Update& update);

    const std::string _request_path;    // without "ipc://"
    const std::string _tracking_path;
    const std::filesystem::path _contract_folder;
    std::string _request_alt_endpoint;
    std::string _tracking_alt_endpoint;
    std::string _stream_public_key;
    std::vector<BoundFile> _bound_files;
    const uint32_t _session_id;
    AutoStartCallback _auto_start;
    RecenterCallback _recenter;
    ViewportCallback _viewport;
    ParamsSnapshotCallback _params_snapshot;
    FreetrackTableCallback _freetrack_table;

    std::mutex _lists_lock;   // guards the two lists
    std::vector<SdkLaunchMethod> _launch_methods;
    std::vector<SdkRuntimeVariant> _runtime_variants;

    // What each connection told in its handshakes, by the ROUTER's routing id and the pid: games in containers of
    // their own share small pids. The first named first; request thread only.
    struct NamedClient {
        std::string connection;
        int32_t pid = 0;
        std::string name;
    };
    std::deque<NamedClient> _named_clients;

    // The endpoints kept to this user's peers, let go when it goes: before the context, so only once the transport
    // has ended.
    struct KeptListeners {
        ~KeptListeners();
    };
    KeptListeners _kept_listeners;
    zmq::context_t _context;
    zmq::socket_t _reply_socket;   // request thread only after construction
    // A stop wakes the request thread through this pair, so it waits for requests without a time-out.
    zmq::socket_t _wake_receiver;   // request thread only after construction
    zmq::socket_t _wake_sender;     // the destructor's
    // Each frame's message is kept from frame to frame and filled in place, its bytes in one kept string: past
    // the first frames the frame path allocates nothing.
    struct FrameMessage;
    std::mutex _publish_lock;   // one thread at a time on the PUB socket; guards the two below
    zmq::socket_t _publish_socket;
    std::unique_ptr<FrameMessage> _frame;
    std::string _frame_bytes;
    int _publish_socket_fd = -1;   // the PUB socket's signal descriptor; set before the request thread starts
    std::atomic<bool> _running{true};
    std::thread _thread;
};

}   // namespace corvane::network
