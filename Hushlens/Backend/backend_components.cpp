#include "Hushlens/Backend/backend_components.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <QPointer>

#include "Common/Backend/VirtualCamera.h"
#include "Common/Backend/connection_manager.h"
#include "Common/Backend/tracking_manager.h"
#include "Common/Backend/tracking_result_server.h"
#include "Common/Utils/OS/windows_os_notifications_manager.h"

namespace {

class RealTrackingResultServer : public TrackingResultServerPort
{
public:
    RealTrackingResultServer(const ScreenInfosPtr& screen_infos, FreetrackGameTableCallback callback, int port,
                             const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods,
                             const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants)
        : _server(screen_infos, std::move(callback), port, sdk_launch_methods, sdk_runtime_variants)
    {
    }

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& launch_methods) override
    {
        _server.set_sdk_launch_methods(launch_methods);
    }
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) override
    {
        _server.set_sdk_runtime_variants(runtime_variants);
    }
    void start_listening_api_requests(AutoStartClientRequestCallback auto_start_client_request_callback,
                                      RecenterRequestedCallback client_sim_game_camera_recenter_requested_cb) override
    {
        _server.start_listening_api_requests(std::move(auto_start_client_request_callback),
                                             std::move(client_sim_game_camera_recenter_requested_cb));
    }
    void set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port) override
    {
        _server.set_game_camera_output_configuration(freetrack_enabled, udp_enabled, udp_port);
    }
    void start_freetrack_output() override { _server.start_freetrack_output(); }
    void stop_freetrack_output() override { _server.stop_freetrack_output(); }
    void set_sensitivity_parameters(const InGameCameraSensitivities& sensitivities) override
    {
        _server.set_sensitivity_parameters(sensitivities);
    }
    bool start() override { return _server.start(); }
    void stop() override { _server.stop(); }
    void send_update(const TrackingInfo& tracking_info) override { _server.send_update(tracking_info); }
    void update_screen_infos(const ScreenInfosPtr& screen_infos) override { _server.update_screen_infos(screen_infos); }
    void set_filter_diff_to_cutoff_freq_map_override(
        const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override) override
    {
        _server.set_filter_diff_to_cutoff_freq_map_override(filter_diff_to_cutoff_freq_map_override);
    }
    void toggle_sim_game_camera_paused() override { _server.toggle_sim_game_camera_paused(); }
    void toggle_sim_game_camera_paused_to_zero() override { _server.toggle_sim_game_camera_paused_to_zero(); }
    void set_capturing_sim_game_camera_center_pose(bool start) override
    {
        _server.set_capturing_sim_game_camera_center_pose(start);
    }

private:
    TrackingResultServer _server;
};

class RealScreenManager : public ScreenManagerPort
{
public:
    RealScreenManager(QObject* parent, ScreensChangedCallback cb)
        : _screen_manager(new ScreenManager(parent, std::move(cb)))
    {
    }

    ScreenInfosPtr get_current_screens_configuration() override
    {
        return _screen_manager->get_current_screens_configuration();
    }
    bool set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, int camera_tilt,
                                               CameraPosition camera_position) override
    {
        return _screen_manager->set_screen_and_camera_pose_parameters(main_screen_uid, camera_tilt, camera_position);
    }

private:
    QPointer<ScreenManager> _screen_manager;   // owned by its Qt parent
};

class RealPresenceDetector : public PresenceDetectorPort
{
public:
    explicit RealPresenceDetector(SinglePersonPresenceDetector::RemainingTimeCallback cb)
        : _detector(std::move(cb))
    {
    }

    void set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec) override
    {
        _detector.set_duration_lost_to_report_person_lost_in_sec(duration_in_sec);
    }
    void set_enabled_status(bool enabled) override { _detector.set_enabled_status(enabled); }
    bool is_enabled() override { return _detector.is_enabled(); }
    void reset() override { _detector.reset(); }
    PersonPresenceStatus update_and_get_person_presence_status(bool is_person_lost_in_frame) override
    {
        return _detector.update_and_get_person_presence_status(is_person_lost_in_frame);
    }

private:
    SinglePersonPresenceDetector _detector;
};

class RealPowerModeManager : public PowerModeManagerPort
{
public:
    explicit RealPowerModeManager(PowerModeManager::TrackingPowerModeChangedCallback cb)
        : _manager(std::move(cb))
    {
    }

    void set_power_mode(PowerMode power_mode) override { _manager.set_power_mode(power_mode); }

private:
    PowerModeManager _manager;
};

