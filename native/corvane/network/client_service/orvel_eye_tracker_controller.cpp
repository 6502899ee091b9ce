#include "corvane/network/client_service/orvel_eye_tracker_controller.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utf8.h>

#include "client_runtime/framework/logger.h"
#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"
#include "corvane/network/client_service/loopback_peer_queues.h"
#include "corvane/network/client_service/port_holder.h"
#include "corvane/network/client_service/run_line.h"
#include "corvane/network/client_service/tracked_user_message.h"
#include "zmq_lazy/accept_guard.h"

namespace corvane::network {

namespace ser = corvane::serialization;
namespace fs = std::filesystem;

namespace {

constexpr const char* LOGGER = "CORVANE_NETWORK";
constexpr const char* WAKE_ENDPOINT = "inproc://request-thread-wake";
// After a stop: how long the request socket must stay quiet, how long answering may go on at most, and how long
// the last replies get to leave.
constexpr int SHUTDOWN_QUIET_MS = 20;
constexpr auto SHUTDOWN_DRAIN_TIME = std::chrono::milliseconds(200);
constexpr int SHUTDOWN_LINGER_MS = 200;

std::string _ipc_path(const std::string& endpoint)
{
    static constexpr std::string_view IPC = "ipc://";
    if (endpoint.rfind(IPC, 0) != 0)
        throw NetworkException("Not an ipc endpoint: " + endpoint);
    return endpoint.substr(IPC.size());
}

// The contract is UTF-8 JSON: a value in other bytes (a home folder named in Latin-1) goes out with U+FFFD for each
// invalid sequence rather than leaving the whole contract unwritten.
std::string _utf8_form(const std::string& text)
{
    return utf8::replace_invalid(text);
}

bool _is_utf8(const std::string& text)
{
    return utf8::is_valid(text.begin(), text.end());
}

uint32_t _new_session_id()
{
    std::random_device device;
    uint32_t id = 0;
    while (id == 0)
        id = device();
    return id;
}

// A listener of a controller whose peers must be this user's processes: a socket file, or a port on 127.0.0.1.
struct KeptListener {
    const void* owner;
    sa_family_t family;
    std::string path;          // AF_UNIX
    in_port_t port = 0;        // AF_INET, network order; 0: any port on 127.0.0.1, while the bind that names it is made
    RunLine refused_line;      // the runs of connections from another account it closed
};

// The listeners of every controller. libzmq accepts their connections on its I/O threads, where the accept guard
// asks _admitted about each; the lock is held for non-blocking calls only, never for a line.
struct KeptListenerTable {
    std::mutex lock;
    std::vector<KeptListener> listeners;
};

// Never destroyed: an I/O thread may still accept while the program's statics go.
KeptListenerTable& _kept()
{
    static KeptListenerTable* const kept = new KeptListenerTable;
    return *kept;
}

// Whose connections are accepted at `local`, the address of our end (a connection's end has its listener's).
KeptListener* _kept_listener_nolock(KeptListenerTable& kept, const sockaddr_storage& local, socklen_t length)
{
    for (KeptListener& listener : kept.listeners) {
        if (listener.family != local.ss_family)
            continue;
        if (local.ss_family == AF_INET) {
            const auto& in = reinterpret_cast<const sockaddr_in&>(local);
            if (in.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && (listener.port == 0 || listener.port == in.sin_port))
                return &listener;
        } else if (local.ss_family == AF_UNIX && length > offsetof(sockaddr_un, sun_path)) {
            const auto& un = reinterpret_cast<const sockaddr_un&>(local);
            const std::size_t size
                = std::min<std::size_t>(length - offsetof(sockaddr_un, sun_path), sizeof un.sun_path);
            if (std::string_view(un.sun_path, ::strnlen(un.sun_path, size)) == listener.path)
                return &listener;
        }
    }
    return nullptr;
}

// The account of the process at the other end of `connection`, in this process's user namespace; none when the
// kernel does not name one.
std::optional<uid_t> _peer_account(int connection, const sockaddr_storage& local)
{
    if (local.ss_family == AF_UNIX) {
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
            return std::nullopt;
        return peer.uid;
    }
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET)
        return std::nullopt;
    LoopbackPeerQueues diagnostics;
    return diagnostics.owner(peer, reinterpret_cast<const sockaddr_in&>(local));
}

void _log_refused(uid_t account, const sockaddr_storage& local, std::size_t untold) noexcept
try {
    char endpoint[sizeof(sockaddr_un::sun_path) + 16] = "";
    if (local.ss_family == AF_INET)
        std::snprintf(endpoint, sizeof endpoint, "tcp://127.0.0.1:%u",
                      unsigned(ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port)));
    else
        std::snprintf(endpoint, sizeof endpoint, "ipc://%.*s", int(sizeof(sockaddr_un::sun_path)),
                      reinterpret_cast<const sockaddr_un&>(local).sun_path);
    if (untold == 0)
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: closing connections from another account (uid %u) to %s",
                      unsigned(account), endpoint);
    else
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: closing connections from another account (uid %u) to %s "
                      "(%zu more runs since the last such line)", unsigned(account), endpoint, untold);
} catch (...) {
    // The logger could not write: the connection is closed all the same.
}

