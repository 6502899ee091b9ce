#include "corvane/oculith/engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Common/Utils/RegularFile.h"
#include "corvane/oculith/frame_orientation.h"
#include "corvane/oculith/head_gaze.h"
#include "corvane/oculith/head_tracker_module.h"
#include "corvane/oculith/logs.h"
#include "corvane/oculith/one_euro_filter.h"
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/camera.h"

namespace corvane::oculith {

namespace {

struct ProbeState {
    std::mutex lock;
    std::deque<testing::TrackerCreation> creations;   // the newest RECORDS_KEPT
    std::deque<testing::FrameCall> frame_calls;       // the newest RECORDS_KEPT
    std::deque<std::string> calls;                    // the newest RECORDS_KEPT
    std::vector<std::weak_ptr<EngineTrackerCore>> cores;
    int contexts = 0;
    bool fail_creation = false;
    bool fail_frames = false;
    bool fail_files = false;
    bool fail_reset = false;
    bool fail_tuning = false;
    std::optional<TrackingEvent> scripted_event;
    bool refuse_samples = false;
    bool mirrored = false;
    double bias_x = 40.0;
    double bias_y = -25.0;
};

ProbeState& _probe()
{
    static ProbeState state;
    return state;
}

// The shipped program runs every camera frame through this engine: the records keep only the newest.
template <typename T>
void _keep_newest(std::deque<T>& records, T record)
{
    records.push_back(std::move(record));
    if (records.size() > testing::EngineProbe::RECORDS_KEPT)
        records.pop_front();
}

std::atomic<bool> _no_op{false};   // read without the probe's lock on every frame

// Yaw about y, pitch about x, roll about z, applied roll first.
Matrix3D _rotation(double yaw, double pitch, double roll)
{
    return get_rotation_matrix_in_y(yaw) * get_rotation_matrix_in_x(pitch) * get_rotation_matrix_in_z(roll);
}

constexpr double DEFAULT_MIN_CUTOFF_HZ = 1.0;
constexpr double DEFAULT_ROTATION_BETA = 2.0;
constexpr double DEFAULT_TRANSLATION_BETA = 20.0;

// 0.5 is the engine's default amount; each step of 0.5 away divides or multiplies the cut-off by four.
// Explicit cut-offs and betas win over the amount.
PoseFilterSettings _pose_filter_settings(const Filtering& filtering)
{
    PoseFilterSettings settings;
    settings.enabled = filtering.head_tracking > 0.0;
    const double amount = std::clamp(filtering.head_tracking, 0.0, 1.0);
    const double min_cutoff = DEFAULT_MIN_CUTOFF_HZ * std::pow(4.0, (0.5 - amount) * 2.0);
    // An infinite beta times a still head's zero speed is NaN, which the filter would keep for good.
    const auto usable_or = [](double value, double fallback) {
        return std::isfinite(value) && value > 0.0 ? value : fallback;
    };
    settings.rotation_min_cutoff_hz = usable_or(filtering.head_tracking_rotation_fcmin, min_cutoff);
    settings.translation_min_cutoff_hz = usable_or(filtering.head_tracking_translation_fcmin, min_cutoff);
    settings.rotation_beta = usable_or(filtering.head_tracking_rotation_beta, DEFAULT_ROTATION_BETA);
    settings.translation_beta = usable_or(filtering.head_tracking_translation_beta, DEFAULT_TRANSLATION_BETA);
    return settings;
}

// The camera's own intrinsics scaled to the picture when the camera model has them, else nominal ones.
PinholeIntrinsics _intrinsics_for(const streaming::KzCamera& camera, int width, int height)
{
    const auto& k = camera.intrinsics;
    if (!(k.fx > 0.0 && k.fy > 0.0) || camera.resolution.width <= 0 || camera.resolution.height <= 0)
        return nominal_intrinsics(width, height);
    const double sx = static_cast<double>(width) / camera.resolution.width;
    const double sy = static_cast<double>(height) / camera.resolution.height;
    return {k.fx * sx, k.fy * sy, (k.cx + 0.5) * sx - 0.5, (k.cy + 0.5) * sy - 0.5};
}

constexpr double CALIBRATION_TIMESTAMP_STEP_SEC = 0.001;

constexpr double DEFAULT_GAZE_MIN_CUTOFF_HZ = 1.0;
constexpr double GAZE_BETA = 0.01;   // Hz per pixel/s: a fast glance across the screen is followed at once

// The gaze point's smoothing, by the same rule as the head's amount: 0 is off, 0.5 the default, 1 the most.
struct GazeSmoothing
{
    bool enabled = true;
    OneEuroTuning tuning{DEFAULT_GAZE_MIN_CUTOFF_HZ, GAZE_BETA};
};

GazeSmoothing _gaze_smoothing(const Filtering& filtering)
{
    const double amount = std::clamp(filtering.gaze_tracking, 0.0, 1.0);
    return {filtering.gaze_tracking > 0.0,
            {DEFAULT_GAZE_MIN_CUTOFF_HZ * std::pow(4.0, (0.5 - amount) * 2.0), GAZE_BETA}};
}

PersonModel _generic_person_model()
{
    const auto& face = generic_face_model();
    return {face[LEFT_EYE], face[RIGHT_EYE], face[NOSE_TIP]};
}

Vector2D _top_left(const ScreenConfig& screen)
{
    return {static_cast<double>(screen.top_left_on_unified_screen_x),
            static_cast<double>(screen.top_left_on_unified_screen_y)};
}

// The desktop point of a screen's point: moved by that screen's corner, its bounded form kept on that screen.
UnifiedScreenGazeInfo _unified_gaze(const std::vector<ScreenConfig>& screens, int screen,
                                    const std::vector<ScreenGazeInfo>& gaze, const Vector2D& fallback)
{
    if (screen < 0 || screen >= static_cast<int>(screens.size()) || screen >= static_cast<int>(gaze.size()))
        return {fallback.x, fallback.y, fallback.x, fallback.y, TrackingConfidence::MEDIUM, false};
    const Vector2D origin = _top_left(screens[screen]);
    const ScreenGazeInfo& on = gaze[screen];
    return {on.x + origin.x, on.y + origin.y, on.x_unclipped + origin.x, on.y_unclipped + origin.y,
            TrackingConfidence::MEDIUM, false};
}

}   // namespace

std::vector<ScreenGazeInfo> synthetic_screen_gaze(const std::vector<ScreenConfig>& screens, int truth_screen,
                                                  double x, double y)
{
    std::vector<ScreenGazeInfo> gaze;
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        ScreenGazeInfo info;
        info.screen_id = i;
        if (i == truth_screen) {
            const double max_x = std::max(0, screens[i].resolution.width - 1);
            const double max_y = std::max(0, screens[i].resolution.height - 1);
            info.x_unclipped = x;
            info.y_unclipped = y;
            info.x = std::clamp(x, 0.0, max_x);
            info.y = std::clamp(y, 0.0, max_y);
            info.confidence = TrackingConfidence::MEDIUM;
            info.is_lost = false;
        }
        gaze.push_back(info);
    }
    return gaze;
}

