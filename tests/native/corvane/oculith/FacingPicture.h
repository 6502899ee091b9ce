#pragma once
#include <opencv2/core.hpp>

namespace orvel_test {

// Frame `index` of the test clip, RGB.
cv::Mat clip_picture(int index);

// A frame early in the test clip whose face looks toward the camera, RGB.
cv::Mat facing_picture();

// `rgb` turned clockwise by `degrees`: quarter turns exactly (cv::rotate), any other angle about its centre with the
// border repeated.
cv::Mat turned_clockwise(const cv::Mat& rgb, int degrees);

}   // namespace orvel_test
