#pragma once
#include <optional>
#include <vector>

#include "corvane/oculith/geometry.h"
#include "corvane/oculith/tracking_types.h"

// Head gaze: where the head's forward ray meets the screens, and the user's calibration of it.
namespace corvane::oculith {

// An affine map of desktop pixels: (x, y) -> (a11 x + a12 y + bx, a21 x + a22 y + by). The default changes nothing.
struct GazeCorrection
{
    double a11 = 1.0;
    double a12 = 0.0;
    double a21 = 0.0;
    double a22 = 1.0;
    double bx = 0.0;
    double by = 0.0;

    Vector2D apply(const Vector2D& point) const;
    bool is_translation() const { return a11 == 1.0 && a12 == 0.0 && a21 == 0.0 && a22 == 1.0; }

    bool operator==(const GazeCorrection&) const = default;
};

struct GazeSample
{
    Vector2D predicted;
    Vector2D clicked;
};

// The mean offset from the predicted to the clicked points; no value without samples.
std::optional<GazeCorrection> mean_gaze_offset(const std::vector<GazeSample>& samples);

// Least-squares affine map of the predicted points onto the clicked ones. Fewer than three samples, points
// that nearly lie on a line, or a fit that would stretch or flip the picture give the mean offset instead.
// No value without samples.
std::optional<GazeCorrection> fit_gaze_correction(const std::vector<GazeSample>& samples);

struct ScreenHit
{
    int screen = -1;
    Vector2D pixels;   // on that screen, possibly outside it
};

// The screen the forward ray (-z of the head) meets: the one whose picture holds the point, else the nearest
// whose edge is within one screen size of it. No value when the head looks at none.
std::optional<ScreenHit> head_ray_screen_hit(const AffineTransform3D& head_to_world,
                                             const std::vector<ScreenConfig>& screens);

// The screen whose desktop rectangle holds `unified`, else `fallback`.
int screen_at_unified_point(const std::vector<ScreenConfig>& screens, const Vector2D& unified, int fallback);

}   // namespace corvane::oculith
