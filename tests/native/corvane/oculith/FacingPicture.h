#pragma once
#include <opencv2/core.hpp>

namespace orvel_test {

// A frame early in the test clip whose face looks toward the camera, RGB.
cv::Mat facing_picture();

}   // namespace orvel_test
