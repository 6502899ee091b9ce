#include "tests/support/backend/FakeBackendComponents.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvel_test {

// ---- CallLog ------------------------------------------------------------------------------------------------

void CallLog::add(const std::string& call)
{
    std::lock_guard held(_lock);
    _calls.push_back(call);
}

std::vector<std::string> CallLog::calls() const
{
    std::lock_guard held(_lock);
    return _calls;
}

std::vector<std::string> CallLog::calls_of(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> result;
    for (const std::string& call : calls()) {
        for (const std::string& prefix : prefixes) {
            if (call.rfind(prefix, 0) == 0) {
                result.push_back(call);
                break;
            }
        }
    }
    return result;
}

std::size_t CallLog::count(const std::string& call) const
{
    const std::vector<std::string> all = calls();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), call));
}

void CallLog::clear()
{
    std::lock_guard held(_lock);
    _calls.clear();
}

void FakeComponent::record(const std::string& operation)
{
    _log.add(_name + "." + operation);
    if (hook)
        hook(operation);
}

// ---- Connection manager -------------------------------------------------------------------------------------

FakeConnectionManager::FakeConnectionManager(CallLog& log, Callbacks callbacks)
    : FakeComponent(log, "cm")
    , callbacks(std::move(callbacks))
    , supported_drivers{DriverInfo("Network Device", Driver::NETWORK_DEVICE), DriverInfo("Webcam", Driver::V4L2_WEBCAM)}
{
}

std::vector<DriverInfo> FakeConnectionManager::get_supported_drivers() const
{
    return supported_drivers;
}

bool FakeConnectionManager::activate_drivers(const std::vector<Driver>& drivers)
{
    last_activated_drivers = drivers;
    record("activate_drivers");
    if (activate_result)
        paused = false;
    return activate_result;
}

void FakeConnectionManager::deactivate_drivers()
{
    record("deactivate_drivers");
}

bool FakeConnectionManager::are_active_drivers_paused()
{
    return paused;
}

void FakeConnectionManager::pause_drivers()
{
    if (paused)
        return;
    record("pause_drivers");
    paused = true;
}

void FakeConnectionManager::unpause_drivers()
{
    if (!paused)
        return;
    record("unpause_drivers");
    paused = false;
}

std::vector<DeviceInfo> FakeConnectionManager::get_available_devices()
{
    record("get_available_devices");
    return available_devices;
}

bool FakeConnectionManager::is_device_available(const std::string& guid)
{
    record("is_device_available");
    return std::find(available_guids.begin(), available_guids.end(), guid) != available_guids.end();
}

bool FakeConnectionManager::set_working_devices(const std::vector<DeviceConfig>& devices_configs,
                                                const std::optional<AffineTransform3D>& /*transform*/)
{
    last_working_devices = devices_configs;
    record("set_working_devices");
    return set_working_result;
}

bool FakeConnectionManager::start_working_devices()
{
    record("start_working_devices");
    return start_working_result.load();
}

void FakeConnectionManager::stop_working_devices()
{
    record("stop_working_devices");
}

std::vector<std::optional<KzCameras>> FakeConnectionManager::get_working_device_camera_params()
{
    record("get_working_device_camera_params");
    return working_device_camera_params;
}

bool FakeConnectionManager::set_independent_device(const std::optional<DeviceConfig>& camera)
{
    record(camera ? "set_independent_device(" + camera->unique_id() + ")" : std::string("set_independent_device(none)"));
    if (set_independent_result)
        independent_device = camera;
    return set_independent_result;
}

bool FakeConnectionManager::start_independent_device()
{
    record("start_independent_device");
    return start_independent_result;
}

void FakeConnectionManager::stop_independent_device()
{
    record("stop_independent_device");
}

void FakeConnectionManager::set_if_ios_device_should_stream_rgbd(bool flag)
{
    rgbd_flag = flag;
    record(flag ? "set_if_ios_device_should_stream_rgbd(True)" : "set_if_ios_device_should_stream_rgbd(False)");
}

// ---- Screen manager -----------------------------------------------------------------------------------------

FakeScreenManager::FakeScreenManager(CallLog& log, ScreensChangedCallback cb)
    : FakeComponent(log, "sm")
    , screens_changed_cb(std::move(cb))
    , screen_infos(make_single_screen_infos())
{
}

ScreenInfosPtr FakeScreenManager::get_current_screens_configuration()
{
    record("get_current_screens_configuration");
    return screen_infos;
}

