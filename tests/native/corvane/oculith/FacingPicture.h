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

// The best face the detector finds upright in `rgb`, greyscale, shrunk to `side_px` pixels across and enlarged again
// to 200, in the middle of a grey 640 x 480 picture, RGB: a face far from a dim webcam. Empty when `rgb` has none.
cv::Mat small_soft_face_picture(const cv::Mat& rgb, int side_px);

}   // namespace orvel_test
