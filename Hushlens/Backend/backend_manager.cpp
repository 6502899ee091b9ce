#include "Hushlens/Backend/backend_manager.h"

#include <execinfo.h>

#include <algorithm>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/PresenseDetectionNotificationThreshold.h"

namespace {

const char* consumer_text(BackendDataConsumer consumer)
{
    switch (consumer) {
    case BackendDataConsumer::NoConsumer: return "BackendDataConsumer.NoConsumer";
    case BackendDataConsumer::Zevarez: return "BackendDataConsumer.Zevarez";
    case BackendDataConsumer::GazeCalibrationSinglePoint: return "BackendDataConsumer.GazeCalibrationSinglePoint";
    case BackendDataConsumer::GazeCalibrationMultiPoint: return "BackendDataConsumer.GazeCalibrationMultiPoint";
    case BackendDataConsumer::QuickStartMenu: return "BackendDataConsumer.QuickStartMenu";
    case BackendDataConsumer::VirtualCameraFeed: return "BackendDataConsumer.VirtualCameraFeed";
    case BackendDataConsumer::VideoPreviewFeed: return "BackendDataConsumer.VideoPreviewFeed";
    case BackendDataConsumer::OpenTrackUDPSocketFeed: return "BackendDataConsumer.OpenTrackUDPSocketFeed";
    case BackendDataConsumer::TrackingResultServer: return "BackendDataConsumer.TrackingResultServer";
    }
    return "BackendDataConsumer.?";
}

const char* usage_text(DeviceUsage usage)
{
    switch (usage) {
    case DeviceUsage::DevicesClosed: return "DeviceUsage.DevicesClosed";
    case DeviceUsage::DevicesOpen: return "DeviceUsage.DevicesOpen";
    case DeviceUsage::DevicesOpenAndUsedForTracking: return "DeviceUsage.DevicesOpenAndUsedForTracking";
    case DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure:
        return "DeviceUsage.DevicesClosedAfterWorkingDevicesStartFailure";
    }
    return "DeviceUsage.?";
}

bool has_image(const Image2d& image)
{
    return image.width > 0 && image.height > 0 && !image.bytes.empty();
}

std::string current_stack_text()
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    char** symbols = ::backtrace_symbols(frames, count);
    if (symbols == nullptr)
        return "(no stack trace)";
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += "\n";
        text += symbols[i];
    }
    std::free(symbols);
    return text;
}

std::string error_text(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::int64_t steady_ns(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void register_signal_types()
{
    static const bool registered = [] {
        qRegisterMetaType<CalibrationInfo>();
        qRegisterMetaType<DeviceInfo>();
        qRegisterMetaType<DevicesInfo>();
        qRegisterMetaType<DeviceFailureType>();
        qRegisterMetaType<TrackingInfo>();
        qRegisterMetaType<DeviceFramePtr>();
        qRegisterMetaType<ScreenInfos>();
        qRegisterMetaType<DeviceUsage>();
        qRegisterMetaType<PersonPresenceStatus>();
        return true;
    }();
    (void)registered;
}

}   // namespace

// ---- Construction and teardown ------------------------------------------------------------------------------

BackendManager::BackendManager(const TrackingProfile& tracking_profile, const std::string& calibration_file_abs_path,
                               std::int64_t main_window_id, std::unique_ptr<BackendComponentFactory> factory)
    : QObject(nullptr)
    , _factory(factory ? std::move(factory) : make_default_backend_component_factory())
{
    register_signal_types();

    _connection_manager = _factory->make_connection_manager({
        .devices_updated_cb = [this](const std::vector<DeviceInfo>& devices) { _onDevicesUpdated(devices); },
        .connection_cb = [this](const DeviceInfo& info) { _onDeviceConnection(info); },
        .new_frame_cb = [this](const KzCameras& params, const DeviceFrame& frame) { _onDeviceNewFrame(params, frame); },
        .failure_cb = [this](const DeviceInfo& info, DeviceFailureType type) { _onDeviceFailure(info, type); },
        .disconnection_cb = [this](const DeviceInfo& info) { _onDeviceDisconnection(info); },
        .independent_device_new_frame_cb = [this](const DeviceFrame& frame) { _onIndependentDeviceNewFrame(frame); },
        .independent_device_failure_cb =
            [this](const DeviceInfo& info, DeviceFailureType type) { _onIndependentDeviceFailure(info, type); },
        .independent_device_disconnection_cb =
            [this](const DeviceInfo& info) { _onIndependentDeviceDisconnection(info); },
    });

    Logger::log_startup("Creating ScreenManager");
    _screen_manager = _factory->make_screen_manager(
        this, [this](const ScreenInfosPtr& screen_infos, ScreenManagerEventReason reason, bool main_screen_has_changed) {
            _onScreenConfigurationChanged(screen_infos, reason, main_screen_has_changed);
        });
    Logger::log_startup("ScreenManager created");

    _tracking_manager = _factory->make_tracking_manager(
        calibration_file_abs_path, tracking_profile,
        {
            .result_cb = [this](const TrackingInfo& info) { _onTrackingResult(info); },
            .calibration_state_changed_cb = [this](const CalibrationInfo& info) { _onCalibrationStateChanged(info); },
            .network_tracker_connection_changed_cb =
                [this](bool connected) { _onNetworkTrackerConnectionChanged(connected); },
        });
    Logger::log_startup("TrackingManager created");

    Logger::log_startup("Creating SinglePersonPresenceDetector");
    _system_lock_presence_detector = _factory->make_presence_detector(
        [this](double remaining_time, PersonPresenceStatus status) { _onRemainingTimeBeforeLock(remaining_time, status); });
    Logger::log_startup("SinglePersonPresenceDetector created");
    _system_lock_presence_detector->set_duration_lost_to_report_person_lost_in_sec(
        DEFAULT_PERSON_LOST_SCREEN_LOCK_DURATION_SEC);

    Logger::log_startup("Creating PowerModeManager");
    _power_mode_manager = _factory->make_power_mode_manager(
        [this](TrackingPowerMode power_mode) { _onTrackingPowerModeChanged(power_mode); });
    Logger::log_startup("PowerModeManager created");

    _screen_locker = _factory->make_screen_locker();

    Logger::log_startup("Creating BackendDataFeedManager");
    _data_consumers_manager = BackendDataFeedManager();
    Logger::log_startup("BackendDataFeedManager created");

    _drivers_initialized = false;

    Logger::log_startup("Creating VirtualCamera");
    std::shared_ptr<VirtualCameraPort> virtual_camera = _factory->make_virtual_camera();
    _virtual_camera.store(virtual_camera);
    Logger::log_startup("VirtualCamera created");
    virtual_camera->start_streaming();

    _virtual_camera_active_readers_polling = new QTimer(this);
    connect(_virtual_camera_active_readers_polling, &QTimer::timeout, this,
            &BackendManager::_virtualCameraActiveReadersPolling, Qt::UniqueConnection);
    _virtual_camera_active_readers_polling->start(static_cast<int>(VIRTUAL_CAMERA_ACTIVE_READERS_POLLING_PERIOD_MSEC));
    _virtual_camera_active_readers_polling_timeout_connected = true;

    Logger::log_startup("Creating WindowsOSNotificationsManager");
    _windows_os_notifications_manager = _factory->make_os_notifications_manager(
        main_window_id, {
                            .system_lock_callback = [this] { _onSystemLock(); },
                            .system_unlock_callback = [this] { _onSystemUnlock(); },
                            .system_suspended_callback = [this] { _onSystemSuspended(); },
                            .system_resumed_callback = [this](bool locked) { _onSystemResumed(locked); },
                        });
    Logger::log_startup("WindowsOSNotificationsManager created");
}

BackendManager::~BackendManager()
{
    // Callback sources first, while everything they call into still exists.
    _windows_os_notifications_manager.reset();
    _connection_manager.reset();
    _tracking_manager.reset();
    _system_lock_presence_detector.reset();
}

void BackendManager::terminate(const TeardownStepCallback& on_step)
{
    Logger::logd("BackendManager: terminating");
    const auto step = [&on_step](const char* what) {
        if (on_step)
            on_step(what);
    };
    // Tracking first: results stop flowing into the server, which is not thread-safe, before it is stopped. The stop
    // waits for a result still on its way, however long that takes, so it comes before _lock: no wait under it.
    step("the tracking manager's stop");
    _tracking_manager->stop();
    std::lock_guard held(_lock);
    step("the result server's stop");
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load()) {
        server->stop();
        _tracking_result_server.store(nullptr);
    }
    _drivers_initialized = false;
    step("the cameras' stop");
    _connection_manager->set_independent_device(std::nullopt);
    _connection_manager->stop_working_devices();
    step("the camera drivers' stop");
    _connection_manager->deactivate_drivers();
    step("the virtual camera's stop");
    if (std::shared_ptr<VirtualCameraPort> virtual_camera = _virtual_camera.load()) {
        virtual_camera->stop_streaming();
        _virtual_camera.store(nullptr);
    }
    step("the session notifications' end");
    _windows_os_notifications_manager->terminate();
}

