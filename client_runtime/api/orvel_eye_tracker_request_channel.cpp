// The request channel of APIImpl: the request thread, its session with the application and auto-start.
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <pthread.h>

#include "client_runtime/api/interrupted_zmq_calls.h"
#include "client_runtime/api/loopback_listener.h"
#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/logger.h"
#include "client_runtime/keys/client_curve_keys.h"

namespace corvane::orvel_eye_tracker {

namespace fs = std::filesystem;
namespace ser = corvane::serialization;

namespace {

std::mutex g_launcher_lock;
std::function<bool()> g_launcher;   // guarded by g_launcher_lock; empty: the real launcher
[[maybe_unused]] const bool g_launcher_lock_held_across_fork =
    framework::fork_guard::hold_across_fork(g_launcher_lock, framework::fork_guard::Depth::LEAF);

bool _launch_application()
{
    std::function<bool()> launcher;
    {
        std::lock_guard held(g_launcher_lock);
        launcher = g_launcher;
    }
    return launcher ? launcher() : try_launching_orvel_app();
}

std::string _key_text(const std::vector<uint8_t>& key)
{
    return std::string(key.begin(), key.end());
}

std::optional<fs::file_time_type> _contract_time()
{
    const fs::path path = get_sdk_contract_file_path();
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time;
}

bool _exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::path(path), error) && !error;
}

}   // namespace

void testing_api::set_launcher(std::function<bool()> launcher)
{
    std::lock_guard held(g_launcher_lock);
    g_launcher = std::move(launcher);
}

bool APIImpl::try_refresh_endpoints_from_contract()
{
    const auto contract = read_sdk_contract();
    if (!contract)
        return false;
    if (contract->force_alt_endpoints || !_exists(contract->comms1_endpoint) || !_exists(contract->comms2_endpoint)) {
        _request_endpoint = contract->comms1_alt_endpoint;
        _tracking_endpoint = contract->comms2_alt_endpoint;
    } else {
        _request_endpoint = "ipc://" + contract->comms1_endpoint;
        _tracking_endpoint = "ipc://" + contract->comms2_endpoint;
    }
    if (const auto time = _contract_time())
        _contract_write_time = time;
    return true;
}

bool APIImpl::has_sdk_contract_file_changed_since_last_refresh() const
{
    const auto time = _contract_time();
    if (!time)
        return false;
    return time != _contract_write_time;
}

bool APIImpl::queue_request_type(ser::RequestType type)
{
    if (!_session_established.load())
        return false;
    {
        std::lock_guard held(_queue_lock);
        if (std::find(_queue.begin(), _queue.end(), type) == _queue.end())
            _queue.push_back(type);
    }
    _queue_cv.notify_all();
    return true;
}

void APIImpl::attempt_starting_the_orvel_eye_tracker()
{
    if (queue_request_type(ser::RequestType_START_TRACKING_AND_API))
        return;
    {
        std::lock_guard held(_auto_start_lock);
        _pending_start_time = Clock::now();
    }
    _auto_start_pending.store(true);
}

void APIImpl::_pause(std::chrono::milliseconds pause)
{
    std::unique_lock held(_queue_lock);
    _queue_cv.wait_for(held, pause, [this] { return !_running.load(); });
}

void APIImpl::_expire_pending_start()
{
    bool expired = false;
    {
        std::lock_guard held(_auto_start_lock);
        if (_pending_start_time && Clock::now() - *_pending_start_time >= PENDING_START_EXPIRY) {
            _pending_start_time.reset();
            expired = true;
        }
    }
    if (expired)
        try_update_and_propagate_tracking_status(false);
}

