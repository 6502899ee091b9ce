#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/geometry.h"
#include "corvane/oculith/head_tracker/head_tracker_api.h"
#include "corvane/oculith/pose_filter.h"
#include "corvane/oculith/tracking_types.h"
#include "corvane/oculith_utils/engine_utils_types.h"

// The engine's real head tracker, made by the head tracker module. The module is loaded when the first tracker is
// made and kept for the life of the process (the trackers it made run its code). Not thread-safe: one per engine
// tracker.
namespace corvane::oculith {

struct PinholeIntrinsics;

struct TrackedHead
{
    float score = 0.0F;
    AffineTransform3D head_to_camera;
};

class ModuleHeadTracker
{
public:
    // Throws std::runtime_error "the tracking engine cannot be loaded: <reason>" when the module cannot be loaded
    // or makes no tracker; a module that cannot be loaded is logged once.
    ModuleHeadTracker();
    ModuleHeadTracker(const ModuleHeadTracker&) = delete;
    ModuleHeadTracker& operator=(const ModuleHeadTracker&) = delete;

    // These throw std::runtime_error with the module's reason when it fails. A picture that is not consistent
    // 8-bit RGB has no face.
    void set_filter_settings(const PoseFilterSettings& settings);
    std::optional<TrackedHead> track(const oculith_utils::Image2d& rgb, double timestamp,
                                     const PinholeIntrinsics& intrinsics, const DetectionRectangle& search);
    std::vector<TrackedHead> find_all(const oculith_utils::Image2d& rgb, const PinholeIntrinsics& intrinsics,
                                      int max_people, const DetectionRectangle& search);

private:
    struct Destroy
    {
        const CorvaneHeadTrackerApi* api;
        void operator()(void* tracker) const { api->destroy(tracker); }
    };

    [[noreturn]] void _throw_failure(const char* operation) const;

    const CorvaneHeadTrackerApi* _api;
    std::unique_ptr<void, Destroy> _tracker;
    std::vector<CorvaneHeadTrackerHead> _heads;   // reused by find_all
};

}   // namespace corvane::oculith