void BackendManager::set_ios_remote_tracker_for_testing(bool as_remote_tracker, std::optional<DeviceConfig> device_config)
{
    {
        std::lock_guard held(_ios_lock);
        if (device_config) {
            _ios_device_ip_address = get_ios_device_ip_from_device_config(*device_config);
            _ios_as_remote_tracker_device_device_config = std::move(device_config);
        }
    }
    _ios_device_as_remote_tracker.store(as_remote_tracker);
}

void BackendManager::set_tracking_result_server_for_testing(std::shared_ptr<TrackingResultServerPort> server)
{
    _tracking_result_server.store(std::move(server));
}

std::string BackendManager::ios_device_ip_address() const
{
    std::lock_guard held(_ios_lock);
    return _ios_device_ip_address;
}

// ---- Consumer requests --------------------------------------------------------------------------------------

bool BackendManager::request_data_for_consumer(BackendDataConsumer data_consumer, bool enabled)
{
    Logger::logd("BackendManager.request_data_for_consumer: calling for", consumer_text(data_consumer), enabled);
    Held held(_lock);
    const BackendDataFeedManager prev_consumers = _data_consumers_manager.copy();
    _data_consumers_manager.enable_consumer(data_consumer, enabled);
    const bool ret = _attempt_update_data_feed_setup_for_requested_consumers(held, prev_consumers, _data_consumers_manager);
    if (!ret && enabled) {
        Logger::logd("BackendManager.request_data_for_consumer: failed _attempt_update_data_feed_setup_for_requested_consumers");
        _data_consumers_manager.enable_consumer(data_consumer, false);
    }
    return ret;
}

bool BackendManager::set_tracker_active_for_features_usage(bool active)
{
    return request_data_for_consumer(BackendDataConsumer::Zevarez, active);
}

bool BackendManager::is_tracker_active_for_features_usage() const
{
    return has_already_requested_data_for_consumer(BackendDataConsumer::Zevarez);
}

bool BackendManager::has_already_requested_data_for_consumer(BackendDataConsumer data_consumer) const
{
    return _data_consumers_manager.consumer_enabled(data_consumer);
}

