#include "Common/Backend/tracking_manager.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <corvane/oculith_utils/closeness.h>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/RegularFile.h"

using corvane::oculith::ScreenGazeInfo;
using corvane::oculith::TrackingConfidence;
using corvane::oculith::TrackingEvent;
using corvane::oculith::UnifiedScreenGazeInfo;
using corvane::oculith_utils::all_close;

namespace {

// Taken once, when the program loads; every manager's last remote result starts here.
const std::chrono::steady_clock::time_point PROGRAM_START = std::chrono::steady_clock::now();

// A keep-alive pass that wakes this little past its due time ran on time; a later one may have come out of a short
// hold of the whole process. Kept small: a pass late for another reason (a busy machine) only puts a drop off a pass.
constexpr double KEEP_ALIVE_ON_TIME_MARGIN_SEC = 0.002;

int _main_tracking_screen_idx(const ScreenInfos& screens)
{
    return screens.main_tracking_screen_idx().value_or(ScreenInfos::INVALID_SCREEN_IDX);
}

bool _is_remote(const DeviceDescription& device)
{
    return std::holds_alternative<DummyDeviceForRemoteTracker>(device);
}

// The entry at `index`, or std::out_of_range: a short list ends the work at hand, never reads past its end.
template <typename List>
const auto& _checked_at(const List& list, long long index, const char* what)
{
    if (index < 0 || index >= static_cast<long long>(list.size()))
        throw std::out_of_range(std::string("TrackingManager: no ") + what + " at index " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

std::string _error_text(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

// Named by the starting thread, so the name is there as soon as the thread is.
void _name_thread(std::thread& thread, const char* name)
{
    pthread_setname_np(thread.native_handle(), name);
}

bool _optional_cameras_differ(const std::optional<KzCamera>& stored, const std::optional<KzCamera>& incoming)
{
    if (stored.has_value() != incoming.has_value())
        return true;
    return stored && TrackingManager::_are_kzcameras_different(*stored, *incoming);
}

bool _accelerators_differ(const std::optional<PreferredAcceleratorInfo>& stored,
                          const std::optional<PreferredAcceleratorInfo>& incoming)
{
    if (stored.has_value() != incoming.has_value())
        return true;
    if (!stored)
        return false;
    if (stored->accelerator != incoming->accelerator)
        return true;
    return stored->accelerator == corvane::oculith::PreferredAccelerator::GPU
           && stored->gpu_device_id != incoming->gpu_device_id;
}

// The filter works in whole pixels; a value no screen could hold ends the event instead of overflowing.
int _to_pixel(double value)
{
    constexpr double LIMIT = 1e9;
    if (!std::isfinite(value) || std::fabs(value) > LIMIT)
        throw std::out_of_range("TrackingManager: gaze coordinate out of range");
    return static_cast<int>(value);
}

// Runs `report` when the scope ends, also when an engine error leaves it.
template <typename F>
class AtScopeEnd
{
public:
    explicit AtScopeEnd(F f) : _f(std::move(f)) {}
    ~AtScopeEnd() { _f(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    F _f;
};

}   // namespace

bool cooordinates_inside_tracking_screen(double x, double y, const OculithScreenConfig& tracking_screen)
{
    const auto& resolution = tracking_screen.screen_config().resolution;
    if (!(x >= 0))
        return false;
    if (!(y >= 0))
        return false;
    if (!(x < resolution.width))
        return false;
    return y < resolution.height;
}

double TrackingManager::steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - PROGRAM_START).count();
}

bool TrackingManager::RepeatedErrorLog::should_log(double now_sec)
{
    std::lock_guard held(_lock);
    if (_last_logged_sec && now_sec - *_last_logged_sec < REPEATED_ERROR_LOG_INTERVAL_IN_SECONDS)
        return false;
    _last_logged_sec = now_sec;
    return true;
}

TrackingManager::TrackingManager(std::string calibration_file_abs_path, TrackingProfile tracking_profile,
                                 TrackingResultCallback result_cb, CalibrationInfoCallback calibration_state_changed_cb,
                                 NetworkTrackerConnectionCallback network_tracker_connection_changed_cb, Timing timing)
    : _calibration_file_abs_path(std::move(calibration_file_abs_path))
    , _result_cb(std::move(result_cb))
    , _clock(timing.clock ? std::move(timing.clock) : SteadyClock(&TrackingManager::steady_seconds))
    , _keep_alive_period_sec(timing.keep_alive_period_sec)
    , _delivery_wait_log_after_sec(timing.delivery_wait_log_after_sec)
    , _tracking_profile(tracking_profile)
    , _network_tracker_connection_changed_cb(std::move(network_tracker_connection_changed_cb))
    , _calibration_flow_controller(std::move(calibration_state_changed_cb))
    , _calibration_person_presence_detector(nullptr, _clock)
    , _network_tracker_last_tracking_event_timestamp(0.0)   // the program start on the steady clock
{
    Logger::log_startup("Creating OculithContext");
    _oc_context = std::make_shared<OculithContext>();
    Logger::log_startup("OculithContext created");
    _filtering.head_tracking = 0.5;
    _filtering.gaze_tracking = 0.5;
    _calibration_person_presence_detector.set_duration_lost_to_report_person_lost_in_sec(
        DEFAULT_PERSON_LOST_DURATION_TO_INVALIDATE_CALIBRATION_IN_SEC);
    _screen_of_attention_tracker.start();
}

TrackingManager::~TrackingManager()
{
    _close_deliveries_and_wait();
    _join_network_tracker_calibrate_point_thread();
    {
        Held held(_lock);
        _join_keep_alive_thread_bounded_no_lock(held);
    }
    // Late results of the engine tracker still find this object whole while it goes.
    if (const auto tracker = _oculith_tracker.load()) {
        try {
            tracker->unregister_tracking_listener();
        } catch (...) {
            Logger::loge("TrackingManager: unregistering the result listener failed");
        }
    }
    _oculith_tracker.store(nullptr);
}

// ---- (Re)initialisation ----------------------------------------------------------------------------------

bool TrackingManager::initialize_tracking(const DeviceDescription& device,
                                          std::shared_ptr<const ScreenInfos> screens_config)
{
    AtScopeEnd report([this] {
        _report_pending_connection_loss();
        _report_pending_calibration_end();
    });
    Held held(_lock);
    return _initialize_tracking_nolock(device, screens_config, _preferred_accelerator_info, false, held);
}

bool TrackingManager::_are_oculithscreens_different(const OculithScreenConfig& s1, const OculithScreenConfig& s2)
{
    const auto& a = s1.screen_config();
    const auto& b = s2.screen_config();
    return a.resolution.width != b.resolution.width || a.resolution.height != b.resolution.height
           || a.width_in_meters != b.width_in_meters || a.height_in_meters != b.height_in_meters
           || !all_close(a.transform_scs_to_wcs.rotation, b.transform_scs_to_wcs.rotation)
           || !all_close(a.transform_scs_to_wcs.translation, b.transform_scs_to_wcs.translation);
}

bool TrackingManager::_are_kzcameras_different(const KzCamera& c1, const KzCamera& c2)
{
    if (c1.resolution.width != c2.resolution.width || c1.resolution.height != c2.resolution.height)
        return true;
    if (c1.intrinsics.fx != c2.intrinsics.fx || c1.intrinsics.fy != c2.intrinsics.fy
        || c1.intrinsics.cx != c2.intrinsics.cx || c1.intrinsics.cy != c2.intrinsics.cy)
        return true;
    if (c1.valid_extrinsics != c2.valid_extrinsics)
        return true;
    if (c1.valid_extrinsics
        && (!all_close(c1.extrinsics.rotation, c2.extrinsics.rotation)
            || !all_close(c1.extrinsics.translation, c2.extrinsics.translation)))
        return true;
    if (c1.distortion_type != c2.distortion_type)
        return true;
    if (c1.distortion_type == KzLensDistortionType::KZ_RECTILINEAR_LENS_DISTORTION) {
        const auto& a = c1.rectilinear_distortion;
        const auto& b = c2.rectilinear_distortion;
        if (a.k1 != b.k1 || a.p1 != b.p1 || a.k2 != b.k2 || a.p2 != b.p2 || a.k3 != b.k3)
            return true;
    }
    if (c1.distortion_type == KzLensDistortionType::KZ_FISHEYE_LENS_DISTORTION) {
        const auto& a = c1.fisheye_distortion;
        const auto& b = c2.fisheye_distortion;
        if (a.k1 != b.k1 || a.k2 != b.k2 || a.k3 != b.k3 || a.k4 != b.k4)
            return true;
    }
    return c1.depth_resolution_in_meters != c2.depth_resolution_in_meters || c1.buffer_format != c2.buffer_format;
}

std::optional<KzCamera> TrackingManager::_deep_copy_kzcamera(const std::optional<KzCamera>& from_camera)
{
    if (!from_camera)
        return std::nullopt;
    KzCamera to;
    to.resolution.width = from_camera->resolution.width;
    to.resolution.height = from_camera->resolution.height;
    to.intrinsics.fx = from_camera->intrinsics.fx;
    to.intrinsics.fy = from_camera->intrinsics.fy;
    to.intrinsics.cx = from_camera->intrinsics.cx;
    to.intrinsics.cy = from_camera->intrinsics.cy;
    to.valid_extrinsics = from_camera->valid_extrinsics;
    to.extrinsics = from_camera->extrinsics;
    to.distortion_type = from_camera->distortion_type;
    to.rectilinear_distortion = from_camera->rectilinear_distortion;
    to.fisheye_distortion = from_camera->fisheye_distortion;
    to.depth_resolution_in_meters = from_camera->depth_resolution_in_meters;
    to.buffer_format = from_camera->buffer_format;
    return to;
}

bool TrackingManager::_requires_initialization(const DeviceDescription& device, const ScreenInfos& screens_config,
                                               const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info,
                                               bool timestamps_have_been_reset, const Held& /*held*/) const
{
    const bool remote = _is_remote(device);
    const int new_main_idx = _main_tracking_screen_idx(screens_config);
    // Without a main screen only the phone can track, on the reference screen 0; it then compares as usual.
    if (new_main_idx == ScreenInfos::INVALID_SCREEN_IDX && (!remote || screens_config.tracking_screens().empty()))
        return false;
    if (_stored_configuration_has_no_tracker)
        return true;
    const auto stored_screens = _screens_config.load();
    if (!stored_screens)
        return true;
    if (remote ? !_network_tracker_current_device_config : !_current_camera_params)
        return true;
    if (_main_tracking_screen_idx(*stored_screens) != new_main_idx)
        return true;
    if (stored_screens.get() != &screens_config) {
        const auto& stored = stored_screens->tracking_screens();
        const auto& incoming = screens_config.tracking_screens();
        if (stored.size() != incoming.size())
            return true;
        for (std::size_t i = 0; i < stored.size(); ++i)
            if (_are_oculithscreens_different(stored[i], incoming[i]))
                return true;
    }
    if (!remote) {
        const auto& cameras = std::get<KzCameras>(device);
        if (_optional_cameras_differ(_current_camera_params->texture_cam, cameras.texture_cam))
            return true;
        if (_optional_cameras_differ(_current_camera_params->depth_cam, cameras.depth_cam))
            return true;
        if (_accelerators_differ(_preferred_accelerator_info, preferred_accelerator_info))
            return true;
    } else {
        const auto& phone = std::get<DummyDeviceForRemoteTracker>(device);
        if (_network_tracker_current_device_config->network_config != phone.network_config)
            return true;
        const auto& stored_pose = _network_tracker_current_device_config->transform_from_texture_cam_cs_to_wcs;
        const auto& new_pose = phone.transform_from_texture_cam_cs_to_wcs;
        if (stored_pose.has_value() != new_pose.has_value())
            return true;
        if (stored_pose && !all_close(*stored_pose, *new_pose))
            return true;
    }
    return timestamps_have_been_reset;
}

bool TrackingManager::_initialize_tracking_nolock(
    const DeviceDescription& device, const std::shared_ptr<const ScreenInfos>& screens_config,
    const std::optional<PreferredAcceleratorInfo>& tracking_preferred_accelerator_info,
    bool timestamps_have_been_reset, const Held& held)
{
    _stopped = false;   // a request of its own: a failed creation is retried again from frames
    if (!screens_config)
        return true;
    if (!_requires_initialization(device, *screens_config, tracking_preferred_accelerator_info,
                                  timestamps_have_been_reset, held))
        return true;
    // The caller's device may be our own stored copy, which the steps below replace.
    const DeviceDescription new_device = device;
    _flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion::TrackerReplacement, held);
    Logger::logd("TrackingManager: OLT requires initialization");
    // The new tracker starts from the stored calibration and counts samples from zero: a run that gave the old one
    // samples is out of step with it and can only end. Also when the creation throws: the old tracker is gone.
    if (_engine_changed_by_unfinished_calibration && _calibration_flow_controller.is_ongoing())
        _calibration_end_report_pending = true;

    std::vector<OculithScreenConfig> screen_list = screens_config->tracking_screens();
    if (_is_remote(new_device)) {
        const int main_idx = _main_tracking_screen_idx(*screens_config);
        const int idx = main_idx == ScreenInfos::INVALID_SCREEN_IDX ? 0 : main_idx;
        screen_list = {_checked_at(screens_config->tracking_screens(), idx, "main tracking screen")};
    }

    if (const auto previous = _oculith_tracker.load(); previous && previous->is_external_network_tracker()) {
        previous->disconnect_network_tracker();
        _oculith_tracker.store(nullptr);
    }
    _current_camera_params.reset();
    _network_tracker_current_device_config.reset();
    if (const auto* cameras = std::get_if<KzCameras>(&new_device)) {
        _current_camera_params = KzCameras{_deep_copy_kzcamera(cameras->texture_cam),
                                           _deep_copy_kzcamera(cameras->depth_cam)};
    } else {
        _network_tracker_current_device_config = std::get<DummyDeviceForRemoteTracker>(new_device);
        const auto& resolution = screen_list.front().screen_config().resolution;
        _network_tracker_filter.store(std::make_shared<LerpGazeFilter>(resolution.width, resolution.height));
    }
    _screens_config.store(screens_config);

    std::shared_ptr<OculithTracker> tracker;
    try {
        tracker = std::make_shared<OculithTracker>(new_device, screen_list, 1, true, _oc_context, _tracking_profile,
                                                   tracking_preferred_accelerator_info);
    } catch (...) {
        // No frame may reach a tracker built for another configuration; the next request tries again.
        _oculith_tracker.store(nullptr);
        _stored_configuration_has_no_tracker = true;
        _last_failed_creation_sec = _clock();
        throw;
    }
    _stored_configuration_has_no_tracker = false;
    _last_failed_creation_sec.reset();
    {
        std::lock_guard open(_delivery_lock);
        _deliveries_closed = false;
    }
    _oculith_tracker.store(tracker);
    _last_device_frame_timestamp.reset();

    tracker->set_power_mode(_power_mode);
    tracker->set_filtering(_filtering);
    tracker->set_tracked_eyes_usage(_tracked_eyes_usage);
    tracker->set_tracking_listener(this);
    _screen_of_attention_tracker.reinitialize(screen_list);
    Logger::logd("TrackingManager: OLT reinitialized");

    // A new tracker starts from the stored calibration, whatever a run on the one before had reset.
    _engine_changed_by_unfinished_calibration = false;
    _calibration_link_generation = -1;
    _load_stored_calibration_no_lock(*tracker, held);

    if (_current_camera_params)
        _stop_network_tracker_keep_connection_alive_thread_no_lock(held);
    if (_network_tracker_current_device_config && !_start_network_tracker_keep_connection_alive_thread_no_lock(held)) {
        // Without its keep-alive a phone that drops is never reopened: no tracker, as after a failed creation.
        tracker->disconnect_network_tracker();
        _oculith_tracker.store(nullptr);
        _stored_configuration_has_no_tracker = true;
        _last_failed_creation_sec = _clock();
        return false;
    }
    Logger::logd("TrackingManager: Calibration file verified");
    return true;
}

void TrackingManager::_load_stored_calibration_no_lock(OculithTracker& tracker, const Held& /*held*/)
{
    if (tracker.calibration_file_exists(_calibration_file_abs_path)) {
        bool loaded = false;
        OculithTracker::CalibrationLoadFailure failure;
        try {
            loaded = tracker.load_calibration(_calibration_file_abs_path, &failure);
        } catch (...) {
            loaded = false;
            failure = {_calibration_file_abs_path, _error_text(std::current_exception())};
        }
        Logger::logd(loaded ? "TrackingManager: User calibration successfully loaded!"
                            : "TrackingManager: Unable to load user calibration!");
        // The file is kept for the user; until a calibration is saved over it, it counts as missing.
        _calibration_file_unloadable = !loaded && !failure.file.empty();
        if (_calibration_file_unloadable)
            Logger::logw("TrackingManager: calibration file " + failure.file + " cannot be loaded (" + failure.reason
                         + "); the tracker runs without it");
    } else {
        _calibration_file_unloadable = false;
        // A FIFO or a folder there holds no calibration: passed by as a missing file, but said.
        for (const std::string& file : tracker.calibration_files(_calibration_file_abs_path))
            if (const std::error_code refused = regular_file::refusal_at(file))
                Logger::logw("TrackingManager: calibration file " + file + " refused (" + refused.message()
                             + "); starting without a calibration");
        tracker.reset_calibration();
    }
}

bool TrackingManager::_calibration_link_was_replaced(const OculithTracker& tracker) const
{
    const std::int64_t fed = _calibration_link_generation;
    return fed >= 0 && fed != tracker.network_link_generation();
}

bool TrackingManager::_run_that_changed_the_engine_ended_unsuccessfully_no_lock(const Held& /*held*/)
{
    // A success clears the mark under _lock, so a run no longer going on here ended otherwise.
    return _engine_changed_by_unfinished_calibration && !_calibration_flow_controller.is_ongoing();
}

void TrackingManager::_give_back_stored_calibration_no_lock(const Held& held)
{
    if (!_engine_changed_by_unfinished_calibration)
        return;
    // Cleared first: a failing engine is told once, not on every frame.
    _engine_changed_by_unfinished_calibration = false;
    const auto tracker = _oculith_tracker.load();
    if (!tracker)
        return;
    try {
        // The file is current: a success is saved at once or before the next run gives the engine samples.
        _load_stored_calibration_no_lock(*tracker, held);
        Logger::logd("TrackingManager: the unfinished calibration gave the engine back its stored calibration");
    } catch (...) {
        Logger::logw("TrackingManager: the stored calibration could not be given back after an unfinished "
                     "calibration ("
                     + _error_text(std::current_exception()) + "); the tracker runs without it");
    }
}

void TrackingManager::stop()
{
    // First: the owner stops what the results feed (the result server) as soon as this returns.
    _close_deliveries_and_wait();
    _calibration_flow_controller.invalidate(CalibrationFailureReason::PersonLost);
    _calibration_flow_controller.stop();
    _calibration_person_presence_detector.set_enabled_status(false);
    _screen_of_attention_tracker.stop();
    // The worker waits for _lock: joined before we take it.
    _join_network_tracker_calibrate_point_thread();
    AtScopeEnd report([this] { _report_pending_connection_loss(); });
    Held held(_lock);
    _stopped = true;
    _stop_network_tracker_keep_connection_alive_thread_no_lock(held);
    _flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion::Stop, held);
    const auto tracker = _oculith_tracker.load();
    _oculith_tracker.store(nullptr);
    // The configuration stays for comparison, but without its tracker: a request for it again (a failed apply undone)
    // builds one, where it would otherwise find nothing changed and leave tracking dead. Frames still build none.
    _stored_configuration_has_no_tracker = true;
    if (tracker && tracker->is_external_network_tracker())
        tracker->disconnect_network_tracker();
}

// ---- Frames and calibration samples ----------------------------------------------------------------------

void TrackingManager::track(const corvane::streaming::DeviceFrame* device_frame,
                            const std::optional<KzCameras>& camera_params)
{
    // Dropped, not queued: a late frame is worse than a missing one.
    Held held(_lock, std::try_to_lock);
    if (!held.owns_lock())
        return;
    if (device_frame == nullptr || device_frame->get_texture_image2d().bytes.empty())
        return;
    AtScopeEnd report([this, &held] {
        if (held.owns_lock())
            held.unlock();
        _report_pending_connection_loss();
        _report_pending_calibration_end();
    });
    if (!_oculith_tracker.load()) {
        if (!_stored_configuration_has_no_tracker || _stopped)
            return;   // never initialised, or stopped (a frame still on its way must not build one again)
        if (_last_failed_creation_sec && _clock() - *_last_failed_creation_sec < TRACKER_CREATION_RETRY_INTERVAL_IN_SECONDS)
            return;
        const std::optional<KzCameras> cameras = camera_params ? camera_params : _current_camera_params;
        if (!cameras)
            return;
        const KzCameras device = *cameras;
        _initialize_tracking_nolock(device, _screens_config.load(), _preferred_accelerator_info, false, held);
        if (!_oculith_tracker.load())
            return;
    }

    const double timestamp = device_frame->get_timestamp();
    const bool timestamps_have_been_reset = _last_device_frame_timestamp && timestamp < *_last_device_frame_timestamp;
    _last_device_frame_timestamp = timestamp;
    if (camera_params || timestamps_have_been_reset) {
        const std::optional<KzCameras> cameras = camera_params ? camera_params : _current_camera_params;
        if (cameras)
            _initialize_tracking_nolock(*cameras, _screens_config.load(), _preferred_accelerator_info,
                                        timestamps_have_been_reset, held);
    }
    _process_calibration_and_submit_data_to_tracker_no_lock(device_frame, held);
}

bool TrackingManager::_process_calibration_and_submit_data_to_tracker_no_lock(
    const corvane::streaming::DeviceFrame* device_frame, const Held& held)
{
    Logger::logdf("TrackingManager: _process_calibration_and_submit_data_to_tracker_no_lock start");
    const auto tracker = _oculith_tracker.load();
    if (!tracker)
        return false;
    // An invalidation may come from the engine's thread, which never takes _lock: the next frame gives it back.
    if (_run_that_changed_the_engine_ended_unsuccessfully_no_lock(held))
        _give_back_stored_calibration_no_lock(held);
    std::optional<ScreenCalibrationInput> screen_calibration_input;
    bool finalize = false;
    int initial_calibration_sample_count = 0;
    // A run the tracker replacement ends gives the new tracker none of its samples until the end is reported.
    std::optional<CalibrationData> calibration_data;
    if (!_calibration_end_report_pending)
        calibration_data = _calibration_flow_controller.pop_calibration_data_if_calibration_valid();
    if (calibration_data) {
        finalize = calibration_data->is_current_sample_final();
        screen_calibration_input = calibration_data->screen_calibration_input();
        const bool reset = calibration_data->current_sample_resets_calibration_to_default();
        if (calibration_data->is_first_sample_of_first_point()) {
            _calibration_flow_controller.set_initial_calibration_timestamp(tracker->get_calibration_timestamp());
            // From here the engine holds what this run adds (a five-point run resets it first). A success not yet
            // saved (a quick calibration is saved at the stop) goes to the file first: a run that ends unfinished
            // gives back what the file holds.
            _flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion::SaveRequest, held);
            _engine_changed_by_unfinished_calibration = true;
            if (tracker->is_external_network_tracker())
                _calibration_link_generation = tracker->network_link_generation();
        }
        if (reset) {
            tracker->reset_calibration();
            Logger::logd("TrackingManager: Calibration was reset!");
        }
        initial_calibration_sample_count = tracker->get_calibration_sample_count();
    }
    const bool remote = tracker->is_external_network_tracker();
    if (device_frame != nullptr || (remote && screen_calibration_input))
        tracker->submit_data_to_tracker(device_frame, screen_calibration_input, finalize);
    if (!calibration_data) {
        Logger::logdf("TrackingManager: _process_calibration_and_submit_data_to_tracker_no_lock finished");
        return false;
    }
    if (remote) {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        while (tracker->get_calibration_sample_count() == initial_calibration_sample_count
               && elapsed() < NETWORK_TRACKER_CALIBRATION_POINT_TIMEOUT_IN_SECONDS)
            std::this_thread::sleep_for(std::chrono::duration<double>(NETWORK_TRACKER_CALIBRATION_POLLING_PERIOD_IN_SECONDS));
        if (elapsed() > NETWORK_TRACKER_CALIBRATION_POINT_TIMEOUT_IN_SECONDS)
            Logger::logd("TrackingManager: Network calibration for point timeout!");
    }
    const PersonCalibrationInfo info(tracker->get_calibration_sample_count(), tracker->get_calibration_state(),
                                     tracker->get_last_calibration_result(), tracker->get_calibration_timestamp());
    if (_calibration_flow_controller.update_from_person_calibration_info(info)) {
        _calibration_pending_to_be_saved = true;
        _engine_changed_by_unfinished_calibration = false;
    } else if (_run_that_changed_the_engine_ended_unsuccessfully_no_lock(held)) {
        _give_back_stored_calibration_no_lock(held);   // the final sample failed the calibration
    }
    Logger::logdf("TrackingManager: _process_calibration_and_submit_data_to_tracker_no_lock finished");
    return true;
}

