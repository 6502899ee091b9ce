#include "tests/native/corvane/oculith/FacingPicture.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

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

}   // namespace orvel_test