bool BackendManager::_attempt_update_data_feed_setup_for_requested_consumers(const Held& /*held*/,
                                                                              const BackendDataFeedManager& p,
                                                                              const BackendDataFeedManager& n)
{
    Logger::logd("BackendManager: Going to attempt data feed update");
    bool ret = true;
    if (!_drivers_initialized) {
        _onDeviceUsageChanged(DeviceUsage::DevicesClosed);
        return ret;
    }

    _updateIOSAppVideoStreamRequest();
    _updateIOSAppVideoStreamCaptureForVirtualCamera();

    // No camera light behind the lock screen: what would open waits for the unlock, which sets it up from p.
    const bool may_open = !_session_locked;
    bool opening_deferred = false;

    if (n.any_main_camera_data_consumer_enabled() && !p.any_main_camera_data_consumer_enabled()) {
        if (may_open) {
            ret = _connection_manager->start_working_devices();
            _onDeviceUsageChanged(ret ? DeviceUsage::DevicesOpen
                                      : DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure);
        } else {
            opening_deferred = true;
        }
    }

    if (ret && n.any_tracking_consumer_enabled() && !p.any_tracking_consumer_enabled()) {
        if (may_open) {
            ret = _reinitialize_for_tracking();
            _onDeviceUsageChanged(ret ? DeviceUsage::DevicesOpenAndUsedForTracking : DeviceUsage::DevicesOpen);
            _system_lock_presence_detector->reset();
        } else {
            opening_deferred = true;
        }
    }

    if (!n.any_main_camera_data_consumer_enabled()) {
        _connection_manager->stop_working_devices();
        if (std::shared_ptr<VirtualCameraPort> virtual_camera = _virtual_camera.load())
            virtual_camera->clear_all_frames();
        _onDeviceUsageChanged(DeviceUsage::DevicesClosed);
    }

    _tracking_manager->enable_tracking_events_in_case_of_network_tracker(n.any_tracking_consumer_enabled());

    if (n.any_calibration_enabled()) {
        const bool single_changed = n.single_point_calibration_enabled() != p.single_point_calibration_enabled();
        if ((!p.any_calibration_enabled() || single_changed) && ret) {
            if (may_open) {
                const CalibrationNPointMode calibration_mode = n.single_point_calibration_enabled()
                                                                   ? CalibrationNPointMode::OnePoint
                                                                   : DEFAULT_MULTIPOINT_CALIBRATION_MODE;
                ret = _tracking_manager->start_or_reset_calibration(calibration_mode);
            } else {
                opening_deferred = true;
            }
        }
    } else if (p.any_calibration_enabled()) {
        _tracking_manager->stop_calibration();
    }

    if (!n.video_preview_feed_enabled() && p.video_preview_feed_enabled()) {
        ret = _connection_manager->set_independent_device(std::nullopt);
        Logger::logd("BackendManager._attempt_update_data_feed_setup_for_requested_consumers: setting No independent device",
                     ret);
    }
    if (!p.video_preview_feed_enabled() && n.video_preview_feed_enabled()) {
        if (may_open) {
            ret = _connection_manager->start_independent_device();
            Logger::logd("BackendManager._attempt_update_data_feed_setup_for_requested_consumers: started independent "
                         "device",
                         ret);
        } else {
            opening_deferred = true;
        }
    }
    if (opening_deferred) {
        Logger::logd("BackendManager._attempt_update_data_feed_setup_for_requested_consumers: the session is locked, "
                     "the request waits for the unlock");
        if (!_set_up_before_requests_while_locked)
            _set_up_before_requests_while_locked = p;
    }
    return ret;
}

void BackendManager::_onDeviceUsageChanged(DeviceUsage usage)
{
    Logger::logd("BackendManager._onDeviceUsageChanged: start", usage_text(usage));
    if (usage != DeviceUsage::DevicesOpenAndUsedForTracking)
        _tracking_manager->invalidate_calibration(CalibrationFailureReason::CameraDisconnected);
    emit DeviceUsageChanged(usage);
}

// ---- Frame and result paths ---------------------------------------------------------------------------------

void BackendManager::_onDeviceNewFrame(const KzCameras& camera_params, const DeviceFrame& frame)
{
    try {
        _process_device_frame(camera_params, frame);
    } catch (...) {
        const std::string text = error_text(std::current_exception());
        try {
            Logger::loge("Unable to process camera frame!");
            Logger::loge(text);
            Logger::loge(current_stack_text());
        } catch (...) {
        }
    }
}

void BackendManager::_process_device_frame(const KzCameras& camera_params, const DeviceFrame& frame)
{
    if (_data_consumers_manager.any_tracking_consumer_enabled() && !_ios_device_as_remote_tracker.load(std::memory_order_relaxed))
        _tracking_manager->track(frame, camera_params);

    // A frame that is not due does nothing whether a virtual camera exists or not, so the rate test comes before
    // the camera is taken: most frames stop here.
    const bool feed_requested = _data_consumers_manager.any_virtual_camera_feed_consumer_enabled();
    std::int64_t current_time = 0;
    if (feed_requested) {
        current_time = steady_ns(_factory->now());
        const std::int64_t last_update_time = _virtual_camera_last_update_time.load(std::memory_order_relaxed);
        if (last_update_time != NO_VIRTUAL_CAMERA_UPDATE_YET) {
            const double since_last_update_sec = static_cast<double>(current_time - last_update_time) * 1e-9;
            if (!(since_last_update_sec > 1.0 / static_cast<double>(VIRTUAL_WEBCAM_MAX_FPS)))
                return;
        }
    }
    const std::shared_ptr<VirtualCameraPort> virtual_camera = _virtual_camera.load();
    if (!virtual_camera)
        return;
    if (!feed_requested) {
        virtual_camera->clear_all_frames();
        return;
    }
    const Image2d& frame_color_image = frame.get_color_image2d();
    if (!has_image(frame_color_image))
        return;
    virtual_camera->update_frame(frame_color_image);
    _virtual_camera_last_update_time.store(current_time, std::memory_order_relaxed);
}

