#include "Common/Backend/calibration_flow_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

using corvane::oculith::CalibrationResult;
using corvane::oculith::CalibrationState;

namespace {

const char* _state_text(CalibrationPointState state)
{
    switch (state) {
    case CalibrationPointState::Unused:
        return "CalibrationPointState.Unused";
    case CalibrationPointState::Shown:
        return "CalibrationPointState.Shown";
    case CalibrationPointState::UserConfirmed:
        return "CalibrationPointState.UserConfirmed";
    case CalibrationPointState::AttemptedToUseInCalibration:
        return "CalibrationPointState.AttemptedToUseInCalibration";
    case CalibrationPointState::UsedInCalibration:
        return "CalibrationPointState.UsedInCalibration";
    }
    return "CalibrationPointState.Unused";
}

std::string _flag(bool value)
{
    return std::string(py_text::bool_text(value));
}

}   // namespace

PersonCalibrationInfo::PersonCalibrationInfo(int calibration_sample_count, CalibrationState calibration_state,
                                             CalibrationResult calibration_result, double calibration_timestamp)
    : _calibration_sample_count(calibration_sample_count)
    , _calibration_state(calibration_state)
    , _calibration_result(calibration_result)
    , _calibration_timestamp(calibration_timestamp)
{
}

CalibrationFlowController::CalibrationFlowController(CalibrationStateChangeCallback state_change_cb)
    : _state_change_cb(std::move(state_change_cb))
{
}

bool CalibrationFlowController::start_or_reset(CalibrationNPointMode calibration_mode,
                                               const ScreenInfos& screens_configuration,
                                               int number_of_samples_per_calibration_point)
{
    Logger::logd("CalibrationFlowController: start_or_reset");
    const std::optional<OculithScreenConfig> main_screen = screens_configuration.get_main_tracking_screen();
    if (!main_screen.has_value()) {
        Logger::logd("CalibrationFlowController: start_or_reset returning False");
        return false;
    }
    const auto& resolution = main_screen->screen_config().resolution;
    // A present main tracking screen implies a valid index.
    const int main_screen_idx = screens_configuration.main_tracking_screen_idx().value_or(0);
    {
        Held held(_lock);
        _number_of_samples_per_calibration_point = number_of_samples_per_calibration_point;
        _current_calibration_mode = calibration_mode;
        _calibration_data_points =
            _generate_all_calibration_data_points(calibration_mode, resolution.width, resolution.height,
                                                  main_screen_idx, _number_of_samples_per_calibration_point);
        _last_shown_calibration_data_point_idx = -1;
        _calibration_progress = CalibrationProgress::Ongoing;
        _calibration_timestamp_prior_start = 0.0;
    }
    Logger::logd("CalibrationFlowController: start_or_reset returning True");
    return true;
}

void CalibrationFlowController::stop()
{
    Logger::logd("CalibrationFlowController: stop");
    {
        Held held(_lock);
        _calibration_progress = CalibrationProgress::Stopped;
        _calibration_timestamp_prior_start = 0.0;
        _last_shown_calibration_data_point_idx = -1;
        _calibration_data_points.clear();
    }
    Logger::logd("CalibrationFlowController: stop returns");
}

bool CalibrationFlowController::is_ongoing()
{
    Held held(_lock);
    return _calibration_progress == CalibrationProgress::Ongoing;
}

std::optional<CalibrationData> CalibrationFlowController::_advance_nolock(const Held& held)
{
    if (_calibration_progress != CalibrationProgress::Ongoing)
        return std::nullopt;
    CalibrationData* active = _get_active_calibration_data_point_nolock(held);
    if (active == nullptr || active->calibration_point_state() == CalibrationPointState::UsedInCalibration) {
        CalibrationData* next = _advance_active_calibration_data_point_nolock(held);
        if (next == nullptr)
            return std::nullopt;
        next->set_calibration_point_state(CalibrationPointState::Shown);
        _log_calibration_point(*next);
        Logger::logd("Calibration successfully advanced!");
        return next->copy();
    }
    if (active->calibration_point_state() == CalibrationPointState::Shown) {
        active->set_calibration_point_state(CalibrationPointState::UserConfirmed);
        _log_calibration_point(*active);
        Logger::logd("Calibration successfully advanced!");
        return std::nullopt;
    }
    Logger::logd("Calibration failed to advance!");
    return std::nullopt;
}