// The state of one engine tracker, shared by its handle and its reporting thread. Frames with a truth block are
// answered from it; every other frame goes through the real head tracker.
class EngineTrackerCore
{
public:
    EngineTrackerCore(bool multi, int max_num_people, std::vector<ScreenConfig> screens, streaming::KzCamera camera)
        : _multi(multi)
        , _max_num_people(max_num_people)
        , _screens(std::move(screens))
        , _camera(std::move(camera))
        , _reporter(multi ? "oculith-multi" : "oculith-report")
    {
    }

    void process(const Image2d& texture, const Image2d* depth, double timestamp, const CalibrationPoint* point,
                 DataOrientation orientation, const DetectionRectangle& rectangle)
    {
        if (_no_op.load(std::memory_order_relaxed))
            return;
        std::optional<TrackingEvent> scripted;
        bool refuse_samples = false;
        bool mirrored = false;
        {
            auto& probe = _probe();
            std::lock_guard held(probe.lock);
            scripted = probe.scripted_event;
            refuse_samples = probe.refuse_samples;
            mirrored = probe.mirrored;
            _keep_newest(probe.frame_calls,
                         testing::FrameCall{point != nullptr ? "process_frame_with_calibration" : "process_frame",
                                            depth != nullptr, timestamp,
                                            point != nullptr ? std::optional<CalibrationPoint>(*point) : std::nullopt,
                                            orientation, rectangle});
            if (probe.fail_frames)
                throw std::runtime_error("engine frame processing failed");
        }
        if (!texture.has_consistent_size() || texture.pixel_format != oculith_utils::PixelFormat::R8G8B8_UINT)
            throw std::invalid_argument("texture size does not match its format");
        if (depth != nullptr && !depth->has_consistent_size())
            throw std::invalid_argument("depth image size does not match its format");
        const auto truth = decode_synthetic_truth(texture.bytes);
        if (truth && truth->engine_error)
            throw std::runtime_error("engine error requested by the frame");

        std::vector<TrackedHead> observed;
        if (!truth)
            observed = _observe(texture, timestamp, orientation, rectangle);

        TrackingEvent event;
        TrackerListener* listener = nullptr;
        {
            std::lock_guard held(_lock);
            event.frame_index = truth ? truth->frame_index : _frames;
            ++_frames;
            event.timestamp = timestamp;
            const Calibrating calibrating{point, refuse_samples, mirrored, timestamp};
            if (truth)
                _synthetic_people_nolock(*truth, calibrating, event.people, held);
            else
                _real_people_nolock(observed, calibrating, event.people, held);
            listener = _listener;
        }
        if (scripted) {
            scripted->frame_index = event.frame_index;
            scripted->timestamp = event.timestamp;
            event = std::move(*scripted);
        }
        if (listener != nullptr)
            _reporter.post([listener, event] { listener->on_track_ready(event); });
    }

