#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include <corvane/oculith/tracking_types.h>

#include "Common/Backend/backend_api_definitions.h"

inline constexpr int DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT = 5;

enum class CalibrationNPointMode : int
{
    OnePoint = 0,
    FivePoint = 1,
    NinePoint = 2,
};

// The engine's calibration state after a frame that carried a sample.
class PersonCalibrationInfo
{
public:
    PersonCalibrationInfo(int calibration_sample_count, corvane::oculith::CalibrationState calibration_state,
                          corvane::oculith::CalibrationResult calibration_result, double calibration_timestamp);

    int calibration_sample_count() const { return _calibration_sample_count; }
    corvane::oculith::CalibrationState calibration_state() const { return _calibration_state; }
    corvane::oculith::CalibrationResult calibration_result() const { return _calibration_result; }
    double calibration_timestamp() const { return _calibration_timestamp; }

    bool operator==(const PersonCalibrationInfo&) const = default;

private:
    int _calibration_sample_count;
    corvane::oculith::CalibrationState _calibration_state;
    corvane::oculith::CalibrationResult _calibration_result;
    double _calibration_timestamp;
};

// Leads one gaze calibration: shows targets one after another, counts the samples the engine accepts and judges
// the calibration on its final sample. Any thread; the callback runs on the calling thread, never under the lock.
class CalibrationFlowController
{
public:
    enum class CalibrationProgress : int
    {
        Ongoing = 0,
        Failed = 1,
        Finished = 2,
        Stopped = 3,
    };

    using CalibrationStateChangeCallback = std::function<void(const CalibrationInfo&)>;

    static constexpr double MARGIN_FROM_SCREEN_EDGES_IN_PERC_OF_PX = 0.05;
    static constexpr double MAX_ASPECT_RATIO_FOR_CALIBRATION_POINTS_DISTRIBUTION = 1.7777777777777777;

    explicit CalibrationFlowController(CalibrationStateChangeCallback state_change_cb);

    // False, changing nothing, without a main tracking screen.
    bool start_or_reset(CalibrationNPointMode calibration_mode, const ScreenInfos& screens_configuration,
                        int number_of_samples_per_calibration_point);
    void stop();
    // True from a start until the calibration succeeds, fails or is stopped.
    bool is_ongoing();
    // True only when a new target was shown (and reported).
    bool attempt_advance();
    // Frame path: a copy of the target to attach to this frame as a sample, or none.
    std::optional<CalibrationData> pop_calibration_data_if_calibration_valid();
    // True only when this call ended the calibration with success.
    bool update_from_person_calibration_info(const PersonCalibrationInfo& person_calibration_info);
    void invalidate(CalibrationFailureReason invalidate_reason);
    void set_initial_calibration_timestamp(double calibration_timestamp);
    // A copy of the target shown last, or none before the first.
    std::optional<CalibrationData> _get_active_calibration_data_point();

    // The targets of one calibration, in order: 1, 5 or 9 of them.
    static std::vector<CalibrationData> _generate_all_calibration_data_points(CalibrationNPointMode calibration_mode,
                                                                            int screen_width_px,
                                                                            int screen_height_px, int main_screen_idx,
                                                                            int number_of_samples_per_point);
    static CalibrationData _generate_calibration_data_point(int idx, CalibrationNPointMode calibration_mode, double x,
                                                            double y, int screen_id, int number_of_samples_per_point);
    static void _log_calibration_point(const CalibrationData& data_point);

private:
    friend struct CalibrationFlowControllerTestPeer;

    using Held = std::unique_lock<std::mutex>;

    CalibrationData* _get_active_calibration_data_point_nolock(const Held& held);
    CalibrationData* _advance_active_calibration_data_point_nolock(const Held& held);
    // The under-lock part of attempt_advance: a copy of the newly shown target, or none.
    std::optional<CalibrationData> _advance_nolock(const Held& held);
    bool _report_shown_point(const std::optional<CalibrationData>& shown);

    const CalibrationStateChangeCallback _state_change_cb;
    std::mutex _lock;   // guards everything below, the target records included
    CalibrationNPointMode _current_calibration_mode = CalibrationNPointMode::FivePoint;
    std::vector<CalibrationData> _calibration_data_points;
    int _last_shown_calibration_data_point_idx = -1;
    CalibrationProgress _calibration_progress = CalibrationProgress::Stopped;
    int _number_of_samples_per_calibration_point = DEFAULT_NUMBER_OF_FRAMES_PER_CALIBRATION_POINT;
    double _calibration_timestamp_prior_start = 0.0;
};