void _log_past_bound(std::size_t untold) noexcept
try {
    if (untold == 0)
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: dropping requests past the request bound (%lld bytes, %zu "
                      "hops) unanswered", static_cast<long long>(OrvelEyeTrackerController::MAX_REQUEST_BYTES),
                      OrvelEyeTrackerController::MAX_ROUTE_HOPS);
    else
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: dropping requests past the request bound (%lld bytes, %zu "
                      "hops) unanswered (%zu more runs since the last such line)",
                      static_cast<long long>(OrvelEyeTrackerController::MAX_REQUEST_BYTES),
                      OrvelEyeTrackerController::MAX_ROUTE_HOPS, untold);
} catch (...) {
    // The logger could not write: the request is dropped all the same.
}

// The accept guard's check: a connection to a kept listener from another account is closed.
bool _admitted(int connection) noexcept
{
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(connection, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return true;
    KeptListenerTable& kept = _kept();
    std::optional<uid_t> refused;
    std::optional<std::size_t> untold;
    {
        std::lock_guard held(kept.lock);
        KeptListener* listener = _kept_listener_nolock(kept, local, length);
        if (listener == nullptr)
            return true;
        const std::optional<uid_t> account = _peer_account(connection, local);
        if (account && *account != ::geteuid()) {
            refused = account;
            untold = listener->refused_line.note(RunLine::Clock::now());
        } else {
            listener->refused_line.end();
        }
    }
    if (untold)
        _log_refused(*refused, local, *untold);
    return !refused;
}

// From now on only this user's peers are served at the socket file `path`, or ("" as path) at any port on
// 127.0.0.1 until _settle_kept_port names the one bound.
void _keep_listener(const void* owner, sa_family_t family, const std::string& path)
{
    KeptListenerTable& kept = _kept();
    {
        std::lock_guard held(kept.lock);
        kept.listeners.push_back(KeptListener{owner, family, path, 0, {}});
    }
    zmq_lazy::set_accept_check(&_admitted);
}

// The port of the loopback listener kept last, as `endpoint` (tcp://127.0.0.1:<port>) names it. One that cannot be
// read keeps every port of 127.0.0.1 while the controller lives.
void _settle_kept_port(const void* owner, const std::string& endpoint)
{
    const std::size_t colon = endpoint.rfind(':');
    unsigned port = 0;
    if (colon == std::string::npos
        || std::from_chars(endpoint.data() + colon + 1, endpoint.data() + endpoint.size(), port).ec != std::errc{}
        || port == 0 || port > 65535)
        return;
    KeptListenerTable& kept = _kept();
    std::lock_guard held(kept.lock);
    for (KeptListener& listener : kept.listeners) {
        if (listener.owner == owner && listener.family == AF_INET && listener.port == 0) {
            listener.port = htons(static_cast<in_port_t>(port));
            return;
        }
    }
}

// The port of an endpoint in the one form the contract is written with, "tcp://127.0.0.1:<port>"; none for any
// other text.
std::optional<uint16_t> _loopback_port(std::string_view endpoint)
{
    static constexpr std::string_view LOOPBACK = "tcp://127.0.0.1:";
    if (!endpoint.starts_with(LOOPBACK))
        return std::nullopt;
    const std::string_view digits = endpoint.substr(LOOPBACK.size());
    if (digits.empty() || digits.size() > 5 || digits.front() == '0'
        || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned port = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (port > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(port);
}

// A bind the system refuses names its endpoint: the line is all a user sees of which one is taken.
void _bind_endpoint(zmq::socket_t& socket, const std::string& endpoint)
{
    try {
        socket.bind(endpoint);
    } catch (const zmq::error_t& error) {
        throw NetworkException("cannot bind " + endpoint + ": " + error.what());
    }
    // The umask narrows a socket file's bits, and a connect needs write on it: the account's games must reach the
    // file in its private folder whatever the mask of this start.
    constexpr std::string_view IPC = "ipc://";
    if (endpoint.starts_with(IPC) && ::chmod(endpoint.c_str() + IPC.size(), 0600) != 0)
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: %s keeps the bits the file-creation mask left: %s",
                      endpoint.c_str(), std::strerror(errno));
}

// The listener kept for a loopback port that was never bound: no connection of ours comes there.
void _forget_unsettled_loopback(const void* owner)
{
    KeptListenerTable& kept = _kept();
    std::lock_guard held(kept.lock);
    std::erase_if(kept.listeners, [owner](const KeptListener& listener) {
        return listener.owner == owner && listener.family == AF_INET && listener.port == 0;
    });
}

// Binds on 127.0.0.1 at `wanted` where that port can be had, else at a port the system chooses; the endpoint bound.
// A loopback without 127.0.0.1 (one left with ::1 alone) gives no port: the socket files still serve, and
// `socket_file` (their endpoint) stands in for the loopback one, so the contract names what games can reach.
std::string _bind_loopback(zmq::socket_t& socket, std::optional<uint16_t> wanted, const void* owner,
                           const std::string& socket_file)
{
    const auto without_loopback = [&](const zmq::error_t& error) {
        _forget_unsettled_loopback(owner);
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: no port on 127.0.0.1 (%s): games reach this run at %s only",
                      error.what(), socket_file.c_str());
        return socket_file;
    };
    if (wanted) {
        const std::string endpoint = "tcp://127.0.0.1:" + std::to_string(*wanted);
        try {
            socket.bind(endpoint);
            return socket.get(zmq::sockopt::last_endpoint);
        } catch (const zmq::error_t& error) {
            if (error.num() == EADDRNOTAVAIL)
                return without_loopback(error);
            const std::string why = error.num() == EADDRINUSE ? with_loopback_tcp_port_holder(error.what(), *wanted)
                                                              : std::string(error.what());
            ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: %s of the last run is taken (%s): games waiting there "
                          "find this run once they read the contract again", endpoint.c_str(), why.c_str());
        }
    }
    try {
        socket.bind("tcp://127.0.0.1:*");
    } catch (const zmq::error_t& error) {
        if (error.num() != EADDRNOTAVAIL)
            throw;
        return without_loopback(error);
    }
    return socket.get(zmq::sockopt::last_endpoint);
}