    void set_filtering(const Filtering& filtering)
    {
        {
            std::lock_guard held(_track_lock);
            _head.set_filter_settings(_pose_filter_settings(filtering));
        }
        std::lock_guard held(_lock);
        _gaze_smoothing_settings = _gaze_smoothing(filtering);
    }

    void set_listener(TrackerListener* listener)
    {
        std::lock_guard held(_lock);
        _listener = listener;
    }

    void save(const std::string& path)
    {
        _check_files();
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            throw std::runtime_error("calibration file does not exist: " + path);
        nlohmann::json document;
        {
            std::lock_guard held(_lock);
            document = {{"format", "synthetic-calibration"}, {"version", 1},
                        {"state", _state == CalibrationState::COMPLETE ? "COMPLETE" : "COMMON_BASIC"},
                        {"correction", {_correction.bx, _correction.by}}, {"samples", _sample_count},
                        {"timestamp", _calibration_timestamp}};
            if (!_correction.is_translation())
                document["affine"] = {_correction.a11, _correction.a12, _correction.a21, _correction.a22};
        }
        // Only into a regular file, never waited on: the calibration lies in a folder other programs can fill.
        regular_file::write(path, document.dump() + '\n', 0644, "cannot write calibration file");
    }

    void load(const std::string& path)
    {
        _check_files();
        const std::string text
            = regular_file::read(path, "cannot open calibration file", "cannot read calibration file");
        if (text.size() < 16)
            throw std::runtime_error("calibration file is too short: " + path);
        const auto document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.is_object() || document.value("format", "") != "synthetic-calibration"
            || !document.contains("correction") || !document["correction"].is_array()
            || document["correction"].size() != 2 || !document["correction"][0].is_number()
            || !document["correction"][1].is_number())
            throw std::runtime_error("calibration file is invalid: " + path);
        GazeCorrection correction;
        correction.bx = document["correction"][0].get<double>();
        correction.by = document["correction"][1].get<double>();
        if (document.contains("affine")) {
            const auto& affine = document["affine"];
            if (!affine.is_array() || affine.size() != 4
                || !std::all_of(affine.begin(), affine.end(), [](const auto& v) { return v.is_number(); }))
                throw std::runtime_error("calibration file is invalid: " + path);
            correction.a11 = affine[0].get<double>();
            correction.a12 = affine[1].get<double>();
            correction.a21 = affine[2].get<double>();
            correction.a22 = affine[3].get<double>();
        }
        std::lock_guard held(_lock);
        _correction = correction;
        _gaze_filter.reset();
        _state = document.value("state", "") == "COMPLETE" ? CalibrationState::COMPLETE : CalibrationState::COMMON_BASIC;
        _sample_count = document.value("samples", 0);
        _calibration_timestamp = document.value("timestamp", 0.0);
        _highest_calibration_timestamp = std::max(_highest_calibration_timestamp, _calibration_timestamp);
        _samples.clear();
        _real_samples.clear();
    }

    void reset()
    {
        {
            auto& probe = _probe();
            std::lock_guard held(probe.lock);
            if (probe.fail_reset)
                throw std::runtime_error("engine calibration reset failed");
        }
        std::lock_guard held(_lock);
        _correction = {};
        _gaze_filter.reset();
        _state = CalibrationState::COMMON_BASIC;
        _sample_count = 0;
        _calibration_timestamp = 0.0;
        _samples.clear();
        _real_samples.clear();
    }

    CalibrationState state() const { std::lock_guard held(_lock); return _state; }
    CalibrationResult last_result() const { std::lock_guard held(_lock); return _last_result; }
    int sample_count() const
    {
        std::lock_guard held(_lock);
        return _sample_count + static_cast<int>(_samples.size() + _real_samples.size());
    }
    double calibration_timestamp() const { std::lock_guard held(_lock); return _calibration_timestamp; }

    void wait_idle() { _reporter.wait_idle(); }

