#pragma once
#include <string>
#include <vector>

#include <corvane/network/network_tracker.h>

using corvane::network::OneFrameCalibStats;

// How well a gaze calibration fits: per calibration point its true and predicted position, in metres.
class CalibrationStats
{
public:
    explicit CalibrationStats(std::vector<OneFrameCalibStats> per_point_stats = {});

    void add_point(int screen_id, double gt_x, double gt_y, double pred_x, double pred_y);
    void clear();

    double _compute_error_for_point_in_meters(int idx) const;   // 0.0 out of range
    // Half-open range [first, last); last -1 means through the end; missing entries count 0.0.
    double compute_avg_error_in_meters(int first = 0, int last = -1) const;
    double compute_max_error_in_meters(int first = 0, int last = -1) const;
    // The report, in centimetres, on standard output (flushed).
    void print(const std::vector<std::string>& per_point_infos = {}, int first = 0, int last = -1) const;

    const std::vector<OneFrameCalibStats>& per_point_stats() const { return _per_point_stats; }

private:
    int _resolve_last(int last) const;

    std::vector<OneFrameCalibStats> _per_point_stats;
};