class RealVirtualCamera : public VirtualCameraPort
{
public:
    void start_streaming() override { _camera.start_streaming(); }
    void stop_streaming() override { _camera.stop_streaming(); }
    void update_frame(const Image2d& frame) override { _camera.update_frame(frame); }
    void clear_all_frames() override { _camera.clear_all_frames(); }
    bool has_active_readers() override { return _camera.has_active_readers(); }

private:
    VirtualCamera _camera;
};

class RealConnectionManager : public ConnectionManagerPort
{
public:
    explicit RealConnectionManager(Callbacks callbacks)
        : _manager(ConnectionManager::Callbacks{
              .devices_updated_cb = std::move(callbacks.devices_updated_cb),
              .connection_cb = std::move(callbacks.connection_cb),
              .new_frame_cb = std::move(callbacks.new_frame_cb),
              .failure_cb = std::move(callbacks.failure_cb),
              .disconnection_cb = std::move(callbacks.disconnection_cb),
              .independent_device_new_frame_cb = std::move(callbacks.independent_device_new_frame_cb),
              .independent_device_failure_cb = std::move(callbacks.independent_device_failure_cb),
              .independent_device_disconnection_cb = std::move(callbacks.independent_device_disconnection_cb),
          })
    {
    }

    std::vector<DriverInfo> get_supported_drivers() const override { return _manager.get_supported_drivers(); }
    bool activate_drivers(const std::vector<Driver>& drivers) override { return _manager.activate_drivers(drivers); }
    void deactivate_drivers() override { _manager.deactivate_drivers(); }
    bool are_active_drivers_paused() override { return _manager.are_active_drivers_paused(); }
    void pause_drivers() override { _manager.pause_drivers(); }
    void unpause_drivers() override { _manager.unpause_drivers(); }
    std::vector<DeviceInfo> get_available_devices() override { return _manager.get_available_devices(); }
    bool is_device_available(const std::string& guid) override { return _manager.is_device_available(guid); }
    bool set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                             const std::optional<AffineTransform3D>& transform) override
    {
        return _manager.set_working_devices(devices_configs, transform);
    }
    bool start_working_devices() override { return _manager.start_working_devices(); }
    void stop_working_devices() override { _manager.stop_working_devices(); }
    std::vector<std::optional<KzCameras>> get_working_device_camera_params() override
    {
        return _manager.get_working_device_camera_params();
    }
    bool set_independent_device(const std::optional<DeviceConfig>& camera) override
    {
        return _manager.set_independent_device(camera);
    }
    bool start_independent_device() override { return _manager.start_independent_device(); }
    void stop_independent_device() override { _manager.stop_independent_device(); }
    void set_if_ios_device_should_stream_rgbd(bool flag) override { _manager.set_if_ios_device_should_stream_rgbd(flag); }

private:
    ConnectionManager _manager;
};

class RealTrackingManager : public TrackingManagerPort
{
public:
    RealTrackingManager(const std::string& calibration_file_abs_path, const TrackingProfile& tracking_profile,
                        Callbacks callbacks)
        : _manager(calibration_file_abs_path, tracking_profile, std::move(callbacks.result_cb),
                   std::move(callbacks.calibration_state_changed_cb),
                   std::move(callbacks.network_tracker_connection_changed_cb))
    {
    }

    bool initialize_tracking(const DeviceDescription& device, const ScreenInfosPtr& screens_config) override
    {
        return _manager.initialize_tracking(device, screens_config);
    }
    void track(const DeviceFrame& device_frame, const KzCameras& camera_params) override
    {
        _manager.track(&device_frame, camera_params);
    }
    void stop() override { _manager.stop(); }
    bool start_or_reset_calibration(CalibrationNPointMode calibration_mode) override
    {
        return _manager.start_or_reset_calibration(calibration_mode);
    }
    void stop_calibration() override { _manager.stop_calibration(); }
    void invalidate_calibration(CalibrationFailureReason failure_reason) override
    {
        _manager.invalidate_calibration(failure_reason);
    }
    void enable_tracking_events_in_case_of_network_tracker(bool enabled) override
    {
        _manager.enable_tracking_events_in_case_of_network_tracker(enabled);
    }
    bool is_configured_for_network_tracking() override { return _manager.is_configured_for_network_tracking(); }
    bool is_network_tracker_connected() override
    {
        return _manager.is_configured_for_network_tracking_and_actively_connected();
    }
    void set_video_feed_request_in_case_of_network_tracker(bool should_stream) override
    {
        _manager.set_video_feed_request_in_case_of_network_tracker(should_stream);
    }
    bool is_network_tracker_receiving_tracking_events() override
    {
        return _manager.is_network_tracker_receiving_tracking_events();
    }
    void set_power_mode(TrackingPowerMode power_mode) override { _manager.set_power_mode(power_mode); }
    bool attempt_advance_calibration() override { return _manager.attempt_advance_calibration(); }
    bool calibration_file_exists() override { return _manager.calibration_file_exists(); }
    void save_calibration_file_if_needed() override { _manager.save_calibration_file_if_needed(); }
    void set_filtering(const corvane::oculith::Filtering& filtering) override { _manager.set_filtering(filtering); }
    void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage) override
    {
        _manager.set_tracked_eyes_usage(tracked_eyes_usage);
    }
    void attempt_set_preferred_accelerator_info(const corvane::oculith::PreferredAcceleratorInfo& info) override
    {
        _manager.attempt_set_preferred_accelerator_info(info);
    }