void APIImpl::_fill_request(ser::RequestType type)
{
    _request.Clear();
    _request.set_type(type);
    _request.mutable_client()->set_pid(_pid);
    const KZ_ORV_ViewportGeometry g = viewport_geometry();
    auto fill_geometry = [&g](ser::ViewportGeometry* out) {
        out->set_point_00_x(g.point_00_x);
        out->set_point_00_y(g.point_00_y);
        out->set_point_11_x(g.point_11_x);
        out->set_point_11_y(g.point_11_y);
    };
    switch (type) {
    case ser::RequestType_HANDSHAKING: {
        auto* handshake = _request.mutable_handshake();
        handshake->set_friendly_name(_friendly_name);
        handshake->set_executable_full_path(_executable_full_path);
        auto* version = handshake->mutable_api_version();
        version->set_major(2);
        version->set_minor(2);
        version->set_patch(0);
        version->set_build(53089);
        fill_geometry(handshake->mutable_viewport_geometry());
        break;
    }
    case ser::RequestType_HEARTBEAT: {
        Clock::time_point consumed;
        {
            std::lock_guard held(_states_lock);
            consumed = _last_consumption_time;
        }
        _request.mutable_heartbeat()->set_consuming_data(consumed > Clock::now() - CONSUMING_WINDOW);
        fill_geometry(_request.mutable_heartbeat()->mutable_viewport_geometry());
        break;
    }
    case ser::RequestType_UPDATE_VIEWPORT_GEOMETRY:
        fill_geometry(_request.mutable_viewport_update()->mutable_viewport_geometry());
        break;
    case ser::RequestType_GET_FREETRACK_GAME_TABLE:
        _request.mutable_freetrack_game_table_request()->set_game_id(
            static_cast<uint32_t>(private_ext::freetrack_get_registered_program_profile_id()));
        break;
    default:
        break;
    }
}

bool APIImpl::_send_request()
{
    zmq::message_t message(_request.ByteSizeLong());
    _request.SerializeToArray(message.data(), static_cast<int>(message.size()));
    return interrupted_zmq_calls::send(*_request_socket, message, zmq::send_flags::none, _running).has_value();
}

bool APIImpl::_receive_reply(int attempts)
{
    const bool handshake = _request.type() == ser::RequestType_HANDSHAKING;
    zmq::message_t reply;
    while (attempts > 0 && _running.load()) {
        if (!interrupted_zmq_calls::receive(*_request_socket, reply)) {
            if (handshake && _launch_due_early())
                return false;
            // The 40 s limit holds during a long wait too, not only between cycles.
            _expire_pending_start();
            --attempts;
            continue;
        }
        if (!_running.load())
            return false;
        return _accept_reply(reply.data(), reply.size());
    }
    return false;
}

bool APIImpl::_launch_due_early()
{
    // A start asked for 3 s ago launches now instead of after the whole handshake wait.
    if (!_auto_start_pending.load())
        return false;
    std::lock_guard held(_auto_start_lock);
    return _pending_start_time && Clock::now() - *_pending_start_time >= AUTO_START_EARLY_LAUNCH;
}

bool APIImpl::_await_own_listener(int attempts)
{
    // Waits as a handshake waits for its reply, so a launch falls due as it would.
    while (attempts > 0 && _running.load()) {
        if (connect_to_own_listener(*_request_socket, _request_endpoint, RECV_ATTEMPT_ITERATION_TIMEOUT_MS)
            != Connection::NONE)
            return true;
        if (_launch_due_early())
            return false;
        _expire_pending_start();
        _pause(std::chrono::milliseconds(RECV_ATTEMPT_ITERATION_TIMEOUT_MS));
        --attempts;
    }
    return false;
}

bool APIImpl::_accept_reply(const void* data, size_t size)
{
    return _response.ParseFromArray(data, static_cast<int>(size)) && _response.has_client()
           && _response.client().pid() == _request.client().pid() && _response.type() == _request.type();
}

bool APIImpl::handle_reply_for_testing(ser::RequestType type, const std::string& reply)
{
    _fill_request(type);
    if (!_accept_reply(reply.data(), reply.size()))
        return false;
    _process_reply();
    return true;
}

void APIImpl::stop_stream_for_testing()
{
    if (_subscriber)
        _subscriber->disconnect_zmq_subscriber();
}