void _fill_transform(ser::SimGameCameraTransform3D* out, const SimCameraTransform3D& in)
{
    out->set_roll_in_radians(wire_finite(in.roll_in_radians));
    out->set_pitch_in_radians(wire_finite(in.pitch_in_radians));
    out->set_yaw_in_radians(wire_finite(in.yaw_in_radians));
    out->set_x_in_meters(wire_finite(in.x_in_meters));
    out->set_y_in_meters(wire_finite(in.y_in_meters));
    out->set_z_in_meters(wire_finite(in.z_in_meters));
}

void _fill_curve(ser::SimGameCameraCurveMappingParams* out, const SimGameCameraMapAndFilter::CurveMap& in)
{
    out->set_max_output(in.max_output);
    out->set_abs_input_for_zero_output(in.abs_input_for_zero_output);
    out->set_abs_max_input(in.abs_max_input);
    out->set_exponent(in.exponent);
    out->set_importance(in.importance);
}

// Runs a zmq call again while a signal interrupts it: an interrupted call took nothing. Other errors throw.
template <typename Call> auto _again_while_interrupted(Call call)
{
    for (;;) {
        try {
            return call();
        } catch (const zmq::error_t& error) {
            if (error.num() != EINTR)
                throw;
        }
    }
}

// libzmq has every part of a message once the first is read, but may still be interrupted looking at its commands
// before it hands one over, and the part left behind would be taken for the next request: it is read again.
void _receive_later_part(zmq::socket_t& socket, zmq::message_t& part)
{
    (void)_again_while_interrupted([&] { return socket.recv(part, zmq::recv_flags::none); });
}

// A ROUTER's send never waits, so a part whose send was interrupted (not taken) is offered again, even while
// stopping: a reply sent in part would take the next reply's parts into it.
void _send_reply_part(zmq::socket_t& socket, zmq::const_buffer part, zmq::send_flags flags)
{
    (void)_again_while_interrupted([&] { return socket.send(part, flags); });
}

// A published part whose send was interrupted is offered again, so a one-off message (a recentre) is not lost to a
// signal. False where the subscribers' queue is full.
bool _send_published_part(zmq::socket_t& socket, zmq::const_buffer part, zmq::send_flags flags)
{
    return _again_while_interrupted([&] { return socket.send(part, flags | zmq::send_flags::dontwait); }).has_value();
}

enum class RequestRead { Whole, Unframed, PastTheBound };

// Reads the rest of a request whose first part, the ROUTER's routing id, is in `route`, as a REP socket would: the
// route back runs to the empty delimiter, the body follows it. Unframed for a message without a delimiter or a body,
// which REP drops unanswered too; of a body in several parts the first is answered. The bound holds for the whole
// message, not only for each part: past it, or past the hops a real route has, the rest is read and dropped, and
// nothing of it is kept.
RequestRead _read_rest_of_request(zmq::socket_t& socket, std::vector<zmq::message_t>& route, zmq::message_t& body)
{
    bool more = socket.get(zmq::sockopt::rcvmore) != 0;
    bool delimited = false;
    bool past_bound = false;
    std::size_t bytes = 0;
    while (more && !delimited && !past_bound) {
        zmq::message_t part;
        _receive_later_part(socket, part);
        more = socket.get(zmq::sockopt::rcvmore) != 0;
        delimited = part.size() == 0;
        bytes += part.size();
        // The routing id is ours: the part read now is the peer's hop number route.size().
        past_bound = bytes > std::size_t(OrvelEyeTrackerController::MAX_REQUEST_BYTES)
                     || (!delimited && route.size() > OrvelEyeTrackerController::MAX_ROUTE_HOPS);
        route.push_back(std::move(part));
    }
    const bool framed = delimited && more && !past_bound;
    if (framed) {
        _receive_later_part(socket, body);
        more = socket.get(zmq::sockopt::rcvmore) != 0;
        past_bound = bytes + body.size() > std::size_t(OrvelEyeTrackerController::MAX_REQUEST_BYTES);
    }
    for (zmq::message_t rest; more; more = socket.get(zmq::sockopt::rcvmore) != 0)
        _receive_later_part(socket, rest);
    if (framed && !past_bound)
        return RequestRead::Whole;
    route.clear();
    return past_bound ? RequestRead::PastTheBound : RequestRead::Unframed;
}

}   // namespace

struct OrvelEyeTrackerController::FrameMessage {
    ser::Update update;
    KeptTrackedUser user;
    KeptMessagePart<ser::SimGameCameraMapAndFilterInput> input;   // for a real input only
    KeptMessagePart<ser::SimGameCameraMapAndFilterParams> params;   // while a full broadcast is pending
};

