#include "Common/Backend/screen_of_attention_tracker.h"

#include <algorithm>

void ScreenOfAttentionTracker::start()
{
    std::lock_guard held(_lock);
    _current_idx = 0;
    _started = true;
}

void ScreenOfAttentionTracker::stop()
{
    std::lock_guard held(_lock);
    _started = false;
}

void ScreenOfAttentionTracker::reinitialize(const std::vector<OculithScreenConfig>& oc_screen_configs)
{
    std::lock_guard held(_lock);
    _screens = oc_screen_configs;
    _current_idx = 0;
}

int ScreenOfAttentionTracker::track(const corvane::oculith::TrackingEvent& /*tracking_event*/)
{
    std::lock_guard held(_lock);
    const int last = std::max(0, static_cast<int>(_screens.size()) - 1);
    _current_idx = std::clamp(_current_idx, 0, last);
    return _current_idx;
}

bool ScreenOfAttentionTracker::is_started()
{
    std::lock_guard held(_lock);
    return _started;
}