void BackendManager::_onIndependentDeviceNewFrame(const DeviceFrame& frame)
{
    try {
        if (!has_image(frame.get_texture_image2d()))
            return;
        // The connection manager lends the frame for the call only; the signal needs an owner.
        emit PreviewDeviceHasNewFrame(std::make_shared<const DeviceFrame>(frame));
    } catch (const std::exception& error) {
        Logger::loge("BackendManager._onIndependentDeviceNewFrame: dropped a preview frame:", error);
    } catch (...) {
        Logger::loge("BackendManager._onIndependentDeviceNewFrame: dropped a preview frame");
    }
}

void BackendManager::_onTrackingResult(const TrackingInfo& tracking_info)
{
    try {
        _handle_system_lock_when_person_lost(tracking_info.tracking_event());
        if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
            server->send_update(tracking_info);
        emit TrackingResultUpdate(tracking_info);
    } catch (const std::exception& error) {
        Logger::loge("BackendManager._onTrackingResult: dropped a tracking result:", error);
    } catch (...) {
        Logger::loge("BackendManager._onTrackingResult: dropped a tracking result");
    }
}

void BackendManager::_virtualCameraActiveReadersPolling()
{
    bool has_active_readers = false;
    bool active_readers_have_changed = false;
    {
        std::lock_guard held(_lock);
        if (std::shared_ptr<VirtualCameraPort> virtual_camera = _virtual_camera.load()) {
            has_active_readers = virtual_camera->has_active_readers();
            active_readers_have_changed =
                has_active_readers != _data_consumers_manager.any_virtual_camera_feed_consumer_enabled();
        }
    }
    if (active_readers_have_changed)
        request_data_for_consumer(BackendDataConsumer::VirtualCameraFeed, has_active_readers);
}

// ---- Presence lock ------------------------------------------------------------------------------------------

void BackendManager::set_presence_detection_enabled_status(bool enabled)
{
    _system_lock_presence_detector->set_enabled_status(enabled);
}

void BackendManager::set_presence_detection_system_lock_timeout(double sec)
{
    _system_lock_presence_detector->set_duration_lost_to_report_person_lost_in_sec(sec);
}

void BackendManager::_handle_system_lock_when_person_lost(const TrackingEvent& tracking_event)
{
    if (tracking_event.people.empty() || !_system_lock_presence_detector->is_enabled())
        return;
    const PersonPresenceStatus presence = _system_lock_presence_detector->update_and_get_person_presence_status(
        tracking_event.people.front().tracking_info.head_pose.is_lost);
    if (presence == PersonPresenceStatus::LostForMoreThanDuration) {
        _tracking_manager->invalidate_calibration(CalibrationFailureReason::PersonLost);
        try {
            Logger::logd("BackendManager: Person lost. About to lock screen!");
            _screen_locker->lock_screen();
        } catch (const std::exception& error) {
            Logger::loge("Unable to lock screen when person got lost!");
            Logger::loge(error);
        } catch (...) {
            Logger::loge("Unable to lock screen when person got lost!");
            Logger::loge("unknown error");
        }
    } else if (presence == PersonPresenceStatus::Rediscovered) {
        Logger::logd("BackendManager: Person rediscovered!");
    }
}

void BackendManager::_onRemainingTimeBeforeLock(double remaining_time, PersonPresenceStatus status)
{
    if (remaining_time < PresenseDetectionNotification::REMAINING_TIME_THRESHOLD_IN_SEC
        || status == PersonPresenceStatus::Rediscovered)
        emit remainingTimeBeforeLockBelowThresholdReached(remaining_time, status);
}

// ---- Drivers, devices and the preview -----------------------------------------------------------------------

std::vector<DriverInfo> BackendManager::get_supported_drivers() const
{
    return _connection_manager->get_supported_drivers();
}

DeviceInfo BackendManager::_get_ios_device_info()
{
    return DeviceInfo(DeviceDescriptor{Driver::UNKNOWN, 0, IOS_APP_DEVICE_FRIENDLY_NAME, IOS_DEVICE_KZ_GUID}, {});
}

DevicesInfo BackendManager::get_available_devices()
{
    std::lock_guard held(_lock);
    std::vector<DeviceInfo> devices = _connection_manager->get_available_devices();
    devices.push_back(_get_ios_device_info());
    return DevicesInfo(std::move(devices));
}

bool BackendManager::is_device_available(const std::string& camera_guid)
{
    std::lock_guard held(_lock);
    if (_connection_manager->is_device_available(camera_guid))
        return true;
    return camera_guid == IOS_DEVICE_KZ_GUID;
}

bool BackendManager::activate_drivers(const std::vector<Driver>& drivers)
{
    std::lock_guard held(_lock);
    std::vector<Driver> supported;
    for (const DriverInfo& info : get_supported_drivers())
        supported.push_back(info.driver());
    bool all_supported = true;
    for (Driver driver : drivers) {
        if (std::find(supported.begin(), supported.end(), driver) == supported.end()) {
            all_supported = false;
            break;
        }
    }
    _drivers_initialized = all_supported && _connection_manager->activate_drivers(drivers);
    return _drivers_initialized;
}

bool BackendManager::are_drivers_paused()
{
    std::lock_guard held(_lock);
    return _connection_manager->are_active_drivers_paused();
}

void BackendManager::pause_drivers()
{
    std::lock_guard held(_lock);
    _connection_manager->pause_drivers();
}

void BackendManager::unpause_drivers()
{
    std::lock_guard held(_lock);
    _connection_manager->unpause_drivers();
}

