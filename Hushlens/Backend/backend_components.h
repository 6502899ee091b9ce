#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>

#include <corvane/oculith/engine.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/calibration_flow_controller.h"
#include "Common/Backend/power_mode_manager.h"
#include "Common/Backend/screen_manager.h"
#include "Common/Backend/single_person_presence_detector.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include <corvane/network/client_service/client_service_types.h>
#include "Hushlens/Backend/screen_locker.h"

// What the backend manager uses of each component it owns, as one interface per component. The production
// factory wraps the real classes; tests put recording fakes in their place. Each operation keeps the contract
// (threads, locks, errors) of the component it stands for.

using ScreenInfosPtr = std::shared_ptr<const ScreenInfos>;

class ConnectionManagerPort
{
public:
    // Camera driver threads unless the backend's docs say otherwise; the frame and failure callbacks run
    // while the connection manager holds its lock.
    struct Callbacks {
        std::function<void(const std::vector<DeviceInfo>&)> devices_updated_cb;
        std::function<void(const DeviceInfo&)> connection_cb;
        std::function<void(const KzCameras&, const DeviceFrame&)> new_frame_cb;
        std::function<void(const DeviceInfo&, DeviceFailureType)> failure_cb;
        std::function<void(const DeviceInfo&)> disconnection_cb;
        std::function<void(const DeviceFrame&)> independent_device_new_frame_cb;
        std::function<void(const DeviceInfo&, DeviceFailureType)> independent_device_failure_cb;
        std::function<void(const DeviceInfo&)> independent_device_disconnection_cb;
    };

    virtual ~ConnectionManagerPort() = default;

    virtual std::vector<DriverInfo> get_supported_drivers() const = 0;
    virtual bool activate_drivers(const std::vector<Driver>& drivers) = 0;
    virtual void deactivate_drivers() = 0;
    virtual bool are_active_drivers_paused() = 0;
    virtual void pause_drivers() = 0;
    virtual void unpause_drivers() = 0;
    virtual std::vector<DeviceInfo> get_available_devices() = 0;
    virtual bool is_device_available(const std::string& guid) = 0;
    virtual bool set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                                     const std::optional<AffineTransform3D>& transform_from_texture_camera_cs_to_wcs) = 0;
    virtual bool start_working_devices() = 0;
    virtual void stop_working_devices() = 0;
    // One entry per connected working device; an entry is none when that device reports no camera models.
    virtual std::vector<std::optional<KzCameras>> get_working_device_camera_params() = 0;
    virtual bool set_independent_device(const std::optional<DeviceConfig>& camera) = 0;
    virtual bool start_independent_device() = 0;
    virtual void stop_independent_device() = 0;
    virtual void set_if_ios_device_should_stream_rgbd(bool flag) = 0;
};

class ScreenManagerPort
{
public:
    // GUI thread.
    using ScreensChangedCallback =
        std::function<void(const ScreenInfosPtr& screen_infos, ScreenManagerEventReason reason, bool main_screen_has_changed)>;

    virtual ~ScreenManagerPort() = default;

    virtual ScreenInfosPtr get_current_screens_configuration() = 0;
    virtual bool set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, int camera_tilt,
                                                       CameraPosition camera_position) = 0;
};

class TrackingManagerPort
{
public:
    struct Callbacks {
        std::function<void(const TrackingInfo&)> result_cb;                               // engine thread
        std::function<void(const CalibrationInfo&)> calibration_state_changed_cb;         // the flow's thread
        std::function<void(bool connected)> network_tracker_connection_changed_cb;        // engine or keep-alive
    };

    virtual ~TrackingManagerPort() = default;

    virtual bool initialize_tracking(const DeviceDescription& device, const ScreenInfosPtr& screens_config) = 0;
    virtual void track(const DeviceFrame& device_frame, const KzCameras& camera_params) = 0;   // never blocks
    virtual void stop() = 0;
    virtual bool start_or_reset_calibration(CalibrationNPointMode calibration_mode) = 0;
    virtual void stop_calibration() = 0;
    virtual void invalidate_calibration(CalibrationFailureReason failure_reason) = 0;
    virtual void enable_tracking_events_in_case_of_network_tracker(bool enabled) = 0;
    virtual bool is_configured_for_network_tracking() = 0;
    // The engine adapter's link state; asked only after is_configured_for_network_tracking() answered true.
    virtual bool is_network_tracker_connected() = 0;
    virtual void set_video_feed_request_in_case_of_network_tracker(bool should_stream) = 0;
    virtual bool is_network_tracker_receiving_tracking_events() = 0;
    virtual void set_power_mode(TrackingPowerMode power_mode) = 0;
    virtual bool attempt_advance_calibration() = 0;
    virtual bool calibration_file_exists() = 0;
    virtual void save_calibration_file_if_needed() = 0;
    virtual void set_filtering(const corvane::oculith::Filtering& filtering) = 0;
    virtual void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage) = 0;
    virtual void attempt_set_preferred_accelerator_info(const corvane::oculith::PreferredAcceleratorInfo& info) = 0;
};

class PresenceDetectorPort
{
public:
    virtual ~PresenceDetectorPort() = default;

    virtual void set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec) = 0;
    virtual void set_enabled_status(bool enabled) = 0;
    virtual bool is_enabled() = 0;
    virtual void reset() = 0;
    // May call the remaining-time callback on the calling thread.
    virtual PersonPresenceStatus update_and_get_person_presence_status(bool is_person_lost_in_frame) = 0;
};