bool CalibrationFlowController::_report_shown_point(const std::optional<CalibrationData>& shown)
{
    if (!shown.has_value()) {
        Logger::logd("CalibrationFlowController: _state_change_cb failed");
        return false;
    }
    Logger::logd("CalibrationFlowController: _state_change_cb");
    _state_change_cb(CalibrationInfo(*shown, CalibrationStatus::ShowPoint, std::nullopt));
    Logger::logd("CalibrationFlowController: _state_change_cb done");
    return true;
}

bool CalibrationFlowController::attempt_advance()
{
    Logger::logd("CalibrationFlowController: attempt_advance");
    std::optional<CalibrationData> shown;
    {
        Held held(_lock);
        shown = _advance_nolock(held);
    }
    return _report_shown_point(shown);
}

std::optional<CalibrationData> CalibrationFlowController::pop_calibration_data_if_calibration_valid()
{
    Held held(_lock);
    if (_calibration_progress != CalibrationProgress::Ongoing)
        return std::nullopt;
    CalibrationData* active = _get_active_calibration_data_point_nolock(held);
    if (active == nullptr)
        return std::nullopt;
    const CalibrationPointState state = active->calibration_point_state();
    if (state == CalibrationPointState::UserConfirmed ||
        (state == CalibrationPointState::AttemptedToUseInCalibration &&
         active->number_of_samples_used_for_this_point() < active->number_of_samples_to_be_used_for_this_point())) {
        active->set_calibration_point_state(CalibrationPointState::AttemptedToUseInCalibration);
        Logger::logd("Calibration point popped!");
        _log_calibration_point(*active);
        // A copy: a restart or stop on another thread may replace the list while the frame path reads it.
        return active->copy();
    }
    return std::nullopt;
}

std::optional<CalibrationData> CalibrationFlowController::_get_active_calibration_data_point()
{
    Held held(_lock);
    const CalibrationData* active = _get_active_calibration_data_point_nolock(held);
    return active != nullptr ? std::optional<CalibrationData>(active->copy()) : std::nullopt;
}