bool FakeScreenManager::set_screen_and_camera_pose_parameters(const std::string& /*main_screen_uid*/, int tilt,
                                                              CameraPosition /*camera_position*/)
{
    record("set_screen_and_camera_pose_parameters");
    last_camera_tilt = tilt;
    return set_parameters_result;
}

// ---- Tracking manager ---------------------------------------------------------------------------------------

FakeTrackingManager::FakeTrackingManager(CallLog& log, std::string calibration_file_abs_path, Callbacks callbacks)
    : FakeComponent(log, "tm")
    , calibration_file_abs_path(std::move(calibration_file_abs_path))
    , callbacks(std::move(callbacks))
{
}

bool FakeTrackingManager::initialize_tracking(const DeviceDescription& device, const ScreenInfosPtr& /*screens*/)
{
    last_device = device;
    record(std::holds_alternative<DummyDeviceForRemoteTracker>(device) ? "initialize_tracking(remote)"
                                                                         : "initialize_tracking(camera)");
    if (initialize_throws)
        throw std::runtime_error("engine creation failed");
    return initialize_result;
}

void FakeTrackingManager::track(const DeviceFrame& /*device_frame*/, const KzCameras& /*camera_params*/)
{
    track_count.fetch_add(1, std::memory_order_relaxed);
    if (track_throws.load(std::memory_order_relaxed))
        throw std::runtime_error("track failed");
}

void FakeTrackingManager::stop()
{
    record("stop");
}

bool FakeTrackingManager::start_or_reset_calibration(CalibrationNPointMode calibration_mode)
{
    record(calibration_mode == CalibrationNPointMode::OnePoint    ? "start_or_reset_calibration(OnePoint)"
           : calibration_mode == CalibrationNPointMode::FivePoint ? "start_or_reset_calibration(FivePoint)"
                                                                  : "start_or_reset_calibration(NinePoint)");
    return calibration_start_result;
}

void FakeTrackingManager::stop_calibration()
{
    record("stop_calibration");
}

void FakeTrackingManager::invalidate_calibration(CalibrationFailureReason failure_reason)
{
    switch (failure_reason) {
    case CalibrationFailureReason::PersonLost: record("invalidate_calibration(PersonLost)"); break;
    case CalibrationFailureReason::MainScreenChanged: record("invalidate_calibration(MainScreenChanged)"); break;
    case CalibrationFailureReason::CameraDisconnected: record("invalidate_calibration(CameraDisconnected)"); break;
    default: record("invalidate_calibration(other)"); break;
    }
}

void FakeTrackingManager::enable_tracking_events_in_case_of_network_tracker(bool enabled)
{
    record(enabled ? "enable_tracking_events(True)" : "enable_tracking_events(False)");
}

bool FakeTrackingManager::is_configured_for_network_tracking()
{
    record("is_configured_for_network_tracking");
    return configured_for_network_tracking;
}

bool FakeTrackingManager::is_network_tracker_connected()
{
    record("is_network_tracker_connected");
    return network_tracker_connected;
}

void FakeTrackingManager::set_video_feed_request_in_case_of_network_tracker(bool should_stream)
{
    record(should_stream ? "set_video_feed_request(True)" : "set_video_feed_request(False)");
}

bool FakeTrackingManager::is_network_tracker_receiving_tracking_events()
{
    record("is_network_tracker_receiving_tracking_events");
    return receiving_tracking_events.load();
}

void FakeTrackingManager::set_power_mode(TrackingPowerMode power_mode)
{
    last_power_mode = power_mode;
    record("set_power_mode");
}

bool FakeTrackingManager::attempt_advance_calibration()
{
    record("attempt_advance_calibration");
    return advance_result;
}

bool FakeTrackingManager::calibration_file_exists()
{
    record("calibration_file_exists");
    return calibration_file_exists_result;
}

void FakeTrackingManager::save_calibration_file_if_needed()
{
    record("save_calibration_file_if_needed");
}

void FakeTrackingManager::set_filtering(const corvane::oculith::Filtering& filtering)
{
    last_filtering = filtering;
    record("set_filtering");
}

void FakeTrackingManager::set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage)
{
    last_tracked_eyes_usage = tracked_eyes_usage;
    record("set_tracked_eyes_usage");
}

void FakeTrackingManager::attempt_set_preferred_accelerator_info(const corvane::oculith::PreferredAcceleratorInfo& info)
{
    last_accelerator = info;
    record("attempt_set_preferred_accelerator_info");
    if (accelerator_throws)
        throw std::runtime_error("engine creation failed");
}

