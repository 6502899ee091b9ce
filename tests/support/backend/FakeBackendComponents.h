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

#include "Hushlens/Backend/backend_components.h"

// Recording fakes of the backend manager's components. Every operation that the backend calls outside the
// frame and result paths appends "<component>.<operation>" to one shared call log, then runs the component's
// hook (a test can block, throw or deliver events there). Answers are plain fields set before use; fields
// read on other threads are atomics.
namespace orvel_test {

class CallLog
{
public:
    void add(const std::string& call);
    std::vector<std::string> calls() const;
    // Only the calls whose text starts with one of the prefixes, in order.
    std::vector<std::string> calls_of(const std::vector<std::string>& prefixes) const;
    std::size_t count(const std::string& call) const;
    void clear();

private:
    mutable std::mutex _lock;
    std::vector<std::string> _calls;
};

class FakeComponent
{
public:
    FakeComponent(CallLog& log, std::string name)
        : _log(log)
        , _name(std::move(name))
    {
    }

    // Called with the operation's name after it was logged.
    std::function<void(const std::string& operation)> hook;

protected:
    void record(const std::string& operation);

private:
    CallLog& _log;
    std::string _name;
};

class FakeConnectionManager : public ConnectionManagerPort, public FakeComponent
{
public:
    FakeConnectionManager(CallLog& log, Callbacks callbacks);

    std::vector<DriverInfo> get_supported_drivers() const override;
    bool activate_drivers(const std::vector<Driver>& drivers) override;
    void deactivate_drivers() override;
    bool are_active_drivers_paused() override;
    void pause_drivers() override;
    void unpause_drivers() override;
    std::vector<DeviceInfo> get_available_devices() override;
    bool is_device_available(const std::string& guid) override;
    bool set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                             const std::optional<AffineTransform3D>& transform) override;
    bool start_working_devices() override;
    void stop_working_devices() override;
    std::vector<std::optional<KzCameras>> get_working_device_camera_params() override;
    bool set_independent_device(const std::optional<DeviceConfig>& camera) override;
    bool start_independent_device() override;
    void stop_independent_device() override;
    void set_if_ios_device_should_stream_rgbd(bool flag) override;

    Callbacks callbacks;   // the backend manager's handlers, for delivering events

    std::vector<DriverInfo> supported_drivers;   // NETWORK_DEVICE and V4L2_WEBCAM
    bool activate_result = true;
    std::atomic<bool> start_working_result{true};
    bool set_working_result = true;
    bool set_independent_result = true;
    bool start_independent_result = true;
    std::vector<std::string> available_guids;
    std::vector<DeviceInfo> available_devices;
    std::vector<std::optional<KzCameras>> working_device_camera_params{KzCameras{}};
    std::vector<Driver> last_activated_drivers;
    std::vector<DeviceConfig> last_working_devices;
    std::optional<DeviceConfig> independent_device;
    bool paused = false;
    std::optional<bool> rgbd_flag;
};

class FakeScreenManager : public ScreenManagerPort, public FakeComponent
{
public:
    FakeScreenManager(CallLog& log, ScreensChangedCallback cb);

    ScreenInfosPtr get_current_screens_configuration() override;
    bool set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, int camera_tilt,
                                               CameraPosition camera_position) override;

    ScreensChangedCallback screens_changed_cb;
    ScreenInfosPtr screen_infos;   // a valid single-screen configuration by default
    bool set_parameters_result = true;
    std::optional<int> last_camera_tilt;
};

class FakeTrackingManager : public TrackingManagerPort, public FakeComponent
{
public:
    FakeTrackingManager(CallLog& log, std::string calibration_file_abs_path, Callbacks callbacks);