private:
    struct Calibrating
    {
        const CalibrationPoint* point = nullptr;   // null: not a calibration frame
        bool refuse_samples = false;
        bool mirrored = false;
        double timestamp = 0.0;
    };

    static void _check_files()
    {
        auto& probe = _probe();
        std::lock_guard held(probe.lock);
        if (probe.fail_files)
            throw std::runtime_error("engine calibration file operation failed");
    }

    // The real tracker's answer for the frame; its own lock, so queries and files never wait for a picture.
    std::vector<TrackedHead> _observe(const Image2d& texture, double timestamp, DataOrientation orientation,
                                          const DetectionRectangle& rectangle)
    {
        std::lock_guard held(_track_lock);
        const PinholeIntrinsics intrinsics = _intrinsics_for(_camera, texture.width, texture.height);
        if (orientation != DataOrientation::NORMAL) {
            // The tracker and its face model want an upright face; the pose then reads as for an upright camera.
            const UprightFrame upright = upright_frame(texture, orientation, intrinsics, rectangle);
            return _observe_upright_nolock(upright.picture, timestamp, upright.intrinsics, upright.search, held);
        }
        return _observe_upright_nolock(texture, timestamp, intrinsics, rectangle, held);
    }

    std::vector<TrackedHead> _observe_upright_nolock(const Image2d& texture, double timestamp,
                                                         const PinholeIntrinsics& intrinsics,
                                                         const DetectionRectangle& rectangle,
                                                         const std::lock_guard<std::mutex>&)
    {
        if (_multi)
            return _head.find_all(texture, intrinsics, _max_num_people, rectangle);
        std::optional<TrackedHead> head = _head.track(texture, timestamp, intrinsics, rectangle);
        if (!head)
            return {};
        if (!_face_seen) {
            // Once per tracker: the log shows that the camera's picture reaches the tracker and holds a face.
            _face_seen = true;
            core_log("oculith: first face found in a " + std::to_string(texture.width) + "x"
                     + std::to_string(texture.height) + " picture");
        }
        return {*head};
    }

    void _synthetic_people_nolock(const SyntheticTruth& truth, const Calibrating& calibrating,
                                  std::vector<TrackedPerson>& people, const std::lock_guard<std::mutex>& held)
    {
        const bool face = truth.face;
        const auto [bias_x, bias_y] = testing::EngineProbe::gaze_bias();
        const double raw_x = face ? truth.u + bias_x : 0.0;
        const double raw_y = face ? truth.v + bias_y : 0.0;
        if (calibrating.point != nullptr && !_multi && face && !calibrating.refuse_samples) {
            _begin_sample_nolock(held);
            _samples.push_back({{raw_x, raw_y}, {calibrating.point->x, calibrating.point->y}});
            _calibration_timestamp = _next_calibration_timestamp_nolock(calibrating.timestamp, held);
        }
        _finish_calibration_if_final_nolock(calibrating, held);
        if (!face && _multi)
            return;
        TrackedPerson person;
        auto& info = person.tracking_info;
        if (face) {
            info.head_pose.is_lost = false;
            info.head_pose.transform =
                AffineTransform3D(_rotation(truth.yaw, truth.pitch, truth.roll), {truth.x, truth.y, truth.z});
            const Vector2D corrected = _multi ? Vector2D{raw_x, raw_y} : _correction.apply({raw_x, raw_y});
            info.screen_gaze = synthetic_screen_gaze(_screens, truth.gaze_screen, corrected.x, corrected.y);
            info.unified_screen_gaze = _unified_gaze(_screens, truth.gaze_screen, info.screen_gaze, corrected);
            person.model.rigid_left_eye_center_in_hcs = {0.032, 0.0, 0.0};
            person.model.rigid_right_eye_center_in_hcs = {-0.032, 0.0, 0.0};
            person.model.rigid_nose_tip_point_in_hcs = {0.0, 0.0, 0.03};
        } else {
            info.screen_gaze = synthetic_screen_gaze(_screens, -1, 0.0, 0.0);
        }
        people.push_back(person);
    }

    void _real_people_nolock(const std::vector<TrackedHead>& observed, const Calibrating& calibrating,
                             std::vector<TrackedPerson>& people, const std::lock_guard<std::mutex>& held)
    {
        struct Looking
        {
            AffineTransform3D head_to_camera;   // what the event reports, as the truth-block path does
            AffineTransform3D head_to_world;
            std::optional<ScreenHit> hit;
            Vector2D raw;   // desktop pixels, when there is a hit
        };
        std::vector<Looking> looking;
        for (const TrackedHead& head : observed) {
            Looking l;
            l.head_to_camera = head.head_to_camera;
            l.head_to_world =
                _camera.valid_extrinsics ? _camera.extrinsics * head.head_to_camera : head.head_to_camera;
            l.hit = head_ray_screen_hit(l.head_to_world, _screens);
            if (l.hit) {
                const Vector2D origin = _top_left(_screens[l.hit->screen]);
                l.raw = {l.hit->pixels.x + origin.x, l.hit->pixels.y + origin.y};
            }
            looking.push_back(l);
        }
        if (calibrating.point != nullptr && !_multi && !looking.empty() && looking.front().hit
            && !calibrating.refuse_samples) {
            _begin_sample_nolock(held);
            const int screen = calibrating.point->screen_id;
            const Vector2D origin = screen >= 0 && screen < static_cast<int>(_screens.size())
                                        ? _top_left(_screens[screen])
                                        : Vector2D{};
            _real_samples.push_back(
                {looking.front().raw, {calibrating.point->x + origin.x, calibrating.point->y + origin.y}});
            _calibration_timestamp = _next_calibration_timestamp_nolock(calibrating.timestamp, held);
        }
        _finish_calibration_if_final_nolock(calibrating, held);

        for (const Looking& l : looking) {
            TrackedPerson person;
            auto& info = person.tracking_info;
            info.head_pose.is_lost = false;
            info.head_pose.transform = l.head_to_camera;
            person.model = _generic_person_model();
            if (l.hit) {
                const Vector2D corrected =
                    _multi ? l.raw : _smoothed_gaze_nolock(_correction.apply(l.raw), calibrating.timestamp, held);
                const int screen = screen_at_unified_point(_screens, corrected, l.hit->screen);
                const Vector2D origin = _top_left(_screens[screen]);
                info.screen_gaze =
                    synthetic_screen_gaze(_screens, screen, corrected.x - origin.x, corrected.y - origin.y);
                info.unified_screen_gaze = _unified_gaze(_screens, screen, info.screen_gaze, corrected);
            } else {
                info.screen_gaze = synthetic_screen_gaze(_screens, -1, 0.0, 0.0);
            }
            people.push_back(person);
        }
        if (!_multi && (looking.empty() || !looking.front().hit))
            _gaze_filter.reset();   // a gaze found again starts where it is
        if (people.empty() && !_multi) {
            TrackedPerson lost;
            lost.tracking_info.screen_gaze = synthetic_screen_gaze(_screens, -1, 0.0, 0.0);
            people.push_back(lost);
        }
    }

    // Frame times count from boot (or follow a clock that can be set back) while the timestamp is stored across
    // runs, and the flow judges a calibration done by its timestamp rising: each sample stamps past all held before.
    double _next_calibration_timestamp_nolock(double frame_time, const std::lock_guard<std::mutex>&)
    {
        const double previous = _highest_calibration_timestamp;
        const double next = std::max(
            {previous + CALIBRATION_TIMESTAMP_STEP_SEC, std::nextafter(previous, HUGE_VAL),
             std::isfinite(frame_time) ? frame_time : previous});
        _highest_calibration_timestamp = next;
        return next;
    }

    Vector2D _smoothed_gaze_nolock(const Vector2D& point, double timestamp, const std::lock_guard<std::mutex>&)
    {
        const auto& smoothing = _gaze_smoothing_settings;
        const std::vector<double> out =
            _gaze_filter.filter({point.x, point.y}, timestamp, {smoothing.tuning, smoothing.tuning}, smoothing.enabled);
        return {out[0], out[1]};
    }

    // The count is of the calibration under way: the first sample after a closed one (a quick recalibration over
    // a loaded or finished calibration, which resets nothing) starts it again, as the flow counts its samples.
    void _begin_sample_nolock(const std::lock_guard<std::mutex>&)
    {
        if (_samples.empty() && _real_samples.empty())
            _sample_count = 0;
    }

    // A final point closes the calibration: an affine fit of what the real tracker predicted, else the mean
    // offset of the truth frames' samples.
    void _finish_calibration_if_final_nolock(const Calibrating& calibrating, const std::lock_guard<std::mutex>&)
    {
        if (calibrating.point == nullptr || !calibrating.point->final || _multi)
            return;
        const auto correction = !_real_samples.empty() ? fit_gaze_correction(_real_samples) : mean_gaze_offset(_samples);
        if (!correction) {
            _last_result = CalibrationResult::FAILED;
            return;
        }
        _correction = *correction;
        _gaze_filter.reset();   // a new correction moves the point at once; that is no motion to smooth
        _state = CalibrationState::COMPLETE;
        _last_result = calibrating.mirrored ? CalibrationResult::FAILED_DUE_TO_MIRRORED_WEBCAM
                                            : CalibrationResult::SUCCEEDED;
        _sample_count = static_cast<int>(_samples.size() + _real_samples.size());
        _samples.clear();
        _real_samples.clear();
    }

    const bool _multi;
    const int _max_num_people;
    const std::vector<ScreenConfig> _screens;
    const streaming::KzCamera _camera;
    std::mutex _track_lock;   // guards _head and _face_seen; taken before _lock, never inside it
    ModuleHeadTracker _head;   // before the reporting thread: a module that cannot be loaded fails the creation
    bool _face_seen = false;
    mutable std::mutex _lock;   // guards everything below
    TrackerListener* _listener = nullptr;
    std::int64_t _frames = 0;
    std::vector<GazeSample> _samples;        // truth frames
    std::vector<GazeSample> _real_samples;   // desktop pixels
    GazeCorrection _correction;
    CalibrationState _state = CalibrationState::COMMON_BASIC;
    CalibrationResult _last_result = CalibrationResult::SUCCEEDED;
    int _sample_count = 0;
    double _calibration_timestamp = 0.0;
    double _highest_calibration_timestamp = 0.0;   // the highest loaded or stamped; a reset keeps it
    GazeSmoothing _gaze_smoothing_settings;
    OneEuroFilter _gaze_filter{2};   // the single person's gaze point, desktop pixels
    oculith_utils::SerialWorker _reporter;   // last: stopped before the state it reads goes
};