PreviewRequestFailureReason BackendManager::set_webcam_for_previewing(const std::optional<DeviceConfig>& camera)
{
    _updateIOSAppVideoStreamRequest(false);
    std::optional<DeviceConfig> preview = camera;
    if (camera && camera->unique_id() == IOS_DEVICE_KZ_GUID) {
        if (!_tracking_manager->is_configured_for_network_tracking())
            return PreviewRequestFailureReason::NeedNetworkTrackerConfiguration;
        if (get_ios_device_ip_from_device_config(*camera) != ios_device_ip_address())
            return PreviewRequestFailureReason::NeedNetworkTrackerConfiguration;
        if (!_tracking_manager->is_network_tracker_connected())
            return PreviewRequestFailureReason::Unavailable;
        _updateIOSAppVideoStreamRequest(true);
        preview = _get_network_device_config_for_ios_remote_tracker();
    }
    return _connection_manager->set_independent_device(preview) ? PreviewRequestFailureReason::Success
                                                                : PreviewRequestFailureReason::Unavailable;
}

// ---- Device events ------------------------------------------------------------------------------------------

void BackendManager::_onDevicesUpdated(const std::vector<DeviceInfo>& devices)
{
    Logger::logd("BackendManager._onDevicesUpdated: start");
    std::vector<DeviceInfo> published;
    for (const DeviceInfo& device : devices) {
        if (SUPPORT_IOS_APP_AS_RGBD_DEVICE || device.descriptor().driver != Driver::NETWORK_DEVICE)
            published.push_back(device);
    }
    published.push_back(_get_ios_device_info());
    emit DevicesHaveUpdated(DevicesInfo(std::move(published)));
    Logger::logd("BackendManager._onDevicesUpdated: end");
}

void BackendManager::_onDeviceConnection(const DeviceInfo& device_info)
{
    emit DeviceHasConnected(device_info);
}

void BackendManager::_onDeviceFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    // A failed stream delivers no more frames: without this the virtual camera's readers keep its last one, and no
    // unplug event may follow (a driver reset leaves the node in place).
    if (_virtual_camera_is_active())
        _virtual_camera.load()->clear_all_frames();
    emit DeviceHasRuntimeFailure(device_info, device_failure_type);
}

void BackendManager::_onDeviceDisconnection(const DeviceInfo& device_info)
{
    _onDeviceUsageChanged(DeviceUsage::DevicesClosed);
    if (_virtual_camera_is_active())
        _virtual_camera.load()->clear_all_frames();
    emit DeviceHasDisconnected(device_info);
}

void BackendManager::_onIndependentDeviceFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type)
{
    emit PreviewDeviceHasRuntimeFailure(device_info, device_failure_type);
}

void BackendManager::_onIndependentDeviceDisconnection(const DeviceInfo& device_info)
{
    emit PreviewDeviceHasDisconnected(device_info);
}

// ---- Phone video stream and tracking set-up -----------------------------------------------------------------

bool BackendManager::_virtual_camera_is_active() const
{
    return _virtual_camera.load() != nullptr && _data_consumers_manager.any_virtual_camera_feed_consumer_enabled();
}

std::optional<DeviceConfig> BackendManager::_get_network_device_config_for_ios_remote_tracker() const
{
    if (!_ios_device_as_remote_tracker.load())
        return std::nullopt;
    std::lock_guard held(_ios_lock);
    const NetworkConnectionMode mode = _ios_as_remote_tracker_device_device_config
                                           ? _ios_as_remote_tracker_device_device_config->ios_device_connection_mode()
                                           : NetworkConnectionMode::USB;
    const std::string manual_ip = _ios_as_remote_tracker_device_device_config
                                      ? _ios_as_remote_tracker_device_device_config->ios_device_manual_ip()
                                      : std::string();
    return DeviceConfig(NETWORK_DEVICE_KZ_GUID, "Network Device", false, "", false, mode, manual_ip);
}

void BackendManager::_updateIOSAppVideoStreamRequest(std::optional<bool> stream_for_webcam_for_previewing)
{
    if (!_ios_device_as_remote_tracker.load())
        return;
    Logger::logd("BackendManager._updateIOSAppVideoStreamRequest");
    if (stream_for_webcam_for_previewing)
        _ios_app_should_video_stream_for_previewing.store(*stream_for_webcam_for_previewing);
    const bool should_be_streaming = _ios_app_should_video_stream_for_previewing.load() || _virtual_camera_is_active();
    _tracking_manager->set_video_feed_request_in_case_of_network_tracker(should_be_streaming);
}

void BackendManager::_updateIOSAppVideoStreamCaptureForVirtualCamera()
{
    if (!_ios_device_as_remote_tracker.load())
        return;
    const bool virtual_camera_is_active = _virtual_camera_is_active();
    const bool ensure_network_device_as_working_device =
        _tracking_manager->is_network_tracker_receiving_tracking_events() && virtual_camera_is_active;
    bool network_device_is_open = true;
    bool has_device_config = false;
    {
        std::lock_guard held(_ios_lock);
        has_device_config = _ios_as_remote_tracker_device_device_config.has_value();
    }
    if (ensure_network_device_as_working_device && has_device_config) {
        const ScreenInfosPtr screen_infos = _screen_manager->get_current_screens_configuration();
        const std::optional<DeviceConfig> network_device = _get_network_device_config_for_ios_remote_tracker();
        network_device_is_open = network_device && screen_infos
                                 && _connection_manager->set_working_devices(
                                     {*network_device}, screen_infos->transform_from_texture_camera_cs_to_wcs());
    }
    if (virtual_camera_is_active
        && (!_tracking_manager->is_network_tracker_receiving_tracking_events() || !network_device_is_open)) {
        if (std::shared_ptr<VirtualCameraPort> virtual_camera = _virtual_camera.load())
            virtual_camera->clear_all_frames();
    }
}

