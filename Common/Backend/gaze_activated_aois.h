#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <corvane/oculith/geometry.h>

// Both the pointer jumps and the screen of attention take the single nearest screen within this distance.
inline constexpr double CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_SO_THAT_AT_LEAST_ONE_SCREEN_IS_DETECTED_AS_LOOKED_AT = 0.1;

// A gaze point in the frame of its area, metres.
struct GazePoint2D
{
    double x;
    double y;
    bool valid = false;
};

// A rectangle in metres; y grows downward.
struct AreaOfInterest
{
    double top_left_x;
    double top_left_y;
    double width;
    double height;

    GazePoint2D center() const;
};

// -1 means none for both indexes.
struct AOIGazeActivationResult
{
    int aoi_to_activate_index = -1;
    int currently_watched_aoi_index_on_user_override = -1;

    bool operator==(const AOIGazeActivationResult&) const = default;
};

// Seconds on the steady clock, for dwell and touch timing: a step of the wall clock must neither start nor
// break a dwell. Tests and probes replace it.
class GazeClock
{
public:
    GazeClock() = delete;
    static double now_sec();
    static void set_for_testing(std::function<double()> clock);   // empty: the steady clock again
};

// Decides from per-area gaze which one area should become active, with dwell time, hysteresis and user
// override. Only the time the frames saw counts towards a dwell: a pause between two of them longer than the dwell
// and than a second (a hold of the process, a stalled camera) does not. A base for the pointer jumps and the screen
// of attention: derived classes take _lock around their public operations and call the _nolock operations inside.
class GazeActivatedAOIs
{
public:
    explicit GazeActivatedAOIs(double minimum_elapsed_to_trigger_activation_change_event_sec = 0.0,
                               double overlap_margin_in_meters = 0.03,
                               double max_activation_distance_in_meters = 0.1);

    // Read without the lock: derived classes call it from inside their locked sections.
    const std::vector<AreaOfInterest>& areas_of_interest() const { return _aois; }

protected:
    void _start();
    void _stop();
    void _reinitialize_nolock(std::vector<AreaOfInterest> aois_in_meters);
    void _reset_state_nolock();
    void _reset_last_activation_state_nolock();
    void _reset_state_if_needed_nolock();
    AOIGazeActivationResult _compute_aoi_that_should_become_active_nolock(
        int currently_active_aoi_index, const std::optional<std::vector<GazePoint2D>>& gaze_point_on_aois);
    void _suppress_gaze_aoi_activation_nolock(const AOIGazeActivationResult& result, int currently_active_aoi_index);
    bool _are_state_and_input_valid(const std::optional<std::vector<GazePoint2D>>& gaze_point_on_aois = std::nullopt);
    std::pair<bool, std::vector<bool>> _determine_which_aois_are_being_looked_at(
        const std::vector<GazePoint2D>& gaze_point_on_aois) const;
    bool _accumulate_new_tracking_info_and_evaluate_if_it_should_activate_another_aoi(
        int currently_active_aoi_index, const std::vector<GazePoint2D>& gaze_point_on_aois);
    static double _distance_to_aoi(const GazePoint2D& gaze, const AreaOfInterest& aoi);
    static double _distance_to_segment(const corvane::oculith::Vector2D& point,
                                       const corvane::oculith::Vector2D& point_a,
                                       const corvane::oculith::Vector2D& point_b);
    int _get_closest_aoi_index_to_currently_activated_aoi_index(const std::vector<int>& aoi_indexes_to_consider,
                                                                int active_aoi_index) const;

    mutable std::mutex _lock;   // guards everything below, and the derived classes' state

private:
    bool _has_started = false;
    double _minimum_elapsed_to_trigger_activation_change_event_sec;
    double _overlap_margin_in_meters;
    double _max_activation_distance_in_meters;
    std::vector<AreaOfInterest> _aois;
    bool _activation_ongoing_requires_reset = false;
    std::optional<double> _activation_ongoing_aoi_started_being_looked_at_timestamp_sec;
    std::optional<double> _last_sample_timestamp_sec;   // none: no sample since the start
    int _activation_ongoing_currently_watched_aoi_index = -1;
    int _currently_watched_aoi_index_on_user_override = -1;
    int _last_activation_destination_aoi_index = -1;
};
