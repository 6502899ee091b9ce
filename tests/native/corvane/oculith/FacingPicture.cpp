#include "tests/native/corvane/oculith/FacingPicture.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/head_tracker.h"

namespace orvel_test {

cv::Mat clip_picture(int index)
{
    cv::VideoCapture video(ORVEL_TEST_MEGAMIND_CLIP);
    cv::Mat frame;
    for (int n = 0; n <= index; ++n)
        EXPECT_TRUE(video.read(frame)) << ORVEL_TEST_MEGAMIND_CLIP;
    cv::Mat rgb;
    cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

cv::Mat facing_picture()
{
    return clip_picture(12);
}

cv::Mat turned_clockwise(const cv::Mat& rgb, int degrees)
{
    cv::Mat out;
    switch (((degrees % 360) + 360) % 360) {
    case 0:
        return rgb.clone();
    case 90:
        cv::rotate(rgb, out, cv::ROTATE_90_CLOCKWISE);
        return out;
    case 180:
        cv::rotate(rgb, out, cv::ROTATE_180);
        return out;
    case 270:
        cv::rotate(rgb, out, cv::ROTATE_90_COUNTERCLOCKWISE);
        return out;
    default:
        break;
    }
    // OpenCV's positive angle turns counter-clockwise.
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(rgb.cols / 2.0F, rgb.rows / 2.0F), -degrees, 1.0);
    cv::warpAffine(rgb, out, turn, rgb.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return out;
}

cv::Mat small_soft_face_picture(const cv::Mat& rgb, int side_px)
{
    constexpr int SHOWN_PX = 200;
    corvane::oculith::FaceDetector detector;
    std::string error;
    EXPECT_TRUE(detector.load(corvane::oculith::default_face_model_path(), error)) << error;
    const auto side = static_cast<float>(std::max(rgb.cols, rgb.rows));
    const cv::Rect2f whole((rgb.cols - side) / 2.0F, (rgb.rows - side) / 2.0F, side, side);
    const auto faces = detector.detect(rgb, whole);
    if (faces.empty())
        return {};
    // The face's square, twice its box, shrunk so that the box is `side_px` across, then enlarged again.
    const cv::Rect2f& box = faces.front().box;
    const float square = 2.0F * std::max(box.width, box.height);
    cv::Mat grey, padded;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    const int pad = static_cast<int>(square);
    cv::copyMakeBorder(grey, padded, pad, pad, pad, pad, cv::BORDER_REPLICATE);
    const cv::Rect around(static_cast<int>(box.x + box.width / 2.0F - square / 2.0F) + pad,
                          static_cast<int>(box.y + box.height / 2.0F - square / 2.0F) + pad, static_cast<int>(square),
                          static_cast<int>(square));
    cv::Mat small, soft;
    cv::resize(padded(around), small, cv::Size(2 * side_px, 2 * side_px), 0.0, 0.0, cv::INTER_AREA);
    cv::resize(small, soft, cv::Size(2 * SHOWN_PX, 2 * SHOWN_PX), 0.0, 0.0, cv::INTER_LINEAR);
    cv::Mat canvas(480, 640, CV_8UC1, cv::Scalar(128));
    soft.copyTo(canvas(cv::Rect((canvas.cols - soft.cols) / 2, (canvas.rows - soft.rows) / 2, soft.cols, soft.rows)));
    cv::Mat out;
    cv::cvtColor(canvas, out, cv::COLOR_GRAY2RGB);
    return out;
}

}   // namespace orvel_test