bool BackendManager::_reinitialize_for_tracking()
{
    Logger::logd("BackendManager: Going to reinitialize for tracking");
    Logger::logd("get_current_screens_configuration debug: 2");
    const ScreenInfosPtr screen_infos = _screen_manager->get_current_screens_configuration();
    bool success = screen_infos && screen_infos->has_valid_main_tracking_screen();
    const bool remote_tracker = _ios_device_as_remote_tracker.load();
    if (screen_infos && (success || remote_tracker)) {
        std::optional<DeviceDescription> device;
        if (remote_tracker) {
            device = DummyDeviceForRemoteTracker(
                NetworkTrackerConfig(ios_device_ip_address(), IOS_DEVICE_DEFAULT_RESULTS_LISTENER_PORT,
                                     IOS_DEVICE_DEFAULT_CALIBRATION_PORT, IOS_DEVICE_DEFAULT_VIDEO_STREAMING_PORT),
                screen_infos->transform_from_texture_camera_cs_to_wcs(),
                [this](const std::string& error) { _on_network_tracker_error(error); });
        } else {
            const std::vector<std::optional<KzCameras>> params = _connection_manager->get_working_device_camera_params();
            if (!params.empty() && params.front())
                device = *params.front();
        }
        try {
            success = device && _tracking_manager->initialize_tracking(*device, screen_infos);
        } catch (...) {
            // Said and refused as a missing camera is: the callers are the GUI's slots and the session's callbacks.
            Logger::loge("BackendManager: the tracker cannot be created:", error_text(std::current_exception()));
            success = false;
        }
    }
    Logger::logd("BackendManager: Reinitialize for tracking", success);
    return success;
}

// ---- Camera, screens and pose ---------------------------------------------------------------------------------

bool BackendManager::set_webcam_screen_and_camera_pose_parameters(const DeviceConfig& device_config,
                                                                   const std::string& main_screen_uid, int camera_tilt,
                                                                   CameraPosition camera_position)
{
    Logger::logd("BackendManager: Going to set webcam, screen and pose");
    std::lock_guard held(_lock);
    const bool remote_tracker = device_config.unique_id() == IOS_DEVICE_KZ_GUID;
    if (remote_tracker) {
        std::lock_guard ios_held(_ios_lock);
        _ios_device_ip_address = get_ios_device_ip_from_device_config(device_config);
        _ios_as_remote_tracker_device_device_config = device_config;
    }
    _ios_device_as_remote_tracker.store(remote_tracker);
    _connection_manager->set_if_ios_device_should_stream_rgbd(device_config.unique_id() == NETWORK_DEVICE_KZ_GUID);
    bool success = _screen_manager->set_screen_and_camera_pose_parameters(main_screen_uid, camera_tilt, camera_position);
    if (success) {
        Logger::logd("get_current_screens_configuration debug: 1");
        const ScreenInfosPtr screen_infos = _screen_manager->get_current_screens_configuration();
        _update_non_tracking_manager_components_to_screen_infos(screen_infos);
        if (remote_tracker) {
            _connection_manager->set_working_devices({}, std::nullopt);
            success = true;
        } else if (!screen_infos || !screen_infos->has_valid_main_tracking_screen()) {
            success = false;
        } else {
            success = _connection_manager->set_working_devices({device_config},
                                                               screen_infos->transform_from_texture_camera_cs_to_wcs());
        }
    }
    if (success || remote_tracker)
        success = _reinitialize_for_tracking();
    else
        _tracking_manager->stop();
    Logger::logd("BackendManager: Set webcam, screen and pose", success);
    return success;
}

ScreenInfosPtr BackendManager::get_current_screens_configuration()
{
    return _screen_manager->get_current_screens_configuration();
}

// ---- Calibration and tracker settings -----------------------------------------------------------------------

bool BackendManager::attempt_advance_calibration()
{
    return _tracking_manager->attempt_advance_calibration();
}

bool BackendManager::calibration_file_exists()
{
    return _tracking_manager->calibration_file_exists();
}

void BackendManager::save_calibration_file_if_needed()
{
    _tracking_manager->save_calibration_file_if_needed();
}

void BackendManager::set_power_mode(PowerMode power_mode)
{
    _power_mode_manager->set_power_mode(power_mode);
}

void BackendManager::set_filtering(const corvane::oculith::Filtering& filtering,
                                   const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override)
{
    _tracking_manager->set_filtering(filtering);
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->set_filter_diff_to_cutoff_freq_map_override(filter_diff_to_cutoff_freq_map_override);
}

void BackendManager::set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage)
{
    _tracking_manager->set_tracked_eyes_usage(tracked_eyes_usage);
}

void BackendManager::attempt_set_preferred_accelerator(const std::string& accelerator_guid)
{
    corvane::oculith::PreferredAcceleratorInfo info;
    info.accelerator = corvane::oculith::PreferredAccelerator::CPU;
    info.gpu_device_id = -1;
    const auto choose = [&info](const CoreProcessingGpuInfo& gpu) {
        info.accelerator = corvane::oculith::PreferredAccelerator::GPU;
        info.gpu_device_id = gpu.core_processing_device_index;
    };
    try {
        if (accelerator_guid == GraphicsDevice::CPU_GUID) {
            // the processor
        } else if (accelerator_guid != GraphicsDevice::DEFAULT_GPU_GUID) {
            for (const CoreProcessingGpuInfo& gpu : enumerate_core_processing_compatible_gpu_infos()) {
                if (gpu.guid == accelerator_guid) {
                    choose(gpu);
                    break;
                }
            }
        } else if (const std::optional<CoreProcessingGpuInfo> preferred
                   = GraphicsDevice::getPreferredGPUForUseIfAvailable()) {
            choose(*preferred);
        }
    } catch (const std::runtime_error& error) {
        // Tracking goes on where it runs; the next change of device asks the system again.
        Logger::loge("BackendManager.attempt_set_preferred_accelerator: the graphics devices cannot be listed:",
                     error.what(), "- the processing device stays as it was");
        return;
    }
    try {
        _tracking_manager->attempt_set_preferred_accelerator_info(info);
    } catch (...) {
        Logger::loge("BackendManager.attempt_set_preferred_accelerator: the tracker cannot be created for this "
                     "processing device:",
                     error_text(std::current_exception()));
    }
}

