#include "corvane/streaming/test_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvane::streaming {

using oculith_utils::Image2d;
using oculith_utils::PixelFormat;

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb BACKGROUND{62, 74, 92};
constexpr Rgb SKIN{226, 188, 156};
constexpr Rgb EYE_WHITE{246, 246, 240};
constexpr Rgb PUPIL{34, 40, 56};
constexpr Rgb NOSE{196, 150, 120};
constexpr Rgb MOUTH{150, 52, 60};

// Head half-width in metres, for the figure's size at its distance.
constexpr double HEAD_HALF_WIDTH_M = 0.09;

// A filled ellipse with half-axes a, b, turned by `angle` (radians) about its centre.
void _fill_ellipse(Image2d& image, double cx, double cy, double a, double b, double angle, Rgb colour)
{
    if (a <= 0.5 || b <= 0.5)
        return;
    const double reach = std::max(a, b);
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(cx + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(cy + reach)));
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = image.bytes.data() + static_cast<std::size_t>(y) * image.width * 3;
        for (int x = x0; x <= x1; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double u = (c * dx + s * dy) / a;
            const double v = (-s * dx + c * dy) / b;
            if (u * u + v * v <= 1.0) {
                row[x * 3] = colour.r;
                row[x * 3 + 1] = colour.g;
                row[x * 3 + 2] = colour.b;
            }
        }
    }
}

}   // namespace

void draw_test_picture(const oculith::SyntheticTruth& truth, Image2d& image)
{
    if (image.pixel_format != PixelFormat::R8G8B8_UINT || !image.has_consistent_size() || image.width <= 0)
        return;
    for (std::size_t i = 0; i + 3 <= image.bytes.size(); i += 3) {
        image.bytes[i] = BACKGROUND.r;
        image.bytes[i + 1] = BACKGROUND.g;
        image.bytes[i + 2] = BACKGROUND.b;
    }
    if (!truth.face)
        return;
    // The synthetic pinhole: fx = 0.9 x width, centre of the picture.
    const double f = 0.9 * image.width;
    const double z = std::max(0.15, truth.z);
    const double cx = (image.width - 1) / 2.0 + f * truth.x / z;
    const double cy = (image.height - 1) / 2.0 - f * truth.y / z;
    const double r = f * HEAD_HALF_WIDTH_M / z;
    const double roll = truth.roll;
    const double c = std::cos(roll);
    const double s = std::sin(roll);
    // Features slide across the face as it turns; then the whole face rolls about its centre.
    const double shift_x = r * 0.75 * std::sin(truth.yaw);
    const double shift_y = r * 0.75 * std::sin(truth.pitch);
    const auto place = [&](double fx, double fy, double* px, double* py) {
        const double dx = fx * r + shift_x;
        const double dy = fy * r + shift_y;
        *px = cx + c * dx - s * dy;
        *py = cy + s * dx + c * dy;
    };
    _fill_ellipse(image, cx, cy, r, r * 1.3, roll, SKIN);
    double x = 0.0, y = 0.0;
    for (const double side : {-1.0, 1.0}) {
        place(side * 0.38, -0.22, &x, &y);
        _fill_ellipse(image, x, y, r * 0.2, r * 0.12, roll, EYE_WHITE);
        _fill_ellipse(image, x, y, r * 0.08, r * 0.08, roll, PUPIL);
    }
    place(0.0, 0.18, &x, &y);
    _fill_ellipse(image, x, y, r * 0.1, r * 0.2, roll, NOSE);
    place(0.0, 0.62, &x, &y);
    _fill_ellipse(image, x, y, r * 0.36, r * 0.1, roll, MOUTH);
}

}   // namespace corvane::streaming
