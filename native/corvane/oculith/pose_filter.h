#pragma once
#include <array>
#include <optional>

#include "corvane/oculith/geometry.h"
#include "corvane/oculith/one_euro_filter.h"

// Smooths a head pose over time: a one-euro filter per angle and per coordinate, whose cut-off rises with the
// speed of the motion, so a still head stays still and a turn is followed without lag.
namespace corvane::oculith {

struct PoseFilterSettings
{
    bool enabled = true;
    double rotation_min_cutoff_hz = 1.0;
    double rotation_beta = 2.0;       // Hz per rad/s
    double translation_min_cutoff_hz = 1.0;
    double translation_beta = 20.0;   // Hz per m/s
};

class PoseFilter
{
public:
    explicit PoseFilter(PoseFilterSettings settings = {});

    void set_settings(const PoseFilterSettings& settings);
    void reset();   // the next pose is taken as it is

    AffineTransform3D filter(const AffineTransform3D& pose, double timestamp);

private:
    PoseFilterSettings _settings;
    OneEuroFilter _channels{6};   // yaw, pitch, roll, x, y, z
};

}   // namespace corvane::oculith
