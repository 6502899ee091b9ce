#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/calibration_flow_controller.h"
#include "Common/Backend/single_person_presence_detector.h"
#include "Common/Utils/SharedSlot.h"
#include "Hushlens/Backend/backend_components.h"
#include "Hushlens/Backend/backend_data_feed_manager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/sdk_launch_methods.h"

using DeviceFramePtr = std::shared_ptr<const DeviceFrame>;
using ControllerSdkLaunchMethod = corvane::network::SdkLaunchMethod;
using ControllerSdkLaunchMethodKind = corvane::orvel_eye_tracker::SdkLaunchMethodKind;

inline constexpr int VIRTUAL_WEBCAM_MAX_FPS = 34;
inline constexpr bool SUPPORT_IOS_APP_AS_RGBD_DEVICE = false;
inline constexpr double TRACKING_AUTO_START_CLIENT_REQUEST_TIMEOUT_SEC = 8.0;

// The GUI's one facade onto the tracking backend: owns the camera connection, screen, tracking, presence-lock,
// power-mode, virtual-camera and OS-notification components, opens devices and runs tracking only while a
// data consumer asks for it, and turns every component callback into a signal.
// Threads: public operations on the GUI thread. Frames and device events arrive on camera driver threads,
// results and countdowns on the engine's reporting thread; those paths never take _lock and never let an
// error out. _lock is plain (never re-entered) and is taken before the components' own locks.
class BackendManager : public QObject
{
    Q_OBJECT

public:
    static constexpr CalibrationNPointMode DEFAULT_MULTIPOINT_CALIBRATION_MODE = CalibrationNPointMode::FivePoint;
    static constexpr double DEFAULT_PERSON_LOST_SCREEN_LOCK_DURATION_SEC = 5.0;
    static constexpr double VIRTUAL_CAMERA_ACTIVE_READERS_POLLING_PERIOD_MSEC = 400.0;

    // `factory` null: the real components over their stand-ins.
    BackendManager(const TrackingProfile& tracking_profile, const std::string& calibration_file_abs_path,
                   std::int64_t main_window_id, std::unique_ptr<BackendComponentFactory> factory = nullptr);
    ~BackendManager() override;

    // Called with each teardown step as it begins, for the quit to name what it waits for.
    using TeardownStepCallback = std::function<void(const char* step)>;
    void terminate(const TeardownStepCallback& on_step = nullptr);

    // ---- Consumer requests ----
    bool request_data_for_consumer(BackendDataConsumer data_consumer, bool enabled);
    bool set_tracker_active_for_features_usage(bool active);
    bool is_tracker_active_for_features_usage() const;
    bool has_already_requested_data_for_consumer(BackendDataConsumer data_consumer) const;

    // ---- Presence lock ----
    void set_presence_detection_enabled_status(bool enabled);
    void set_presence_detection_system_lock_timeout(double sec);

    // ---- Drivers, devices and the preview ----
    std::vector<DriverInfo> get_supported_drivers() const;
    DevicesInfo get_available_devices();
    bool is_device_available(const std::string& camera_guid);
    bool activate_drivers(const std::vector<Driver>& drivers);
    bool are_drivers_paused();
    void pause_drivers();
    void unpause_drivers();
    PreviewRequestFailureReason set_webcam_for_previewing(const std::optional<DeviceConfig>& camera = std::nullopt);

    // ---- Camera, screens and pose ----
    bool set_webcam_screen_and_camera_pose_parameters(const DeviceConfig& device_config, const std::string& main_screen_uid,
                                                      int camera_tilt, CameraPosition camera_position);
    ScreenInfosPtr get_current_screens_configuration();

