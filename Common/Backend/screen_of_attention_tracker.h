#pragma once
#include <mutex>
#include <vector>

#include <corvane/oculith/tracking_types.h>

#include "Corvane/Core/engine_utils/oculith_tracker.h"

// Which tracking screen the user attends to. This form keeps the screens and the current index only: no
// area of interest activates a screen, so the index stays where a reinitialisation put it (0).
// Any thread; every operation takes the tracker's own lock.
class ScreenOfAttentionTracker
{
public:
    ScreenOfAttentionTracker() = default;

    void start();
    void stop();
    void reinitialize(const std::vector<OculithScreenConfig>& oc_screen_configs);
    // The current index, kept within the screen list; 0 with one screen or none.
    int track(const corvane::oculith::TrackingEvent& tracking_event);

    bool is_started();

private:
    std::mutex _lock;   // guards everything below
    std::vector<OculithScreenConfig> _screens;
    int _current_idx = 0;
    bool _started = false;
};
