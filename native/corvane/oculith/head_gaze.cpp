#include "corvane/oculith/head_gaze.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <Eigen/SVD>

namespace corvane::oculith {

namespace {

constexpr double MIN_SPREAD_PX2 = 1.0;                  // variance below this along some direction: a line
constexpr double MIN_SCALE = 0.2;                       // a fit shrinking or stretching more is not believed
constexpr double MAX_SCALE = 5.0;
constexpr double MAX_OFF_SCREEN = 1.0;                  // screen sizes beyond the edge

}   // namespace

std::optional<GazeCorrection> mean_gaze_offset(const std::vector<GazeSample>& samples)
{
    if (samples.empty())
        return std::nullopt;
    GazeCorrection c;
    for (const auto& s : samples) {
        c.bx += s.clicked.x - s.predicted.x;
        c.by += s.clicked.y - s.predicted.y;
    }
    c.bx /= static_cast<double>(samples.size());
    c.by /= static_cast<double>(samples.size());
    return c;
}

Vector2D GazeCorrection::apply(const Vector2D& p) const
{
    return {a11 * p.x + a12 * p.y + bx, a21 * p.x + a22 * p.y + by};
}

std::optional<GazeCorrection> fit_gaze_correction(const std::vector<GazeSample>& samples)
{
    if (samples.empty())
        return std::nullopt;
    if (samples.size() < 3)
        return mean_gaze_offset(samples);
    const double n = static_cast<double>(samples.size());
    double mx = 0.0, my = 0.0;
    for (const auto& s : samples) {
        mx += s.predicted.x / n;
        my += s.predicted.y / n;
    }
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (const auto& s : samples) {
        sxx += (s.predicted.x - mx) * (s.predicted.x - mx) / n;
        sxy += (s.predicted.x - mx) * (s.predicted.y - my) / n;
        syy += (s.predicted.y - my) * (s.predicted.y - my) / n;
    }
    // The smaller eigenvalue of the spread: zero when the points lie on a line.
    const double half_trace = (sxx + syy) / 2.0;
    const double smallest = half_trace - std::sqrt(std::max(0.0, half_trace * half_trace - (sxx * syy - sxy * sxy)));
    if (!(smallest > MIN_SPREAD_PX2))
        return mean_gaze_offset(samples);

    const Eigen::Index rows = static_cast<Eigen::Index>(samples.size());
    Eigen::MatrixXd a(rows, 3);
    Eigen::MatrixXd b(rows, 2);
    for (Eigen::Index i = 0; i < rows; ++i) {
        const GazeSample& s = samples[static_cast<std::size_t>(i)];
        a.row(i) << s.predicted.x, s.predicted.y, 1.0;
        b.row(i) << s.clicked.x, s.clicked.y;
    }
    // Least squares through the singular value decomposition, as the spread check above leaves a full rank.
    const Eigen::MatrixXd x = a.jacobiSvd(Eigen::ComputeThinU | Eigen::ComputeThinV).solve(b);
    GazeCorrection c{x(0, 0), x(1, 0), x(0, 1), x(1, 1), x(2, 0), x(2, 1)};
    Eigen::Matrix2d linear;
    linear << c.a11, c.a12, c.a21, c.a22;
    const Eigen::Vector2d singular = linear.jacobiSvd().singularValues();   // largest first
    const double det = c.a11 * c.a22 - c.a12 * c.a21;
    if (!(det > 0.0) || singular(0) > MAX_SCALE || singular(1) < MIN_SCALE)
        return mean_gaze_offset(samples);
    return c;
}

std::optional<ScreenHit> head_ray_screen_hit(const AffineTransform3D& head_to_world,
                                             const std::vector<ScreenConfig>& screens)
{
    const Vector3D origin = head_to_world.translation;
    const Vector3D forward = head_to_world.rotation * Vector3D{0.0, 0.0, -1.0};
    std::optional<ScreenHit> best;
    double best_distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const ScreenConfig& screen = screens[i];
        if (!(screen.width_in_meters > 0.0) || !(screen.height_in_meters > 0.0) || screen.resolution.width <= 0
            || screen.resolution.height <= 0)
            continue;
        const AffineTransform3D world_to_screen = screen.transform_scs_to_wcs.inverse();
        const Vector3D o = world_to_screen.apply(origin);
        const Vector3D d = world_to_screen.rotation * forward;
        if (std::abs(d.z) < 1e-9)
            continue;
        const double t = -o.z / d.z;
        if (!(t > 0.0))
            continue;
        const double u = (o.x + t * d.x) / screen.width_in_meters;   // 0 to 1 across the screen
        const double v = (o.y + t * d.y) / screen.height_in_meters;
        const double distance = std::max({0.0, -u, u - 1.0, -v, v - 1.0});
        if (distance > MAX_OFF_SCREEN || distance >= best_distance)
            continue;
        best_distance = distance;
        best = ScreenHit{i, {u * screen.resolution.width, v * screen.resolution.height}};
    }
    return best;
}

int screen_at_unified_point(const std::vector<ScreenConfig>& screens, const Vector2D& unified, int fallback)
{
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const ScreenConfig& s = screens[i];
        const double x = unified.x - s.top_left_on_unified_screen_x;
        const double y = unified.y - s.top_left_on_unified_screen_y;
        if (x >= 0.0 && y >= 0.0 && x < s.resolution.width && y < s.resolution.height)
            return i;
    }
    return fallback;
}

}   // namespace corvane::oculith