    // ---- Calibration and tracker settings ----
    bool attempt_advance_calibration();
    bool calibration_file_exists();
    void save_calibration_file_if_needed();
    void set_power_mode(PowerMode power_mode);
    void set_filtering(const corvane::oculith::Filtering& filtering,
                       const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override =
                           std::nullopt);
    void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage);
    void attempt_set_preferred_accelerator(const std::string& accelerator_guid);

    // ---- Client API server and game outputs ----
    using FreetrackGameTableCallback = TrackingResultServerPort::FreetrackGameTableCallback;
    // A held server is stopped and released before the new one takes its place.
    void init_tracking_result_server(FreetrackGameTableCallback get_freetrack_game_table_callback,
                                     std::optional<std::vector<OrvelSdkLaunchMethod>> sdk_launch_methods = std::nullopt);
    static std::vector<ControllerSdkLaunchMethod> _build_controller_sdk_launch_methods(
        const std::vector<OrvelSdkLaunchMethod>& sdk_launch_methods);
    static std::vector<corvane::network::SdkRuntimeVariant> _build_controller_sdk_runtime_variants(
        const std::vector<OrvelSdkRuntimeVariant>& sdk_runtime_variants);
    void set_tracking_result_server_sdk_launch_methods(const std::vector<OrvelSdkLaunchMethod>& sdk_launch_methods);
    void set_tracking_result_server_sdk_runtime_variants(const std::vector<OrvelSdkRuntimeVariant>& sdk_runtime_variants);
    void start_listening_api_requests(TrackingResultServerPort::RecenterRequestedCallback client_sim_game_camera_recenter_requested_cb);
    void start_freetrack_output();
    void stop_freetrack_output();
    void set_tracking_result_server_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port);
    void set_tracking_result_server_configuration(const InGameCameraSensitivities& sensitivity_params);
    bool start_tracking_result_server(FreetrackGameTableCallback get_freetrack_game_table_callback);
    void stop_tracking_result_server();
    bool tracking_result_server_exists() const;
    void update_main_window_id(std::int64_t main_window_id);
    // The OS session and power notifications manager, whose handler the main window's native filter calls.
    OSNotificationsManagerPort* windows_os_notifications_manager() const { return _windows_os_notifications_manager.get(); }
    // The controller's thread; waits up to 8 s (0.2 s polls) for the GUI's answer.
    bool _process_tracking_auto_start_request_by_client(const std::string& client_friendly_name);
    // The GUI's answer to a client's request (any thread); none while it is pending.
    void set_tracking_request_from_client_status(std::optional<bool> status);
    std::optional<bool> tracking_request_from_client_status() const;

    // ---- Read by the main window and by tests ----
    std::shared_ptr<TrackingResultServerPort> tracking_result_server() const { return _tracking_result_server.load(); }
    std::shared_ptr<VirtualCameraPort> virtual_camera() const { return _virtual_camera.load(); }
    bool drivers_initialized() const { return _drivers_initialized; }
    bool virtual_camera_active_readers_polling_timeout_connected() const
    {
        return _virtual_camera_active_readers_polling_timeout_connected;
    }
    const QTimer& virtual_camera_active_readers_polling() const { return *_virtual_camera_active_readers_polling; }
    std::string ios_device_ip_address() const;
    bool ios_device_as_remote_tracker() const { return _ios_device_as_remote_tracker.load(); }
    bool ios_app_should_video_stream_for_previewing() const { return _ios_app_should_video_stream_for_previewing.load(); }

    // Test seams: the phone app as the configured tracker (normally set by the camera apply), and a result
    // server in place (normally made by init_tracking_result_server).
    void set_ios_remote_tracker_for_testing(bool as_remote_tracker, std::optional<DeviceConfig> device_config);
    void set_tracking_result_server_for_testing(std::shared_ptr<TrackingResultServerPort> server);

    // ---- Component callbacks (public so the benchmark and the lock tests can drive them directly) ----
    void _onDeviceNewFrame(const KzCameras& camera_params, const DeviceFrame& frame);      // driver thread
    void _onIndependentDeviceNewFrame(const DeviceFrame& frame);                           // driver thread
    void _onTrackingResult(const TrackingInfo& tracking_info);                             // engine thread
    void _onRemainingTimeBeforeLock(double remaining_time, PersonPresenceStatus status);    // engine thread
    void _onDevicesUpdated(const std::vector<DeviceInfo>& devices);
    void _onDeviceConnection(const DeviceInfo& device_info);
    void _onDeviceFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    void _onDeviceDisconnection(const DeviceInfo& device_info);
    void _onIndependentDeviceFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    void _onIndependentDeviceDisconnection(const DeviceInfo& device_info);

    // ---- Phone video stream and tracking set-up ----
    std::optional<DeviceConfig> _get_network_device_config_for_ios_remote_tracker() const;
    void _updateIOSAppVideoStreamRequest(std::optional<bool> stream_for_webcam_for_previewing = std::nullopt);
    void _updateIOSAppVideoStreamCaptureForVirtualCamera();
    bool _reinitialize_for_tracking();

    static DeviceInfo _get_ios_device_info();