// The parameters as the wire message carries them, field for field.
void fill_wire_params(ser::SimGameCameraMapAndFilterParams* out, const SimGameCameraMapAndFilter::Params& p)
{
    _fill_curve(out->mutable_head_roll_map(), p.head_roll_map);
    _fill_curve(out->mutable_head_pitch_map(), p.head_pitch_map);
    _fill_curve(out->mutable_head_yaw_map(), p.head_yaw_map);
    _fill_curve(out->mutable_head_x_map(), p.head_x_map);
    _fill_curve(out->mutable_head_y_map(), p.head_y_map);
    _fill_curve(out->mutable_head_z_map(), p.head_z_map);
    _fill_curve(out->mutable_eyes_yaw_map(), p.eyes_yaw_map);
    _fill_curve(out->mutable_eyes_pitch_map(), p.eyes_pitch_map);
    out->set_head_rotation_rate_of_change_cutoff_freq_hz(p.head_rotation_rate_of_change_cutoff_freq_hz);
    out->set_head_translation_rate_of_change_cutoff_freq_hz(p.head_translation_rate_of_change_cutoff_freq_hz);
    out->set_screen_gaze_rate_of_change_cutoff_freq_hz(p.screen_gaze_rate_of_change_cutoff_freq_hz);
    _fill_curve(out->mutable_head_rotation_diff_to_cutoff_freq_map(), p.head_rotation_diff_to_cutoff_freq_map);
    _fill_curve(out->mutable_head_translation_diff_to_cutoff_freq_map(), p.head_translation_diff_to_cutoff_freq_map);
    _fill_curve(out->mutable_screen_gaze_diff_to_cutoff_freq_map(), p.screen_gaze_diff_to_cutoff_freq_map);
    out->set_camera_position_linked_to_camera_view(p.camera_position_linked_to_camera_view);
    out->set_eyes_offset_in_hcs_x(p.eyes_offset_in_hcs_x);
    out->set_eyes_offset_in_hcs_y(p.eyes_offset_in_hcs_y);
    out->set_eyes_offset_in_hcs_z(p.eyes_offset_in_hcs_z);
    out->set_global_angles_offset_in_gcs_roll(p.global_angles_offset_in_gcs_roll);
    out->set_global_angles_offset_in_gcs_pitch(p.global_angles_offset_in_gcs_pitch);
    out->set_global_angles_offset_in_gcs_yaw(p.global_angles_offset_in_gcs_yaw);
    out->set_global_translation_offset_in_hcs_x(p.global_translation_offset_in_hcs_x);
    out->set_global_translation_offset_in_hcs_y(p.global_translation_offset_in_hcs_y);
    out->set_global_translation_offset_in_hcs_z(p.global_translation_offset_in_hcs_z);
}

OrvelEyeTrackerController::OrvelEyeTrackerController(
    const std::string& request_endpoint, const std::string& tracking_endpoint, std::filesystem::path contract_folder,
    std::vector<SdkLaunchMethod> launch_methods, std::vector<SdkRuntimeVariant> runtime_variants,
    AutoStartCallback auto_start, RecenterCallback recenter, ViewportCallback viewport,
    ParamsSnapshotCallback params_snapshot, FreetrackTableCallback freetrack_table)
    : _request_path(_ipc_path(request_endpoint)),
      _tracking_path(_ipc_path(tracking_endpoint)),
      _contract_folder(std::move(contract_folder)),
      _session_id(_new_session_id()),
      _auto_start(std::move(auto_start)),
      _recenter(std::move(recenter)),
      _viewport(std::move(viewport)),
      _params_snapshot(std::move(params_snapshot)),
      _freetrack_table(std::move(freetrack_table)),
      _launch_methods(std::move(launch_methods)),
      _runtime_variants(std::move(runtime_variants)),
      _reply_socket(_context, zmq::socket_type::router),
      _wake_receiver(_context, zmq::socket_type::pair),
      _wake_sender(_context, zmq::socket_type::pair),
      _publish_socket(_context, zmq::socket_type::pub)
{
    try {
        for (const std::string& path : {_request_path, _tracking_path}) {
            const fs::path folder = fs::path(path).parent_path();
            fs::create_directories(folder);
            // The peers' accounts are asked at each accept; a folder others may enter still lets them take the
            // socket's name, so a folder that stays open is said.
            if (::chmod(folder.c_str(), 0700) != 0)
                ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: cannot make %s private: %s", folder.c_str(),
                              std::strerror(errno));
        }
        // A game that read the last run's contract while no program ran waits at its loopback ports with its
        // handshake queued (the socket files went with that run): where those ports are free again, it is served
        // at once instead of after its whole handshake wait.
        std::optional<orvel_eye_tracker::SdkContract> last_run;
        if (_contract_folder.is_absolute())
            last_run = orvel_eye_tracker::read_sdk_contract_file(_contract_folder
                                                                 / orvel_eye_tracker::SDK_CONTRACT_FILE_NAME);
        char public_key[41];
        char secret_key[41];
        if (zmq_curve_keypair(public_key, secret_key) != 0)
            throw NetworkException("CurveZMQ is not available");
        _stream_public_key = public_key;

        _wake_receiver.bind(WAKE_ENDPOINT);
        _wake_sender.set(zmq::sockopt::linger, 0);
        _wake_sender.connect(WAKE_ENDPOINT);
        _reply_socket.set(zmq::sockopt::linger, 0);
        // A request is a few hundred bytes: a larger message ends its connection instead of being held.
        _reply_socket.set(zmq::sockopt::maxmsgsize, MAX_REQUEST_BYTES);
        _reply_socket.set(zmq::sockopt::curve_server, true);
        _reply_socket.set(zmq::sockopt::curve_secretkey, orvel_eye_tracker::application_keys::COMMS1_SECRET_KEY);
        // Kept before each bind, so that no connection is taken before its peer's account is asked.
        const void* owner = &_kept_listeners;
        _keep_listener(owner, AF_UNIX, _request_path);
        _bind_endpoint(_reply_socket, request_endpoint);
        _bound_files.push_back(_bound_file(_request_path));
        _keep_listener(owner, AF_INET, {});
        _request_alt_endpoint = _bind_loopback(
            _reply_socket, last_run ? _loopback_port(last_run->comms1_alt_endpoint) : std::nullopt, owner,
            request_endpoint);
        _settle_kept_port(owner, _request_alt_endpoint);

        _publish_socket.set(zmq::sockopt::linger, 0);
        _publish_socket.set(zmq::sockopt::sndhwm, 4);
        _publish_socket.set(zmq::sockopt::curve_server, true);
        _publish_socket.set(zmq::sockopt::curve_secretkey, std::string(secret_key));
        _keep_listener(owner, AF_UNIX, _tracking_path);
        _bind_endpoint(_publish_socket, tracking_endpoint);
        _bound_files.push_back(_bound_file(_tracking_path));
        _keep_listener(owner, AF_INET, {});
        _tracking_alt_endpoint = _bind_loopback(
            _publish_socket, last_run ? _loopback_port(last_run->comms2_alt_endpoint) : std::nullopt, owner,
            tracking_endpoint);
        _settle_kept_port(owner, _tracking_alt_endpoint);
        std::fill(std::begin(secret_key), std::end(secret_key), '\0');
        _publish_socket_fd = static_cast<int>(_publish_socket.get(zmq::sockopt::fd));
    } catch (const zmq::error_t& error) {
        _remove_bound_files();
        throw NetworkException(error.what());
    } catch (const fs::filesystem_error& error) {
        _remove_bound_files();
        throw NetworkException(error.code().message());
    } catch (const NetworkException&) {
        // A start that failed leaves no socket file that nobody serves.
        _remove_bound_files();
        throw;
    }
    // Named only once served: a thread the system refuses leaves no contract naming dead endpoints.
    try {
        _thread = std::thread([this] { _serve_requests(); });
    } catch (const std::system_error&) {
        _remove_bound_files();
        throw;
    }
    _write_contract();
}

