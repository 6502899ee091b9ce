#include "Common/Backend/lerp_gaze_filter.h"

#include <cmath>

LerpGazeFilter::LerpGazeFilter(int initial_screen_width_px, int initial_screen_height_px,
                               int interpolation_threshold_perc_of_screen_height)
    : _interpolation_threshold_perc_of_screen_height(interpolation_threshold_perc_of_screen_height)
{
    setScreenResolution(initial_screen_width_px, initial_screen_height_px);
}

void LerpGazeFilter::setScreenResolution(int /*width_px*/, int height_px)
{
    _max_interpolation_distance_in_px =
        height_px * (static_cast<double>(_interpolation_threshold_perc_of_screen_height) / 100.0);
}

std::pair<int, int> LerpGazeFilter::filterGazeCoords(int x, int y)
{
    int out_x = x;
    int out_y = y;
    const GazeCoords last = _last_gaze_coords;
    if (last.x != 0 || last.y != 0) {
        const double threshold = _max_interpolation_distance_in_px.load();
        const double dx = static_cast<double>(x) - last.x;
        const double dy = static_cast<double>(y) - last.y;
        const double dist_in_px = std::sqrt(dx * dx + dy * dy);
        if (dist_in_px < threshold) {
            const double local_speed = dist_in_px / threshold;
            out_x = static_cast<int>(last.x + local_speed * dx);
            out_y = static_cast<int>(last.y + local_speed * dy);
        }
    }
    _last_gaze_coords = GazeCoords{out_x, out_y};
    return {out_x, out_y};
}
