#include "Common/Backend/gaze_activated_aois.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include <corvane/oculith/vector2d_arithmetic.h>
#include <corvane/oculith_utils/closeness.h>
#include <corvane/oculith_utils/vector_products.h>

#include "Common/Utils/OS/Logger.h"

namespace oc_utils = corvane::oculith_utils;
using corvane::oculith::Vector2D;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// Results come many times a second while tracking runs. A pause between two of them longer than the whole dwell
// (and than this) is a hold of the process, or a camera or engine that stalled: no frame saw the gaze then.
constexpr double SHORTEST_UNSEEN_GAP_SEC = 1.0;
constexpr const char* ACCUMULATE = "GazeActivatedAOIs._accumulate_new_tracking_info_and_evaluate_if_it_should_activate_another_aoi: ";
constexpr const char* VALIDITY = "GazeActivatedAOIs._are_state_and_input_valid: ";

std::mutex& _clock_lock()
{
    static std::mutex lock;
    return lock;
}

std::function<double()>& _clock_override()
{
    static std::function<double()> clock;
    return clock;
}

}   // namespace

double GazeClock::now_sec()
{
    std::function<double()> clock;
    {
        std::lock_guard held(_clock_lock());
        clock = _clock_override();
    }
    if (clock)
        return clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GazeClock::set_for_testing(std::function<double()> clock)
{
    std::lock_guard held(_clock_lock());
    _clock_override() = std::move(clock);
}

GazePoint2D AreaOfInterest::center() const
{
    return GazePoint2D{top_left_x + width / 2, top_left_y + height / 2};
}

GazeActivatedAOIs::GazeActivatedAOIs(double minimum_elapsed_to_trigger_activation_change_event_sec,
                                     double overlap_margin_in_meters, double max_activation_distance_in_meters)
{
    _has_started = false;
    _reset_state_nolock();
    _reset_last_activation_state_nolock();
    _aois.clear();
    _minimum_elapsed_to_trigger_activation_change_event_sec = minimum_elapsed_to_trigger_activation_change_event_sec;
    _overlap_margin_in_meters = overlap_margin_in_meters;
    _max_activation_distance_in_meters = max_activation_distance_in_meters;
}

void GazeActivatedAOIs::_start()
{
    std::lock_guard held(_lock);
    _reset_last_activation_state_nolock();
    _reset_state_nolock();
    _last_sample_timestamp_sec.reset();
    _has_started = true;
}

void GazeActivatedAOIs::_stop()
{
    std::lock_guard held(_lock);
    _has_started = false;
}

void GazeActivatedAOIs::_reinitialize_nolock(std::vector<AreaOfInterest> aois_in_meters)
{
    _aois = std::move(aois_in_meters);
    _reset_state_nolock();
}

void GazeActivatedAOIs::_reset_state_nolock()
{
    _activation_ongoing_requires_reset = false;
    _activation_ongoing_aoi_started_being_looked_at_timestamp_sec.reset();
    _activation_ongoing_currently_watched_aoi_index = -1;
}

void GazeActivatedAOIs::_reset_last_activation_state_nolock()
{
    _last_activation_destination_aoi_index = -1;
}

void GazeActivatedAOIs::_reset_state_if_needed_nolock()
{
    if (_activation_ongoing_requires_reset)
        _reset_state_nolock();
}

AOIGazeActivationResult GazeActivatedAOIs::_compute_aoi_that_should_become_active_nolock(
    int currently_active_aoi_index, const std::optional<std::vector<GazePoint2D>>& gaze_point_on_aois)
{
    if (!_has_started)
        return AOIGazeActivationResult();
    const double now = GazeClock::now_sec();
    const std::optional<double> previous_sample = std::exchange(_last_sample_timestamp_sec, now);
    if (_activation_ongoing_aoi_started_being_looked_at_timestamp_sec && previous_sample) {
        const double gap = now - *previous_sample;
        if (gap > std::max(_minimum_elapsed_to_trigger_activation_change_event_sec, SHORTEST_UNSEEN_GAP_SEC))
            *_activation_ongoing_aoi_started_being_looked_at_timestamp_sec += gap;   // counts only what frames saw
    }
    if (!_are_state_and_input_valid(gaze_point_on_aois))
        return AOIGazeActivationResult();
    if (_accumulate_new_tracking_info_and_evaluate_if_it_should_activate_another_aoi(currently_active_aoi_index,
                                                                                      *gaze_point_on_aois))
        return AOIGazeActivationResult{-1, _currently_watched_aoi_index_on_user_override};
    return AOIGazeActivationResult{_activation_ongoing_currently_watched_aoi_index,
                                   _currently_watched_aoi_index_on_user_override};
}

void GazeActivatedAOIs::_suppress_gaze_aoi_activation_nolock(const AOIGazeActivationResult& /*result*/,
                                                             int currently_active_aoi_index)
{
    _last_activation_destination_aoi_index = currently_active_aoi_index;
    _activation_ongoing_requires_reset = true;
    _reset_state_if_needed_nolock();
}

bool GazeActivatedAOIs::_are_state_and_input_valid(const std::optional<std::vector<GazePoint2D>>& gaze_point_on_aois)
{
    const char* failure = nullptr;
    if (!gaze_point_on_aois)
        failure = "invalid because of unavailable gaze on aois";
    else if (_aois.size() < 2)
        failure = "invalid because of insufficient number of AOIs";
    else if (gaze_point_on_aois->size() != _aois.size())
        failure = "invalid because the gaze input does not match the AOIs";
    else if (std::none_of(gaze_point_on_aois->begin(), gaze_point_on_aois->end(),
                          [](const GazePoint2D& point) { return point.valid; }))
        failure = "invalid because neither of the gaze points is valid";
    if (failure == nullptr)
        return true;
    Logger::logdf(std::string(VALIDITY) + failure);
    _activation_ongoing_requires_reset = true;
    return false;
}

std::pair<bool, std::vector<bool>> GazeActivatedAOIs::_determine_which_aois_are_being_looked_at(
    const std::vector<GazePoint2D>& gaze_point_on_aois) const
{
    const std::size_t count = std::min(gaze_point_on_aois.size(), _aois.size());
    std::vector<double> distances(count, INF);
    std::vector<bool> looked_at(count, false);
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (gaze_point_on_aois[i].valid)
            distances[i] = _distance_to_aoi(gaze_point_on_aois[i], _aois[i]);
        if (distances[i] < _overlap_margin_in_meters) {
            looked_at[i] = true;
            any = true;
        }
    }
    if (!any) {
        double minimum = INF;
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (distances[i] < minimum) {
                minimum = distances[i];
                nearest = i;
            }
        }
        if (minimum < _max_activation_distance_in_meters) {
            looked_at[nearest] = true;
            any = true;
        }
    }
    return {any, looked_at};
}

