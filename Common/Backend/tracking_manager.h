#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <corvane/oculith/engine.h>
#include <corvane/oculith/tracking_types.h>
#include <corvane/streaming/streaming.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/calibration_flow_controller.h"
#include "Common/Backend/lerp_gaze_filter.h"
#include "Common/Backend/screen_of_attention_tracker.h"
#include "Common/Backend/single_person_presence_detector.h"
#include "Common/Utils/SharedSlot.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Corvane/Core/engine_utils/oculith_tracker.h"

inline constexpr double NETWORK_TRACKER_CALIBRATION_POINT_TIMEOUT_IN_SECONDS = 0.2;
inline constexpr double NETWORK_TRACKER_CALIBRATION_POLLING_PERIOD_IN_SECONDS = 0.01;
inline constexpr int NETWORK_TRACKER_CALIBRATION_MAX_NUMBER_OF_FRAMES_OR_ATTEMPTS_PER_POINT = 10;
inline constexpr double NETWORK_TRACKER_CONNECTION_DROP_TIMEOUT_IN_SECONDS = 1.0;
inline constexpr double DEFAULT_PERSON_LOST_DURATION_TO_INVALIDATE_CALIBRATION_IN_SEC = 5.0;
inline constexpr double NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS = 0.2;
// How long a stop waits for the keep-alive thread; one still opening the phone link then ends on its own.
inline constexpr double NETWORK_TRACKER_KEEP_ALIVE_JOIN_TIMEOUT_IN_SECONDS = 2.0;
// A tracker that could not be created is tried again from the frame path at most this often.
inline constexpr double TRACKER_CREATION_RETRY_INTERVAL_IN_SECONDS = 1.0;
// Errors that could repeat on every event or pass are written at most this often.
inline constexpr double REPEATED_ERROR_LOG_INTERVAL_IN_SECONDS = 5.0;
// A stop or destruction that has waited this long for a result on its way says so, and waits on.
inline constexpr double DELIVERY_WAIT_LOG_AFTER_IN_SECONDS = 5.0;

// Whether a gaze point lies on a screen: 0 <= x < width and 0 <= y < height, in that screen's pixels.
bool cooordinates_inside_tracking_screen(double x, double y, const OculithScreenConfig& tracking_screen);

// Clocks of a tracking manager; tests inject their own.
struct TrackingManagerTiming
{
    std::function<double()> clock;   // seconds; null: the steady clock, in seconds since program start
    double keep_alive_period_sec = NETWORK_TRACKER_KEEP_ALIVE_PERIOD_IN_SECONDS;
    double delivery_wait_log_after_sec = DELIVERY_WAIT_LOG_AFTER_IN_SECONDS;
};

// The one owner of the engine tracker: builds it for the working camera or the phone, feeds it frames with
// calibration samples, turns its results into TrackingInfo records and keeps the phone's link alive.
// Threads: initialize_tracking, stop, the calibration starts and stops and the setters on the GUI thread (they wait
// for _lock); track on the camera thread (only tries _lock); on_track_ready on the engine's reporting thread (never
// takes _lock); the keep-alive thread and one remote calibration worker of our own. The calibration callback
// runs on the thread that made the change, sometimes with _lock held: it must not call back into the manager.
// Lock order: the owner's lock, _lock, the adapter's lock.
class TrackingManager : public corvane::oculith::TrackerListener
{
public:
    using TrackingResultCallback = std::function<void(const TrackingInfo&)>;
    using CalibrationInfoCallback = CalibrationFlowController::CalibrationStateChangeCallback;
    using NetworkTrackerConnectionCallback = std::function<void(bool connected)>;
    using SteadyClock = std::function<double()>;   // seconds

    using Timing = TrackingManagerTiming;

    TrackingManager(std::string calibration_file_abs_path, TrackingProfile tracking_profile,
                    TrackingResultCallback result_cb, CalibrationInfoCallback calibration_state_changed_cb = nullptr,
                    NetworkTrackerConnectionCallback network_tracker_connection_changed_cb = nullptr,
                    Timing timing = {});
    ~TrackingManager() override;
    TrackingManager(const TrackingManager&) = delete;
    TrackingManager& operator=(const TrackingManager&) = delete;

    // True unless an engine error is thrown or the phone's keep-alive thread is refused (logged; the next start
    // tries again); a new engine tracker is built only when something changed.
    bool initialize_tracking(const DeviceDescription& device, std::shared_ptr<const ScreenInfos> screens_config);
    void stop();

    // Camera thread. Dropped while the manager is busy; an engine error is thrown to the caller.
    void track(const corvane::streaming::DeviceFrame* device_frame, const std::optional<KzCameras>& camera_params);
    void save_calibration_file_if_needed();
    // False also while the file there failed to load into the current tracker and no calibration was saved since.
    bool calibration_file_exists();

