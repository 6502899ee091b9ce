#include "Common/Backend/screen_of_attention_tracker.h"

#include <algorithm>
#include <string>

#include "Common/Utils/OS/Logger.h"

namespace {

constexpr const char* MAP = "ScreenOfAttentionTracker._map_tracking_event_into_gaze_point_on_aois: ";

}   // namespace

ScreenOfAttentionTracker::ScreenOfAttentionTracker(
    double minimum_elapsed_time_to_trigger_screen_of_attention_change_event_sec)
    : GazeActivatedAOIs(minimum_elapsed_time_to_trigger_screen_of_attention_change_event_sec,
                        CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_TO_ALLOW_AOI_SELECTION_CHANGE_TO_ADJANCENT_SCREEN_IN_METERS,
                        CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_SO_THAT_AT_LEAST_ONE_SCREEN_IS_DETECTED_AS_LOOKED_AT)
{
}

void ScreenOfAttentionTracker::start()
{
    _start();
    std::lock_guard held(_lock);
    _started = true;
}

void ScreenOfAttentionTracker::stop()
{
    _stop();
    std::lock_guard held(_lock);
    _started = false;
}

bool ScreenOfAttentionTracker::is_started()
{
    std::lock_guard held(_lock);
    return _started;
}

void ScreenOfAttentionTracker::reinitialize(const std::vector<OculithScreenConfig>& oc_screen_configs)
{
    std::lock_guard held(_lock);
    _oc_screen_configs = oc_screen_configs;
    _currently_looked_at_screen_idx = 0;
    std::vector<AreaOfInterest> areas;
    for (const OculithScreenConfig& config : _oc_screen_configs)
        areas.push_back(AreaOfInterest{0.0, 0.0, config.screen_config().width_in_meters,
                                       config.screen_config().height_in_meters});
    _reinitialize_nolock(std::move(areas));
}

int ScreenOfAttentionTracker::track(const corvane::oculith::TrackingEvent& tracking_event)
{
    std::lock_guard held(_lock);
    const std::optional<std::vector<GazePoint2D>> gaze = _map_tracking_event_into_gaze_point_on_aois(tracking_event);
    if (gaze) {
        const AOIGazeActivationResult result =
            _compute_aoi_that_should_become_active_nolock(_currently_looked_at_screen_idx, gaze);
        if (result.aoi_to_activate_index != -1)
            _currently_looked_at_screen_idx = result.aoi_to_activate_index;
    }
    const int n = static_cast<int>(_oc_screen_configs.size());
    _currently_looked_at_screen_idx = std::max(std::min(_currently_looked_at_screen_idx, n - 1), 0);
    return _currently_looked_at_screen_idx;
}

std::optional<std::vector<GazePoint2D>> ScreenOfAttentionTracker::_map_tracking_event_into_gaze_point_on_aois(
    const corvane::oculith::TrackingEvent& tracking_event)
{
    if (tracking_event.people.empty()) {
        Logger::logdf(std::string(MAP) + "invalid because of empty people list");
        return std::nullopt;
    }
    const auto& screen_gaze = tracking_event.people.front().tracking_info.screen_gaze;
    if (screen_gaze.size() <= 1) {
        Logger::logdf(std::string(MAP) + "invalid because there is only one tracked screen");
        return std::nullopt;
    }
    const std::vector<AreaOfInterest>& areas = areas_of_interest();
    if (_oc_screen_configs.size() != areas.size()) {
        Logger::logdf(std::string(MAP) + "invalid because there is mismatch on aois and screns of interest.");
        return std::nullopt;
    }
    // The engine's reporting thread must never see an exception from here: a short gaze list or a screen of one
    // pixel makes the frame unusable, not the tracking.
    if (screen_gaze.size() < _oc_screen_configs.size()) {
        Logger::logdf(std::string(MAP) + "invalid because there are fewer screen gazes than screens");
        return std::nullopt;
    }
    std::vector<GazePoint2D> points;
    for (std::size_t i = 0; i < _oc_screen_configs.size(); ++i) {
        const auto& sc = _oc_screen_configs[i].screen_config();
        if (sc.resolution.width <= 1 || sc.resolution.height <= 1) {
            Logger::logdf(std::string(MAP) + "invalid because a screen resolution is not above one pixel");
            return std::nullopt;
        }
        const auto& g = screen_gaze[i];
        const AreaOfInterest& area = areas[i];
        points.push_back(GazePoint2D{g.x_unclipped * sc.width_in_meters / (sc.resolution.width - 1) + area.top_left_x,
                                     g.y_unclipped * sc.height_in_meters / (sc.resolution.height - 1) + area.top_left_y,
                                     !g.is_lost});
    }
    return points;
}