void TrackingManager::_flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion occasion,
                                                                          const Held& /*held*/)
{
    if (!_calibration_pending_to_be_saved)
        return;
    const auto tracker = _oculith_tracker.load();
    if (!tracker) {
        _calibration_pending_to_be_saved = false;
        Logger::logw("TrackingManager: No OLT tracker to save calibration!");
        return;
    }
    std::string failure;
    try {
        if (!tracker->save_calibration(_calibration_file_abs_path))
            failure = "nothing was saved";
    } catch (...) {
        failure = _error_text(std::current_exception());
    }
    if (failure.empty()) {
        _calibration_pending_to_be_saved = false;
        _calibration_file_unloadable = false;
        Logger::logd("TrackingManager: User calibration successfully saved!");
        return;
    }
    Logger::logw("TrackingManager: Unable to save user calibration! (" + failure + ")");
    // Only the tracker that produced the calibration may write it: it goes with that tracker.
    if (occasion != FlushOccasion::SaveRequest)
        _calibration_pending_to_be_saved = false;
}

void TrackingManager::save_calibration_file_if_needed()
{
    Held held(_lock);
    _flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion::SaveRequest, held);
}

bool TrackingManager::calibration_file_exists()
{
    if (_calibration_file_unloadable)
        return false;
    try {
        if (const auto tracker = _oculith_tracker.load())
            return tracker->calibration_file_exists(_calibration_file_abs_path);
        std::error_code error;
        const bool exists = std::filesystem::is_regular_file(_calibration_file_abs_path, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            Logger::logw("TrackingManager: Unable to check the calibration file (" + error.message() + ")");
            return false;
        }
        return exists;
    } catch (...) {
        Logger::logw("TrackingManager: Unable to check the calibration file ("
                     + _error_text(std::current_exception()) + ")");
        return false;
    }
}

