#include "corvane/network/client_service/orvel_eye_tracker_game_camera_output_processor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "client_runtime/framework/logger.h"
#include "corvane/network/client_service/port_holder.h"

namespace corvane::network {

namespace {

constexpr const char* LOGGER = "CORVANE_NETWORK";

double finite_or_zero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

void put_little_endian(unsigned char* out, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

}   // namespace

OrvelEyeTrackerGameCameraOutputProcessor::OrvelEyeTrackerGameCameraOutputProcessor(
    const SimGameCameraMapAndFilter& map_and_filter, FreetrackTableCallback get_freetrack_game_table_callback,
    std::string udp_host)
    : _map_and_filter(map_and_filter),
      _get_freetrack_game_table_callback(std::move(get_freetrack_game_table_callback)),
      _udp_host(std::move(udp_host))
{
    in_addr address{};
    if (::inet_pton(AF_INET, _udp_host.c_str(), &address) == 1)
        _udp_address = address;
    _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (_socket < 0)
        throw NetworkException(std::string("game-camera output: ") + std::strerror(errno));
}

OrvelEyeTrackerGameCameraOutputProcessor::~OrvelEyeTrackerGameCameraOutputProcessor()
{
    ::close(_socket);
}

void OrvelEyeTrackerGameCameraOutputProcessor::set_freetrack_output_enabled(bool enabled)
{
    std::lock_guard guard(_lock);
    _freetrack_enabled = enabled;
    if (!enabled)
        _latest_freetrack_pose.reset();
}

void OrvelEyeTrackerGameCameraOutputProcessor::set_udp_output_enabled(bool enabled)
{
    std::lock_guard guard(_lock);
    _udp_enabled = enabled;
}

void OrvelEyeTrackerGameCameraOutputProcessor::set_udp_output_port(int port)
{
    std::lock_guard guard(_lock);
    _udp_port = port;
}

void OrvelEyeTrackerGameCameraOutputProcessor::set_to_recenter_on_next_filtering()
{
    std::lock_guard guard(_lock);
    _state.recenter_on_next_filtering = true;
}

void OrvelEyeTrackerGameCameraOutputProcessor::reset_filtering()
{
    std::lock_guard guard(_lock);
    _state.reset();
    _latest_freetrack_pose.reset();
}

bool OrvelEyeTrackerGameCameraOutputProcessor::freetrack_output_enabled() const
{
    std::lock_guard guard(_lock);
    return _freetrack_enabled;
}

bool OrvelEyeTrackerGameCameraOutputProcessor::udp_output_enabled() const
{
    std::lock_guard guard(_lock);
    return _udp_enabled;
}

int OrvelEyeTrackerGameCameraOutputProcessor::udp_output_port() const
{
    std::lock_guard guard(_lock);
    return _udp_port;
}

std::optional<KZ_ORV_SimCameraTransform3D> OrvelEyeTrackerGameCameraOutputProcessor::latest_freetrack_pose() const
{
    std::lock_guard guard(_lock);
    return _latest_freetrack_pose;
}

std::array<unsigned char, OrvelEyeTrackerGameCameraOutputProcessor::DATAGRAM_SIZE>
OrvelEyeTrackerGameCameraOutputProcessor::opentrack_datagram(const KZ_ORV_SimCameraTransform3D& p)
{
    constexpr double degrees_per_radian = 180.0 / std::numbers::pi;
    // FreeTrack units are millimetres; OpenTrack wants centimetres.
    const double values[6] = {p.x_in_meters / 10.0,
                              p.y_in_meters / 10.0,
                              p.z_in_meters / 10.0,
                              p.yaw_in_radians * degrees_per_radian,
                              p.pitch_in_radians * degrees_per_radian,
                              p.roll_in_radians * degrees_per_radian};
    std::array<unsigned char, DATAGRAM_SIZE> datagram{};
    for (int i = 0; i < 6; ++i)
        put_little_endian(datagram.data() + 8 * i, finite_or_zero(values[i]));
    return datagram;
}

void OrvelEyeTrackerGameCameraOutputProcessor::update(const SimGameCameraMapAndFilter::Input& input)
{
    const auto params = _map_and_filter.frame_params();
    update(SimGameCameraMapAndFilter::map_input(input, params), params);
}

void OrvelEyeTrackerGameCameraOutputProcessor::update(const SimGameCameraMapAndFilter::MappedInput& mapped,
                                                      const SimGameCameraMapAndFilter::FrameParams& params)
{
    std::array<unsigned char, DATAGRAM_SIZE> datagram{};
    int port = 0;
    {
        std::lock_guard guard(_lock);
        if (!_freetrack_enabled && !_udp_enabled)
            return;
        SimGameCameraMapAndFilter::update(mapped, _state);
        _map_and_filter.compute_smooth_sim_game_camera_state(_state, mapped.timestamp_in_seconds, params);
        const auto combined = SimGameCameraMapAndFilter::compute_sim_game_camera_transform_parameters(
            _state.last_filtered_sim_game_camera_state, 1.0f, 1.0f, params.params);
        const auto freetrack = SimGameCameraMapAndFilter::map_sim_cam_pose_to_freetrack_signs_and_units(combined);
        if (_freetrack_enabled)
            _latest_freetrack_pose = freetrack;
        if (!_udp_enabled || _udp_port <= 0 || _udp_port > 65535 || !_udp_address)
            return;
        datagram = opentrack_datagram(freetrack);
        port = _udp_port;
    }
    if (!_receiver_is_ours(port))
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr = *_udp_address;
    // Non-blocking: a datagram that cannot go now is dropped, the engine thread never waits.
    (void)::sendto(_socket, datagram.data(), datagram.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address),
                   sizeof address);
}

bool OrvelEyeTrackerGameCameraOutputProcessor::_receiver_is_ours(int port)
{
    // Only the loopback's readers are this machine's accounts; a host elsewhere is the user's choice.
    if (_udp_address->s_addr != htonl(INADDR_LOOPBACK))
        return true;
    const auto now = std::chrono::steady_clock::now();
    std::optional<uid_t> foreign;
    std::optional<uid_t> told_foreign;
    bool told_ours = false;
    {
        std::lock_guard guard(_receiver_lock);
        if (port == _receiver_port && now - _receiver_looked_at < RECEIVER_LOOK_INTERVAL)
            return !_foreign_receiver;
        for (const uid_t account : loopback_udp_receiver_accounts(port)) {
            if (account != ::geteuid()) {
                foreign = account;
                break;
            }
        }
        if (foreign && (port != _receiver_port || _foreign_receiver != foreign))
            told_foreign = foreign;
        else if (!foreign && _foreign_receiver && port == _receiver_port)
            told_ours = true;
        _receiver_port = port;
        _receiver_looked_at = now;
        _foreign_receiver = foreign;
    }
    if (told_foreign)
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerGameCameraOutputProcessor: not sending the in-game camera to "
                      "127.0.0.1:%d: a program of another account (uid %u) receives there", port,
                      unsigned(*told_foreign));
    else if (told_ours)
        ORV_LOG_ERROR(LOGGER, "OrvelEyeTrackerGameCameraOutputProcessor: sending the in-game camera to 127.0.0.1:%d "
                      "again: no other account receives there now", port);
    return !foreign;
}

}   // namespace corvane::network
