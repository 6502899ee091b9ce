#include "corvane/oculith/face_flow.h"

#include <algorithm>
#include <cmath>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace corvane::oculith {

namespace {

constexpr int MAX_CORNERS = 24;
constexpr int MIN_POINTS = 8;
constexpr double CORNER_QUALITY = 0.01;
constexpr double CORNER_DISTANCE_PX = 3.0;
// Corners are taken from the middle of the face box only: its rim shows background, which moves otherwise.
constexpr float INNER_SHARE = 0.8F;
const cv::Size WINDOW(11, 11);
constexpr int PYRAMID_LEVELS = 2;
constexpr float ROUND_TRIP_PX = 0.7F;   // a corner that does not flow back to where it was is not trusted
constexpr double FIT_TOLERANCE_PX = 1.0;
constexpr double FAR_SHIFT = 0.1;   // of the face's side
constexpr double FAR_SCALE = 0.1;
constexpr double FAR_TURN_RAD = 0.17;

}   // namespace

void FaceFlow::_sample(const cv::Mat& rgb, std::vector<cv::Mat>& pyramid)
{
    // Grey first, and only under the square: a third of the bytes for the halving that follows.
    const cv::Rect under = cv::Rect(cv::Point(cvFloor(_square.x), cvFloor(_square.y)),
                                    cv::Point(cvCeil(_square.br().x) + 1, cvCeil(_square.br().y) + 1))
                           & cv::Rect(0, 0, rgb.cols, rgb.rows);
    if (under.empty()) {
        _grey_under.create(1, 1, CV_8U);
        _grey_under.setTo(0);
    } else {
        cv::cvtColor(rgb(under), _grey_under, cv::COLOR_RGB2GRAY);
    }
    const cv::Rect2f square(_square.x - static_cast<float>(under.x), _square.y - static_cast<float>(under.y),
                            _square.width, _square.height);
    sample_square(_grey_under, square, SIDE, _sampled);
    cv::buildOpticalFlowPyramid(_sampled, pyramid, WINDOW, PYRAMID_LEVELS);
}

cv::Point2f FaceFlow::_to_grey(const cv::Point2f& p) const
{
    const float s = SIDE / _square.width;
    return {(p.x - _square.x) * s, (p.y - _square.y) * s};
}

cv::Point2f FaceFlow::_to_image(const cv::Point2f& p) const
{
    const float s = _square.width / SIDE;
    return {_square.x + p.x * s, _square.y + p.y * s};
}

bool FaceFlow::_inside_square(const cv::Rect2f& box) const
{
    return box.x >= _square.x && box.y >= _square.y && box.br().x <= _square.br().x && box.br().y <= _square.br().y;
}

void FaceFlow::stop()
{
    _points.clear();
}

bool FaceFlow::start(const cv::Mat& rgb, const cv::Rect2f& square, const FaceDetection& face)
{
    stop();
    if (rgb.empty() || square.width <= 0.0F)
        return false;
    _square = square;
    _face = face;
    _sample(rgb, _pyramid);
    const cv::Point2f tl = _to_grey(face.box.tl());
    const cv::Point2f br = _to_grey(face.box.br());
    const cv::Point2f centre = (tl + br) * 0.5F;
    const cv::Point2f half = (br - tl) * (0.5F * INNER_SHARE);
    const cv::Rect inner = cv::Rect(cv::Point(cvRound(centre.x - half.x), cvRound(centre.y - half.y)),
                                    cv::Point(cvRound(centre.x + half.x), cvRound(centre.y + half.y)))
                           & cv::Rect(0, 0, SIDE, SIDE);
    if (inner.width < WINDOW.width || inner.height < WINDOW.height)
        return false;
    cv::goodFeaturesToTrack(_sampled(inner), _points, MAX_CORNERS, CORNER_QUALITY, CORNER_DISTANCE_PX);
    for (auto& p : _points)
        p += cv::Point2f(static_cast<float>(inner.x), static_cast<float>(inner.y));
    if (static_cast<int>(_points.size()) < MIN_POINTS) {
        stop();
        return false;
    }
    return true;
}

std::optional<FlowedFace> FaceFlow::follow(const cv::Mat& rgb)
{
    if (!active() || rgb.empty())
        return std::nullopt;
    _sample(rgb, _next_pyramid);
    cv::calcOpticalFlowPyrLK(_pyramid, _next_pyramid, _points, _moved, _status, _error, WINDOW, PYRAMID_LEVELS);
    std::vector<unsigned char> forward = _status;
    cv::calcOpticalFlowPyrLK(_next_pyramid, _pyramid, _moved, _back, _status, _error, WINDOW, PYRAMID_LEVELS);
    std::vector<cv::Point2f> from, to;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const cv::Point2f round_trip = _back[i] - _points[i];
        if (forward[i] != 0 && _status[i] != 0 && std::abs(round_trip.x) < ROUND_TRIP_PX
            && std::abs(round_trip.y) < ROUND_TRIP_PX) {
            from.push_back(_points[i]);
            to.push_back(_moved[i]);
        }
    }
    if (static_cast<int>(from.size()) < MIN_POINTS) {
        stop();
        return std::nullopt;
    }
    std::vector<unsigned char> inliers;
    const cv::Mat fit = cv::estimateAffinePartial2D(from, to, inliers, cv::RANSAC, FIT_TOLERANCE_PX);
    const auto kept = std::count(inliers.begin(), inliers.end(), 1);
    if (fit.empty() || kept < MIN_POINTS || 2 * kept < static_cast<long>(from.size())) {
        stop();
        return std::nullopt;
    }
    const cv::Matx23d m(fit);
    const auto moved = [&](const cv::Point2f& image_point) {
        const cv::Point2f g = _to_grey(image_point);
        return _to_image(cv::Point2f(static_cast<float>(m(0, 0) * g.x + m(0, 1) * g.y + m(0, 2)),
                                     static_cast<float>(m(1, 0) * g.x + m(1, 1) * g.y + m(1, 2))));
    };
    const double scale = std::hypot(m(0, 0), m(1, 0));
    const double turn = std::atan2(m(1, 0), m(0, 0));
    const cv::Point2f centre(_face.box.x + _face.box.width / 2.0F, _face.box.y + _face.box.height / 2.0F);
    const cv::Point2f new_centre = moved(centre);
    const cv::Point2f shift = new_centre - centre;

    FlowedFace result;
    result.face = _face;
    for (auto& k : result.face.keypoints)
        k = moved(k);
    const float width = static_cast<float>(_face.box.width * scale);
    const float height = static_cast<float>(_face.box.height * scale);
    result.face.box = cv::Rect2f(new_centre.x - width / 2.0F, new_centre.y - height / 2.0F, width, height);
    const double side = std::max(_face.box.width, _face.box.height);
    result.moved_far = std::hypot(shift.x, shift.y) > FAR_SHIFT * side || std::abs(scale - 1.0) > FAR_SCALE
                       || std::abs(turn) > FAR_TURN_RAD || !_inside_square(result.face.box);

    _points.clear();
    for (std::size_t i = 0; i < to.size(); ++i)
        if (inliers[i] != 0)
            _points.push_back(to[i]);
    if (static_cast<int>(_points.size()) < MIN_POINTS + 2)
        result.moved_far = true;   // few corners left: better found again than lost
    _face = result.face;
    std::swap(_pyramid, _next_pyramid);
    return result;
}

}   // namespace corvane::oculith
