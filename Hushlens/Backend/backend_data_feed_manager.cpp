#include "Hushlens/Backend/backend_data_feed_manager.h"

BackendDataFeedManager::BackendDataFeedManager(const BackendDataFeedManager& other)
{
    *this = other;
}

BackendDataFeedManager& BackendDataFeedManager::operator=(const BackendDataFeedManager& other)
{
    const auto take = [](std::atomic<bool>& to, const std::atomic<bool>& from) {
        to.store(from.load(std::memory_order_relaxed), std::memory_order_relaxed);
    };
    take(_tracker, other._tracker);
    take(_gaze_calibration_single_point, other._gaze_calibration_single_point);
    take(_gaze_calibration_multi_point, other._gaze_calibration_multi_point);
    take(_quick_start_menu, other._quick_start_menu);
    take(_virtual_camera_feed, other._virtual_camera_feed);
    take(_video_preview_feed, other._video_preview_feed);
    take(_open_track_udp_socket_feed, other._open_track_udp_socket_feed);
    take(_tracking_result_server, other._tracking_result_server);
    return *this;
}

std::atomic<bool>* BackendDataFeedManager::_flag(BackendDataConsumer consumer)
{
    switch (consumer) {
    case BackendDataConsumer::Zevarez: return &_tracker;
    case BackendDataConsumer::GazeCalibrationSinglePoint: return &_gaze_calibration_single_point;
    case BackendDataConsumer::GazeCalibrationMultiPoint: return &_gaze_calibration_multi_point;
    case BackendDataConsumer::QuickStartMenu: return &_quick_start_menu;
    case BackendDataConsumer::VirtualCameraFeed: return &_virtual_camera_feed;
    case BackendDataConsumer::VideoPreviewFeed: return &_video_preview_feed;
    case BackendDataConsumer::OpenTrackUDPSocketFeed: return &_open_track_udp_socket_feed;
    case BackendDataConsumer::TrackingResultServer: return &_tracking_result_server;
    case BackendDataConsumer::NoConsumer: break;
    }
    return nullptr;
}

void BackendDataFeedManager::enable_consumer(BackendDataConsumer consumer, bool enabled)
{
    if (std::atomic<bool>* flag = _flag(consumer))
        flag->store(enabled, std::memory_order_relaxed);
}

bool BackendDataFeedManager::consumer_enabled(BackendDataConsumer consumer) const
{
    const std::atomic<bool>* flag = const_cast<BackendDataFeedManager*>(this)->_flag(consumer);
    return flag != nullptr && _read(*flag);
}

bool BackendDataFeedManager::any_tracking_consumer_enabled() const
{
    return _read(_tracker) || _read(_gaze_calibration_single_point) || _read(_gaze_calibration_multi_point)
           || _read(_quick_start_menu) || _read(_open_track_udp_socket_feed) || _read(_tracking_result_server);
}

bool BackendDataFeedManager::any_main_camera_data_consumer_enabled() const
{
    return any_tracking_consumer_enabled() || _read(_virtual_camera_feed);
}

bool BackendDataFeedManager::any_virtual_camera_feed_consumer_enabled() const
{
    return _read(_virtual_camera_feed);
}

bool BackendDataFeedManager::single_point_calibration_enabled() const
{
    return _read(_gaze_calibration_single_point);
}

bool BackendDataFeedManager::multi_point_calibration_enabled() const
{
    return _read(_gaze_calibration_multi_point);
}

bool BackendDataFeedManager::any_calibration_enabled() const
{
    return single_point_calibration_enabled() || multi_point_calibration_enabled();
}

bool BackendDataFeedManager::video_preview_feed_enabled() const
{
    return _read(_video_preview_feed);
}

BackendDataFeedManager BackendDataFeedManager::copy() const
{
    return *this;
}