void APIImpl::_process_reply()
{
    switch (_request.type()) {
    case ser::RequestType_HANDSHAKING: {
        if (_response.payload_case() != ser::Response::kHandshake)
            break;
        const ser::HandshakeResponse& handshake = _response.handshake();
        // A new application run starts its parameter generations again from 0.
        if (_session_id && *_session_id != handshake.session_id()) {
            std::lock_guard held(_filter_lock);
            _params_received = false;
            _params_hash = 0;
            _params_generation = 0;
        }
        _session_id = handshake.session_id();
        if (handshake.authorized()) {
            // Without a stream the session is of no use: ending the connection makes the next handshake try again.
            if (!_subscriber->connect_zmq_subscriber(
                    handshake.curve_serverkey(),
                    _key_text(PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP),
                    _key_text(PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP), _tracking_endpoint))
                throw std::runtime_error("tracking stream not started");
        } else {
            _subscriber->disconnect_zmq_subscriber();
            try_update_and_propagate_tracking_status(false);
        }
        break;
    }
    case ser::RequestType_HEARTBEAT:
        if (_response.payload_case() == ser::Response::kHeartbeat && _session_id
            && _response.heartbeat().session_id() != *_session_id)
            throw std::runtime_error("Orvel app session id mismatch");
        break;
    case ser::RequestType_START_TRACKING_AND_API:
        if (_response.status() == ser::ResponseStatus_FAILED)
            try_update_and_propagate_tracking_status(false);
        else if (_response.status() == ser::ResponseStatus_OK)
            _start_confirmed_time = Clock::now();
        break;
    case ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS: {
        std::lock_guard held(_filter_lock);
        if (_response.payload_case() == ser::Response::kCurrentSimGameCameraParams
            && _response.current_sim_game_camera_params().params_container().has_params()) {
            const auto& container = _response.current_sim_game_camera_params().params_container();
            if (!_params_received || container.fingerprint().generation() > _params_generation) {
                _filter.set_params(protobuf_to_sim_game_camera_params(container.params()));
                _params_hash = container.fingerprint().hash();
                _params_generation = container.fingerprint().generation();
                _params_received = true;
            }
        }
        _params_request_pending = false;
        break;
    }
    case ser::RequestType_GET_FREETRACK_GAME_TABLE:
        if (_response.payload_case() == ser::Response::kFreetrackGameTableResponse) {
            const auto& table_response = _response.freetrack_game_table_response();
            uint64_t table = 0;
            if (table_response.table().size() == 8) {
                for (int i = 7; i >= 0; --i)
                    table = (table << 8) | static_cast<uint8_t>(table_response.table()[i]);
            }
            private_ext::freetrack_publish_encoding_table(table_response.game_id(), table);
        }
        break;
    default:
        break;
    }
}

void APIImpl::_teardown_connection(bool had_session)
{
    _request_socket.reset();
    if (!had_session)
        return;
    _session_established.store(false);
    {
        std::lock_guard held(_queue_lock);
        _queue.clear();
    }
    {
        std::lock_guard held(_filter_lock);
        _params_request_pending = false;
    }
    _last_requested_freetrack_profile_id = 0;
}