signals:
    void CalibrationStateChanged(const CalibrationInfo& calibration_info);
    void NetworkTrackerConnectionChanged(bool connected);
    void DeviceHasConnected(const DeviceInfo& device_info);
    void DeviceHasRuntimeFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    void DeviceHasDisconnected(const DeviceInfo& device_info);
    void DevicesHaveUpdated(const DevicesInfo& devices_info);
    void TrackingResultUpdate(const TrackingInfo& tracking_info);
    void PreviewDeviceHasNewFrame(const DeviceFramePtr& frame);
    void PreviewDeviceHasRuntimeFailure(const DeviceInfo& device_info, DeviceFailureType device_failure_type);
    void PreviewDeviceHasDisconnected(const DeviceInfo& device_info);
    void ScreenStatusChanged(const ScreenInfos& screen_infos);
    void DeviceUsageChanged(DeviceUsage usage);
    void SystemLock();
    void SystemUnlock();
    void SystemSuspended();
    void SystemResumed(bool system_locked);
    void remainingTimeBeforeLockBelowThresholdReached(double remaining_time, PersonPresenceStatus status);
    void TrackingRequestedByClient(const QString& client_friendly_name);

public slots:
    void _virtualCameraActiveReadersPolling();

private:
    using Held = std::unique_lock<std::mutex>;

    bool _attempt_update_data_feed_setup_for_requested_consumers(const Held& held,
                                                                  const BackendDataFeedManager& prev_consumers,
                                                                  const BackendDataFeedManager& new_consumers);
    void _onDeviceUsageChanged(DeviceUsage usage);
    void _handle_system_lock_when_person_lost(const TrackingEvent& tracking_event);
    void _process_device_frame(const KzCameras& camera_params, const DeviceFrame& frame);
    bool _virtual_camera_is_active() const;

    void _update_non_tracking_manager_components_to_screen_infos(const ScreenInfosPtr& screen_infos);

    // Relays of the session, screen, calibration, phone-link and power-mode callbacks.
    void _onSystemLock();
    void _onSystemUnlock();
    void _onSystemSuspended();
    void _onSystemResumed(bool system_locked);
    void _onScreenConfigurationChanged(const ScreenInfosPtr& screen_infos, ScreenManagerEventReason reason,
                                       bool main_screen_has_changed);
    void _onCalibrationStateChanged(const CalibrationInfo& calibration_info);
    void _onNetworkTrackerConnectionChanged(bool connected);
    void _on_network_tracker_error(const std::string& error);   // the phone link's thread
    void _onTrackingPowerModeChanged(TrackingPowerMode power_mode);

    static constexpr std::int64_t NO_VIRTUAL_CAMERA_UPDATE_YET = INT64_MIN;

    std::unique_ptr<BackendComponentFactory> _factory;
    std::unique_ptr<ConnectionManagerPort> _connection_manager;
    std::unique_ptr<ScreenManagerPort> _screen_manager;
    std::unique_ptr<TrackingManagerPort> _tracking_manager;
    std::unique_ptr<PresenceDetectorPort> _system_lock_presence_detector;
    std::unique_ptr<PowerModeManagerPort> _power_mode_manager;
    std::unique_ptr<ScreenLocker> _screen_locker;
    std::mutex _lock;   // serialises device and consumer operations; never taken on frame or result paths
    BackendDataFeedManager _data_consumers_manager;
    bool _drivers_initialized = false;
    // Between the session's lock and unlock events nothing opens; requests meanwhile are kept, and the consumers as
    // set up before the first of them tell the unlock what to open. Both under _lock.
    bool _session_locked = false;
    std::optional<BackendDataFeedManager> _set_up_before_requests_while_locked;
    // Read on driver and engine threads while terminate may drop them: readers take a local copy.
    SharedSlot<VirtualCameraPort> _virtual_camera;
    std::atomic<std::int64_t> _virtual_camera_last_update_time{NO_VIRTUAL_CAMERA_UPDATE_YET};   // steady ns
    QTimer* _virtual_camera_active_readers_polling = nullptr;
    bool _virtual_camera_active_readers_polling_timeout_connected = false;
    std::unique_ptr<OSNotificationsManagerPort> _windows_os_notifications_manager;
    SharedSlot<TrackingResultServerPort> _tracking_result_server;
    std::vector<ControllerSdkLaunchMethod> _sdk_launch_methods;            // GUI thread
    std::vector<corvane::network::SdkRuntimeVariant> _sdk_runtime_variants;   // GUI thread
    static constexpr int CLIENT_REQUEST_PENDING = -1;
    std::atomic<int> _tracking_request_from_client_status{0};   // -1 pending, 0 false, 1 true

    mutable std::mutex _ios_lock;   // guards the two fields below; innermost, never held around a call
    std::string _ios_device_ip_address;
    std::optional<DeviceConfig> _ios_as_remote_tracker_device_device_config;
    std::atomic<bool> _ios_app_should_video_stream_for_previewing{false};
    std::atomic<bool> _ios_device_as_remote_tracker{false};
};

Q_DECLARE_METATYPE(DeviceFramePtr)
Q_DECLARE_METATYPE(DeviceFailureType)
Q_DECLARE_METATYPE(PersonPresenceStatus)
