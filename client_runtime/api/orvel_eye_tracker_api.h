#pragma once
#include <cstdint>
#include <memory>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"

// The client object that the exported C table wraps, its tracking states and its listener interface.
// Every API shares one runtime per process (APIImpl); the last API to go shuts it down.
namespace corvane::orvel_eye_tracker {

enum class TrackingDataReceptionStatus : int32_t {
    NOT_RECEIVING_TRACKING_DATA = 0,
    RECEIVING_TRACKING_DATA = 1,
    ATTEMPTING_TRACKING_START = 2,
};

// The four states back to back, laid out as the C state-set block.
struct TrackingStateBlock {
    KZ_ORV_UserState user_state;
    KZ_ORV_SimGameCameraState sim_game_camera_state;
    KZ_ORV_GameImmersiveHUDState game_immersive_hud_state;
    KZ_ORV_FoveatedRenderingState foveated_rendering_state;
};
static_assert(sizeof(TrackingStateBlock) == KZ_ORV_STATE_SET_SIZE);
static_assert(offsetof(TrackingStateBlock, sim_game_camera_state) == KZ_ORV_STATE_SET_SIM_GAME_CAMERA_STATE_OFFSET);
static_assert(offsetof(TrackingStateBlock, game_immersive_hud_state)
              == KZ_ORV_STATE_SET_GAME_IMMERSIVE_HUD_STATE_OFFSET);
static_assert(offsetof(TrackingStateBlock, foveated_rendering_state)
              == KZ_ORV_STATE_SET_FOVEATED_RENDERING_STATE_OFFSET);

// The default state records: version 1, no data (-1.0), every other byte 0.
TrackingStateBlock default_tracking_state_block();

// Owns one heap block of the four latest states.
class TrackingStateSet
{
public:
    TrackingStateSet();
    TrackingStateSet(TrackingStateSet&& other);
    TrackingStateSet& operator=(TrackingStateSet&& other);
    ~TrackingStateSet();
    TrackingStateSet(const TrackingStateSet&) = delete;
    TrackingStateSet& operator=(const TrackingStateSet&) = delete;

    const KZ_ORV_UserState& user_state() const { return _block->user_state; }
    const KZ_ORV_SimGameCameraState& sim_game_camera_state() const { return _block->sim_game_camera_state; }
    const KZ_ORV_GameImmersiveHUDState& game_immersive_hud_state() const { return _block->game_immersive_hud_state; }
    const KZ_ORV_FoveatedRenderingState& foveated_rendering_state() const { return _block->foveated_rendering_state; }

    const TrackingStateBlock& block() const { return *_block; }
    TrackingStateBlock& block() { return *_block; }

private:
    std::unique_ptr<TrackingStateBlock> _block;
};

// Receives reception-status changes (request or stream thread) and state updates (stream thread),
// called with the runtime's listener registry locked.
class TrackingListener
{
public:
    virtual ~TrackingListener() = default;
    virtual void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status) = 0;
    virtual void on_tracking_state_set_update(const TrackingStateSet& set, double timestamp) = 0;
};

class APIImpl;

class API
{
public:
    struct Version {
        int32_t major;
        int32_t minor;
        int32_t patch;
        int32_t build;
    };

    // Joins the process's runtime or creates it; throws std::invalid_argument for a bad friendly name.
    API(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry);
    ~API();
    API(API&& other);
    API& operator=(API&& other);
    API(const API&) = delete;
    API& operator=(const API&) = delete;

    Version get_version() const { return {2, 2, 0, 53089}; }
    void update_viewport_geometry(const KZ_ORV_ViewportGeometry& geometry);
    uint64_t start_receiving_tracking_data_on_listener(TrackingListener* listener);
    void stop_receiving_tracking_data_on_listener(uint64_t id);
    void attempt_starting_the_orvel_eye_tracker();
    bool wait_for_new_tracking_state_set(double& last_timestamp, uint32_t timeout_ms);
    TrackingDataReceptionStatus get_tracking_data_reception_status() const;
    bool recenter_sim_game_camera_start();
    bool recenter_sim_game_camera_end();
    KZ_ORV_SimGameCameraState sample_smooth_sim_game_camera_state() const;
    void sample_smooth_sim_game_camera_state_into(KZ_ORV_SimGameCameraState& out) const;
    KZ_ORV_SimCameraTransform3D compute_smooth_sim_game_camera_transform_parameters(
        const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight) const;
    static KZ_ORV_SimCameraTransform3D compute_sim_game_camera_transform_parameters(
        const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight);
    TrackingStateSet get_latest_tracking_state_set() const;

    // The runtime behind this handle; for the library's own tests.
    APIImpl& impl() const { return **_impl; }

private:
    std::unique_ptr<std::shared_ptr<APIImpl>> _impl;
};

}   // namespace corvane::orvel_eye_tracker