    bool initialize_tracking(const DeviceDescription& device, const ScreenInfosPtr& screens_config) override;
    void track(const DeviceFrame& device_frame, const KzCameras& camera_params) override;
    void stop() override;
    bool start_or_reset_calibration(CalibrationNPointMode calibration_mode) override;
    void stop_calibration() override;
    void invalidate_calibration(CalibrationFailureReason failure_reason) override;
    void enable_tracking_events_in_case_of_network_tracker(bool enabled) override;
    bool is_configured_for_network_tracking() override;
    bool is_network_tracker_connected() override;
    void set_video_feed_request_in_case_of_network_tracker(bool should_stream) override;
    bool is_network_tracker_receiving_tracking_events() override;
    void set_power_mode(TrackingPowerMode power_mode) override;
    bool attempt_advance_calibration() override;
    bool calibration_file_exists() override;
    void save_calibration_file_if_needed() override;
    void set_filtering(const corvane::oculith::Filtering& filtering) override;
    void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage) override;
    void attempt_set_preferred_accelerator_info(const corvane::oculith::PreferredAcceleratorInfo& info) override;

    std::string calibration_file_abs_path;
    bool advance_result = false;
    bool calibration_file_exists_result = false;
    std::optional<corvane::oculith::PreferredAcceleratorInfo> last_accelerator;
    std::optional<TrackingPowerMode> last_power_mode;
    std::optional<corvane::oculith::Filtering> last_filtering;
    std::optional<TrackedEyesUsage> last_tracked_eyes_usage;
    Callbacks callbacks;
    bool initialize_result = true;
    bool initialize_throws = false;    // both stand for an engine that cannot be built
    bool accelerator_throws = false;
    bool calibration_start_result = true;
    bool configured_for_network_tracking = false;
    bool network_tracker_connected = false;
    std::atomic<bool> receiving_tracking_events{false};
    std::atomic<bool> track_throws{false};
    std::atomic<int> track_count{0};
    std::optional<DeviceDescription> last_device;
};

class FakePresenceDetector : public PresenceDetectorPort, public FakeComponent
{
public:
    FakePresenceDetector(CallLog& log, SinglePersonPresenceDetector::RemainingTimeCallback cb);

    void set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec) override;
    void set_enabled_status(bool enabled) override;
    bool is_enabled() override;
    void reset() override;
    PersonPresenceStatus update_and_get_person_presence_status(bool is_person_lost_in_frame) override;

    SinglePersonPresenceDetector::RemainingTimeCallback remaining_time_before_lock_cb;
    std::atomic<bool> enabled{false};
    std::atomic<double> duration_sec{-1.0};
    std::atomic<int> status{static_cast<int>(PersonPresenceStatus::Unknown)};   // answered by every update
    std::vector<bool> updates;   // the inputs, in order (guarded by the log's order of calls)
    std::mutex updates_lock;
};

class FakePowerModeManager : public PowerModeManagerPort, public FakeComponent
{
public:
    FakePowerModeManager(CallLog& log, PowerModeManager::TrackingPowerModeChangedCallback cb);

    void set_power_mode(PowerMode power_mode) override;

    PowerModeManager::TrackingPowerModeChangedCallback tracking_power_mode_updated_cb;
    std::optional<PowerMode> last_power_mode;
};

class FakeVirtualCamera : public VirtualCameraPort, public FakeComponent
{
public:
    explicit FakeVirtualCamera(CallLog& log);

    void start_streaming() override;
    void stop_streaming() override;
    void update_frame(const Image2d& frame) override;   // throws when not streaming, as the real one
    void clear_all_frames() override;
    bool has_active_readers() override;

    std::atomic<bool> streaming{false};
    std::atomic<bool> active_readers{false};
    std::atomic<int> update_count{0};
    std::atomic<int> clear_count{0};
    std::atomic<int> has_active_readers_count{0};
};

class FakeOSNotificationsManager : public OSNotificationsManagerPort, public FakeComponent
{
public:
    FakeOSNotificationsManager(CallLog& log, std::int64_t win_id, BackendComponentFactory::OSNotificationsCallbacks cb);

    void update_window_id(std::int64_t window_id) override;
    void terminate() override;

    std::int64_t win_id;
    BackendComponentFactory::OSNotificationsCallbacks callbacks;
};

class FakeTrackingResultServer : public TrackingResultServerPort, public FakeComponent
{
public:
    explicit FakeTrackingResultServer(CallLog& log);

