#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

// Short-range face detector over a 128 x 128 network: boxes, six keypoints and scores in image pixels.
// Not thread-safe: one detector per tracker.
namespace corvane::oculith {

// Keypoints in the network's order; right and left are the person's own.
enum FaceKeypoint : int
{
    RIGHT_EYE = 0,
    LEFT_EYE = 1,
    NOSE_TIP = 2,
    MOUTH = 3,
    RIGHT_EAR_TRAGION = 4,
    LEFT_EAR_TRAGION = 5,
    FACE_KEYPOINT_COUNT = 6,
};

struct FaceDetection
{
    cv::Rect2f box;   // image pixels
    std::array<cv::Point2f, FACE_KEYPOINT_COUNT> keypoints{};
    float score = 0.0F;
};

struct FaceAnchor
{
    float x = 0.0F;   // centre, 0 to 1 of the network input
    float y = 0.0F;
};

// The 896 anchors of the model: 16 x 16 cells with two anchors each (stride 8), then 8 x 8 cells with six
// (stride 16), row by row; every anchor is one input wide.
const std::vector<FaceAnchor>& face_anchors();

// Score-weighted non-maximum suppression: each kept detection is the score-weighted mean of the candidates that
// overlap the best remaining one by more than `iou_threshold`, with that best one's score. Best first.
std::vector<FaceDetection> weighted_non_max_suppression(std::vector<FaceDetection> candidates, float iou_threshold);

// Whether the keypoints lie as on a face: the nose below the line through the eyes and the mouth below the nose,
// "below" in the face's own frame, so a tilted face passes. The network also answers for round or patterned things
// with keypoints in any order; those it places the wrong way round fail here.
bool plausible_face_layout(const FaceDetection& face);

// The angle, radians, by which the face's up is turned from the picture's up, clockwise positive (y down): the angle
// of the line from the right eye to the left.
float face_roll_in_picture(const FaceDetection& face);

// The square `region` of an 8-bit image resampled to `side` x `side` pixels into `out` (the outside counts as
// black). Only the part of the image under the region is read; it is halved first until one output pixel covers
// at most two image pixels, so the sampling sees no aliasing.
void sample_square(const cv::Mat& image, const cv::Rect2f& region, int side, cv::Mat& out);

class FaceDetector
{
public:
    static constexpr int INPUT_SIZE = 128;
    // Chosen from a measured table (FaceMaterialTest: candidates 0.5 to 0.8 over Debian's OpenCV sample pictures
    // and copies of the test clip). At 0.5 eight of the 76 pictures without a face (fruit, a logo, books, a toy, a
    // mask drawing) and three street frames read as faces; with the layout and pose checks the highest such score is
    // 0.61 (books on a desk), while the clip's face scores 0.77 and more in every copy (mirrored, turned, half and
    // quarter size, darkened, noisy, compressed). 0.65 is the lowest clean candidate; 0.7 keeps a margin both ways.
    // Since a new face must also stand upright at the quarter turn it scores best at (HeadTracker), no candidate
    // reports a false face there.
    static constexpr float MIN_SCORE = 0.7F;
    static constexpr float IOU_THRESHOLD = 0.3F;

    FaceDetector();
    ~FaceDetector();
    FaceDetector(const FaceDetector&) = delete;
    FaceDetector& operator=(const FaceDetector&) = delete;

    // False, with the reason in `error`, when the file is missing or not a network of this shape.
    bool load(const std::string& model_path, std::string& error);
    bool loaded() const;

    // Faces scoring at least `min_score` inside the square `region` of an 8-bit RGB image (the region may reach
    // past the image: the outside counts as black), best first. The network sees the region turned clockwise by
    // `quarter_turns`; boxes and keypoints are given in the image all the same.
    std::vector<FaceDetection> detect(const cv::Mat& rgb, const cv::Rect2f& region, float min_score = MIN_SCORE,
                                      int quarter_turns = 0);
    // As detect at `count` quarter turns from `first_turn` on, the square sampled once: each turn's faces.
    std::vector<std::vector<FaceDetection>> detect_turned(const cv::Mat& rgb, const cv::Rect2f& region,
                                                          float min_score, int first_turn, int count);
    // As detect, the network shown the square `region` turned about its centre by `roll_rad` the other way, so that a
    // face whose up is turned `roll_rad` clockwise in the picture stands upright there; boxes (their size as seen
    // there, square, about the centre they map to) and keypoints are given in the image.
    std::vector<FaceDetection> detect_at_roll(
        const cv::Mat& rgb, const cv::Rect2f& region, float roll_rad, float min_score = MIN_SCORE);
    // The square `region` at each quarter turn (as detect's `quarter_turns`), the four views side by side at half
    // the input's side, in one network run: a glance at which way up a face stands for the cost of one detection.
    // The faces of each view scoring at least `min_score`, best first, given in the image.
    std::array<std::vector<FaceDetection>, 4> detect_turns(const cv::Mat& rgb, const cv::Rect2f& region,
                                                           float min_score);

private:
    struct Net;
    void _forward(const cv::Mat& input);
    // The last run's detections into `by_part`, the input cut into `across` x `across` parts, row by row:
    // `to_image` places a point of a part (0 to 1 across it) in the image.
    void _decode(float min_score, int across, const std::function<cv::Point2f(const cv::Point2f&, int)>& to_image,
                 std::vector<std::vector<FaceDetection>>& by_part) const;

    std::unique_ptr<Net> _net;
    cv::Mat _input;   // the region sampled for the network (RGB), reused
    cv::Mat _turned;  // the input turned, reused
    cv::Mat _tiles;   // detect_turns' four views, reused
    cv::Mat _wide;   // detect_at_roll's square with its corners' reach, reused
    cv::Mat _blob;    // float NHWC, reused
};

}   // namespace corvane::oculith