bool GazeActivatedAOIs::_accumulate_new_tracking_info_and_evaluate_if_it_should_activate_another_aoi(
    int currently_active_aoi_index, const std::vector<GazePoint2D>& gaze_point_on_aois)
{
    _currently_watched_aoi_index_on_user_override = -1;
    const auto [any_looked_at, flags] = _determine_which_aois_are_being_looked_at(gaze_point_on_aois);
    std::vector<int> aoi_not_lost_indexes;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            aoi_not_lost_indexes.push_back(static_cast<int>(i));

    if (!any_looked_at) {
        Logger::logdf(std::string(ACCUMULATE) + "not looking at any area of interest");
        _activation_ongoing_requires_reset = true;
        return true;
    }
    if (currently_active_aoi_index == -1) {
        Logger::logdf(std::string(ACCUMULATE) + "neither of the AOIs of interest is activated");
        _activation_ongoing_requires_reset = true;
        return true;
    }
    const int watched = _get_closest_aoi_index_to_currently_activated_aoi_index(aoi_not_lost_indexes,
                                                                                currently_active_aoi_index);
    if (watched == -1) {
        Logger::logdf(std::string(ACCUMULATE) + "resetting because no valid watched AOI was found");
        _activation_ongoing_requires_reset = true;
        return true;
    }
    if (std::find(aoi_not_lost_indexes.begin(), aoi_not_lost_indexes.end(), currently_active_aoi_index)
        != aoi_not_lost_indexes.end()) {
        Logger::logdf(std::string(ACCUMULATE) + "user already looking at the active aoi.");
        _activation_ongoing_requires_reset = true;
        if (aoi_not_lost_indexes.size() == 1)
            _last_activation_destination_aoi_index = watched;
        return true;
    }
    if (_last_activation_destination_aoi_index != -1
        && currently_active_aoi_index != _last_activation_destination_aoi_index
        && watched == _last_activation_destination_aoi_index) {
        Logger::logdf(std::string(ACCUMULATE) + "mouse was moved by the user");
        _activation_ongoing_requires_reset = true;
        _currently_watched_aoi_index_on_user_override = watched;
        return true;
    }
    _reset_state_if_needed_nolock();
    if (!_activation_ongoing_aoi_started_being_looked_at_timestamp_sec) {
        Logger::logdf(std::string(ACCUMULATE) + "starting to accumulate now");
        _activation_ongoing_aoi_started_being_looked_at_timestamp_sec = GazeClock::now_sec();
        _activation_ongoing_currently_watched_aoi_index = watched;
    }
    const double elapsed = GazeClock::now_sec() - *_activation_ongoing_aoi_started_being_looked_at_timestamp_sec;
    if (elapsed < _minimum_elapsed_to_trigger_activation_change_event_sec) {
        Logger::logdf(std::string(ACCUMULATE) + "still accumulating - current elapsed is", elapsed, "- threshold",
                      _minimum_elapsed_to_trigger_activation_change_event_sec);
        return true;
    }
    if (_activation_ongoing_currently_watched_aoi_index != watched) {
        Logger::logdf(std::string(ACCUMULATE) + "interrupt accumulation - gaze changed midway");
        _activation_ongoing_requires_reset = true;
        return true;
    }
    Logger::logdf(std::string(ACCUMULATE) + "done accumulating. Current elapsed is", elapsed, "- threshold",
                  _minimum_elapsed_to_trigger_activation_change_event_sec);
    _last_activation_destination_aoi_index = watched;
    _activation_ongoing_requires_reset = true;
    return false;
}