    void set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& launch_methods) override;
    void set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) override;
    void start_listening_api_requests(AutoStartClientRequestCallback auto_start_client_request_callback,
                                      RecenterRequestedCallback client_sim_game_camera_recenter_requested_cb) override;
    void set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port) override;
    void start_freetrack_output() override;
    void stop_freetrack_output() override;
    void set_sensitivity_parameters(const InGameCameraSensitivities& sensitivities) override;
    bool start() override;
    void stop() override;
    void send_update(const TrackingInfo& tracking_info) override;
    void update_screen_infos(const ScreenInfosPtr& screen_infos) override;
    void set_filter_diff_to_cutoff_freq_map_override(
        const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override) override;
    void toggle_sim_game_camera_paused() override;
    void toggle_sim_game_camera_paused_to_zero() override;
    void set_capturing_sim_game_camera_center_pose(bool start) override;

    // Given at creation by the factory, or by the setters.
    ScreenInfosPtr screen_infos;
    FreetrackGameTableCallback get_freetrack_game_table_callback;
    std::vector<corvane::network::SdkLaunchMethod> launch_methods;
    std::vector<corvane::network::SdkRuntimeVariant> runtime_variants;
    // Each override given, in order (GUI thread).
    std::vector<std::optional<SimGameCameraCurveMappingParams>> filter_overrides;
    AutoStartClientRequestCallback auto_start_client_request_callback;
    RecenterRequestedCallback recenter_requested_cb;
    std::vector<bool> recentre_calls;   // each recentre hold (true) and release (false), in order
    bool start_result = true;
    std::atomic<int> send_count{0};
    std::atomic<bool> log_updates{true};
    std::atomic<bool> stopped{false};
    // Set while the server is used after stop: the use a released server must never see.
    std::atomic<bool> used_after_stop{false};
};

class FakeScreenLocker : public ScreenLocker, public FakeComponent
{
public:
    explicit FakeScreenLocker(CallLog& log);

    void lock_screen() override;

    std::atomic<bool> fails{false};
};

// What the test sees of the components a backend manager was built with.
struct FakeBackendComponents
{
    CallLog log;
    FakeConnectionManager* connection_manager = nullptr;
    FakeScreenManager* screen_manager = nullptr;
    FakeTrackingManager* tracking_manager = nullptr;
    FakePresenceDetector* presence_detector = nullptr;
    FakePowerModeManager* power_mode_manager = nullptr;
    std::shared_ptr<FakeVirtualCamera> virtual_camera;
    FakeOSNotificationsManager* os_notifications_manager = nullptr;
    FakeScreenLocker* screen_locker = nullptr;

    // The steady clock the frame path reads: this value, or the real clock when real_clock is set.
    std::atomic<std::int64_t> now_ns{1'000'000'000'000};
    bool real_clock = false;
    void advance(std::chrono::nanoseconds step) { now_ns.fetch_add(step.count()); }

    // Result servers made by init_tracking_result_server, in order.
    std::vector<std::shared_ptr<FakeTrackingResultServer>> result_servers;
    // Runs after each sleep of the auto-start wait; the sleep advances now_ns (virtual time).
    std::function<void()> on_sleep;
    std::atomic<int> sleeps{0};

    // Set before construction: the component whose creation throws ("virtual_camera.start_streaming" too).
    std::string failing_step;
};

std::unique_ptr<BackendComponentFactory> make_fake_backend_component_factory(std::shared_ptr<FakeBackendComponents> fakes);

// A valid single-screen configuration (main tracking screen 0, identity camera transform).
ScreenInfosPtr make_single_screen_infos();

// Frames and events for the handlers.
DeviceFrame make_frame(bool with_image = true, double timestamp = 0.0);
DeviceInfo make_device_info(Driver driver, const std::string& guid, const std::string& name = "Camera");
TrackingInfo make_tracking_info(std::vector<bool> people_lost);
CalibrationInfo make_calibration_info();
DeviceConfig make_device_config(const std::string& guid, NetworkConnectionMode mode = NetworkConnectionMode::USB,
                                const std::string& manual_ip = "");

}   // namespace orvel_test