// ---- Client API server and game outputs ---------------------------------------------------------------------

std::vector<ControllerSdkLaunchMethod> BackendManager::_build_controller_sdk_launch_methods(
    const std::vector<OrvelSdkLaunchMethod>& sdk_launch_methods)
{
    std::vector<ControllerSdkLaunchMethod> converted;
    for (const OrvelSdkLaunchMethod& method : sdk_launch_methods) {
        ControllerSdkLaunchMethod record;
        switch (method.kind) {
        case OrvelSdkLaunchMethodKind::URI: record.kind = ControllerSdkLaunchMethodKind::URI; break;
        case OrvelSdkLaunchMethodKind::EXECUTABLE: record.kind = ControllerSdkLaunchMethodKind::EXECUTABLE; break;
        case OrvelSdkLaunchMethodKind::APP_BUNDLE: record.kind = ControllerSdkLaunchMethodKind::APP_BUNDLE; break;
        }
        record.target = method.target;
        record.argv = std::vector<std::string>(method.argv.begin(), method.argv.end());
        converted.push_back(std::move(record));
    }
    return converted;
}

std::vector<corvane::network::SdkRuntimeVariant> BackendManager::_build_controller_sdk_runtime_variants(
    const std::vector<OrvelSdkRuntimeVariant>& sdk_runtime_variants)
{
    std::vector<corvane::network::SdkRuntimeVariant> converted;
    for (const OrvelSdkRuntimeVariant& variant : sdk_runtime_variants) {
        corvane::network::SdkRuntimeVariant record;
        record.os = variant.os;
        record.arch = variant.arch;
        record.crt = variant.crt;
        record.path = variant.path;
        converted.push_back(std::move(record));
    }
    return converted;
}

void BackendManager::init_tracking_result_server(FreetrackGameTableCallback get_freetrack_game_table_callback,
                                                 std::optional<std::vector<OrvelSdkLaunchMethod>> sdk_launch_methods)
{
    if (sdk_launch_methods)
        _sdk_launch_methods = _build_controller_sdk_launch_methods(*sdk_launch_methods);
    const ScreenInfosPtr screen_infos = _screen_manager->get_current_screens_configuration();
    // A replaced server would keep its controller threads and the endpoints.
    if (std::shared_ptr<TrackingResultServerPort> previous = _tracking_result_server.exchange(nullptr))
        previous->stop();
    _tracking_result_server.store(_factory->make_tracking_result_server(
        screen_infos, std::move(get_freetrack_game_table_callback), _sdk_launch_methods, _sdk_runtime_variants));
}

void BackendManager::set_tracking_result_server_sdk_launch_methods(const std::vector<OrvelSdkLaunchMethod>& sdk_launch_methods)
{
    _sdk_launch_methods = _build_controller_sdk_launch_methods(sdk_launch_methods);
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->set_sdk_launch_methods(_sdk_launch_methods);
}

void BackendManager::set_tracking_result_server_sdk_runtime_variants(
    const std::vector<OrvelSdkRuntimeVariant>& sdk_runtime_variants)
{
    _sdk_runtime_variants = _build_controller_sdk_runtime_variants(sdk_runtime_variants);
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->set_sdk_runtime_variants(_sdk_runtime_variants);
}

void BackendManager::start_listening_api_requests(
    TrackingResultServerPort::RecenterRequestedCallback client_sim_game_camera_recenter_requested_cb)
{
    const std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load();
    if (!server)
        return;
    Logger::logd("BackendManager.start_listening_api_requests: starting listening api requests");
    server->start_listening_api_requests(
        [this](const std::string& client_friendly_name) {
            return _process_tracking_auto_start_request_by_client(client_friendly_name);
        },
        std::move(client_sim_game_camera_recenter_requested_cb));
    Logger::logd("BackendManager.start_listening_api_requests: done starting listening api requests");
}

void BackendManager::start_freetrack_output()
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->start_freetrack_output();
}

void BackendManager::stop_freetrack_output()
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->stop_freetrack_output();
}

void BackendManager::set_tracking_result_server_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled,
                                                                                 int udp_port)
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->set_game_camera_output_configuration(freetrack_enabled, udp_enabled, udp_port);
}

void BackendManager::set_tracking_result_server_configuration(const InGameCameraSensitivities& sensitivity_params)
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->set_sensitivity_parameters(sensitivity_params);
}

bool BackendManager::start_tracking_result_server(FreetrackGameTableCallback get_freetrack_game_table_callback)
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        return server->start();
    init_tracking_result_server(std::move(get_freetrack_game_table_callback));
    return false;
}

void BackendManager::stop_tracking_result_server()
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->stop();
}

bool BackendManager::tracking_result_server_exists() const
{
    return _tracking_result_server.load() != nullptr;
}

void BackendManager::update_main_window_id(std::int64_t main_window_id)
{
    _windows_os_notifications_manager->update_window_id(main_window_id);
}

void BackendManager::set_tracking_request_from_client_status(std::optional<bool> status)
{
    _tracking_request_from_client_status.store(status ? (*status ? 1 : 0) : CLIENT_REQUEST_PENDING);
}

std::optional<bool> BackendManager::tracking_request_from_client_status() const
{
    const int status = _tracking_request_from_client_status.load();
    if (status == CLIENT_REQUEST_PENDING)
        return std::nullopt;
    return status == 1;
}

