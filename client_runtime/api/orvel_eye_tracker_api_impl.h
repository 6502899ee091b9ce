#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <google/protobuf/arena.h>
#include <zmq.hpp>

#include "client_runtime/api/orvel_eye_tracker_api.h"
#include "client_runtime/api/tracking_zmq_subscriber.h"
#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"
#include "client_runtime/signal_processing/SimGameCameraMapAndFilter.h"

namespace corvane::orvel_eye_tracker {

using SimGameCameraMapAndFilter = core::utils::signal_processing::SimGameCameraMapAndFilter;
using Clock = std::chrono::steady_clock;

// The process's one client runtime: the request thread ("orv-request") with its session, the stream
// subscriber ("orv-stream"), the latest states, the listeners, the reception status and the local camera filter.
// Lock order: listener lock -> singleton mutex (a callback that forks) -> geometry lock, queue lock; listener lock ->
// states lock, filter lock; filter lock -> queue lock; status changes are propagated with no request-channel lock held.
class APIImpl
{
public:
    APIImpl(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry);
    ~APIImpl();
    APIImpl(const APIImpl&) = delete;
    APIImpl& operator=(const APIImpl&) = delete;

    // The living runtime of this process, if any; the shared reference is taken under the process-wide lock.
    static std::shared_ptr<APIImpl> living();
    static std::shared_ptr<APIImpl> living_nolock(const std::unique_lock<std::mutex>& singleton_held);
    // Joins the living runtime (replacing its geometry) or creates one.
    static std::shared_ptr<APIImpl> join_or_create(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry);
    // Drops a reference; the last one destroys the runtime after the process-wide lock is released. A runtime that a
    // forked child inherited is kept in the child, never destroyed there.
    static void release(std::shared_ptr<APIImpl>& reference);
    static std::mutex& singleton_mutex();
    // Counts one more handle on `reference`'s runtime (a handle copied by a move of API).
    static std::shared_ptr<APIImpl> add_handle(const std::shared_ptr<APIImpl>& reference);

    // The living runtime, held for an entry that has no handle (the static transform, an unregistration without a
    // handle). The release of the last handle waits for every borrow to end, so the runtime always shuts down in that
    // release, never on a borrower's thread, which may be inside a callback under the listener lock.
    class Borrowed
    {
    public:
        Borrowed();
        ~Borrowed();
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        APIImpl* operator->() const { return _runtime.get(); }
        explicit operator bool() const { return _runtime != nullptr; }

    private:
        std::shared_ptr<APIImpl> _runtime;
    };

    void update_viewport_geometry(const KZ_ORV_ViewportGeometry& geometry);
    KZ_ORV_ViewportGeometry viewport_geometry() const;
    uint64_t start_receiving_tracking_data_on_listener(TrackingListener* listener);
    void stop_receiving_tracking_data_on_listener(uint64_t id);
    void attempt_starting_the_orvel_eye_tracker();
    bool wait_for_new_tracking_state_set(double& last_timestamp, uint32_t timeout_ms);
    TrackingDataReceptionStatus get_tracking_data_reception_status() const;
    bool recenter_sim_game_camera_start();
    bool recenter_sim_game_camera_end();
    KZ_ORV_SimGameCameraState sample_smooth_sim_game_camera_state();
    void sample_smooth_sim_game_camera_state_into(KZ_ORV_SimGameCameraState& out);   // no intermediate copy
    KZ_ORV_SimCameraTransform3D compute_smooth_sim_game_camera_transform_parameters(
        const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight) const;
    TrackingStateSet get_latest_tracking_state_set();

    // Stream thread: one multipart message of the tracking stream.
    bool deserialize_zmq_subscriber_multipart_message(TrackingZMQSubscriber::Multipart& multipart);
    void on_zmq_subscriber_status_change(TrackingZMQSubscriber::Status status);
    void try_update_and_propagate_tracking_status(bool attempting);
    bool queue_request_type(serialization::RequestType type);
    // Runs reply bytes through the request thread's check and handling as the answer to a request of `type`, on
    // the calling thread (fuzzing and tests), for a runtime whose request thread holds no connection. True when
    // the reply was accepted; throws what the handling throws inside a connection cycle.
    bool handle_reply_for_testing(serialization::RequestType type, const std::string& reply);
    // Stops the stream thread an accepted handshake started (fuzzing): nothing of it runs between two inputs.
    void stop_stream_for_testing();

    const std::string& friendly_name() const { return _friendly_name; }
    const std::string& executable_full_path() const { return _executable_full_path; }
    int32_t pid() const { return _pid; }
    // False in a forked child for the runtime it inherited: its threads and locks stayed in the parent.
    bool made_by_this_process() const;
    bool session_established() const { return _session_established.load(); }
    TrackingZMQSubscriber& subscriber() { return *_subscriber; }

    static constexpr int RECV_ATTEMPT_ITERATION_TIMEOUT_MS = 500;
    static constexpr int HANDSHAKE_RECV_ATTEMPTS = 60;
    static constexpr int REQUEST_RECV_ATTEMPTS = 20;
    static constexpr auto QUEUE_WAIT = std::chrono::seconds(5);
    static constexpr auto RETRY_PAUSE = std::chrono::seconds(1);
    static constexpr auto AUTO_START_EARLY_LAUNCH = std::chrono::seconds(3);
    static constexpr auto PENDING_START_EXPIRY = std::chrono::seconds(40);
    static constexpr auto START_CONFIRMATION_WINDOW = std::chrono::seconds(10);
    static constexpr auto CONSUMING_WINDOW = std::chrono::milliseconds(300);
    static constexpr double STALE_STATE_SEC = 1.0;
    static constexpr int32_t NO_DATA_TIMEOUT_MS = 2000;

private:
    struct CollectedStates {
        TrackingStateBlock block;
        bool user = false;
        bool sim = false;
        bool hud = false;
        bool fov = false;
    };

