#include "tests/native/corvane/oculith/FacingPicture.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace orvel_test {

cv::Mat facing_picture()
{
    cv::VideoCapture video(ORVEL_TEST_MEGAMIND_CLIP);
    cv::Mat frame;
    for (int n = 0; n <= 12; ++n)
        EXPECT_TRUE(video.read(frame)) << ORVEL_TEST_MEGAMIND_CLIP;
    cv::Mat rgb;
    cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

}   // namespace orvel_test