// ---- Calibration control ---------------------------------------------------------------------------------

bool TrackingManager::start_or_reset_calibration(CalibrationNPointMode calibration_mode)
{
    bool started = false;
    {
        Held held(_lock);
        const auto screens = _screens_config.load();
        const auto tracker = _oculith_tracker.load();
        if (!screens || !tracker)
            return false;
        const int samples_per_point =
            tracker->is_external_network_tracker() ? 1 : DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT;
        started = _calibration_flow_controller.start_or_reset(calibration_mode, *screens, samples_per_point);
        // The run this one replaces had no success; the new one starts from the stored calibration too.
        if (started) {
            _calibration_link_generation = -1;
            _give_back_stored_calibration_no_lock(held);
        }
    }
    if (started)
        _calibration_person_presence_detector.set_enabled_status(true);   // also resets it
    return started;
}

void TrackingManager::stop_calibration()
{
    _calibration_flow_controller.stop();
    _calibration_person_presence_detector.set_enabled_status(false);
    // At once, not at the next frame: the camera may stop with the calibration, and the phone sends no frames.
    Held held(_lock);
    if (_run_that_changed_the_engine_ended_unsuccessfully_no_lock(held))
        _give_back_stored_calibration_no_lock(held);
}

void TrackingManager::invalidate_calibration(CalibrationFailureReason failure_reason)
{
    _calibration_flow_controller.invalidate(failure_reason);
}