    bool start_or_reset_calibration(CalibrationNPointMode calibration_mode);
    void stop_calibration();
    void invalidate_calibration(CalibrationFailureReason failure_reason);
    bool attempt_advance_calibration();

    void on_track_ready(const corvane::oculith::TrackingEvent& event) override;   // engine thread

    void enable_tracking_events_in_case_of_network_tracker(bool enabled);
    void set_video_feed_request_in_case_of_network_tracker(bool stream);
    bool is_configured_for_network_tracking();
    bool is_configured_for_network_tracking_and_actively_connected();
    bool is_network_tracker_receiving_tracking_events();

    void set_power_mode(corvane::oculith::PowerMode power_mode);
    void set_filtering(const Filtering& filtering);
    void set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage);
    void attempt_set_preferred_accelerator_info(const PreferredAcceleratorInfo& preferred_accelerator_info);

    // One pass of the keep-alive thread at `now_sec` on the manager's clock: the drop test, then reopen a link that
    // is down (skipped while _lock is held). A pass more than a period late, whose silence filled the window only
    // while it was held, starts a fresh window instead: the whole process stood still, and what the phone sent
    // meanwhile is read after this pass.
    // Never throws. Once `stop_token` is stopped, a pass that comes back from opening the link touches nothing of
    // the manager: a stop that gave up waiting may have let it go.
    void _keep_network_tracker_connection_alive_pass(double now_sec, const std::stop_token& stop_token = {});

    static bool _are_oculithscreens_different(const OculithScreenConfig& s1, const OculithScreenConfig& s2);
    static bool _are_kzcameras_different(const KzCamera& c1, const KzCamera& c2);
    static std::optional<KzCamera> _deep_copy_kzcamera(const std::optional<KzCamera>& from_camera);
    // The steady clock in seconds since program start, one origin for every manager.
    static double steady_seconds();