// ---- Presence detector, power mode, virtual camera, OS notifications, result server, locker ----------------

FakePresenceDetector::FakePresenceDetector(CallLog& log, SinglePersonPresenceDetector::RemainingTimeCallback cb)
    : FakeComponent(log, "pd")
    , remaining_time_before_lock_cb(std::move(cb))
{
}

void FakePresenceDetector::set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec)
{
    duration_sec.store(duration_in_sec);
    record("set_duration_lost_to_report_person_lost_in_sec");
}

void FakePresenceDetector::set_enabled_status(bool value)
{
    enabled.store(value);
    record(value ? "set_enabled_status(True)" : "set_enabled_status(False)");
}

bool FakePresenceDetector::is_enabled()
{
    return enabled.load();
}

void FakePresenceDetector::reset()
{
    record("reset");
}

PersonPresenceStatus FakePresenceDetector::update_and_get_person_presence_status(bool is_person_lost_in_frame)
{
    {
        std::lock_guard held(updates_lock);
        updates.push_back(is_person_lost_in_frame);
    }
    record(is_person_lost_in_frame ? "update(lost)" : "update(found)");
    return static_cast<PersonPresenceStatus>(status.load());
}

FakePowerModeManager::FakePowerModeManager(CallLog& log, PowerModeManager::TrackingPowerModeChangedCallback cb)
    : FakeComponent(log, "pm")
    , tracking_power_mode_updated_cb(std::move(cb))
{
}

void FakePowerModeManager::set_power_mode(PowerMode power_mode)
{
    last_power_mode = power_mode;
    record("set_power_mode");
}

FakeVirtualCamera::FakeVirtualCamera(CallLog& log)
    : FakeComponent(log, "vc")
{
}

void FakeVirtualCamera::start_streaming()
{
    record("start_streaming");
    streaming.store(true);
}

void FakeVirtualCamera::stop_streaming()
{
    record("stop_streaming");
    streaming.store(false);
}

void FakeVirtualCamera::update_frame(const Image2d& /*frame*/)
{
    if (!streaming.load())
        throw std::logic_error("virtual camera is not streaming");
    update_count.fetch_add(1);
}

void FakeVirtualCamera::clear_all_frames()
{
    clear_count.fetch_add(1);
}

bool FakeVirtualCamera::has_active_readers()
{
    has_active_readers_count.fetch_add(1);
    return active_readers.load();
}

FakeOSNotificationsManager::FakeOSNotificationsManager(CallLog& log, std::int64_t win_id,
                                                       BackendComponentFactory::OSNotificationsCallbacks cb)
    : FakeComponent(log, "os")
    , win_id(win_id)
    , callbacks(std::move(cb))
{
}

void FakeOSNotificationsManager::update_window_id(std::int64_t window_id)
{
    win_id = window_id;
    record("update_window_id");
}

void FakeOSNotificationsManager::terminate()
{
    record("terminate");
}

FakeTrackingResultServer::FakeTrackingResultServer(CallLog& log)
    : FakeComponent(log, "server")
{
}

void FakeTrackingResultServer::set_sdk_launch_methods(const std::vector<corvane::network::SdkLaunchMethod>& methods)
{
    launch_methods = methods;
    record("set_sdk_launch_methods");
}

void FakeTrackingResultServer::set_sdk_runtime_variants(const std::vector<corvane::network::SdkRuntimeVariant>& variants)
{
    runtime_variants = variants;
    record("set_sdk_runtime_variants");
}

void FakeTrackingResultServer::start_listening_api_requests(AutoStartClientRequestCallback auto_start,
                                                            RecenterRequestedCallback recenter)
{
    auto_start_client_request_callback = std::move(auto_start);
    recenter_requested_cb = std::move(recenter);
    record("start_listening_api_requests");
}

void FakeTrackingResultServer::set_game_camera_output_configuration(bool freetrack_enabled, bool udp_enabled, int udp_port)
{
    record("set_game_camera_output_configuration(" + std::string(freetrack_enabled ? "True" : "False") + ", "
           + (udp_enabled ? "True" : "False") + ", " + std::to_string(udp_port) + ")");
}

void FakeTrackingResultServer::start_freetrack_output()
{
    record("start_freetrack_output");
}

void FakeTrackingResultServer::stop_freetrack_output()
{
    record("stop_freetrack_output");
}