    void _fold_tracking_update(const serialization::TrackingUpdate& update, CollectedStates& collected);
    void _apply_sim_game_camera_info_to_local_filter(const serialization::SimGameCameraInfo& info);
    void _assign_received_tracking_data_to_latest_states(double timestamp, const CollectedStates& collected);
    void _reset_latest_states_nolock(const std::unique_lock<std::mutex>& held);
    double _filter_seconds() const;

    // Request channel (request thread).
    void request_thread_loop();
    bool _run_connection_cycle();
    bool try_refresh_endpoints_from_contract();
    bool has_sdk_contract_file_changed_since_last_refresh() const;
    void _fill_request(serialization::RequestType type);
    bool _send_request();
    bool _receive_reply(int attempts);
    bool _launch_due_early();
    // Connects the request socket once this account listens at its endpoint; false when the wait ends first.
    bool _await_own_listener(int attempts);
    bool _accept_reply(const void* data, size_t size);
    void _process_reply();
    void _expire_pending_start();
    void _teardown_connection(bool had_session);
    void _pause(std::chrono::milliseconds pause);

    // Guarded by the process-wide lock: the handles on this runtime and the borrows in progress.
    int _handles = 0;
    int _borrows = 0;
    std::condition_variable _borrows_ended;

    // Fixed after construction.
    std::string _friendly_name;
    std::string _executable_full_path;
    int32_t _pid = 0;
    const Clock::time_point _filter_clock_origin;

    mutable std::mutex _geometry_lock;   // the geometry travels as one 16-byte unit
    KZ_ORV_ViewportGeometry _viewport_geometry{};

    std::mutex _listener_lock;
    std::map<uint64_t, TrackingListener*> _listeners;   // not owned

    mutable std::mutex _states_lock;
    std::condition_variable _new_state_cv;
    TrackingStateBlock _latest_states;
    double _latest_timestamp = -1.0;
    Clock::time_point _last_consumption_time;

    std::atomic<int32_t> _reception_status{0};

    mutable std::mutex _filter_lock;   // guards the filter state and the fields below it
    SimGameCameraMapAndFilter _filter;
    SimGameCameraMapAndFilter::State _filter_state;
    uint32_t _params_hash = 0;
    uint32_t _params_generation = 0;
    bool _params_received = false;
    bool _params_request_pending = false;
    bool _recenter_held = false;
    bool _filter_has_input = false;

    // Request channel.
    std::string _request_endpoint;    // request thread (and construction)
    std::string _tracking_endpoint;   // request thread (and construction)
    std::mutex _queue_lock;
    std::condition_variable _queue_cv;
    std::deque<serialization::RequestType> _queue;   // each type at most once
    std::atomic<bool> _running{true};
    std::atomic<bool> _session_established{false};
    std::optional<uint32_t> _session_id;             // request thread; survives reconnections
    std::mutex _auto_start_lock;
    std::optional<Clock::time_point> _pending_start_time;   // auto-start lock
    std::optional<Clock::time_point> _start_confirmed_time;  // request thread
    std::atomic<bool> _auto_start_pending{false};
    std::optional<std::filesystem::file_time_type> _contract_write_time;   // request thread
    int32_t _last_requested_freetrack_profile_id = 0;                     // request thread
    serialization::Request _request;     // request thread
    serialization::Response _response;   // request thread
    std::unique_ptr<zmq::socket_t> _request_socket;   // request thread
    // Stream thread: every part is parsed into an arena over one reused block, so a frame allocates nothing.
    static constexpr size_t UPDATE_ARENA_BYTES = 64 * 1024;
    std::unique_ptr<char[]> _update_arena_block;
    std::unique_ptr<google::protobuf::Arena> _update_arena;

    std::shared_ptr<zmq::context_t> _zmq_context;
    std::unique_ptr<TrackingZMQSubscriber> _subscriber;   // before and after the threads
    std::thread _request_thread;
};

// The wire parameters as the filter's Params; absent curve maps become five zeros.
SimGameCameraMapAndFilter::Params protobuf_to_sim_game_camera_params(
    const serialization::SimGameCameraMapAndFilterParams& wire);
// The wire confidence as the C record's.
KZ_ORV_TrackingConfidence map_tracking_confidence(int wire_confidence);

namespace testing_api {
// Replaces what the request channel calls to launch the application; nullptr restores the real launcher.
void set_launcher(std::function<bool()> launcher);
}

}   // namespace corvane::orvel_eye_tracker

namespace corvane::orvel_eye_tracker::private_ext {

void register_freetrack_program_profile_id(int32_t program_profile_id, std::atomic<int32_t>* received_profile_id_out,
                                           volatile uint64_t* table_out);
int32_t freetrack_get_registered_program_profile_id();
void freetrack_publish_encoding_table(uint32_t game_id, uint64_t table);

}   // namespace corvane::orvel_eye_tracker::private_ext