bool TrackingManager::attempt_advance_calibration()
{
    const bool success = _calibration_flow_controller.attempt_advance();
    _run_calibration_for_external_network_tracker_if_needed_after_attempt_advance_calibration();
    return success;
}

void TrackingManager::_join_network_tracker_calibrate_point_thread()
{
    std::lock_guard held(_calibrate_point_thread_lock);
    if (_network_tracker_calibrate_point_thread.joinable())
        _network_tracker_calibrate_point_thread.join();
}

void TrackingManager::_run_calibration_for_external_network_tracker_if_needed_after_attempt_advance_calibration()
{
    const auto tracker = _oculith_tracker.load();
    if (!tracker || !tracker->is_external_network_tracker())
        return;
    std::string refusal;
    {
        std::lock_guard held(_calibrate_point_thread_lock);
        if (_network_tracker_calibrate_point_thread.joinable())
            _network_tracker_calibrate_point_thread.join();
        const auto active_calibration_point = _calibration_flow_controller._get_active_calibration_data_point();
        if (!active_calibration_point)
            return;
        if (active_calibration_point->calibration_point_state() != CalibrationPointState::UserConfirmed)
            return;
        if (!tracker->is_network_tracker_connected() || _calibration_link_was_replaced(*tracker)) {
            _calibration_flow_controller.invalidate(CalibrationFailureReason::CameraDisconnected);
            return;
        }
        try {
            _network_tracker_calibrate_point_thread =
                std::thread([this] { _exec_external_network_tracker_calibration_for_a_user_confirmed_point(); });
            _name_thread(_network_tracker_calibrate_point_thread, "orvel-nt-calib");
            return;
        } catch (const std::system_error& error) {
            refusal = error.what();
        }
    }
    // Reached from the GUI's confirmation: the point's samples never reach the phone, so the run ends as if the
    // link were down.
    Logger::logw("TrackingManager: the phone calibration point thread did not start; the calibration ends failed: "
                 + refusal);
    _calibration_flow_controller.invalidate(CalibrationFailureReason::CameraDisconnected);
}

