#include "corvane/oculith/frame_orientation.h"

#include <algorithm>

#include <opencv2/core.hpp>

namespace corvane::oculith {

namespace {

// Where the pixel (x, y) of a w x h picture lies once the picture is upright.
cv::Point2d _upright_point(DataOrientation orientation, double x, double y, int w, int h)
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
    upright.picture = oculith_utils::Image2d::create(quarter ? h : w, quarter ? w : h, picture.pixel_format);
    const cv::Mat from(h, w, CV_8UC3, const_cast<std::uint8_t*>(picture.bytes.data()));
    cv::Mat to(upright.picture.height, upright.picture.width, CV_8UC3, upright.picture.bytes.data());
    switch (orientation) {
    case DataOrientation::ROTATED_90:
        cv::rotate(from, to, cv::ROTATE_90_COUNTERCLOCKWISE);
        break;
    case DataOrientation::ROTATED_180:
        cv::rotate(from, to, cv::ROTATE_180);
        break;
    case DataOrientation::ROTATED_270:
        cv::rotate(from, to, cv::ROTATE_90_CLOCKWISE);
        break;
    case DataOrientation::NORMAL:
        from.copyTo(to);
        break;
    }

    const cv::Point2d centre = _upright_point(orientation, intrinsics.cx, intrinsics.cy, w, h);
    upright.intrinsics = {quarter ? intrinsics.fy : intrinsics.fx, quarter ? intrinsics.fx : intrinsics.fy, centre.x,
                          centre.y};

    if (search.width > 0 && search.height > 0) {
        // Opposite corners of the rectangle's pixels, as pixel edges.
        const cv::Point2d a = _upright_point(orientation, search.x, search.y, w + 1, h + 1);
        const cv::Point2d b =
            _upright_point(orientation, search.x + search.width, search.y + search.height, w + 1, h + 1);
        upright.search = {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                          static_cast<int>(std::abs(a.x - b.x)), static_cast<int>(std::abs(a.y - b.y))};
    }
    return upright;
}

}   // namespace corvane::oculith