class PowerModeManagerPort
{
public:
    virtual ~PowerModeManagerPort() = default;

    virtual void set_power_mode(PowerMode power_mode) = 0;
};

class VirtualCameraPort
{
public:
    virtual ~VirtualCameraPort() = default;

    virtual void start_streaming() = 0;
    virtual void stop_streaming() = 0;
    virtual void update_frame(const Image2d& frame) = 0;   // throws when not streaming
    virtual void clear_all_frames() = 0;
    virtual bool has_active_readers() = 0;
};

class OSNotificationsManagerPort
{
public:
    virtual ~OSNotificationsManagerPort() = default;

    virtual void update_window_id(std::int64_t window_id) = 0;
    virtual void terminate() = 0;
    // A native event of the main window (GUI thread); true: consumed.
    virtual bool handler(const QByteArray& event_type, void* message)
    {
        (void)event_type;
        (void)message;
        return false;
    }
};

// Used from the Qt thread only, except send_update on the engine's reporting thread.
class TrackingResultServerPort
{
public:
    using FreetrackGameTableCallback = std::function<std::string(int game_id)>;   // the table's bytes
    using AutoStartClientRequestCallback = std::function<bool(const std::string& client_friendly_name)>;
    using RecenterRequestedCallback = std::function<bool(bool started)>;

    virtual ~TrackingResultServerPort() = default;

    virtual void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& launch_methods) = 0;
    virtual void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) = 0;
    virtual void start_listening_api_requests(AutoStartClientRequestCallback auto_start_client_request_callback,
                                              RecenterRequestedCallback client_sim_game_camera_recenter_requested_cb) = 0;
    virtual void set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port) = 0;
    virtual void start_freetrack_output() = 0;
    virtual void stop_freetrack_output() = 0;
    virtual void set_sensitivity_parameters(const InGameCameraSensitivities& sensitivities) = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void send_update(const TrackingInfo& tracking_info) = 0;
    virtual void update_screen_infos(const ScreenInfosPtr& screen_infos) = 0;
    virtual void set_filter_diff_to_cutoff_freq_map_override(
        const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override) = 0;
    // The game camera's pause (the two in-game camera hotkeys).
    virtual void toggle_sim_game_camera_paused() = 0;
    // Pauses (or resumes) and, when now paused, recentres at the next filtering step.
    virtual void toggle_sim_game_camera_paused_to_zero() = 0;
    // Holds the game camera's recentre while true (the quick-recalibration key is down).
    virtual void set_capturing_sim_game_camera_center_pose(bool start) = 0;
};

// Builds the components in the order the backend manager asks for them.
class BackendComponentFactory
{
public:
    struct OSNotificationsCallbacks {
        std::function<void()> system_lock_callback;
        std::function<void()> system_unlock_callback;
        std::function<void()> system_suspended_callback;
        std::function<void(bool)> system_resumed_callback;
    };

    virtual ~BackendComponentFactory() = default;

    virtual std::unique_ptr<ConnectionManagerPort> make_connection_manager(ConnectionManagerPort::Callbacks callbacks) = 0;
    // The screen manager is a Qt child of `parent`; the port may not outlive it.
    virtual std::unique_ptr<ScreenManagerPort> make_screen_manager(QObject* parent,
                                                                   ScreenManagerPort::ScreensChangedCallback cb) = 0;
    virtual std::unique_ptr<TrackingManagerPort> make_tracking_manager(const std::string& calibration_file_abs_path,
                                                                       const TrackingProfile& tracking_profile,
                                                                       TrackingManagerPort::Callbacks callbacks) = 0;
    virtual std::unique_ptr<PresenceDetectorPort> make_presence_detector(
        SinglePersonPresenceDetector::RemainingTimeCallback remaining_time_before_lock_cb) = 0;
    virtual std::unique_ptr<PowerModeManagerPort> make_power_mode_manager(
        PowerModeManager::TrackingPowerModeChangedCallback tracking_power_mode_updated_cb) = 0;
    virtual std::shared_ptr<VirtualCameraPort> make_virtual_camera() = 0;
    virtual std::unique_ptr<OSNotificationsManagerPort> make_os_notifications_manager(std::int64_t win_id,
                                                                                      OSNotificationsCallbacks callbacks) = 0;
    virtual std::unique_ptr<ScreenLocker> make_screen_locker() = 0;
    virtual std::shared_ptr<TrackingResultServerPort> make_tracking_result_server(
        const ScreenInfosPtr& screen_infos, TrackingResultServerPort::FreetrackGameTableCallback get_freetrack_game_table_callback,
        const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods,
        const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants) = 0;
    // The auto-start wait's clock and sleep.
    virtual void sleep_for(std::chrono::duration<double> duration);
    // The virtual camera's rate limit reads this clock.
    virtual std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }
};

// The real components over their stand-ins. `legacy_result_port`: the result server's legacy socket port, none
// for the server's default; 0 lets the system choose (tests).
std::unique_ptr<BackendComponentFactory> make_default_backend_component_factory(
    std::optional<int> legacy_result_port = std::nullopt);
// The port a factory made without one uses from now on (none: the server's default again). Windows under test run
// side by side, and the fixed port would let only one of them start its result server.
void set_default_legacy_result_port_for_testing(std::optional<int> port);