void TrackingManager::_exec_external_network_tracker_calibration_for_a_user_confirmed_point()
{
    try {
        Held held(_lock);
        Logger::logd("External network tracker calibration for point started");
        int count = 0;
        while (_process_calibration_and_submit_data_to_tracker_no_lock(nullptr, held)) {
            ++count;
            if (count > NETWORK_TRACKER_CALIBRATION_MAX_NUMBER_OF_FRAMES_OR_ATTEMPTS_PER_POINT) {
                Logger::loge("Remote calibration point failed");
                break;
            }
        }
    } catch (...) {
        Logger::loge("TrackingManager: remote calibration point ended by an error ("
                     + _error_text(std::current_exception()) + ")");
    }
}

void TrackingManager::_handle_person_lost_during_calibration(bool head_pose_is_lost)
{
    const auto presence_status =
        _calibration_person_presence_detector.update_and_get_person_presence_status(head_pose_is_lost);
    if (presence_status == PersonPresenceStatus::LostForMoreThanDuration)
        _calibration_flow_controller.invalidate(CalibrationFailureReason::PersonLost);
}

// ---- Results ---------------------------------------------------------------------------------------------

namespace {

// The manager whose result this thread delivers now: a stop() from inside a delivery does not wait for itself.
thread_local const TrackingManager* t_delivering_for = nullptr;

}   // namespace