namespace {

void _record(const std::string& name)
{
    testing::EngineProbe::record_call(name);
}

void _record_tuning(const std::string& name)
{
    auto& probe = _probe();
    std::lock_guard held(probe.lock);
    _keep_newest(probe.calls, name);
    if (probe.fail_tuning)
        throw std::runtime_error("engine " + name + " failed");
}

}   // namespace

PersonTracker::PersonTracker(std::shared_ptr<EngineTrackerCore> core)
    : _core(std::move(core))
{
}
PersonTracker::~PersonTracker() = default;
void PersonTracker::process_frame(
    const Image2d& texture, double timestamp, DataOrientation orientation, const DetectionRectangle& rectangle)
{
    _core->process(texture, nullptr, timestamp, nullptr, orientation, rectangle);
}
void PersonTracker::process_frame(const Image2d& texture, const Image2d& depth, double timestamp,
    DataOrientation orientation, const DetectionRectangle& rectangle)
{
    _core->process(texture, &depth, timestamp, nullptr, orientation, rectangle);
}
void PersonTracker::process_frame_with_calibration(const Image2d& texture, double timestamp,
    const CalibrationPoint& point, DataOrientation orientation, const DetectionRectangle& rectangle)
{
    _core->process(texture, nullptr, timestamp, &point, orientation, rectangle);
}
void PersonTracker::process_frame_with_calibration(const Image2d& texture, const Image2d& depth, double timestamp,
    const CalibrationPoint& point, DataOrientation orientation, const DetectionRectangle& rectangle)
{
    _core->process(texture, &depth, timestamp, &point, orientation, rectangle);
}
void PersonTracker::register_tracker_listener(TrackerListener* listener)
{
    _record("register_tracker_listener");
    _core->set_listener(listener);
}
void PersonTracker::unregister_tracker_listener()
{
    _record("unregister_tracker_listener");
    _core->set_listener(nullptr);
}
void PersonTracker::save_calibration(const std::string& path)
{
    _record("save_calibration");
    _core->save(path);
}
void PersonTracker::load_calibration(const std::string& path)
{
    _record("load_calibration");
    _core->load(path);
}
void PersonTracker::reset_calibration()
{
    _record("reset_calibration");
    _core->reset();
}
CalibrationState PersonTracker::get_calibration_state() const
{
    return _core->state();
}
CalibrationResult PersonTracker::get_last_calibration_result() const
{
    return _core->last_result();
}
int PersonTracker::get_calibration_sample_count() const
{
    return _core->sample_count();
}
double PersonTracker::get_calibration_timestamp() const
{
    return _core->calibration_timestamp();
}
void PersonTracker::set_power_mode(PowerMode)
{
    _record_tuning("set_power_mode");
}
void PersonTracker::set_filtering(const Filtering& filtering)
{
    _record_tuning("set_filtering");
    _core->set_filtering(filtering);
}
void PersonTracker::set_tracked_eyes_usage(TrackedEyesUsage)
{
    _record_tuning("set_tracked_eyes_usage");
}
void PersonTracker::wait_idle()
{
    _core->wait_idle();
}

