#include "corvane/oculith/frame_orientation.h"
#include "corvane/oculith/picture_turn.h"

#include <algorithm>
#include <cmath>

namespace corvane::oculith {

namespace {

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// Where the pixel (x, y) of a w x h picture lies once the picture is upright.
Point _upright_point(DataOrientation orientation, double x, double y, int w, int h)
{
    switch (orientation) {
    case DataOrientation::ROTATED_90:
        return {y, w - 1.0 - x};
    case DataOrientation::ROTATED_180:
        return {w - 1.0 - x, h - 1.0 - y};
    case DataOrientation::ROTATED_270:
        return {h - 1.0 - y, x};
    case DataOrientation::NORMAL:
        break;
    }
    return {x, y};
}

}   // namespace

UprightFrame upright_frame(const oculith_utils::Image2d& picture, DataOrientation orientation,
                           const PinholeIntrinsics& intrinsics, const DetectionRectangle& search)
{
    const bool quarter = orientation == DataOrientation::ROTATED_90 || orientation == DataOrientation::ROTATED_270;
    const int w = picture.width;
    const int h = picture.height;
    UprightFrame upright;
    // A picture turned clockwise as it came is upright after the same turn counter-clockwise.
    int turns = 0;
    switch (orientation) {
    case DataOrientation::ROTATED_90:
        turns = 3;
        break;
    case DataOrientation::ROTATED_180:
        turns = 2;
        break;
    case DataOrientation::ROTATED_270:
        turns = 1;
        break;
    case DataOrientation::NORMAL:
        break;
    }
    upright.picture = turned_picture_clockwise(picture, turns);

    const Point centre = _upright_point(orientation, intrinsics.cx, intrinsics.cy, w, h);
    upright.intrinsics = {quarter ? intrinsics.fy : intrinsics.fx, quarter ? intrinsics.fx : intrinsics.fy, centre.x,
                          centre.y};

    if (search.width > 0 && search.height > 0) {
        // Opposite corners of the rectangle's pixels, as pixel edges.
        const Point a = _upright_point(orientation, search.x, search.y, w + 1, h + 1);
        const Point b =
            _upright_point(orientation, search.x + search.width, search.y + search.height, w + 1, h + 1);
        upright.search = {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                          static_cast<int>(std::abs(a.x - b.x)), static_cast<int>(std::abs(a.y - b.y))};
    }
    return upright;
}

}   // namespace corvane::oculith