bool CalibrationFlowController::update_from_person_calibration_info(const PersonCalibrationInfo& info)
{
    std::optional<CalibrationInfo> forward_calibration_info;
    std::optional<CalibrationData> next_shown;
    bool previous_point_confirmed_used = false;
    bool calibration_finished = false;
    Logger::logd("Updating from obtained calibration info");
    {
        Held held(_lock);
        CalibrationData* point = _calibration_progress == CalibrationProgress::Ongoing
                                     ? _get_active_calibration_data_point_nolock(held)
                                     : nullptr;
        if (point != nullptr) {
            const bool is_final_calibration_sample = point->is_current_sample_final();
            const int n = _number_of_samples_per_calibration_point;
            if (point->calibration_point_state() == CalibrationPointState::AttemptedToUseInCalibration) {
                const int expected_calibration_sample_count_if_successful =
                    point->index() * n + point->number_of_samples_used_for_this_point() + 1;
                if (expected_calibration_sample_count_if_successful == info.calibration_sample_count()) {
                    point->set_number_of_samples_used_for_this_point(point->number_of_samples_used_for_this_point() +
                                                                     1);
                    if (point->number_of_samples_used_for_this_point() == n) {
                        point->set_calibration_point_state(CalibrationPointState::UsedInCalibration);
                        previous_point_confirmed_used = true;
                    }
                } else if (expected_calibration_sample_count_if_successful > info.calibration_sample_count()) {
                    point->set_calibration_point_state(CalibrationPointState::Shown);
                    forward_calibration_info = CalibrationInfo(point->copy(),
                                                               CalibrationStatus::CalibrationPointAddFailed,
                                                               CalibrationFailureReason::Unknown);
                }
            }
            if (is_final_calibration_sample) {
                Logger::logd("Calibration timestamp:", info.calibration_timestamp());
                const bool calibration_timestamp_updated =
                    info.calibration_timestamp() > _calibration_timestamp_prior_start;
                if (info.calibration_state() == CalibrationState::COMPLETE &&
                    info.calibration_result() == CalibrationResult::SUCCEEDED && calibration_timestamp_updated) {
                    _calibration_progress = CalibrationProgress::Finished;
                    forward_calibration_info =
                        CalibrationInfo(point->copy(), CalibrationStatus::CalibrationSucceeded, std::nullopt);
                    Logger::logd("Calibration succeeded!");
                    calibration_finished = true;
                } else {
                    _calibration_progress = CalibrationProgress::Failed;
                    const CalibrationFailureReason reason =
                        info.calibration_result() == CalibrationResult::FAILED_DUE_TO_MIRRORED_WEBCAM
                            ? CalibrationFailureReason::MirroredWebcam
                            : CalibrationFailureReason::Unknown;
                    forward_calibration_info =
                        CalibrationInfo(point->copy(), CalibrationStatus::CalibrationFailed, reason);
                    Logger::logd("Calibration failed!");
                }
            }
            _log_calibration_point(*point);
            // The next target is shown in the same critical section: a confirmation arriving in between must not
            // find it and have it marked confirmed by this late advance.
            if (!forward_calibration_info.has_value() && previous_point_confirmed_used) {
                Logger::logd("CalibrationFlowController: attempt_advance");
                next_shown = _advance_nolock(held);
            }
        }
    }
    if (forward_calibration_info.has_value())
        _state_change_cb(*forward_calibration_info);
    else if (previous_point_confirmed_used)
        _report_shown_point(next_shown);
    return calibration_finished;
}

void CalibrationFlowController::invalidate(CalibrationFailureReason invalidate_reason)
{
    std::optional<CalibrationData> active_copy;
    {
        Held held(_lock);
        if (_calibration_progress != CalibrationProgress::Ongoing)
            return;
        if (const CalibrationData* active = _get_active_calibration_data_point_nolock(held))
            active_copy = active->copy();
        _calibration_progress = CalibrationProgress::Failed;
    }
    if (active_copy.has_value())
        _state_change_cb(CalibrationInfo(*active_copy, CalibrationStatus::CalibrationFailed, invalidate_reason));
}

void CalibrationFlowController::set_initial_calibration_timestamp(double calibration_timestamp)
{
    Held held(_lock);
    _calibration_timestamp_prior_start = calibration_timestamp;
    Logger::logd("Initial calibration timestamp:", _calibration_timestamp_prior_start);
}

// ---- Targets ----------------------------------------------------------------------------------------------------