OculithContext::OculithContext()
{
    auto& probe = _probe();
    std::lock_guard held(probe.lock);
    _id = ++probe.contexts;
}

namespace {

std::shared_ptr<EngineTrackerCore> _create_core(testing::TrackerCreation creation, const streaming::KzCamera& camera)
{
    auto& probe = _probe();
    {
        std::lock_guard held(probe.lock);
        _keep_newest(probe.creations, creation);
        if (probe.fail_creation)
            throw std::runtime_error("engine tracker creation failed");
    }
    // Outside the probe's lock: the first tracker loads the head tracker module.
    auto core = std::make_shared<EngineTrackerCore>(creation.kind == "multi", creation.max_num_people,
                                                    creation.screens, camera);
    std::lock_guard held(probe.lock);
    std::erase_if(probe.cores, [](const std::weak_ptr<EngineTrackerCore>& kept) { return kept.expired(); });
    probe.cores.push_back(core);
    return core;
}

}   // namespace

std::shared_ptr<SinglePersonTracker> OculithContext::create_single_person_tracker(
    const streaming::KzCamera& texture_cam, const streaming::KzCamera* depth_cam, TrackingProfile tracking_profile,
    const std::vector<ScreenConfig>& screen_watchlist_config, bool calibrate_synchronously,
    const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info)
{
    return std::make_shared<SinglePersonTracker>(_create_core(
        {"single", _id, texture_cam.resolution.width, texture_cam.resolution.height, depth_cam != nullptr, 1,
         tracking_profile, screen_watchlist_config, calibrate_synchronously, preferred_accelerator_info},
        texture_cam));
}