OrvelEyeTrackerController::~OrvelEyeTrackerController()
{
    _running.store(false);
    try {
        _wake_sender.send(zmq::str_buffer("stop"), zmq::send_flags::dontwait);
    } catch (const zmq::error_t& error) {
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: waking the request thread failed: %s", error.what());
    }
    if (_thread.joinable())
        _thread.join();
    _remove_bound_files();
}

void OrvelEyeTrackerController::_remove_bound_files() const
{
    for (const BoundFile& file : _bound_files) {
        struct stat info {};
        if (::lstat(file.path.c_str(), &info) == 0 && info.st_dev == file.device && info.st_ino == file.inode)
            ::unlink(file.path.c_str());
    }
}

OrvelEyeTrackerController::KeptListeners::~KeptListeners()
{
    KeptListenerTable& kept = _kept();
    std::lock_guard held(kept.lock);
    std::erase_if(kept.listeners, [this](const KeptListener& listener) { return listener.owner == this; });
}

OrvelEyeTrackerController::BoundFile OrvelEyeTrackerController::_bound_file(const std::string& path)
{
    BoundFile file{path};
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        file.device = info.st_dev;
        file.inode = info.st_ino;
    }
    return file;
}

void OrvelEyeTrackerController::set_sdk_launch_methods(std::vector<SdkLaunchMethod> launch_methods)
{
    {
        std::lock_guard held(_lists_lock);
        _launch_methods = std::move(launch_methods);
    }
    _write_contract();
}

void OrvelEyeTrackerController::set_sdk_runtime_variants(std::vector<SdkRuntimeVariant> runtime_variants)
{
    {
        std::lock_guard held(_lists_lock);
        _runtime_variants = std::move(runtime_variants);
    }
    _write_contract();
}

void OrvelEyeTrackerController::_write_contract()
{
    orvel_eye_tracker::SdkContract contract;
    contract.comms1_endpoint = _utf8_form(_request_path);
    contract.comms1_alt_endpoint = _request_alt_endpoint;
    contract.comms2_endpoint = _utf8_form(_tracking_path);
    contract.comms2_alt_endpoint = _tracking_alt_endpoint;
    // A replaced socket path names no file, or another's: readers then take the loopback ports, always bound.
    contract.force_alt_endpoints = !_is_utf8(_request_path) || !_is_utf8(_tracking_path);
    {
        std::lock_guard held(_lists_lock);
        contract.launch_methods = _launch_methods;
        contract.runtime_variants = _runtime_variants;
    }
    for (SdkLaunchMethod& method : contract.launch_methods) {
        method.target = _utf8_form(method.target);
        for (std::string& argument : method.argv)
            argument = _utf8_form(argument);
    }
    for (SdkRuntimeVariant& variant : contract.runtime_variants)
        variant.path = _utf8_form(variant.path);
    try {
        orvel_eye_tracker::write_sdk_contract(_contract_folder, contract);   // logs its own failures
    } catch (const std::exception& error) {
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: contract not written: %s", error.what());
    }
}

