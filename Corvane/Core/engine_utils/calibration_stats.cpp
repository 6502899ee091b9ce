#include "Corvane/Core/engine_utils/calibration_stats.h"

#include <cmath>
#include <iostream>

#include "Common/Utils/PyText.h"

CalibrationStats::CalibrationStats(std::vector<OneFrameCalibStats> per_point_stats)
    : _per_point_stats(std::move(per_point_stats))
{
}

void CalibrationStats::add_point(int screen_id, double gt_x, double gt_y, double pred_x, double pred_y)
{
    OneFrameCalibStats stats;
    stats.screen_id = screen_id;
    stats.ground_truth_x = gt_x;
    stats.ground_truth_y = gt_y;
    stats.prediction_x = pred_x;
    stats.prediction_y = pred_y;
    stats.timestamp = 0.0;
    _per_point_stats.push_back(stats);
}

void CalibrationStats::clear()
{
    _per_point_stats = {};
}

double CalibrationStats::_compute_error_for_point_in_meters(int idx) const
{
    if (idx < 0 || idx >= static_cast<int>(_per_point_stats.size()))
        return 0.0;
    const auto& point = _per_point_stats[static_cast<std::size_t>(idx)];
    const double dx = point.ground_truth_x - point.prediction_x;
    const double dy = point.ground_truth_y - point.prediction_y;
    return std::sqrt(dx * dx + dy * dy);
}

int CalibrationStats::_resolve_last(int last) const
{
    return last == -1 ? static_cast<int>(_per_point_stats.size()) : last;
}

double CalibrationStats::compute_avg_error_in_meters(int first, int last) const
{
    last = _resolve_last(last);
    double sum = 0.0;
    int count = 0;
    for (int i = first; i < last; ++i) {
        sum += _compute_error_for_point_in_meters(i);
        ++count;
    }
    return count > 0 ? sum / count : 0.0;
}

double CalibrationStats::compute_max_error_in_meters(int first, int last) const
{
    last = _resolve_last(last);
    double maximum = 0.0;
    for (int i = first; i < last; ++i) {
        const double error = _compute_error_for_point_in_meters(i);
        if (error > maximum)
            maximum = error;
    }
    return maximum;
}

void CalibrationStats::print(const std::vector<std::string>& per_point_infos, int first, int last) const
{
    if (_per_point_stats.empty()) {
        std::cout << "No calibration stats available\n" << std::flush;
        return;
    }
    last = _resolve_last(last);
    for (int i = first; i < last; ++i) {
        const std::string label = i >= 0 && i < static_cast<int>(per_point_infos.size())
                                      ? " [" + per_point_infos[static_cast<std::size_t>(i)] + "]"
                                      : std::string();
        std::cout << "Calibration point " << i << label << " error: "
                  << py_text::float_repr(_compute_error_for_point_in_meters(i) * 100.0) << " cm\n";
    }
    const std::string range = std::string("[").append(std::to_string(first)) + ", " + std::to_string(last) + "]: ";
    std::cout << "Max error for range " << range << py_text::float_repr(compute_max_error_in_meters(first, last) * 100.0)
              << " cm\n";
    std::cout << "Avg error for range " << range << py_text::float_repr(compute_avg_error_in_meters(first, last) * 100.0)
              << " cm\n"
              << std::flush;
}