private:
    TrackingManager _manager;
};

class RealOSNotificationsManager : public OSNotificationsManagerPort
{
public:
    RealOSNotificationsManager(std::int64_t win_id, BackendComponentFactory::OSNotificationsCallbacks callbacks)
        : _manager(win_id, std::move(callbacks.system_lock_callback), std::move(callbacks.system_unlock_callback),
                   std::move(callbacks.system_suspended_callback), std::move(callbacks.system_resumed_callback))
    {
    }

    void update_window_id(std::int64_t window_id) override { _manager.update_window_id(window_id); }
    void terminate() override { _manager.terminate(); }
    bool handler(const QByteArray& event_type, void* message) override { return _manager.handler(event_type, message); }

private:
    WindowsOSNotificationsManager _manager;
};

class DefaultBackendComponentFactory : public BackendComponentFactory
{
public:
    explicit DefaultBackendComponentFactory(int legacy_result_port)
        : _legacy_result_port(legacy_result_port)
    {
    }

    std::unique_ptr<ConnectionManagerPort> make_connection_manager(ConnectionManagerPort::Callbacks callbacks) override
    {
        return std::make_unique<RealConnectionManager>(std::move(callbacks));
    }
    std::unique_ptr<ScreenManagerPort> make_screen_manager(QObject* parent,
                                                           ScreenManagerPort::ScreensChangedCallback cb) override
    {
        return std::make_unique<RealScreenManager>(parent, std::move(cb));
    }
    std::unique_ptr<TrackingManagerPort> make_tracking_manager(const std::string& calibration_file_abs_path,
                                                               const TrackingProfile& tracking_profile,
                                                               TrackingManagerPort::Callbacks callbacks) override
    {
        return std::make_unique<RealTrackingManager>(calibration_file_abs_path, tracking_profile, std::move(callbacks));
    }
    std::unique_ptr<PresenceDetectorPort> make_presence_detector(
        SinglePersonPresenceDetector::RemainingTimeCallback cb) override
    {
        return std::make_unique<RealPresenceDetector>(std::move(cb));
    }
    std::unique_ptr<PowerModeManagerPort> make_power_mode_manager(
        PowerModeManager::TrackingPowerModeChangedCallback cb) override
    {
        return std::make_unique<RealPowerModeManager>(std::move(cb));
    }
    std::shared_ptr<VirtualCameraPort> make_virtual_camera() override { return std::make_shared<RealVirtualCamera>(); }
    std::unique_ptr<OSNotificationsManagerPort> make_os_notifications_manager(std::int64_t win_id,
                                                                              OSNotificationsCallbacks callbacks) override
    {
        return std::make_unique<RealOSNotificationsManager>(win_id, std::move(callbacks));
    }
    std::unique_ptr<ScreenLocker> make_screen_locker() override { return std::make_unique<ProcessScreenLocker>(); }
    std::shared_ptr<TrackingResultServerPort> make_tracking_result_server(
        const ScreenInfosPtr& screen_infos, TrackingResultServerPort::FreetrackGameTableCallback callback,
        const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods,
        const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants) override
    {
        return std::make_shared<RealTrackingResultServer>(screen_infos, std::move(callback), _legacy_result_port,
                                                          sdk_launch_methods, sdk_runtime_variants);
    }

private:
    const int _legacy_result_port;
};

}   // namespace

void BackendComponentFactory::sleep_for(std::chrono::duration<double> duration)
{
    std::this_thread::sleep_for(duration);
}

namespace {

std::optional<int>& _default_legacy_result_port_for_testing()
{
    static std::optional<int> port;
    return port;
}

}   // namespace

std::unique_ptr<BackendComponentFactory> make_default_backend_component_factory(std::optional<int> legacy_result_port)
{
    if (!legacy_result_port)
        legacy_result_port = _default_legacy_result_port_for_testing();
    return std::make_unique<DefaultBackendComponentFactory>(
        legacy_result_port.value_or(TrackingResultServer::DEFAULT_TRACKING_COMMUNICATION_SERVER_PORT));
}

void set_default_legacy_result_port_for_testing(std::optional<int> port)
{
    _default_legacy_result_port_for_testing() = port;
}
