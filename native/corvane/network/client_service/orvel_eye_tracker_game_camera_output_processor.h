#pragma once
#include <netinet/in.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "corvane/network/client_service/client_service_types.h"

namespace corvane::network {

// Game-camera outputs on the shared map-and-filter, with a filter state of their own.
// UDP speaks the OpenTrack format: one 48-byte datagram per update, six little-endian doubles
// x, y, z in centimetres, then yaw, pitch, roll in degrees, in FreeTrack's signs.
// FreeTrack has no device interface on Linux; the latest mapped pose is kept instead.
// Any account may bind the loopback port: while a socket of another account takes datagrams there, nothing is sent
// (one line says so, and one when sending starts again). Who is there is looked at again every RECEIVER_LOOK_INTERVAL.
class OrvelEyeTrackerGameCameraOutputProcessor
{
public:
    using FreetrackTableCallback = std::function<std::string(int game_id)>;
    static constexpr std::size_t DATAGRAM_SIZE = 48;
    // Short enough that another account's reader that came meanwhile gets at most a moment of the pose; long enough
    // that the looks stay a small part of the frame road.
    static constexpr std::chrono::milliseconds RECEIVER_LOOK_INTERVAL{1000};

    OrvelEyeTrackerGameCameraOutputProcessor(const SimGameCameraMapAndFilter& map_and_filter,
                                             FreetrackTableCallback get_freetrack_game_table_callback,
                                             std::string udp_host = "127.0.0.1");
    ~OrvelEyeTrackerGameCameraOutputProcessor();
    OrvelEyeTrackerGameCameraOutputProcessor(const OrvelEyeTrackerGameCameraOutputProcessor&) = delete;
    OrvelEyeTrackerGameCameraOutputProcessor& operator=(const OrvelEyeTrackerGameCameraOutputProcessor&) = delete;

    void set_freetrack_output_enabled(bool enabled);
    void set_udp_output_enabled(bool enabled);
    void set_udp_output_port(int port);
    void set_to_recenter_on_next_filtering();
    // Forgets the filtered pose: the next update starts the outputs from its own input.
    void reset_filtering();

    void update(const SimGameCameraMapAndFilter::Input& input);   // engine reporting thread
    // The same for an input that the caller mapped with the parameters it took for its frame: the map is the
    // caller's too, only the filtering state is the outputs' own.
    void update(const SimGameCameraMapAndFilter::MappedInput& mapped,
                const SimGameCameraMapAndFilter::FrameParams& params);   // engine reporting thread

    bool freetrack_output_enabled() const;
    bool udp_output_enabled() const;
    int udp_output_port() const;
    std::optional<KZ_ORV_SimCameraTransform3D> latest_freetrack_pose() const;

    static std::array<unsigned char, DATAGRAM_SIZE> opentrack_datagram(const KZ_ORV_SimCameraTransform3D& freetrack_pose);

private:
    // Engine reporting thread: whether a datagram may go to the loopback's `port` now.
    bool _receiver_is_ours(int port);

    const SimGameCameraMapAndFilter& _map_and_filter;
    FreetrackTableCallback _get_freetrack_game_table_callback;
    const std::string _udp_host;
    std::optional<in_addr> _udp_address;   // the host's, read once; none: not an IPv4 address, nothing is sent
    mutable std::mutex _lock;   // guards everything below
    SimGameCameraMapAndFilter::State _state;
    bool _freetrack_enabled = false;
    bool _udp_enabled = false;
    int _udp_port = 4242;
    std::optional<KZ_ORV_SimCameraTransform3D> _latest_freetrack_pose;
    int _socket = -1;
    std::mutex _receiver_lock;          // guards the three below; never held with _lock
    int _receiver_port = 0;             // the port last looked at; 0 before the first look
    std::chrono::steady_clock::time_point _receiver_looked_at{};
    std::optional<uid_t> _foreign_receiver;   // another account's reader found at the last look
};

}   // namespace corvane::network