void OrvelEyeTrackerController::_remember_name(const std::string& connection, int32_t pid, const std::string& name)
{
    // The client library sends at most its limit; a peer's other names are not kept, but the peer stays known as
    // one of its pid's clients, so its pid names no one else to a connection that told nothing.
    const std::string kept = name.size() > MAX_FRIENDLY_NAME_BYTES ? std::string() : name;
    const auto same = [&](const NamedClient& a, const NamedClient& b) { return a.pid == b.pid && a.name == b.name; };
    const auto told = std::find_if(_named_clients.begin(), _named_clients.end(), [&](const NamedClient& client) {
        return client.connection == connection && client.pid == pid;
    });
    if (told != _named_clients.end()) {
        told->name = kept;
        return;
    }
    _named_clients.push_back(NamedClient{connection, pid, kept});
    if (_named_clients.size() <= MAX_NAMED_CLIENTS)
        return;
    // A game that reconnects again and again names itself anew on each connection: its older connections go
    // before the first named client, so it pushes no other game out.
    auto gone = std::find_if(_named_clients.begin(), _named_clients.end(), [&](const NamedClient& client) {
        return std::count_if(_named_clients.begin(), _named_clients.end(),
                             [&](const NamedClient& other) { return same(client, other); })
               > 1;
    });
    _named_clients.erase(gone != _named_clients.end() ? gone : _named_clients.begin());
}

// The name the asking connection told under this pid; for a connection that told none, the pid's name only when
// every connection that named itself under that pid told the same: shared pids give no name rather than another's.
std::string OrvelEyeTrackerController::_name_of(const std::string& connection, int32_t pid) const
{
    const NamedClient* same_pid = nullptr;
    bool ambiguous = false;
    for (const NamedClient& client : _named_clients) {
        if (client.pid != pid)
            continue;
        if (client.connection == connection)
            return client.name;
        ambiguous = ambiguous || (same_pid != nullptr && same_pid->name != client.name);
        same_pid = &client;
    }
    return same_pid != nullptr && !ambiguous ? same_pid->name : std::string();
}

void OrvelEyeTrackerController::_answer(const std::string& connection, const ser::Request& request,
                                        ser::Response& response)
{
    response.set_type(request.type());
    response.mutable_client()->set_pid(request.client().pid());
    auto viewport_of = [](const ser::ViewportGeometry& g) {
        return OrvelEyeTrackerViewportGeometry{{double(g.point_00_x()), double(g.point_00_y())},
                                               {double(g.point_11_x()), double(g.point_11_y())}};
    };
    switch (request.type()) {
    case ser::RequestType_HANDSHAKING:
        _remember_name(connection, request.client().pid(), request.handshake().friendly_name());
        if (request.handshake().has_viewport_geometry() && _viewport)
            _viewport(viewport_of(request.handshake().viewport_geometry()));
        response.mutable_handshake()->set_authorized(true);
        response.mutable_handshake()->set_session_id(_session_id);
        response.mutable_handshake()->set_curve_serverkey(_stream_public_key);
        response.set_status(ser::ResponseStatus_OK);
        break;
    case ser::RequestType_HEARTBEAT:
        response.mutable_heartbeat()->set_session_id(_session_id);
        response.set_status(ser::ResponseStatus_OK);
        break;
    case ser::RequestType_START_TRACKING_AND_API: {
        const bool started = _auto_start && _auto_start(_name_of(connection, request.client().pid()));
        response.set_status(started ? ser::ResponseStatus_OK : ser::ResponseStatus_FAILED);
        break;
    }
    case ser::RequestType_START_RECENTER_SIM_GAME_CAMERA:
    case ser::RequestType_END_RECENTER_SIM_GAME_CAMERA: {
        const bool started = request.type() == ser::RequestType_START_RECENTER_SIM_GAME_CAMERA;
        const bool ok = !_recenter || _recenter(started);
        response.set_status(ok ? ser::ResponseStatus_OK : ser::ResponseStatus_FAILED);
        break;
    }
    case ser::RequestType_UPDATE_VIEWPORT_GEOMETRY:
        if (_viewport)
            _viewport(viewport_of(request.viewport_update().viewport_geometry()));
        response.set_status(ser::ResponseStatus_OK);
        break;
    case ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS: {
        const SimGameCameraParamsSnapshot snapshot = _params_snapshot ? _params_snapshot() : SimGameCameraParamsSnapshot{};
        auto* container = response.mutable_current_sim_game_camera_params()->mutable_params_container();
        container->mutable_fingerprint()->set_hash(snapshot.hash);
        container->mutable_fingerprint()->set_generation(snapshot.generation);
        fill_wire_params(container->mutable_params(), snapshot.params);
        response.set_status(ser::ResponseStatus_OK);
        break;
    }
    case ser::RequestType_GET_FREETRACK_GAME_TABLE: {
        const uint32_t game_id = request.freetrack_game_table_request().game_id();
        std::string table = _freetrack_table ? _freetrack_table(game_id) : std::string();
        if (table.size() != 8)
            table.assign(8, '\0');
        response.mutable_freetrack_game_table_response()->set_game_id(game_id);
        response.mutable_freetrack_game_table_response()->set_table(table);
        response.set_status(ser::ResponseStatus_OK);
        break;
    }
    default:
        response.set_status(ser::ResponseStatus_NOT_YET_IMPLEMENTED);
        break;
    }
}

