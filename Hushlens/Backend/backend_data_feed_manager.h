#pragma once
#include <atomic>

#include "Common/Backend/backend_api_definitions.h"

// Which data consumers currently hold a request. Written only by the backend manager's request operation on
// the GUI thread; the frame and device-event paths read single flags on other threads, so every flag is an
// atomic and no reader needs a consistent view of several at once.
class BackendDataFeedManager
{
public:
    BackendDataFeedManager() = default;
    // A copy is independent of its source: later changes to either do not show in the other.
    BackendDataFeedManager(const BackendDataFeedManager& other);
    BackendDataFeedManager& operator=(const BackendDataFeedManager& other);

    // NoConsumer and values outside the enumeration change nothing.
    void enable_consumer(BackendDataConsumer consumer, bool enabled);
    bool consumer_enabled(BackendDataConsumer consumer) const;

    bool any_tracking_consumer_enabled() const;
    bool any_main_camera_data_consumer_enabled() const;
    bool any_virtual_camera_feed_consumer_enabled() const;
    bool single_point_calibration_enabled() const;
    bool multi_point_calibration_enabled() const;
    bool any_calibration_enabled() const;
    bool video_preview_feed_enabled() const;

    BackendDataFeedManager copy() const;

private:
    std::atomic<bool>* _flag(BackendDataConsumer consumer);
    static bool _read(const std::atomic<bool>& flag) { return flag.load(std::memory_order_relaxed); }

    std::atomic<bool> _tracker{false};
    std::atomic<bool> _gaze_calibration_single_point{false};
    std::atomic<bool> _gaze_calibration_multi_point{false};
    std::atomic<bool> _quick_start_menu{false};
    std::atomic<bool> _virtual_camera_feed{false};
    std::atomic<bool> _video_preview_feed{false};
    std::atomic<bool> _open_track_udp_socket_feed{false};
    std::atomic<bool> _tracking_result_server{false};
};