void FakeTrackingResultServer::set_sensitivity_parameters(const InGameCameraSensitivities& /*sensitivities*/)
{
    record("set_sensitivity_parameters");
}

bool FakeTrackingResultServer::start()
{
    record("start");
    return start_result;
}

void FakeTrackingResultServer::stop()
{
    record("stop");
    stopped.store(true);
}

void FakeTrackingResultServer::send_update(const TrackingInfo& /*tracking_info*/)
{
    if (stopped.load())
        used_after_stop.store(true);
    send_count.fetch_add(1);
    if (log_updates.load())
        record("send_update");
}

void FakeTrackingResultServer::update_screen_infos(const ScreenInfosPtr& /*screen_infos*/)
{
    record("update_screen_infos");
}

void FakeTrackingResultServer::set_filter_diff_to_cutoff_freq_map_override(
    const std::optional<SimGameCameraCurveMappingParams>& filter_diff_to_cutoff_freq_map_override)
{
    filter_overrides.push_back(filter_diff_to_cutoff_freq_map_override);
    record("set_filter_diff_to_cutoff_freq_map_override");
}

void FakeTrackingResultServer::toggle_sim_game_camera_paused()
{
    record("toggle_sim_game_camera_paused");
}

void FakeTrackingResultServer::toggle_sim_game_camera_paused_to_zero()
{
    record("toggle_sim_game_camera_paused_to_zero");
}

void FakeTrackingResultServer::set_capturing_sim_game_camera_center_pose(bool start)
{
    recentre_calls.push_back(start);
    record(std::string("set_capturing_sim_game_camera_center_pose(") + (start ? "true" : "false") + ")");
}

FakeScreenLocker::FakeScreenLocker(CallLog& log)
    : FakeComponent(log, "locker")
{
}

void FakeScreenLocker::lock_screen()
{
    record("lock_screen");
    if (fails.load())
        throw std::runtime_error("cannot start the lock command");
}

// ---- Factory ------------------------------------------------------------------------------------------------

namespace {

class FakeFactory : public BackendComponentFactory
{
public:
    explicit FakeFactory(std::shared_ptr<FakeBackendComponents> fakes)
        : _fakes(std::move(fakes))
    {
    }

    std::unique_ptr<ConnectionManagerPort> make_connection_manager(ConnectionManagerPort::Callbacks callbacks) override
    {
        _fail_at("connection_manager");
        auto made = std::make_unique<FakeConnectionManager>(_fakes->log, std::move(callbacks));
        _fakes->connection_manager = made.get();
        return made;
    }
    std::unique_ptr<ScreenManagerPort> make_screen_manager(QObject* /*parent*/,
                                                           ScreenManagerPort::ScreensChangedCallback cb) override
    {
        _fail_at("screen_manager");
        auto made = std::make_unique<FakeScreenManager>(_fakes->log, std::move(cb));
        _fakes->screen_manager = made.get();
        return made;
    }
    std::unique_ptr<TrackingManagerPort> make_tracking_manager(const std::string& calibration_file_abs_path,
                                                               const TrackingProfile& /*profile*/,
                                                               TrackingManagerPort::Callbacks callbacks) override
    {
        _fail_at("tracking_manager");
        auto made = std::make_unique<FakeTrackingManager>(_fakes->log, calibration_file_abs_path, std::move(callbacks));
        _fakes->tracking_manager = made.get();
        return made;
    }
    std::unique_ptr<PresenceDetectorPort> make_presence_detector(
        SinglePersonPresenceDetector::RemainingTimeCallback cb) override
    {
        _fail_at("presence_detector");
        auto made = std::make_unique<FakePresenceDetector>(_fakes->log, std::move(cb));
        _fakes->presence_detector = made.get();
        return made;
    }
    std::unique_ptr<PowerModeManagerPort> make_power_mode_manager(
        PowerModeManager::TrackingPowerModeChangedCallback cb) override
    {
        _fail_at("power_mode_manager");
        auto made = std::make_unique<FakePowerModeManager>(_fakes->log, std::move(cb));
        _fakes->power_mode_manager = made.get();
        return made;
    }
    std::shared_ptr<VirtualCameraPort> make_virtual_camera() override
    {
        _fail_at("virtual_camera");
        _fakes->virtual_camera = std::make_shared<FakeVirtualCamera>(_fakes->log);
        if (_fakes->failing_step == "virtual_camera.start_streaming")
            _fakes->virtual_camera->hook = [](const std::string& operation) {
                if (operation == "start_streaming")
                    throw std::runtime_error("fake: start_streaming failed");
            };
        return _fakes->virtual_camera;
    }
    std::unique_ptr<OSNotificationsManagerPort> make_os_notifications_manager(std::int64_t win_id,
                                                                              OSNotificationsCallbacks callbacks) override
    {
        _fail_at("os_notifications_manager");
        auto made = std::make_unique<FakeOSNotificationsManager>(_fakes->log, win_id, std::move(callbacks));
        _fakes->os_notifications_manager = made.get();
        return made;
    }
    std::unique_ptr<ScreenLocker> make_screen_locker() override
    {
        auto made = std::make_unique<FakeScreenLocker>(_fakes->log);
        _fakes->screen_locker = made.get();
        return made;
    }
    std::shared_ptr<TrackingResultServerPort> make_tracking_result_server(
        const ScreenInfosPtr& screen_infos, TrackingResultServerPort::FreetrackGameTableCallback callback,
        const std::vector<corvane::network::SdkLaunchMethod>& sdk_launch_methods,
        const std::vector<corvane::network::SdkRuntimeVariant>& sdk_runtime_variants) override
    {
        auto made = std::make_shared<FakeTrackingResultServer>(_fakes->log);
        made->screen_infos = screen_infos;
        made->get_freetrack_game_table_callback = std::move(callback);
        made->launch_methods = sdk_launch_methods;
        made->runtime_variants = sdk_runtime_variants;
        _fakes->log.add("factory.make_tracking_result_server");
        _fakes->result_servers.push_back(made);
        return made;
    }
    void sleep_for(std::chrono::duration<double> duration) override
    {
        _fakes->advance(std::chrono::duration_cast<std::chrono::nanoseconds>(duration));
        _fakes->sleeps.fetch_add(1);
        if (_fakes->on_sleep)
            _fakes->on_sleep();
    }
    std::chrono::steady_clock::time_point now() override
    {
        if (_fakes->real_clock)
            return std::chrono::steady_clock::now();
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(_fakes->now_ns.load(std::memory_order_relaxed)));
    }

private:
    void _fail_at(const std::string& step) const
    {
        if (_fakes->failing_step == step)
            throw std::runtime_error("fake: cannot create " + step);
    }