void TrackingManager::on_track_ready(const TrackingEvent& event)
{
    {
        std::lock_guard held(_delivery_lock);
        if (_deliveries_closed)
            return;
        ++_deliveries_in_flight;
    }
    const TrackingManager* const outer = std::exchange(t_delivering_for, this);
    AtScopeEnd delivered([this, outer] {
        t_delivering_for = outer;
        // Notified under the lock: a destructor woken by this returns only once the lock is free, when nothing
        // here touches the manager any more.
        std::lock_guard held(_delivery_lock);
        --_deliveries_in_flight;
        _delivery_idle.notify_all();
    });
    try {
        TrackingEvent copy = event;
        _process_tracking_event(copy);
    } catch (...) {
        if (_event_error_log.should_log(_clock()))
            Logger::loge("TrackingManager: on_track_ready dropped an event ("
                         + _error_text(std::current_exception()) + ")");
    }
}

void TrackingManager::_close_deliveries_and_wait()
{
    const int own = t_delivering_for == this ? 1 : 0;
    const auto idle = [this, own] { return _deliveries_in_flight <= own; };
    std::unique_lock held(_delivery_lock);
    _deliveries_closed = true;
    if (_delivery_idle.wait_for(held, std::chrono::duration<double>(_delivery_wait_log_after_sec), idle))
        return;
    // Not given up: the delivery runs in this object and in what the owner stops next.
    held.unlock();
    Logger::logw("TrackingManager: a tracking result is still being delivered after", _delivery_wait_log_after_sec,
                 "s; waiting for it");
    held.lock();
    _delivery_idle.wait(held, idle);
}

void TrackingManager::_process_tracking_event(TrackingEvent& event)
{
    const auto tracker = _oculith_tracker.load();
    const bool remote = tracker && tracker->is_external_network_tracker();
    if (remote) {
        if (!_network_tracker_is_receiving_tracking_events.exchange(true)) {
            _network_tracker_gaze_stream_broke = true;
            if (_network_tracker_connection_changed_cb)
                _network_tracker_connection_changed_cb(true);
        }
        _network_tracker_last_tracking_event_timestamp = _clock();
        if (!_network_tracker_results_in_use) {
            _network_tracker_gaze_stream_broke = true;
            return;
        }
    }

    _handle_person_lost_during_calibration(event.people.empty() || event.people.front().tracking_info.head_pose.is_lost);

    const auto screens = _screens_config.load();
    if (!screens)
        return;
    const auto& tracking_screens = screens->tracking_screens();
    const int main_idx = _main_tracking_screen_idx(*screens);

    if (remote && !event.people.empty() && !event.people.front().tracking_info.screen_gaze.empty()) {
        auto& info = event.people.front().tracking_info;
        ScreenGazeInfo main_gaze = info.screen_gaze.front();
        main_gaze.screen_id = main_idx;
        const auto filter = _network_tracker_filter.load();
        std::vector<ScreenGazeInfo> rebuilt;
        rebuilt.reserve(tracking_screens.size());
        for (int i = 0; i < static_cast<int>(tracking_screens.size()); ++i) {
            if (i == main_idx) {
                double fx = main_gaze.x_unclipped;
                double fy = main_gaze.y_unclipped;
                if (filter) {
                    if (_network_tracker_gaze_stream_broke.exchange(false))
                        filter->forgetLastGazeCoords();
                    const auto [x, y] = filter->filterGazeCoords(_to_pixel(fx), _to_pixel(fy));
                    fx = x;
                    fy = y;
                }
                const auto& resolution = tracking_screens[static_cast<std::size_t>(i)].screen_config().resolution;
                const double cx = std::min(std::max(0.0, fx), static_cast<double>(resolution.width - 1));
                const double cy = std::min(std::max(0.0, fy), static_cast<double>(resolution.height - 1));
                rebuilt.push_back(ScreenGazeInfo{main_gaze.screen_id, cx, cy, fx, fy, main_gaze.confidence,
                                                 main_gaze.is_lost});
            } else {
                rebuilt.push_back(ScreenGazeInfo{i, 0, 0, 0, 0, TrackingConfidence::UNRELIABLE, true});
            }
        }
        info.screen_gaze = std::move(rebuilt);
    }

    const int looked_at = _screen_of_attention_tracker.track(event);

    if (!event.people.empty()) {
        auto& info = event.people.front().tracking_info;
        if (!info.screen_gaze.empty()) {
            const ScreenGazeInfo gaze = _checked_at(info.screen_gaze, looked_at, "gaze entry");
            const auto& screen = _checked_at(tracking_screens, looked_at, "tracking screen");
            const QRect geometry = _checked_at(screens->tracking_screens_os_geometries(), looked_at, "screen geometry");
            double ux = gaze.x_unclipped;
            double uy = gaze.y_unclipped;
            if (!cooordinates_inside_tracking_screen(gaze.x_unclipped, gaze.y_unclipped, screen)) {
                for (int i = 0; i < static_cast<int>(info.screen_gaze.size()); ++i) {
                    const auto& other = info.screen_gaze[static_cast<std::size_t>(i)];
                    if (i == looked_at || other.is_lost || i >= static_cast<int>(tracking_screens.size()))
                        continue;
                    if (cooordinates_inside_tracking_screen(other.x_unclipped, other.y_unclipped,
                                                            tracking_screens[static_cast<std::size_t>(i)])) {
                        ux = gaze.x;
                        uy = gaze.y;
                        break;
                    }
                }
            }
            const TrackingConfidence confidence =
                looked_at == main_idx ? gaze.confidence : std::min(gaze.confidence, TrackingConfidence::MEDIUM);
            info.unified_screen_gaze = UnifiedScreenGazeInfo{gaze.x + geometry.left(), gaze.y + geometry.top(),
                                                             ux + geometry.left(), uy + geometry.top(), confidence,
                                                             gaze.is_lost};
        } else {
            info.unified_screen_gaze.is_lost = true;
        }
    }

    const TrackingInfo tracking_info(main_idx, screens->get_secondary_screen_tracking_indexes(), std::move(event),
                                     looked_at);
    if (_result_cb)
        _result_cb(tracking_info);
}