bool BackendManager::_process_tracking_auto_start_request_by_client(const std::string& client_friendly_name)
{
    set_tracking_request_from_client_status(std::nullopt);
    Logger::logd("BackendManager._process_tracking_auto_start_request_by_client: start");
    emit TrackingRequestedByClient(QString::fromStdString(client_friendly_name));
    const auto start = _factory->now();
    const std::chrono::duration<double> timeout(TRACKING_AUTO_START_CLIENT_REQUEST_TIMEOUT_SEC);
    while (!tracking_request_from_client_status().has_value() && _factory->now() - start < timeout)
        _factory->sleep_for(std::chrono::duration<double>(0.2));
    if (tracking_request_from_client_status() == std::optional<bool>(true)) {
        Logger::logd("BackendManager._process_tracking_auto_start_request_by_client: succeeded");
        return true;
    }
    Logger::logd("BackendManager._process_tracking_auto_start_request_by_client: failed");
    return false;
}

// ---- Relays -------------------------------------------------------------------------------------------------

void BackendManager::_onScreenConfigurationChanged(const ScreenInfosPtr& screen_infos, ScreenManagerEventReason reason,
                                                   bool main_screen_has_changed)
{
    if (main_screen_has_changed && reason != ScreenManagerEventReason::ScreenConnection) {
        Logger::logd("BackendManager: Invalidating calibration because the main screen was either disconnected or "
                     "has changed");
        _tracking_manager->invalidate_calibration(CalibrationFailureReason::MainScreenChanged);
    }
    _update_non_tracking_manager_components_to_screen_infos(screen_infos);
    _reinitialize_for_tracking();
    if (screen_infos)
        emit ScreenStatusChanged(*screen_infos);
}

void BackendManager::_update_non_tracking_manager_components_to_screen_infos(const ScreenInfosPtr& screen_infos)
{
    if (std::shared_ptr<TrackingResultServerPort> server = _tracking_result_server.load())
        server->update_screen_infos(screen_infos);
}

void BackendManager::_onCalibrationStateChanged(const CalibrationInfo& calibration_info)
{
    emit CalibrationStateChanged(calibration_info);
}

void BackendManager::_onNetworkTrackerConnectionChanged(bool connected)
{
    Logger::logd("BackendManager._onNetworkTrackerConnectionChanged: ", connected);
    emit NetworkTrackerConnectionChanged(connected);
    // The rest reads the screens, which belong to the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            _updateIOSAppVideoStreamRequest();
            _updateIOSAppVideoStreamCaptureForVirtualCamera();
        },
        Qt::QueuedConnection);
}

void BackendManager::_on_network_tracker_error(const std::string& error)
{
    Logger::logd("BackendManager._on_network_tracker_error:", error);
}

void BackendManager::_onTrackingPowerModeChanged(TrackingPowerMode power_mode)
{
    _tracking_manager->set_power_mode(power_mode);
}

void BackendManager::_onSystemLock()
{
    std::lock_guard held(_lock);
    _session_locked = true;
    if (_data_consumers_manager.any_main_camera_data_consumer_enabled()) {
        Logger::logd("BackendManager._onSystemLock: going to stop working devices");
        _connection_manager->stop_working_devices();
    }
    if (_data_consumers_manager.consumer_enabled(BackendDataConsumer::VideoPreviewFeed)) {
        Logger::logd("BackendManager._onSystemLock: going to stop independent device");
        _connection_manager->stop_independent_device();
    }
    if (_virtual_camera_active_readers_polling_timeout_connected) {
        disconnect(_virtual_camera_active_readers_polling, &QTimer::timeout, nullptr, nullptr);
        _virtual_camera_active_readers_polling_timeout_connected = false;
    }
    emit SystemLock();
    Logger::logd("BackendManager._onSystemLock: completed");
}

void BackendManager::_onSystemUnlock()
{
    Held held(_lock);
    _session_locked = false;
    // What the lock stopped and is still wanted starts again; what was asked meanwhile is set up from there.
    const std::optional<BackendDataFeedManager> set_up
        = std::exchange(_set_up_before_requests_while_locked, std::nullopt);
    const BackendDataFeedManager& running_at_lock = set_up ? *set_up : _data_consumers_manager;
    connect(_virtual_camera_active_readers_polling, &QTimer::timeout, this,
            &BackendManager::_virtualCameraActiveReadersPolling, Qt::UniqueConnection);
    _virtual_camera_active_readers_polling_timeout_connected = true;
    if (running_at_lock.consumer_enabled(BackendDataConsumer::VideoPreviewFeed)
        && _data_consumers_manager.consumer_enabled(BackendDataConsumer::VideoPreviewFeed)) {
        Logger::logd("BackendManager._onSystemUnlock: going to start independent device");
        if (!_connection_manager->start_independent_device())
            Logger::logd("BackendManager._onSystemUnlock: the independent device did not start again");
    }
    if (_system_lock_presence_detector->is_enabled()) {
        Logger::logd("BackendManager._onSystemUnlock: going to reset presence detector");
        _system_lock_presence_detector->reset();
    }
    if (running_at_lock.any_main_camera_data_consumer_enabled()
        && _data_consumers_manager.any_main_camera_data_consumer_enabled()) {
        Logger::logd("BackendManager._onSystemUnlock: going to start working devices");
        if (!_connection_manager->start_working_devices())
            _onDeviceUsageChanged(DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure);
    }
    if (set_up && !_attempt_update_data_feed_setup_for_requested_consumers(held, *set_up, _data_consumers_manager))
        Logger::logd("BackendManager._onSystemUnlock: what was asked while locked did not all start");
    emit SystemUnlock();
}

void BackendManager::_onSystemSuspended()
{
    Logger::logd("BackendManager._onSystemSuspended: start");
    emit SystemSuspended();
    Logger::logd("BackendManager._onSystemSuspended: done");
}

void BackendManager::_onSystemResumed(bool system_locked)
{
    Logger::logd("BackendManager._onSystemResumed: start with", system_locked);
    emit SystemResumed(system_locked);
    Logger::logd("BackendManager._onSystemResumed: done");
}