    std::shared_ptr<FakeBackendComponents> _fakes;
};

}   // namespace

std::unique_ptr<BackendComponentFactory> make_fake_backend_component_factory(std::shared_ptr<FakeBackendComponents> fakes)
{
    return std::make_unique<FakeFactory>(std::move(fakes));
}

ScreenInfosPtr make_single_screen_infos()
{
    return std::make_shared<const ScreenInfos>(std::vector<OculithScreenConfig>{}, std::vector<corvane::oculith_utils::Screen>{},
                                               QList<QPointer<QScreen>>{}, std::string("screen-0"), 0, 0, 0, 0,
                                               std::vector<int>{}, std::vector<int>{}, std::vector<int>{},
                                               std::vector<int>{}, AffineTransform3D{}, ScreenLayoutsMm{},
                                               QList<QRect>{}, QList<QRect>{});
}

DeviceFrame make_frame(bool with_image, double timestamp)
{
    Image2d image = with_image ? Image2d::create(8, 6, corvane::oculith_utils::PixelFormat::R8G8B8_UINT) : Image2d{};
    return DeviceFrame(std::move(image), std::nullopt, timestamp, std::nullopt, std::nullopt);
}

DeviceInfo make_device_info(Driver driver, const std::string& guid, const std::string& name)
{
    return DeviceInfo(DeviceDescriptor{driver, 1, name, guid}, {"640x480@30"});
}

TrackingInfo make_tracking_info(std::vector<bool> people_lost)
{
    TrackingEvent event;
    for (bool lost : people_lost) {
        corvane::oculith::TrackedPerson person;
        person.tracking_info.head_pose.is_lost = lost;
        event.people.push_back(person);
    }
    return TrackingInfo(0, {}, event, 0);
}

CalibrationInfo make_calibration_info()
{
    return CalibrationInfo(CalibrationData(0, ScreenCalibrationInput(0, 0, 96, 54), false, CalibrationPointState::Shown,
                                           true, 0, 5),
                           CalibrationStatus::ShowPoint, std::nullopt);
}

DeviceConfig make_device_config(const std::string& guid, NetworkConnectionMode mode, const std::string& manual_ip)
{
    return DeviceConfig(guid, "Camera", false, "", false, mode, manual_ip);
}

}   // namespace orvel_test
