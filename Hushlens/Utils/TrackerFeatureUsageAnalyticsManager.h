#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/threaded_mixpanel.h"
#include "Hushlens/GUI/APIDefinitions.h"

// Switched-on seconds of one feature within one tracker session, on the caller's clock.
class FeatureUsageDurationTracker
{
public:
    void on_enabled(double timestamp);    // a running interval keeps its start
    void on_disabled(double timestamp);
    double total_sec(double timestamp) const;   // the running interval included
    void reset();

private:
    std::optional<double> _session_start;
    double _accumulated_sec = 0.0;
};

// Turns snapshots of the tracker and the six desktop features into "Zevarez Start" / "Zevarez End" events.
// GUI thread only; events are only queued on the analytics client.
class TrackerFeatureUsageAnalyticsManager
{
public:
    // Seconds on a clock that never steps back; durations are measured on it, not on the snapshots' wall time.
    using SteadyClock = std::function<double()>;

    explicit TrackerFeatureUsageAnalyticsManager(ThreadedMixpanel& mixpanel_client, SteadyClock steady_clock = {});

    // `timestamp`: wall-clock seconds since the epoch, sent as the events' "Timestamp".
    void on_tracker_and_features_state_changed(bool tracker_active, const FeaturesEnabledConfig& features,
                                               const ScreenInfos& screen_infos, int freetrack_game_id,
                                               const std::string& freetrack_game_name, double timestamp,
                                               bool on_quit = false);
    void on_mouse_warped();
    void on_multi_screen_mouse_jumped();

private:
    std::array<FeatureUsageDurationTracker*, 6> _feature_trackers();   // in the order of the feature table
    void _start_session(const FeaturesEnabledConfig& features, const ScreenInfos& screen_infos, int freetrack_game_id,
                        const std::string& freetrack_game_name, double timestamp, double steady_now);
    void _sync_feature_trackers(const FeaturesEnabledConfig& features, double steady_now);
    AnalyticsProperties _build_screen_info_properties(const ScreenInfos& screen_infos) const;
    AnalyticsProperties _build_features_enabled_properties(const FeaturesEnabledConfig& features) const;
    void _emit_tracker_end_event(const FeaturesEnabledConfig& features, const ScreenInfos& screen_infos,
                                 int freetrack_game_id, const std::string& freetrack_game_name, double timestamp,
                                 bool on_quit, double steady_now);

    ThreadedMixpanel& _mixpanel;
    SteadyClock _steady_clock;
    std::optional<double> _tracker_session_start;   // steady-clock seconds
    std::int64_t _mouse_warping_count = 0;
    std::int64_t _multi_screen_mouse_count = 0;
    FeatureUsageDurationTracker _privacy_view;
    FeatureUsageDurationTracker _presence_detection;
    FeatureUsageDurationTracker _gaze_overlay;
    FeatureUsageDurationTracker _window_switching;
    FeatureUsageDurationTracker _mouse_jump;
    FeatureUsageDurationTracker _mouse_warping;
};
