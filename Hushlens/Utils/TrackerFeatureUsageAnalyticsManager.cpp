#include "Hushlens/Utils/TrackerFeatureUsageAnalyticsManager.h"

#include <array>
#include <chrono>
#include <cmath>

namespace {

constexpr double _INCHES_PER_METER = 39.3701;
constexpr std::int64_t DEFAULT_DIAGONAL_INCHES = 15;

// The feature table: flag of the record, and the keys of its flag and its duration, in event order.
struct Feature {
    bool (FeaturesEnabledConfig::*enabled)() const;
    const char* flag_key;
    const char* duration_key;
};

constexpr std::array<Feature, 6> FEATURES = {{
    {&FeaturesEnabledConfig::privacy_view_enabled, "Privacy View Enabled", "Privacy View Duration"},
    {&FeaturesEnabledConfig::presence_detection_enabled, "Presence Detection Enabled", "Presence Detection Duration"},
    {&FeaturesEnabledConfig::gaze_overlay_enabled, "Gaze Highlighter Enabled", "Gaze Highlighter Duration"},
    {&FeaturesEnabledConfig::window_switching_enabled, "Window Switching Enabled", "Window Switching Duration"},
    {&FeaturesEnabledConfig::mouse_jump_enabled, "MultiScreen Pointer Enabled", "MultiScreen Pointer Duration"},
    {&FeaturesEnabledConfig::mouse_warping_enabled, "Mouse Warping Enabled", "Mouse Warping Duration"},
}};

double _steady_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void _append(AnalyticsProperties& to, const AnalyticsProperties& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

}   // namespace

void FeatureUsageDurationTracker::on_enabled(double timestamp)
{
    if (!_session_start)
        _session_start = timestamp;
}

void FeatureUsageDurationTracker::on_disabled(double timestamp)
{
    if (!_session_start)
        return;
    _accumulated_sec += timestamp - *_session_start;
    _session_start.reset();
}

double FeatureUsageDurationTracker::total_sec(double timestamp) const
{
    return _accumulated_sec + (_session_start ? timestamp - *_session_start : 0.0);
}

void FeatureUsageDurationTracker::reset()
{
    _session_start.reset();
    _accumulated_sec = 0.0;
}

TrackerFeatureUsageAnalyticsManager::TrackerFeatureUsageAnalyticsManager(ThreadedMixpanel& mixpanel_client,
                                                                         SteadyClock steady_clock)
    : _mixpanel(mixpanel_client), _steady_clock(steady_clock ? std::move(steady_clock) : SteadyClock(&_steady_seconds))
{
}

std::array<FeatureUsageDurationTracker*, 6> TrackerFeatureUsageAnalyticsManager::_feature_trackers()
{
    return {&_privacy_view, &_presence_detection, &_gaze_overlay, &_window_switching, &_mouse_jump, &_mouse_warping};
}

void TrackerFeatureUsageAnalyticsManager::on_tracker_and_features_state_changed(
    bool tracker_active, const FeaturesEnabledConfig& features, const ScreenInfos& screen_infos, int freetrack_game_id,
    const std::string& freetrack_game_name, double timestamp, bool on_quit)
{
    const double steady_now = _steady_clock();
    const bool session_was_open = _tracker_session_start.has_value();
    if (tracker_active && !on_quit) {
        if (!session_was_open)
            _start_session(features, screen_infos, freetrack_game_id, freetrack_game_name, timestamp, steady_now);
        _sync_feature_trackers(features, steady_now);
        return;
    }
    if (!session_was_open)
        return;
    for (FeatureUsageDurationTracker* tracker : _feature_trackers())
        tracker->on_disabled(steady_now);
    _emit_tracker_end_event(features, screen_infos, freetrack_game_id, freetrack_game_name, timestamp, on_quit,
                            steady_now);
    _tracker_session_start.reset();
}

void TrackerFeatureUsageAnalyticsManager::on_mouse_warped()
{
    ++_mouse_warping_count;
}

void TrackerFeatureUsageAnalyticsManager::on_multi_screen_mouse_jumped()
{
    ++_multi_screen_mouse_count;
}

void TrackerFeatureUsageAnalyticsManager::_start_session(const FeaturesEnabledConfig& features,
                                                         const ScreenInfos& screen_infos, int freetrack_game_id,
                                                         const std::string& freetrack_game_name, double timestamp,
                                                         double steady_now)
{
    _tracker_session_start = steady_now;
    _mouse_warping_count = 0;
    _multi_screen_mouse_count = 0;
    for (FeatureUsageDurationTracker* tracker : _feature_trackers())
        tracker->reset();
    AnalyticsProperties properties = {
        {"Timestamp", timestamp},
        {"FreetrackGameID", std::int64_t{freetrack_game_id}},
        {"FreetrackGameName", freetrack_game_name},
    };
    _append(properties, _build_screen_info_properties(screen_infos));
    _append(properties, _build_features_enabled_properties(features));
    _mixpanel.track("Zevarez Start", properties);
}

void TrackerFeatureUsageAnalyticsManager::_sync_feature_trackers(const FeaturesEnabledConfig& features,
                                                                 double steady_now)
{
    const auto trackers = _feature_trackers();
    for (std::size_t i = 0; i < FEATURES.size(); ++i) {
        if ((features.*FEATURES[i].enabled)())
            trackers[i]->on_enabled(steady_now);
        else
            trackers[i]->on_disabled(steady_now);
    }
}

AnalyticsProperties TrackerFeatureUsageAnalyticsManager::_build_screen_info_properties(
    const ScreenInfos& screen_infos) const
{
    std::int64_t width = 0;
    std::int64_t height = 0;
    AnalyticsValue diagonal = DEFAULT_DIAGONAL_INCHES;
    std::int64_t tracking_screens = 0;
    try {
        if (const std::optional<OculithScreenConfig> main = screen_infos.get_main_tracking_screen()) {
            const corvane::oculith::ScreenConfig& c = main->screen_config();
            width = c.resolution.width;
            height = c.resolution.height;
            // Resolving the secondary screens, not only counting them, so a broken index list is an error.
            tracking_screens = static_cast<std::int64_t>(screen_infos.get_secondary_tracking_screens().size()) + 1;
            const double diagonal_m = std::sqrt(c.height_in_meters * c.height_in_meters
                                                + c.width_in_meters * c.width_in_meters);
            diagonal = diagonal_m * _INCHES_PER_METER;
        }
        return {
            {"Main Screen Width (px)", width},
            {"Main Screen Height (px)", height},
            {"Main Screen Diagonal (in)", diagonal},
            {"Multiscreen", tracking_screens > 1},
            {"Number of Tracking screens", tracking_screens},
            {"Number of Screens", static_cast<std::int64_t>(screen_infos.all_qt_screens().size())},
        };
    } catch (...) {
        return {};
    }
}

AnalyticsProperties TrackerFeatureUsageAnalyticsManager::_build_features_enabled_properties(
    const FeaturesEnabledConfig& features) const
{
    AnalyticsProperties properties;
    for (const Feature& feature : FEATURES)
        properties.emplace_back(feature.flag_key, (features.*feature.enabled)());
    return properties;
}

void TrackerFeatureUsageAnalyticsManager::_emit_tracker_end_event(const FeaturesEnabledConfig& features,
                                                                  const ScreenInfos& screen_infos,
                                                                  int freetrack_game_id,
                                                                  const std::string& freetrack_game_name,
                                                                  double timestamp, bool on_quit, double steady_now)
{
    AnalyticsProperties properties = {
        {"Timestamp", timestamp},
        {"Duration", steady_now - *_tracker_session_start},
        {"On Quit", on_quit},
        {"FreetrackGameID", std::int64_t{freetrack_game_id}},
        {"FreetrackGameName", freetrack_game_name},
    };
    _append(properties, _build_screen_info_properties(screen_infos));
    _append(properties, _build_features_enabled_properties(features));
    const auto trackers = _feature_trackers();
    for (std::size_t i = 0; i < FEATURES.size(); ++i)
        properties.emplace_back(FEATURES[i].duration_key, trackers[i]->total_sec(steady_now));
    properties.emplace_back("Mouse Warps Count", _mouse_warping_count);
    properties.emplace_back("Mouse Jumps Count", _multi_screen_mouse_count);
    _mixpanel.track("Zevarez End", properties);
}