// ---- Remote link -----------------------------------------------------------------------------------------

struct TrackingManager::KeepAliveEnd
{
    void finish()
    {
        {
            std::lock_guard held(lock);
            ended = true;
        }
        changed.notify_all();
    }

    std::mutex lock;   // guards `ended`
    std::condition_variable changed;
    bool ended = false;
};

bool TrackingManager::_start_network_tracker_keep_connection_alive_thread_no_lock(const Held& /*held*/)
{
    if (_network_tracker_keep_connection_thread.joinable())
        return true;   // never a second keep-alive thread
    _keep_alive_end = std::make_shared<KeepAliveEnd>();
    _keep_alive_last_pass_end_sec = _clock();   // the first pause begins now
    _keep_alive_drop_window_start_sec.reset();
    _keep_alive_judgement_put_off = false;
    try {
        _network_tracker_keep_connection_thread =
            std::jthread([this, end = _keep_alive_end](std::stop_token stop_token) {
                _exec_keep_network_tracker_connection_alive(stop_token);
                end->finish();   // `this` may be gone by now: only the thread's own state is used
            });
    } catch (const std::system_error& error) {
        _keep_alive_end.reset();
        Logger::logw("TrackingManager: the phone's keep-alive thread did not start; tracking with the phone does not "
                     "start (a dropped link would never be reopened): "
                     + std::string(error.what()));
        return false;
    }
    pthread_setname_np(_network_tracker_keep_connection_thread.native_handle(), "orvel-keepalive");
    return true;
}

void TrackingManager::_stop_network_tracker_keep_connection_alive_thread_no_lock(const Held& held)
{
    _join_keep_alive_thread_bounded_no_lock(held);
    // A phone no longer in use is not receiving; the owner hears it once _lock is free.
    if (_network_tracker_is_receiving_tracking_events.exchange(false))
        _connection_loss_report_pending = true;
}

void TrackingManager::_join_keep_alive_thread_bounded_no_lock(const Held& /*held*/)
{
    if (!_network_tracker_keep_connection_thread.joinable())
        return;
    _network_tracker_keep_connection_thread.request_stop();
    _keep_alive_wake.notify_all();
    // The thread only tries _lock, so waiting for it here cannot deadlock; it may be opening the phone link,
    // which takes up to the link's own connection time-out.
    bool ended = false;
    {
        std::unique_lock held(_keep_alive_end->lock);
        ended = _keep_alive_end->changed.wait_for(
            held, std::chrono::duration<double>(NETWORK_TRACKER_KEEP_ALIVE_JOIN_TIMEOUT_IN_SECONDS),
            [this] { return _keep_alive_end->ended; });
    }
    if (ended) {
        _network_tracker_keep_connection_thread.join();
    } else {
        Logger::logd("TrackingManager: the keep-alive thread did not end within",
                     NETWORK_TRACKER_KEEP_ALIVE_JOIN_TIMEOUT_IN_SECONDS,
                     "s; it ends on its own once its attempt to open the phone link is over");
        _network_tracker_keep_connection_thread.detach();
    }
    _network_tracker_keep_connection_thread = std::jthread();
    _keep_alive_end.reset();
}

void TrackingManager::_report_pending_connection_loss()
{
    if (!_connection_loss_report_pending.exchange(false) || !_network_tracker_connection_changed_cb)
        return;
    try {
        _network_tracker_connection_changed_cb(false);
    } catch (...) {
        Logger::loge("TrackingManager: connection callback failed (" + _error_text(std::current_exception()) + ")");
    }
}

void TrackingManager::_report_pending_calibration_end()
{
    if (!_calibration_end_report_pending.exchange(false))
        return;
    Logger::logw("TrackingManager: the engine tracker was rebuilt during a calibration; the calibration ends failed "
                 "and the stored calibration is kept");
    try {
        _calibration_flow_controller.invalidate(CalibrationFailureReason::Unknown);
    } catch (...) {
        Logger::loge("TrackingManager: calibration callback failed (" + _error_text(std::current_exception()) + ")");
    }
}

void TrackingManager::_exec_keep_network_tracker_connection_alive(std::stop_token stop_token)
{
    const auto period = std::chrono::duration<double>(_keep_alive_period_sec);
    while (!stop_token.stop_requested()) {
        {
            std::unique_lock wait(_keep_alive_wait_lock);
            _keep_alive_wake.wait_for(wait, stop_token, period, [] { return false; });
        }
        if (stop_token.stop_requested())
            break;
        _keep_network_tracker_connection_alive_pass(_clock(), stop_token);
    }
}

