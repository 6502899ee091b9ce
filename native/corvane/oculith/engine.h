#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/geometry.h"
#include "corvane/oculith/tracking_types.h"
#include "corvane/oculith_utils/engine_utils_types.h"
#include "corvane/oculith_utils/serial_worker.h"

// The tracking engine. A frame with a truth block is answered deterministically from it (with the tracker's
// screens, the scripted gaze bias and the calibration); any other frame goes through the real head tracker: face,
// head pose, head gaze on the screens and presence from the picture. Results reach the listener on the tracker's
// reporting thread, once per frame, in order; never on the caller's thread.
namespace corvane::streaming {
struct KzCamera;
}

namespace corvane::oculith {

struct CalibrationPoint
{
    int screen_id = 0;
    double x = 0.0;
    double y = 0.0;
    bool final = false;

    bool operator==(const CalibrationPoint&) const = default;
};

struct Filtering
{
    // 0.5 asks for the engine's default amount.
    double head_tracking = 0.5;
    double gaze_tracking = 0.5;
    double head_tracking_translation_beta = 0.0;
    double head_tracking_translation_fcmin = 0.0;
    double head_tracking_rotation_beta = 0.0;
    double head_tracking_rotation_fcmin = 0.0;

    bool operator==(const Filtering&) const = default;
};

enum class PreferredAccelerator : int
{
    CPU = 0,
    GPU = 1,
};

struct PreferredAcceleratorInfo
{
    PreferredAccelerator accelerator = PreferredAccelerator::CPU;
    int gpu_device_id = -1;   // the engine's graphics device index

    PreferredAcceleratorInfo clone() const { return *this; }
    bool operator==(const PreferredAcceleratorInfo&) const = default;
};

class TrackerListener
{
public:
    virtual ~TrackerListener() = default;
    virtual void on_track_ready(const TrackingEvent& event) = 0;   // the reporting thread
};

using oculith_utils::Image2d;

struct CameraModelSummary;   // what the probe records of a camera

class EngineTrackerCore;

// What both trackers offer. Any thread; calls serialise on the tracker.
class PersonTracker
{
public:
    PersonTracker(const PersonTracker&) = delete;
    PersonTracker& operator=(const PersonTracker&) = delete;

    void process_frame(const Image2d& texture, double timestamp, DataOrientation orientation,
                       const DetectionRectangle& detection_rectangle);
    void process_frame(const Image2d& texture, const Image2d& depth, double timestamp, DataOrientation orientation,
                       const DetectionRectangle& detection_rectangle);
    void process_frame_with_calibration(const Image2d& texture, double timestamp, const CalibrationPoint& point,
                                        DataOrientation orientation, const DetectionRectangle& detection_rectangle);
    void process_frame_with_calibration(const Image2d& texture, const Image2d& depth, double timestamp,
                                        const CalibrationPoint& point, DataOrientation orientation,
                                        const DetectionRectangle& detection_rectangle);

    void register_tracker_listener(TrackerListener* listener);
    void unregister_tracker_listener();

    // save needs an existing file and writes a small JSON document; load throws on a missing, short or invalid file.
    void save_calibration(const std::string& path);
    void load_calibration(const std::string& path);
    void reset_calibration();
    CalibrationState get_calibration_state() const;
    CalibrationResult get_last_calibration_result() const;
    int get_calibration_sample_count() const;
    double get_calibration_timestamp() const;

    void set_power_mode(PowerMode mode);
    void set_filtering(const Filtering& filtering);
    void set_tracked_eyes_usage(TrackedEyesUsage usage);

    void wait_idle();   // every event of frames submitted so far has been delivered

protected:
    explicit PersonTracker(std::shared_ptr<EngineTrackerCore> core);
    ~PersonTracker();

private:
    std::shared_ptr<EngineTrackerCore> _core;
};

// Single-person tracker: tracks and calibrates.
class SinglePersonTracker : public PersonTracker
{
public:
    explicit SinglePersonTracker(std::shared_ptr<EngineTrackerCore> core) : PersonTracker(std::move(core)) {}
};

// Multi-person tracker: one person per face; it does not calibrate.
class MultiPersonTracker : public PersonTracker
{
public:
    explicit MultiPersonTracker(std::shared_ptr<EngineTrackerCore> core) : PersonTracker(std::move(core)) {}
};

class OculithContext
{
public:
    OculithContext();

