// The head tracker module's entry: the engine's real head tracker behind a C table.
#include <exception>
#include <memory>
#include <string>

#include "corvane/oculith/head_tracker.h"
#include "corvane/oculith/head_tracker/head_tracker_api.h"

namespace {

using corvane::oculith::HeadObservation;
using corvane::oculith::HeadTracker;

struct Tracker {
    Tracker(std::string model_path, HeadTracker::Log log) : head(std::move(model_path), std::move(log)) {}

    HeadTracker head;
    std::string error;   // of the last failed call
};

cv::Mat _picture(const CorvaneHeadTrackerPicture& picture)
{
    if (picture.rgb == nullptr || picture.width <= 0 || picture.height <= 0)
        return {};
    // Only read.
    return cv::Mat(picture.height, picture.width, CV_8UC3, const_cast<std::uint8_t*>(picture.rgb));
}

corvane::oculith::PinholeIntrinsics _intrinsics(const CorvaneHeadTrackerView& view)
{
    return {view.fx, view.fy, view.cx, view.cy};
}

corvane::oculith::DetectionRectangle _search(const CorvaneHeadTrackerView& view)
{
    return {view.search_x, view.search_y, view.search_width, view.search_height};
}

void _copy(const HeadObservation& observation, CorvaneHeadTrackerHead& head)
{
    head.score = observation.score;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            head.rotation[i * 3 + j] = observation.head_to_camera.rotation.rows[i][j];
    }
    head.translation[0] = observation.head_to_camera.translation.x;
    head.translation[1] = observation.head_to_camera.translation.y;
    head.translation[2] = observation.head_to_camera.translation.z;
}

int _fail(Tracker& tracker, const char* what) noexcept
{
    try {
        tracker.error = what;
    } catch (...) {
        tracker.error.clear();
    }
    return CORVANE_HEAD_TRACKER_FAILED;
}

int _fail_current(Tracker& tracker) noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        return _fail(tracker, error.what());
    } catch (...) {
        return _fail(tracker, "unknown failure");
    }
}

void* _create(const char* model_path, CorvaneHeadTrackerLog log) noexcept
try {
    HeadTracker::Log lines = [log](const std::string& line) {
        if (log != nullptr)
            log(line.c_str());
    };
    // Owned by the host from here until it calls destroy.
    return std::make_unique<Tracker>(
               model_path != nullptr ? model_path : corvane::oculith::default_face_model_path(), std::move(lines))
        .release();
} catch (...) {
    return nullptr;
}

void _destroy(void* tracker) noexcept
{
    std::unique_ptr<Tracker> owned(static_cast<Tracker*>(tracker));
}

int _set_filter(void* handle, const CorvaneHeadTrackerFilter* filter) noexcept
{
    if (handle == nullptr || filter == nullptr)
        return CORVANE_HEAD_TRACKER_FAILED;
    auto& tracker = *static_cast<Tracker*>(handle);
    try {
        tracker.head.set_filter_settings({filter->enabled != 0, filter->rotation_min_cutoff_hz, filter->rotation_beta,
                                          filter->translation_min_cutoff_hz, filter->translation_beta});
        return 0;
    } catch (...) {
        return _fail_current(tracker);
    }
}

int _track(void* handle, const CorvaneHeadTrackerPicture* picture, double timestamp, const CorvaneHeadTrackerView* view,
           CorvaneHeadTrackerHead* head) noexcept
{
    if (handle == nullptr)
        return CORVANE_HEAD_TRACKER_FAILED;
    auto& tracker = *static_cast<Tracker*>(handle);
    if (picture == nullptr || view == nullptr || head == nullptr)
        return _fail(tracker, "missing argument");
    try {
        const HeadObservation observation =
            tracker.head.track(_picture(*picture), timestamp, _intrinsics(*view), _search(*view));
        if (!observation.face)
            return 0;
        _copy(observation, *head);
        return 1;
    } catch (...) {
        return _fail_current(tracker);
    }
}

int _find_all(void* handle, const CorvaneHeadTrackerPicture* picture, const CorvaneHeadTrackerView* view,
              CorvaneHeadTrackerHead* heads, int capacity) noexcept
{
    if (handle == nullptr)
        return CORVANE_HEAD_TRACKER_FAILED;
    auto& tracker = *static_cast<Tracker*>(handle);
    if (picture == nullptr || view == nullptr || (heads == nullptr && capacity > 0))
        return _fail(tracker, "missing argument");
    try {
        const auto observed = tracker.head.find_all(_picture(*picture), _intrinsics(*view), capacity, _search(*view));
        int count = 0;
        for (const HeadObservation& observation : observed) {
            if (count >= capacity)
                break;
            _copy(observation, heads[count++]);
        }
        return count;
    } catch (...) {
        return _fail_current(tracker);
    }
}

const char* _last_error(void* handle) noexcept
{
    return handle != nullptr ? static_cast<Tracker*>(handle)->error.c_str() : "";
}

const CorvaneHeadTrackerApi TABLE{
    .size = sizeof(CorvaneHeadTrackerApi),
    .create = _create,
    .destroy = _destroy,
    .set_filter = _set_filter,
    .track = _track,
    .find_all = _find_all,
    .last_error = _last_error,
};

}   // namespace

extern "C" __attribute__((visibility("default"))) const CorvaneHeadTrackerApi* corvane_head_tracker_api()
{
    return &TABLE;
}