private:
    friend struct TrackingManagerTestPeer;

    using Held = std::unique_lock<std::mutex>;

    // At most one line per interval for errors that can repeat on every event or pass.
    class RepeatedErrorLog
    {
    public:
        bool should_log(double now_sec);

    private:
        std::mutex _lock;
        std::optional<double> _last_logged_sec;
    };

    enum class FlushOccasion { SaveRequest, TrackerReplacement, Stop };

    // False when the start failed without a throw (logged): no tracker is kept and the next start tries again.
    bool _initialize_tracking_nolock(const DeviceDescription& device,
                                     const std::shared_ptr<const ScreenInfos>& screens_config,
                                     const std::optional<PreferredAcceleratorInfo>& tracking_preferred_accelerator_info,
                                     bool timestamps_have_been_reset, const Held& held);
    bool _requires_initialization(const DeviceDescription& device, const ScreenInfos& screens_config,
                                  const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info,
                                  bool timestamps_have_been_reset, const Held& held) const;
    bool _process_calibration_and_submit_data_to_tracker_no_lock(const corvane::streaming::DeviceFrame* device_frame,
                                                                 const Held& held);
    void _flush_calibration_pending_to_save_if_needed_no_lock(FlushOccasion occasion, const Held& held);
    // The calibration file into the tracker, or the default where there is none; engine errors reach the caller.
    void _load_stored_calibration_no_lock(OculithTracker& tracker, const Held& held);
    // The stored calibration back in the engine a run gave samples to, once the run is over unsuccessfully.
    void _give_back_stored_calibration_no_lock(const Held& held);
    bool _run_that_changed_the_engine_ended_unsuccessfully_no_lock(const Held& held);
    // The run gave samples to a phone link since replaced: the new session has none of them, so the run can only end.
    bool _calibration_link_was_replaced(const OculithTracker& tracker) const;
    bool _start_network_tracker_keep_connection_alive_thread_no_lock(const Held& held);   // false: refused, logged
    void _stop_network_tracker_keep_connection_alive_thread_no_lock(const Held& held);
    void _join_keep_alive_thread_bounded_no_lock(const Held& held);
    void _exec_keep_network_tracker_connection_alive(std::stop_token stop_token);
    double _silence_to_judge_sec(double now_sec);   // the keep-alive's passes only
    void _run_calibration_for_external_network_tracker_if_needed_after_attempt_advance_calibration();
    void _exec_external_network_tracker_calibration_for_a_user_confirmed_point();
    void _join_network_tracker_calibrate_point_thread();
    void _handle_person_lost_during_calibration(bool head_pose_is_lost);
    void _process_tracking_event(corvane::oculith::TrackingEvent& event);
    // Closes the way from the engine's results to the result callback and waits for a delivery still on its way,
    // however long it takes (a line in the log once it has taken long): after stop() the owner stops what the
    // delivery uses, after destruction the delivery's own members are gone. Called without _lock.
    void _close_deliveries_and_wait();
    // The false report that a stopped keep-alive owes, made once _lock is free.
    void _report_pending_connection_loss();
    // The failure a run owes once its engine tracker was replaced under it, made once _lock is free.
    void _report_pending_calibration_end();

    const std::string _calibration_file_abs_path;
    const TrackingResultCallback _result_cb;
    const SteadyClock _clock;
    const double _keep_alive_period_sec;
    const double _delivery_wait_log_after_sec;
    std::shared_ptr<OculithContext> _oc_context;
    // Values the engine thread reads without _lock: each reader takes one copy per event.
    SharedSlot<OculithTracker> _oculith_tracker;
    SharedSlot<const ScreenInfos> _screens_config;
    SharedSlot<LerpGazeFilter> _network_tracker_filter;   // called only from the engine thread

    std::mutex _lock;   // guards the configuration, tuning and calibration fields below; never recursive
    std::optional<KzCameras> _current_camera_params;
    std::optional<DummyDeviceForRemoteTracker> _network_tracker_current_device_config;
    bool _stored_configuration_has_no_tracker = false;   // the last creation failed
    bool _stopped = false;                               // stop() ran and no request has come since
    std::optional<double> _last_failed_creation_sec;
    const TrackingProfile _tracking_profile;
    corvane::oculith::PowerMode _power_mode = corvane::oculith::PowerMode::HIGH_ACCURACY;
    Filtering _filtering;
    TrackedEyesUsage _tracked_eyes_usage = TrackedEyesUsage::USE_BOTH_EYES;
    std::optional<PreferredAcceleratorInfo> _preferred_accelerator_info;
    std::optional<double> _last_device_frame_timestamp;
    bool _calibration_pending_to_be_saved = false;
    // A run has given the engine samples (a five-point one reset it first) and has not succeeded (yet): its end
    // must give back the stored calibration, which also drops the run's samples.
    bool _engine_changed_by_unfinished_calibration = false;
    // The phone link the run gives its samples to, -1 before its first; written under _lock, read without it.
    std::atomic<std::int64_t> _calibration_link_generation{-1};

    const NetworkTrackerConnectionCallback _network_tracker_connection_changed_cb;
    CalibrationFlowController _calibration_flow_controller;
    SinglePersonPresenceDetector _calibration_person_presence_detector;
    ScreenOfAttentionTracker _screen_of_attention_tracker;

    std::atomic<bool> _network_tracker_results_in_use{false};
    std::atomic<bool> _network_tracker_is_receiving_tracking_events{false};
    // The phone's stream broke (said gone, results not in use): its next gaze is not smoothed from one before.
    std::atomic<bool> _network_tracker_gaze_stream_broke{false};
    std::atomic<double> _network_tracker_last_tracking_event_timestamp;
    std::atomic<bool> _connection_loss_report_pending{false};
    std::atomic<bool> _calibration_end_report_pending{false};   // set under _lock, reported without it
    std::atomic<bool> _calibration_file_unloadable{false};   // written under _lock, read without it
    RepeatedErrorLog _event_error_log;

    RepeatedErrorLog _keep_alive_error_log;
    // The passes' own (the keep-alive thread's, or a test's that runs them itself): where the last one ended, its
    // link work included, the earliest start of a silence the drop test may count, and whether the last pass left
    // its judgement to this one.
    std::optional<double> _keep_alive_last_pass_end_sec;
    std::optional<double> _keep_alive_drop_window_start_sec;
    bool _keep_alive_judgement_put_off = false;

    // The engine's results under way to the callback, and whether new ones may go: shut by stop(), opened again
    // by the next engine tracker. Never held during a delivery.
    std::mutex _delivery_lock;
    std::condition_variable _delivery_idle;
    int _deliveries_in_flight = 0;
    bool _deliveries_closed = false;

    std::mutex _calibrate_point_thread_lock;   // guards the handle only; never held while taking _lock
    std::thread _network_tracker_calibrate_point_thread;

    std::mutex _keep_alive_wait_lock;   // for the pause only
    std::condition_variable_any _keep_alive_wake;
    struct KeepAliveEnd;   // the keep-alive thread's own report that it ended
    std::shared_ptr<KeepAliveEnd> _keep_alive_end;            // under _lock, with the thread
    std::jthread _network_tracker_keep_connection_thread;   // under _lock; last: stopped before what it reads goes
};