// One connection: socket, handshake and session until something ends it. True when a reply was processed.
bool APIImpl::_run_connection_cycle()
{
    bool made_progress = false;
    try {
        _request_socket = std::make_unique<zmq::socket_t>(*_zmq_context, zmq::socket_type::req);
        zmq::socket_t& socket = *_request_socket;
        socket.set(zmq::sockopt::rcvtimeo, RECV_ATTEMPT_ITERATION_TIMEOUT_MS);
        socket.set(zmq::sockopt::linger, 0);
        socket.set(zmq::sockopt::curve_server, false);
        socket.set(zmq::sockopt::curve_serverkey, _key_text(PUBLIC_KEY_AS_BYTES_OF_DESKTOP_NODE_FOR_COMMS_TO_THIRD_PARTY));
        socket.set(zmq::sockopt::curve_publickey, _key_text(PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        socket.set(zmq::sockopt::curve_secretkey, _key_text(PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
        bool connected = connect_to_own_listener(socket, _request_endpoint, RECV_ATTEMPT_ITERATION_TIMEOUT_MS)
                         != Connection::NONE;

        while (_running.load()) {
            if (!_session_established.load() && has_sdk_contract_file_changed_since_last_refresh())
                break;

            bool propagate_expiry = false;
            {
                std::lock_guard held(_auto_start_lock);
                if (_pending_start_time && Clock::now() - *_pending_start_time >= PENDING_START_EXPIRY) {
                    _pending_start_time.reset();
                    propagate_expiry = true;
                } else if (_pending_start_time && _session_established.load()) {
                    queue_request_type(ser::RequestType_START_TRACKING_AND_API);
                    _pending_start_time.reset();
                }
            }
            if (propagate_expiry)
                try_update_and_propagate_tracking_status(false);

            if (_start_confirmed_time
                && (_subscriber->is_receiving_data()
                    || Clock::now() - *_start_confirmed_time > START_CONFIRMATION_WINDOW)) {
                _start_confirmed_time.reset();
                try_update_and_propagate_tracking_status(false);
            }

            const int32_t profile_id = private_ext::freetrack_get_registered_program_profile_id();
            if (profile_id != 0 && profile_id != _last_requested_freetrack_profile_id
                && queue_request_type(ser::RequestType_GET_FREETRACK_GAME_TABLE))
                _last_requested_freetrack_profile_id = profile_id;

            ser::RequestType type = ser::RequestType_HANDSHAKING;
            if (_session_established.load()) {
                std::optional<ser::RequestType> queued;
                {
                    std::unique_lock held(_queue_lock);
                    _queue_cv.wait_for(held, QUEUE_WAIT, [this] { return !_queue.empty() || !_running.load(); });
                    if (!_running.load())
                        break;
                    if (!_queue.empty()) {
                        queued = _queue.front();
                        _queue.pop_front();
                    }
                }
                type = queued.value_or(ser::RequestType_HEARTBEAT);
                if (type == ser::RequestType_START_TRACKING_AND_API) {
                    try_update_and_propagate_tracking_status(true);
                    if (_subscriber->is_receiving_data())
                        continue;
                }
            }

            _fill_request(type);
            if (!_running.load())
                break;
            // Only a handshake runs unconnected: a session needs a connection.
            if (!connected)
                connected = _await_own_listener(HANDSHAKE_RECV_ATTEMPTS);
            if (!_running.load())
                break;
            if (connected && !_send_request())
                break;
            const bool valid = connected
                               && _receive_reply(type == ser::RequestType_HANDSHAKING ? HANDSHAKE_RECV_ATTEMPTS
                                                                                        : REQUEST_RECV_ATTEMPTS);
            if (!_running.load())
                break;
            if (valid) {
                _process_reply();
                made_progress = true;
                if (type == ser::RequestType_HANDSHAKING) {
                    _session_established.store(true);
                    _auto_start_pending.store(false);
                }
                continue;
            }
            if (type != ser::RequestType_HANDSHAKING)
                break;
            if (_auto_start_pending.exchange(false)) {
                if (_launch_application()) {
                    try_update_and_propagate_tracking_status(true);
                } else {
                    try_update_and_propagate_tracking_status(false);
                    std::lock_guard held(_auto_start_lock);
                    _pending_start_time.reset();
                }
            }
            break;
        }
    } catch (const std::exception&) {
        // ZeroMQ failures and a session mismatch end the connection; the next cycle starts afresh.
    }
    return made_progress;
}

void APIImpl::request_thread_loop()
{
    pthread_setname_np(pthread_self(), "orv-request");
    while (_running.load()) {
        try {
            if (!try_refresh_endpoints_from_contract() || _request_endpoint.empty() || _tracking_endpoint.empty()) {
                try_update_and_propagate_tracking_status(false);
                _pause(RETRY_PAUSE);
                continue;
            }
            const bool made_progress = _run_connection_cycle();
            _teardown_connection(_session_established.load());
            if (_running.load() && !made_progress)
                _pause(RETRY_PAUSE);
        } catch (...) {
            // Nothing may leave the thread; a failure here is retried like a lost connection.
            _teardown_connection(_session_established.load());
            _pause(RETRY_PAUSE);
        }
    }
    _request_socket.reset();
}

}   // namespace corvane::orvel_eye_tracker

namespace corvane::orvel_eye_tracker::private_ext {

namespace {

// The registration is replaced as a whole; readers see one consistent record.
struct FreetrackRegistration {
    int32_t program_profile_id = 0;
    std::atomic<int32_t>* received_profile_id_out = nullptr;
    volatile uint64_t* table_out = nullptr;
};

std::mutex g_freetrack_lock;
FreetrackRegistration g_freetrack;   // guarded by g_freetrack_lock
[[maybe_unused]] const bool g_freetrack_lock_held_across_fork =
    framework::fork_guard::hold_across_fork(g_freetrack_lock, framework::fork_guard::Depth::LEAF);

}   // namespace

void register_freetrack_program_profile_id(int32_t program_profile_id, std::atomic<int32_t>* received_profile_id_out,
                                           volatile uint64_t* table_out)
{
    std::lock_guard held(g_freetrack_lock);
    g_freetrack = {program_profile_id, received_profile_id_out, table_out};
}

int32_t freetrack_get_registered_program_profile_id()
{
    std::lock_guard held(g_freetrack_lock);
    return g_freetrack.program_profile_id;
}

void freetrack_publish_encoding_table(uint32_t game_id, uint64_t table)
{
    std::lock_guard held(g_freetrack_lock);
    if (g_freetrack.table_out != nullptr)
        __atomic_store_n(g_freetrack.table_out, table, __ATOMIC_RELAXED);
    // The id last, with release: a reader that sees the new id also sees the table.
    if (g_freetrack.received_profile_id_out != nullptr)
        g_freetrack.received_profile_id_out->store(static_cast<int32_t>(game_id), std::memory_order_release);
}

}   // namespace corvane::orvel_eye_tracker::private_ext
