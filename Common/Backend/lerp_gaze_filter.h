#pragma once
#include <atomic>
#include <utility>

inline constexpr int INTERPOLATION_THRESHOLD_PERC_OF_SCREEN_HEIGHT = 20;

// Damps small gaze movements and lets jumps of at least the threshold distance pass. filterGazeCoords is called
// from one thread at a time; setScreenResolution may be called from another.
class LerpGazeFilter
{
public:
    struct GazeCoords
    {
        int x = 0;
        int y = 0;

        bool operator==(const GazeCoords&) const = default;
    };

    LerpGazeFilter(int initial_screen_width_px, int initial_screen_height_px,
                   int interpolation_threshold_perc_of_screen_height = INTERPOLATION_THRESHOLD_PERC_OF_SCREEN_HEIGHT);

    void setScreenResolution(int width_px, int height_px);
    std::pair<int, int> filterGazeCoords(int x, int y);
    void forgetLastGazeCoords() { _last_gaze_coords = GazeCoords{}; }   // the next point passes as it is

    double maxInterpolationDistanceInPx() const { return _max_interpolation_distance_in_px.load(); }
    GazeCoords lastGazeCoords() const { return _last_gaze_coords; }

private:
    GazeCoords _last_gaze_coords;   // (0, 0): no previous point
    int _interpolation_threshold_perc_of_screen_height;
    std::atomic<double> _max_interpolation_distance_in_px{0.0};
};
