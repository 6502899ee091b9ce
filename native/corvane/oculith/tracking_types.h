#pragma once
#include <cstdint>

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

// The engine's tracking event of one frame; opaque to the application.
struct TrackingEvent
{
    std::int64_t frame_index = 0;

    bool operator==(const TrackingEvent&) const = default;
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

enum class TrackedEyesUsage : int
{
    USE_BOTH_EYES,
    USE_LEFT_EYE_ONLY,
    USE_RIGHT_EYE_ONLY,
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

struct ScreenGazeInfo
{
    bool operator==(const ScreenGazeInfo&) const = default;
};

}   // namespace corvane::oculith
