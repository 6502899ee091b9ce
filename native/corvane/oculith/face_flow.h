#pragma once
#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "corvane/oculith/face_detector.h"

// Carries a detected face from one picture to the next without the network: corners inside the face are followed
// by pyramidal Lucas-Kanade flow, and the similarity that fits them moves the face's box and keypoints. Works in a
// small grey copy of a fixed square around the face, so a picture costs a fraction of a detection.
// Not thread-safe: one per tracker.
namespace corvane::oculith {

struct FlowedFace
{
    FaceDetection face;
    bool moved_far = false;   // the step was large: the next picture should be detected again
};

class FaceFlow
{
public:
    static constexpr int SIDE = 128;   // pixels of the grey copy of the square

    // Starts over from `face` as found in `rgb`; the following pictures are looked at inside `square`. False
    // when the face shows too few corners to follow.
    bool start(const cv::Mat& rgb, const cv::Rect2f& square, const FaceDetection& face);
    void stop();
    bool active() const { return !_points.empty(); }

    // Where the face went in the next picture; no value when the flow lost it (then the flow stops).
    std::optional<FlowedFace> follow(const cv::Mat& rgb);

private:
    void _sample(const cv::Mat& rgb, std::vector<cv::Mat>& pyramid);   // the square, grey, and its flow pyramid
    cv::Point2f _to_grey(const cv::Point2f& p) const;
    cv::Point2f _to_image(const cv::Point2f& p) const;
    bool _inside_square(const cv::Rect2f& box) const;

    cv::Rect2f _square;
    FaceDetection _face;   // image pixels, as of the last picture
    cv::Mat _grey_under;   // reused
    cv::Mat _sampled;      // the square of the latest picture, grey
    std::vector<cv::Mat> _pyramid;        // of the last picture
    std::vector<cv::Mat> _next_pyramid;   // reused
    std::vector<cv::Point2f> _points;   // corners in the last picture's square
    std::vector<cv::Point2f> _moved, _back;
    std::vector<unsigned char> _status;
    std::vector<float> _error;
};

}   // namespace corvane::oculith
