#pragma once
#include <optional>
#include <vector>

#include <corvane/oculith/tracking_types.h>

#include "Common/Backend/gaze_activated_aois.h"
#include "Corvane/Core/engine_utils/oculith_tracker.h"

inline constexpr double CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_TO_ALLOW_AOI_SELECTION_CHANGE_TO_ADJANCENT_SCREEN_IN_METERS = 0.05;

// Which tracking screen the user attends to: each screen is an area of interest in its own frame, and the
// looked-at index moves only when the dwell on another screen completes. track() runs on the engine's reporting
// thread, the others on whichever thread drives the tracking manager; all take the base's lock.
class ScreenOfAttentionTracker : public GazeActivatedAOIs
{
public:
    explicit ScreenOfAttentionTracker(double minimum_elapsed_time_to_trigger_screen_of_attention_change_event_sec = 0.1);

    void start();
    void stop();
    // The looked-at index goes back to 0, the first screen of the new list.
    void reinitialize(const std::vector<OculithScreenConfig>& oc_screen_configs);
    // The looked-at index, always within the screen list; 0 without screens. Never throws: an unusable frame
    // keeps the index.
    int track(const corvane::oculith::TrackingEvent& tracking_event);

    bool is_started();

protected:
    std::optional<std::vector<GazePoint2D>> _map_tracking_event_into_gaze_point_on_aois(
        const corvane::oculith::TrackingEvent& tracking_event);

private:
    // Guarded by the base's _lock.
    std::vector<OculithScreenConfig> _oc_screen_configs;
    int _currently_looked_at_screen_idx = 0;
    bool _started = false;
};