void OrvelEyeTrackerController::_serve_requests()
{
    pthread_setname_np(pthread_self(), "orv-comms1");
    ser::Request request;
    ser::Response response;
    std::vector<zmq::message_t> route;   // the request's route back, its connection first
    RunLine past_bound_line;             // the runs of requests past the bound, dropped unanswered
    // Requests the transport took in before a stop are answered too: a client whose request is never answered
    // waits out its whole reply time-out before it looks for the next server.
    std::optional<std::chrono::steady_clock::time_point> drain_end;
    for (;;) {
        if (!drain_end && !_running.load()) {
            drain_end = std::chrono::steady_clock::now() + SHUTDOWN_DRAIN_TIME;
            _set_reply_socket_option(zmq::sockopt::rcvtimeo, SHUTDOWN_QUIET_MS);
        }
        if (drain_end && std::chrono::steady_clock::now() >= *drain_end)
            break;
        zmq::message_t frame;
        try {
            if (!drain_end && !_wait_for_request_or_wake())
                continue;
            route.clear();
            route.emplace_back();
            if (!_reply_socket.recv(route.back(), drain_end ? zmq::recv_flags::none : zmq::recv_flags::dontwait)) {
                if (drain_end)
                    break;
                continue;
            }
            const RequestRead read = _read_rest_of_request(_reply_socket, route, frame);
            if (read == RequestRead::PastTheBound) {
                if (const std::optional<std::size_t> untold = past_bound_line.note(RunLine::Clock::now()))
                    _log_past_bound(*untold);
                continue;
            }
            if (read != RequestRead::Whole)
                continue;
            past_bound_line.end();
        } catch (const zmq::error_t& error) {
            // A signal (a child's end) interrupts the wait now and then; nothing was taken, so nothing is lost.
            if (error.num() != EINTR)
                ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: receive failed: %s", error.what());
            route.clear();   // what a broken message left is not held while the next one is waited for
            continue;
        }
        response.Clear();
        if (!request.ParseFromArray(frame.data(), static_cast<int>(frame.size()))) {
            response.set_status(ser::ResponseStatus_NOT_YET_IMPLEMENTED);
        } else {
            try {
                _answer(std::string(static_cast<const char*>(route.front().data()), route.front().size()), request,
                        response);
            } catch (const std::exception& error) {
                // Every request taken is answered; a failing callback becomes FAILED.
                ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: request callback failed: %s", error.what());
                response.clear_payload();
                response.set_status(ser::ResponseStatus_FAILED);
            } catch (...) {
                ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: request callback failed: %s", "unknown error");
                response.clear_payload();
                response.set_status(ser::ResponseStatus_FAILED);
            }
        }
        const std::string bytes = response.SerializeAsString();
        try {
            for (const zmq::message_t& part : route)
                _send_reply_part(_reply_socket, zmq::const_buffer(part.data(), part.size()), zmq::send_flags::sndmore);
            _send_reply_part(_reply_socket, zmq::buffer(bytes), zmq::send_flags::none);
        } catch (const zmq::error_t& error) {
            ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: reply failed: %s", error.what());
        }
        // Not held while the socket waits for the next request.
        route.clear();
    }
    _set_reply_socket_option(zmq::sockopt::linger, SHUTDOWN_LINGER_MS);
}

// The PUB socket lets go of a subscriber that left only when it is next used; while nothing is published (the
// tracker off) every game that came and went would stay held, so its pending work is done when it signals.
void OrvelEyeTrackerController::_settle_publish_socket()
{
    std::lock_guard held(_publish_lock);
    try {
        (void)_publish_socket.get(zmq::sockopt::events);
    } catch (const zmq::error_t& error) {
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: settling the stream socket failed: %s", error.what());
    }
}

bool OrvelEyeTrackerController::_wait_for_request_or_wake()
{
    zmq::pollitem_t items[] = {{_reply_socket.handle(), 0, ZMQ_POLLIN, 0},
                               {_wake_receiver.handle(), 0, ZMQ_POLLIN, 0},
                               {nullptr, _publish_socket_fd, ZMQ_POLLIN, 0}};
    zmq::poll(items, _publish_socket_fd >= 0 ? 3 : 2, std::chrono::milliseconds(-1));
    if ((items[1].revents & ZMQ_POLLIN) != 0) {
        zmq::message_t wake;
        (void)_wake_receiver.recv(wake, zmq::recv_flags::dontwait);
    }
    if ((items[2].revents & ZMQ_POLLIN) != 0)
        _settle_publish_socket();
    return (items[0].revents & ZMQ_POLLIN) != 0;
}

template <typename Option>
void OrvelEyeTrackerController::_set_reply_socket_option(Option option, int value)
{
    try {
        _reply_socket.set(option, value);
    } catch (const zmq::error_t& error) {
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerController: socket option failed: %s", error.what());
    }
}

bool OrvelEyeTrackerController::_publish(const ser::Update& update)
{
    const std::string bytes = update.SerializeAsString();
    std::lock_guard held(_publish_lock);
    try {
        return _send_published_part(_publish_socket, zmq::buffer(bytes), zmq::send_flags::none);
    } catch (const zmq::error_t&) {
        return false;
    }
}