double GazeActivatedAOIs::_distance_to_aoi(const GazePoint2D& gaze, const AreaOfInterest& aoi)
{
    const double left = aoi.top_left_x;
    const double top = aoi.top_left_y;
    const double right = aoi.top_left_x + aoi.width;
    const double bottom = aoi.top_left_y + aoi.height;
    if (left <= gaze.x && gaze.x <= right && top <= gaze.y && gaze.y <= bottom)
        return 0.0;
    const Vector2D point{gaze.x, gaze.y};
    const Vector2D p1{left, top};
    const Vector2D p2{right, top};
    const Vector2D p3{right, bottom};
    const Vector2D p4{left, bottom};
    double distance = INF;
    for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p2, p3}, std::pair{p3, p4}, std::pair{p4, p1}}) {
        const double segment = _distance_to_segment(point, a, b);
        if (segment < distance)
            distance = segment;
    }
    return distance;
}

double GazeActivatedAOIs::_distance_to_segment(const Vector2D& point, const Vector2D& point_a,
                                               const Vector2D& point_b)
{
    const Vector2D v = point_b - point_a;
    const double length = oc_utils::norm(v);
    double projection = 0.0;
    Vector2D unit = v;
    if (length > 0.0) {
        unit = v / length;
        projection = std::min(std::max(oc_utils::dot(point - point_a, unit), 0.0), length);
    }
    return oc_utils::norm(point - (point_a + projection * unit));
}

int GazeActivatedAOIs::_get_closest_aoi_index_to_currently_activated_aoi_index(
    const std::vector<int>& aoi_indexes_to_consider, int active_aoi_index) const
{
    int result = -1;
    double minimum = INF;
    const GazePoint2D c = _aois.at(static_cast<std::size_t>(active_aoi_index)).center();
    for (int index : aoi_indexes_to_consider) {
        const GazePoint2D center = _aois.at(static_cast<std::size_t>(index)).center();
        const double d = std::fabs(center.x - c.x) + std::fabs(center.y - c.y);
        if (d < minimum) {
            result = index;
            minimum = d;
        }
    }
    return result;
}