    // depth_cam may be null. Throws std::runtime_error when the probe's failure switch is on.
    std::shared_ptr<SinglePersonTracker> create_single_person_tracker(
        const streaming::KzCamera& texture_cam, const streaming::KzCamera* depth_cam, TrackingProfile tracking_profile,
        const std::vector<ScreenConfig>& screen_watchlist_config, bool calibrate_synchronously,
        const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info);
    std::shared_ptr<MultiPersonTracker> create_multi_person_tracker(
        const streaming::KzCamera& texture_cam, const streaming::KzCamera* depth_cam, int max_num_people,
        TrackingProfile tracking_profile, const std::vector<ScreenConfig>& screen_watchlist_config,
        bool calibrate_synchronously, const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info);

    int id() const { return _id; }

private:
    int _id;
};

// The gaze computation the stand-ins share: truth plus bias plus correction, clipped to the truth's screen.
std::vector<ScreenGazeInfo> synthetic_screen_gaze(const std::vector<ScreenConfig>& screens, int truth_screen,
                                                  double x, double y);

namespace testing {

struct TrackerCreation
{
    std::string kind;   // "single" or "multi"
    int context_id = 0;
    int texture_width = 0;
    int texture_height = 0;
    bool has_depth = false;
    int max_num_people = 1;
    TrackingProfile tracking_profile = TrackingProfile::DESKTOP;
    std::vector<ScreenConfig> screens;
    bool calibrate_synchronously = false;
    std::optional<PreferredAcceleratorInfo> preferred_accelerator_info;
};

struct FrameCall
{
    std::string overload;   // "process_frame" or "process_frame_with_calibration"
    bool has_depth = false;
    double timestamp = 0.0;
    std::optional<CalibrationPoint> point;
    DataOrientation orientation = DataOrientation::NORMAL;
    DetectionRectangle detection_rectangle;
};

// What the engine stand-in was asked, and switches that make it fail. Process-wide; reset() between tests.
class EngineProbe
{
public:
    // Each record keeps the newest only, so that a long run through the engine stays bounded.
    static constexpr std::size_t RECORDS_KEPT = 1024;

    static void reset();
    static std::vector<TrackerCreation> creations();   // the newest RECORDS_KEPT, oldest first
    static std::vector<FrameCall> frame_calls();       // the newest RECORDS_KEPT, oldest first
    // The newest RECORDS_KEPT other calls by name, e.g. "set_power_mode", "load_calibration", oldest first.
    static std::vector<std::string> calls();
    static void record_call(const std::string& name);
    static int contexts_created();

    static void fail_creation(bool fail);
    static void fail_frames(bool fail);
    static void fail_calibration_files(bool fail);   // save, load
    static void fail_reset(bool fail);
    static void fail_tuning(bool fail);   // set_power_mode, set_filtering, set_tracked_eyes_usage

    // Every later frame is reported with this event (its timestamp and index replaced by the frame's); none
    // goes back to the synthetic events.
    static void set_scripted_event(std::optional<TrackingEvent> event);
    static void refuse_calibration_samples(bool refuse);   // points are ignored: the count does not move
    static void report_mirrored_webcam(bool mirrored);     // a completed calibration gives that result
    // Frames are accepted and forgotten: nothing recorded, nothing reported. For timing the callers.
    static void set_no_op(bool no_op);

    static void set_gaze_bias(double x, double y);   // pixels; (40, -25) by default
    static std::pair<double, double> gaze_bias();

    static void wait_idle();   // every tracker's reporting thread
};

// Trackers made from now on load the head tracker module from `file` (empty: where the program finds it); the
// table loaded so far is forgotten.
void use_head_tracker_module(const std::string& file);

}   // namespace testing

}   // namespace corvane::oculith
