#pragma once
#include <cstdint>
#include <stdexcept>

#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/signal_processing/SimGameCameraMapAndFilter.h"

// Records that the tracking result server passes to the client service.
namespace corvane::network {

// The timestamp of a state that carries no data.
inline constexpr double NULL_DATA_TIMESTAMP = -1.0;

class NetworkException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using SdkLaunchMethod = orvel_eye_tracker::SdkLaunchMethod;
using SdkRuntimeVariant = orvel_eye_tracker::SdkRuntimeVariant;
using SimGameCameraMapAndFilter = core::utils::signal_processing::SimGameCameraMapAndFilter;

struct OrvelEyeTrackerPointF {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const OrvelEyeTrackerPointF&) const = default;
};

// A client's viewport, inclusive corners; doubles, since any local client may send it.
struct OrvelEyeTrackerViewportGeometry {
    OrvelEyeTrackerPointF point_00;
    OrvelEyeTrackerPointF point_11;
    bool operator==(const OrvelEyeTrackerViewportGeometry&) const = default;
};

struct SimCameraTransform3D {
    float roll_in_radians = 0.0f;
    float pitch_in_radians = 0.0f;
    float yaw_in_radians = 0.0f;
    float x_in_meters = 0.0f;
    float y_in_meters = 0.0f;
    float z_in_meters = 0.0f;
    bool operator==(const SimCameraTransform3D&) const = default;
};

struct SimGameCameraState {
    double timestamp_in_seconds = NULL_DATA_TIMESTAMP;
    SimCameraTransform3D eye_tracking_pose_component;
    SimCameraTransform3D head_tracking_pose_component;
    bool operator==(const SimGameCameraState&) const = default;
};

struct GameImmersiveHUDState {
    double timestamp_in_seconds = NULL_DATA_TIMESTAMP;
    float looking_at_viewport_top_left = 0.0f;
    float looking_at_viewport_top_middle = 0.0f;
    float looking_at_viewport_top_right = 0.0f;
    float looking_at_viewport_center_left = 0.0f;
    float looking_at_viewport_center_right = 0.0f;
    float looking_at_viewport_bottom_left = 0.0f;
    float looking_at_viewport_bottom_middle = 0.0f;
    float looking_at_viewport_bottom_right = 0.0f;
    bool operator==(const GameImmersiveHUDState&) const = default;
};

struct FoveationRadii {
    float level_1 = 0.0f;
    float level_2 = 0.0f;
    float level_3 = 0.0f;
    float level_4 = 0.0f;
    bool operator==(const FoveationRadii&) const = default;
};

struct FoveatedRenderingState {
    double timestamp_in_seconds = NULL_DATA_TIMESTAMP;
    OrvelEyeTrackerPointF normalized_foveation_center;
    FoveationRadii normalized_radii;
    bool operator==(const FoveatedRenderingState&) const = default;
};

struct SimGameCameraParamsSnapshot {
    SimGameCameraMapAndFilter::Params params;
    uint32_t hash = 0;
    uint32_t generation = 0;
};

// The input sent when a frame has no usable head pose; it never reaches clients' filters.
inline SimGameCameraMapAndFilter::Input sentinel_sim_game_camera_map_and_filter_input()
{
    SimGameCameraMapAndFilter::Input input;
    input.timestamp_in_seconds = NULL_DATA_TIMESTAMP;
    return input;
}

}   // namespace corvane::network