bool OrvelEyeTrackerController::send_message_to_listener(
    const oculith::TrackingEvent& tracking_event, const SimGameCameraState& filtered, const GameImmersiveHUDState& hud,
    const FoveatedRenderingState& foveated, const SimGameCameraMapAndFilter::Input& input,
    const SimGameCameraMapAndFilter::Params& params, uint32_t params_hash, uint32_t params_generation,
    bool pending_full_params, bool recenter_held)
{
    std::lock_guard held(_publish_lock);
    if (!_frame)
        _frame = std::make_unique<FrameMessage>();
    ser::Update& update = _frame->update;
    update.set_type(ser::UpdateType_TRACKING);
    ser::TrackedUser* user = _frame->user.fill(update.mutable_tracking_update(), tracking_event);

    ser::SimGameCameraInfo* camera = user->mutable_sim_game_camera();
    camera->set_is_valid(filtered.timestamp_in_seconds != NULL_DATA_TIMESTAMP);
    _fill_transform(camera->mutable_eye_tracking_pose_component(), filtered.eye_tracking_pose_component);
    _fill_transform(camera->mutable_head_tracking_pose_component(), filtered.head_tracking_pose_component);
    if (input.timestamp_in_seconds == NULL_DATA_TIMESTAMP) {
        _frame->input.absent(camera, &ser::SimGameCameraInfo::has_input, &ser::SimGameCameraInfo::release_input);
    } else {
        ser::SimGameCameraMapAndFilterInput* in =
            _frame->input.present(camera, &ser::SimGameCameraInfo::has_input, &ser::SimGameCameraInfo::set_allocated_input,
                                  &ser::SimGameCameraInfo::mutable_input);
        in->set_freetrack_ordered_head_rotation_roll_in_radians(wire_finite(input.freetrack_ordered_head_rotation_roll_in_radians));
        in->set_freetrack_ordered_head_rotation_pitch_in_radians(wire_finite(input.freetrack_ordered_head_rotation_pitch_in_radians));
        in->set_freetrack_ordered_head_rotation_yaw_in_radians(wire_finite(input.freetrack_ordered_head_rotation_yaw_in_radians));
        in->set_head_translation_x_in_meters(wire_finite(input.head_translation_x_in_meters));
        in->set_head_translation_y_in_meters(wire_finite(input.head_translation_y_in_meters));
        in->set_head_translation_z_in_meters(wire_finite(input.head_translation_z_in_meters));
        in->set_screen_gaze_pitch_input(wire_finite(input.screen_gaze_pitch_input));
        in->set_screen_gaze_yaw_input(wire_finite(input.screen_gaze_yaw_input));
        in->set_timestamp_in_seconds(std::isfinite(input.timestamp_in_seconds) ? input.timestamp_in_seconds : 0.0);
    }
    auto* container = camera->mutable_params_container();
    container->mutable_fingerprint()->set_hash(params_hash);
    container->mutable_fingerprint()->set_generation(params_generation);
    if (pending_full_params)
        fill_wire_params(_frame->params.present(container, &ser::SimGameCameraMapAndFilterParamsContainer::has_params,
                                                &ser::SimGameCameraMapAndFilterParamsContainer::set_allocated_params,
                                                &ser::SimGameCameraMapAndFilterParamsContainer::mutable_params),
                         params);
    else
        _frame->params.absent(container, &ser::SimGameCameraMapAndFilterParamsContainer::has_params,
                              &ser::SimGameCameraMapAndFilterParamsContainer::release_params);
    camera->set_recenter_held(recenter_held);

    ser::GameImmersiveHUDInfo* hud_info = user->mutable_game_immersive_hud();
    hud_info->set_is_valid(hud.timestamp_in_seconds != NULL_DATA_TIMESTAMP);
    hud_info->set_looking_at_viewport_top_left(wire_finite(hud.looking_at_viewport_top_left));
    hud_info->set_looking_at_viewport_top_middle(wire_finite(hud.looking_at_viewport_top_middle));
    hud_info->set_looking_at_viewport_top_right(wire_finite(hud.looking_at_viewport_top_right));
    hud_info->set_looking_at_viewport_center_left(wire_finite(hud.looking_at_viewport_center_left));
    hud_info->set_looking_at_viewport_center_right(wire_finite(hud.looking_at_viewport_center_right));
    hud_info->set_looking_at_viewport_bottom_left(wire_finite(hud.looking_at_viewport_bottom_left));
    hud_info->set_looking_at_viewport_bottom_middle(wire_finite(hud.looking_at_viewport_bottom_middle));
    hud_info->set_looking_at_viewport_bottom_right(wire_finite(hud.looking_at_viewport_bottom_right));

    ser::FoveatedRenderingInfo* fov = user->mutable_foveated_rendering();
    fov->set_is_valid(foveated.timestamp_in_seconds != NULL_DATA_TIMESTAMP);
    fov->set_normalized_foveation_center_x(wire_finite(float(foveated.normalized_foveation_center.x)));
    fov->set_normalized_foveation_center_y(wire_finite(float(foveated.normalized_foveation_center.y)));
    fov->set_normalized_radius_level_1(wire_finite(foveated.normalized_radii.level_1));
    fov->set_normalized_radius_level_2(wire_finite(foveated.normalized_radii.level_2));
    fov->set_normalized_radius_level_3(wire_finite(foveated.normalized_radii.level_3));
    fov->set_normalized_radius_level_4(wire_finite(foveated.normalized_radii.level_4));
    update.SerializeToString(&_frame_bytes);
    try {
        return _send_published_part(_publish_socket, zmq::buffer(_frame_bytes), zmq::send_flags::none);
    } catch (const zmq::error_t&) {
        return false;
    }
}

bool OrvelEyeTrackerController::publish_raw_for_testing(const std::vector<std::string>& parts)
{
    std::lock_guard held(_publish_lock);
    try {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto more = i + 1 < parts.size() ? zmq::send_flags::sndmore : zmq::send_flags::none;
            if (!_send_published_part(_publish_socket, zmq::buffer(parts[i]), more))
                return false;
        }
        return true;
    } catch (const zmq::error_t&) {
        return false;
    }
}

void OrvelEyeTrackerController::broadcast_sim_game_camera_recenter_now()
{
    ser::Update update;
    update.set_type(ser::UpdateType_SIM_GAME_CAMERA_RECENTER_NOW);
    _publish(update);
}

}   // namespace corvane::network