std::shared_ptr<MultiPersonTracker> OculithContext::create_multi_person_tracker(
    const streaming::KzCamera& texture_cam, const streaming::KzCamera* depth_cam, int max_num_people,
    TrackingProfile tracking_profile, const std::vector<ScreenConfig>& screen_watchlist_config,
    bool calibrate_synchronously, const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info)
{
    return std::make_shared<MultiPersonTracker>(_create_core(
        {"multi", _id, texture_cam.resolution.width, texture_cam.resolution.height, depth_cam != nullptr,
         max_num_people, tracking_profile, screen_watchlist_config, calibrate_synchronously,
         preferred_accelerator_info},
        texture_cam));
}

namespace testing {

void EngineProbe::reset()
{
    auto& probe = _probe();
    std::lock_guard held(probe.lock);
    probe.creations.clear();
    probe.frame_calls.clear();
    probe.calls.clear();
    probe.fail_creation = probe.fail_frames = probe.fail_files = probe.fail_reset = probe.fail_tuning = false;
    probe.scripted_event.reset();
    probe.refuse_samples = probe.mirrored = false;
    _no_op = false;
    probe.bias_x = 40.0;
    probe.bias_y = -25.0;
}

std::vector<TrackerCreation> EngineProbe::creations()
{
    std::lock_guard held(_probe().lock);
    return {_probe().creations.begin(), _probe().creations.end()};
}

std::vector<FrameCall> EngineProbe::frame_calls()
{
    std::lock_guard held(_probe().lock);
    return {_probe().frame_calls.begin(), _probe().frame_calls.end()};
}

std::vector<std::string> EngineProbe::calls()
{
    std::lock_guard held(_probe().lock);
    return {_probe().calls.begin(), _probe().calls.end()};
}

void EngineProbe::record_call(const std::string& name)
{
    std::lock_guard held(_probe().lock);
    _keep_newest(_probe().calls, name);
}

int EngineProbe::contexts_created()
{
    std::lock_guard held(_probe().lock);
    return _probe().contexts;
}

void EngineProbe::fail_creation(bool fail) { std::lock_guard held(_probe().lock); _probe().fail_creation = fail; }
void EngineProbe::fail_frames(bool fail) { std::lock_guard held(_probe().lock); _probe().fail_frames = fail; }
void EngineProbe::fail_calibration_files(bool fail) { std::lock_guard held(_probe().lock); _probe().fail_files = fail; }
void EngineProbe::fail_reset(bool fail) { std::lock_guard held(_probe().lock); _probe().fail_reset = fail; }
void EngineProbe::fail_tuning(bool fail) { std::lock_guard held(_probe().lock); _probe().fail_tuning = fail; }

void EngineProbe::set_scripted_event(std::optional<TrackingEvent> event)
{
    std::lock_guard held(_probe().lock);
    _probe().scripted_event = std::move(event);
}

void EngineProbe::refuse_calibration_samples(bool refuse)
{
    std::lock_guard held(_probe().lock);
    _probe().refuse_samples = refuse;
}

void EngineProbe::report_mirrored_webcam(bool mirrored) { std::lock_guard held(_probe().lock); _probe().mirrored = mirrored; }
void EngineProbe::set_no_op(bool no_op) { _no_op = no_op; }

void EngineProbe::set_gaze_bias(double x, double y)
{
    std::lock_guard held(_probe().lock);
    _probe().bias_x = x;
    _probe().bias_y = y;
}

std::pair<double, double> EngineProbe::gaze_bias()
{
    std::lock_guard held(_probe().lock);
    return {_probe().bias_x, _probe().bias_y};
}

void EngineProbe::wait_idle()
{
    std::vector<std::shared_ptr<EngineTrackerCore>> cores;
    {
        auto& probe = _probe();
        std::lock_guard held(probe.lock);
        for (auto it = probe.cores.begin(); it != probe.cores.end();) {
            if (auto core = it->lock()) {
                cores.push_back(core);
                ++it;
            } else {
                it = probe.cores.erase(it);
            }
        }
    }
    for (const auto& core : cores)
        core->wait_idle();
}

}   // namespace testing

}   // namespace corvane::oculith