// How long the phone has been silent, as this pass may count it. A pass is due one period after the last one ended;
// one that comes late may have been held with the whole process (stopped, swapped out, starved of the CPU), and so
// was the result path: what the phone sent meanwhile is still to be read. When the silence crossed the window only
// while the pass was held, a pass more than a period late starts a fresh window at its wake, and one a little late
// leaves the judgement to the next pass, which makes it whatever its own lateness. A suspend needs nothing here: the
// manager's clock stops with it.
double TrackingManager::_silence_to_judge_sec(double now_sec)
{
    double silent_since = _network_tracker_last_tracking_event_timestamp;
    if (_keep_alive_drop_window_start_sec)
        silent_since = std::max(silent_since, *_keep_alive_drop_window_start_sec);
    const bool judgement_put_off = std::exchange(_keep_alive_judgement_put_off, false);
    if (!_keep_alive_last_pass_end_sec)
        return now_sec - silent_since;
    const double due_sec = *_keep_alive_last_pass_end_sec + _keep_alive_period_sec;
    const double late_sec = now_sec - due_sec;
    if (late_sec <= KEEP_ALIVE_ON_TIME_MARGIN_SEC
        || now_sec - silent_since <= NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS
        || due_sec - silent_since > NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS)
        return now_sec - silent_since;
    if (late_sec <= _keep_alive_period_sec) {
        if (judgement_put_off)   // a busy machine wakes every pass a little late: a drop waits one pass, no more
            return now_sec - silent_since;
        _keep_alive_judgement_put_off = true;
        Logger::logd("TrackingManager: the keep-alive pass came " + py_text::fixed_text(late_sec, 3)
                     + "s late; judging the silence a pass later");
        return 0.0;
    }
    _keep_alive_drop_window_start_sec = now_sec;
    Logger::logd("TrackingManager: the keep-alive pass came " + py_text::fixed_text(late_sec, 1)
                 + "s late; starting a fresh window");
    return 0.0;
}

void TrackingManager::_keep_network_tracker_connection_alive_pass(double now_sec, const std::stop_token& stop_token)
{
    // Before the reopening: an unreachable phone makes it wait its connection time-out, after which now_sec is old.
    try {
        if (_network_tracker_is_receiving_tracking_events
            && _silence_to_judge_sec(now_sec) > NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS
            && _network_tracker_is_receiving_tracking_events.exchange(false) && _network_tracker_connection_changed_cb)
            _network_tracker_connection_changed_cb(false);
    } catch (...) {
        if (_keep_alive_error_log.should_log(now_sec))
            Logger::loge("TrackingManager: connection callback failed (" + _error_text(std::current_exception()) + ")");
    }
    if (stop_token.stop_requested())
        return;
    try {
        std::shared_ptr<OculithTracker> tracker;
        {
            Held held(_lock, std::try_to_lock);
            if (held.owns_lock())
                tracker = _oculith_tracker.load();
        }
        if (tracker && tracker->is_external_network_tracker() && !tracker->is_network_tracker_connected()) {
            Logger::logd("TrackingManager: start_network_tracker_connection...");
            tracker->start_network_tracker_connection();
            // The attempt may outlast a stop that gave up waiting for it, and with it the manager.
            if (stop_token.stop_requested())
                return;
            if (_calibration_link_was_replaced(*tracker))
                _calibration_flow_controller.invalidate(CalibrationFailureReason::CameraDisconnected);
        }
    } catch (...) {
        if (stop_token.stop_requested())
            return;
        if (_keep_alive_error_log.should_log(now_sec))
            Logger::loge("TrackingManager: keeping the phone link failed (" + _error_text(std::current_exception())
                         + ")");
    }
    if (stop_token.stop_requested())
        return;
    // Read after the link work: an attempt that waited out its connection time-out does not make the next pass late.
    _keep_alive_last_pass_end_sec = _clock();
}

void TrackingManager::enable_tracking_events_in_case_of_network_tracker(bool enabled)
{
    _network_tracker_results_in_use = enabled;
}

void TrackingManager::set_video_feed_request_in_case_of_network_tracker(bool stream)
{
    if (const auto tracker = _oculith_tracker.load(); tracker && tracker->is_external_network_tracker())
        tracker->notify_virtual_cam_readers_status(stream);
}

bool TrackingManager::is_configured_for_network_tracking()
{
    const auto tracker = _oculith_tracker.load();
    return tracker && tracker->is_external_network_tracker();
}

bool TrackingManager::is_configured_for_network_tracking_and_actively_connected()
{
    const auto tracker = _oculith_tracker.load();
    return tracker && tracker->is_external_network_tracker() && tracker->is_network_tracker_connected();
}

bool TrackingManager::is_network_tracker_receiving_tracking_events()
{
    return _network_tracker_is_receiving_tracking_events;
}

// ---- Tuning ----------------------------------------------------------------------------------------------

void TrackingManager::set_power_mode(corvane::oculith::PowerMode power_mode)
{
    Held held(_lock);
    if (const auto tracker = _oculith_tracker.load())
        tracker->set_power_mode(power_mode);
    _power_mode = power_mode;
}

void TrackingManager::set_filtering(const Filtering& filtering)
{
    Held held(_lock);
    if (const auto tracker = _oculith_tracker.load())
        tracker->set_filtering(filtering);
    _filtering = filtering;
}

void TrackingManager::set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage)
{
    Held held(_lock);
    if (const auto tracker = _oculith_tracker.load())
        tracker->set_tracked_eyes_usage(tracked_eyes_usage);
    _tracked_eyes_usage = tracked_eyes_usage;
}

void TrackingManager::attempt_set_preferred_accelerator_info(const PreferredAcceleratorInfo& preferred_accelerator_info)
{
    AtScopeEnd report([this] {
        _report_pending_connection_loss();
        _report_pending_calibration_end();
    });
    Held held(_lock);
    const auto screens = _screens_config.load();
    if (_current_camera_params && screens) {
        const KzCameras cameras = *_current_camera_params;
        _initialize_tracking_nolock(cameras, screens, preferred_accelerator_info, false, held);
    }
    _preferred_accelerator_info = preferred_accelerator_info.clone();
}
