#pragma once
#include <cstdint>
#include <vector>

#include "corvane/oculith/geometry.h"

// Value types of the tracking engine that the application hands around.
namespace corvane::oculith {

struct Resolution
{
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

// One display as the engine sees it: pixels, physical size, its pose in the world coordinate system and its
// top-left corner on the unified desktop (device pixels).
struct ScreenConfig
{
    Resolution resolution;
    double width_in_meters = 0.0;
    double height_in_meters = 0.0;
    AffineTransform3D transform_scs_to_wcs;
    int top_left_on_unified_screen_x = 0;
    int top_left_on_unified_screen_y = 0;

    bool operator==(const ScreenConfig&) const = default;
};

enum class TrackingConfidence : int
{
    UNRELIABLE = 0,
    LOW = 1,
    MEDIUM = 2,
    HIGH = 3,
};

// Gaze on one tracking screen, in pixels of that screen; the clipped values lie on the screen.
struct ScreenGazeInfo
{
    int screen_id = 0;
    double x = 0.0;
    double y = 0.0;
    double x_unclipped = 0.0;
    double y_unclipped = 0.0;
    TrackingConfidence confidence = TrackingConfidence::UNRELIABLE;
    bool is_lost = true;

    bool operator==(const ScreenGazeInfo&) const = default;
};

// Gaze on the unified desktop, in pixels.
struct UnifiedScreenGazeInfo
{
    double x = 0.0;
    double y = 0.0;
    double x_unclipped = 0.0;
    double y_unclipped = 0.0;
    TrackingConfidence confidence = TrackingConfidence::UNRELIABLE;
    bool is_lost = true;

    bool operator==(const UnifiedScreenGazeInfo&) const = default;
};

struct HeadPose
{
    bool is_lost = true;
    AffineTransform3D transform;   // head to world, metres

    bool operator==(const HeadPose&) const = default;
};

using HeadPoseInfo = HeadPose;

struct PersonTrackingInfo
{
    HeadPose head_pose;
    std::vector<ScreenGazeInfo> screen_gaze;   // one per tracking screen, in the tracker's screen order
    UnifiedScreenGazeInfo unified_screen_gaze;

    bool operator==(const PersonTrackingInfo&) const = default;
};

struct PersonModel
{
    Vector3D rigid_left_eye_center_in_hcs;
    Vector3D rigid_right_eye_center_in_hcs;
    Vector3D rigid_nose_tip_point_in_hcs;

    bool operator==(const PersonModel&) const = default;
};

using PersonModelInfo = PersonModel;

struct TrackedPerson
{
    PersonTrackingInfo tracking_info;
    PersonModel model;

    bool operator==(const TrackedPerson&) const = default;
};

// The engine's tracking event of one frame.
struct TrackingEvent
{
    std::int64_t frame_index = 0;
    double timestamp = 0.0;              // seconds, the frame's
    std::vector<TrackedPerson> people{};   // in the engine's order

    bool operator==(const TrackingEvent&) const = default;
};

// How the image lies relative to the camera's upright: ROTATED_90 shows the scene turned 90 degrees clockwise, so
// turning the image 90 degrees counter-clockwise makes it upright.
enum class DataOrientation : int
{
    NORMAL = 0,
    ROTATED_90 = 1,
    ROTATED_180 = 2,
    ROTATED_270 = 3,
};

struct DetectionRectangle
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DetectionRectangle&) const = default;
};

enum class PowerMode : int
{
    POWER_SAVING,
    BALANCED,
    HIGH_ACCURACY,
};

enum class TrackingProfile : int
{
    DESKTOP,
};

// The numbers are stored in users' settings files: never renumber.
enum class TrackedEyesUsage : int
{
    USE_BOTH_EYES = 0,
    USE_LEFT_EYE_ONLY = 1,
    USE_RIGHT_EYE_ONLY = 2,
};

// The state of the engine's gaze calibration for one person.
enum class CalibrationState : int
{
    NONE,
    COMMON_BASIC,
    COMPLETE,
};

// The result of the engine's last calibration.
enum class CalibrationResult : int
{
    NONE,
    SUCCEEDED,
    FAILED,
    FAILED_DUE_TO_MIRRORED_WEBCAM,
};

}   // namespace corvane::oculith