std::vector<CalibrationData> CalibrationFlowController::_generate_all_calibration_data_points(
    CalibrationNPointMode calibration_mode, int screen_width_px, int screen_height_px, int main_screen_idx,
    int number_of_samples_per_point)
{
    const double w = screen_width_px;
    const double h_px = screen_height_px;
    double h = MARGIN_FROM_SCREEN_EDGES_IN_PERC_OF_PX * w;
    double v = MARGIN_FROM_SCREEN_EDGES_IN_PERC_OF_PX * h_px;
    if (w / h_px > MAX_ASPECT_RATIO_FOR_CALIBRATION_POINTS_DISTRIBUTION) {
        const double area_width = (h_px - 2.0 * v) * MAX_ASPECT_RATIO_FOR_CALIBRATION_POINTS_DISTRIBUTION;
        h = (w - area_width) / 2.0;
    } else if (h_px / w > MAX_ASPECT_RATIO_FOR_CALIBRATION_POINTS_DISTRIBUTION) {
        const double area_height = (w - 2.0 * h) * MAX_ASPECT_RATIO_FOR_CALIBRATION_POINTS_DISTRIBUTION;
        v = (h_px - area_height) / 2.0;
    } else {
        h = std::min(h, v);
        v = h;
    }
    const double cx = std::floor(w / 2.0);
    const double cy = std::floor(h_px / 2.0);
    const std::vector<std::pair<double, double>> all{
        {cx, cy},        {h, v},        {w - h, v},        {w - h, h_px - v}, {h, h_px - v},
        {cx, v},         {w - h, cy},   {cx, h_px - v},    {h, cy},
    };
    std::size_t count = 1;
    if (calibration_mode == CalibrationNPointMode::FivePoint)
        count = 5;
    else if (calibration_mode == CalibrationNPointMode::NinePoint)
        count = 9;
    std::vector<CalibrationData> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(_generate_calibration_data_point(static_cast<int>(i), calibration_mode, all[i].first,
                                                          all[i].second, main_screen_idx, number_of_samples_per_point));
    return points;
}

CalibrationData CalibrationFlowController::_generate_calibration_data_point(int idx, CalibrationNPointMode calibration_mode,
                                                                            double x, double y, int screen_id,
                                                                            int number_of_samples_per_point)
{
    const bool last_point = (calibration_mode == CalibrationNPointMode::OnePoint && idx == 0) ||
                            (calibration_mode == CalibrationNPointMode::FivePoint && idx == 4) ||
                            (calibration_mode == CalibrationNPointMode::NinePoint && idx == 8);
    const bool reset_to_default = idx == 0 && calibration_mode != CalibrationNPointMode::OnePoint;
    return CalibrationData(idx, ScreenCalibrationInput(0, screen_id, static_cast<int>(x), static_cast<int>(y)),
                           last_point, CalibrationPointState::Unused, reset_to_default, 0,
                           number_of_samples_per_point);
}

CalibrationData* CalibrationFlowController::_get_active_calibration_data_point_nolock(const Held& /*held*/)
{
    const int idx = _last_shown_calibration_data_point_idx;
    if (idx >= 0 && idx < static_cast<int>(_calibration_data_points.size()))
        return &_calibration_data_points[static_cast<std::size_t>(idx)];
    return nullptr;
}

CalibrationData* CalibrationFlowController::_advance_active_calibration_data_point_nolock(const Held& held)
{
    const int next = _last_shown_calibration_data_point_idx + 1;
    if (next >= 0 && next < static_cast<int>(_calibration_data_points.size())) {
        _last_shown_calibration_data_point_idx = next;
        return _get_active_calibration_data_point_nolock(held);
    }
    return nullptr;
}

void CalibrationFlowController::_log_calibration_point(const CalibrationData& data_point)
{
    const ScreenCalibrationInput& target = data_point.screen_calibration_input();
    Logger::logd("");
    Logger::logd("--- Calibration data point ---");
    Logger::logd("  Coords: x: " + std::to_string(target.u()) + ", y: " + std::to_string(target.v()));
    Logger::logd("  Last Point: " + _flag(data_point.last_point()));
    Logger::logd("  Last Sample: " + _flag(data_point.is_current_sample_final()));
    Logger::logd("  Reset calibration to default on first sample: " +
                 _flag(data_point.reset_calibration_to_default_on_first_sample()));
    Logger::logd("  Sample Count: " + std::to_string(data_point.number_of_samples_used_for_this_point()));
    Logger::logd("  Sample Total: " + std::to_string(data_point.number_of_samples_to_be_used_for_this_point()));
    Logger::logd(std::string("  State: ") + _state_text(data_point.calibration_point_state()));
    Logger::logd("------------------------------");
    Logger::logd("");
}
