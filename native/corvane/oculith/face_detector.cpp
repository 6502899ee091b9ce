#include "corvane/oculith/face_detector.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <numbers>

#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

namespace corvane::oculith {

namespace {

constexpr int VALUES_PER_ANCHOR = 16;   // box centre, box size, six keypoints
constexpr int FINE_ANCHORS = 16 * 16 * 2;
constexpr int COARSE_ANCHORS = 8 * 8 * 6;
constexpr float SCORE_CLIP = 100.0F;

float _iou(const cv::Rect2f& a, const cv::Rect2f& b)
{
    const float overlap = (a & b).area();
    const float joined = a.area() + b.area() - overlap;
    return joined > 0.0F ? overlap / joined : 0.0F;
}

void _add_anchors(std::vector<FaceAnchor>& anchors, int cells, int per_cell)
{
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            for (int k = 0; k < per_cell; ++k)
                anchors.push_back({(static_cast<float>(x) + 0.5F) / static_cast<float>(cells),
                                   (static_cast<float>(y) + 0.5F) / static_cast<float>(cells)});
}

}   // namespace

const std::vector<FaceAnchor>& face_anchors()
{
    static const std::vector<FaceAnchor> anchors = [] {
        std::vector<FaceAnchor> list;
        list.reserve(FINE_ANCHORS + COARSE_ANCHORS);
        _add_anchors(list, 16, 2);
        _add_anchors(list, 8, 6);
        return list;
    }();
    return anchors;
}

std::vector<FaceDetection> weighted_non_max_suppression(std::vector<FaceDetection> candidates, float iou_threshold)
{
    std::sort(candidates.begin(), candidates.end(),
              [](const FaceDetection& a, const FaceDetection& b) { return a.score > b.score; });
    std::vector<FaceDetection> kept;
    std::vector<bool> used(candidates.size(), false);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (used[i])
            continue;
        const FaceDetection& best = candidates[i];
        float weight_sum = 0.0F;
        cv::Point2f top_left, bottom_right;
        std::array<cv::Point2f, FACE_KEYPOINT_COUNT> keypoints{};
        for (std::size_t j = i; j < candidates.size(); ++j) {
            if (used[j] || _iou(best.box, candidates[j].box) <= iou_threshold)
                continue;
            used[j] = true;
            const FaceDetection& c = candidates[j];
            const float w = c.score;
            weight_sum += w;
            top_left += w * c.box.tl();
            bottom_right += w * c.box.br();
            for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k)
                keypoints[k] += w * c.keypoints[k];
        }
        FaceDetection merged = best;
        if (weight_sum > 0.0F) {
            merged.box = cv::Rect2f(top_left / weight_sum, bottom_right / weight_sum);
            for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k)
                merged.keypoints[k] = keypoints[k] / weight_sum;
        }
        kept.push_back(merged);
    }
    return kept;
}

struct FaceDetector::Net
{
    cv::dnn::Net net;
    std::vector<cv::String> output_names;
    // Positions in output_names of the scores and the regressors of the fine and the coarse anchors.
    int fine_scores = -1;
    int coarse_scores = -1;
    int fine_values = -1;
    int coarse_values = -1;
    std::vector<cv::Mat> outputs;
};

FaceDetector::FaceDetector() = default;
FaceDetector::~FaceDetector() = default;

bool FaceDetector::loaded() const
{
    return _net != nullptr;
}

bool FaceDetector::load(const std::string& model_path, std::string& error)
{
    _net.reset();
    std::error_code exists_error;
    if (!std::filesystem::is_regular_file(model_path, exists_error)) {
        error = "face model not found: " + model_path;
        return false;
    }
    try {
        auto net = std::make_unique<Net>();
        net->net = cv::dnn::readNetFromONNX(model_path);
        if (net->net.empty()) {
            error = "face model is empty: " + model_path;
            return false;
        }
        net->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        net->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        net->output_names = net->net.getUnconnectedOutLayersNames();
        // One run on a blank input tells the outputs apart by their shapes and proves the file is whole.
        const int sizes[] = {1, INPUT_SIZE, INPUT_SIZE, 3};
        net->net.setInput(cv::Mat(4, sizes, CV_32F, cv::Scalar(0.0F)));
        net->net.forward(net->outputs, net->output_names);
        for (int i = 0; i < static_cast<int>(net->outputs.size()); ++i) {
            const cv::Mat& out = net->outputs[i];
            if (out.dims != 3 || out.size[0] != 1)
                continue;
            if (out.size[1] == FINE_ANCHORS && out.size[2] == 1)
                net->fine_scores = i;
            else if (out.size[1] == COARSE_ANCHORS && out.size[2] == 1)
                net->coarse_scores = i;
            else if (out.size[1] == FINE_ANCHORS && out.size[2] == VALUES_PER_ANCHOR)
                net->fine_values = i;
            else if (out.size[1] == COARSE_ANCHORS && out.size[2] == VALUES_PER_ANCHOR)
                net->coarse_values = i;
        }
        if (net->fine_scores < 0 || net->coarse_scores < 0 || net->fine_values < 0 || net->coarse_values < 0) {
            error = "face model has unexpected outputs: " + model_path;
            return false;
        }
        _net = std::move(net);
        return true;
    } catch (const std::exception& failure) {
        error = "face model cannot be read: " + model_path + " (" + failure.what() + ")";
        return false;
    }
}

void sample_square(const cv::Mat& image, const cv::Rect2f& region, int side, cv::Mat& out)
{
    const cv::Rect whole(0, 0, image.cols, image.rows);
    double factor = 1.0;
    while (side / static_cast<double>(region.width) * factor < 0.5)
        factor *= 2.0;
    // The image under the region, with a margin for the halving filter's reach.
    const int margin = 2 * static_cast<int>(factor);
    const cv::Rect under = cv::Rect(static_cast<int>(std::floor(region.x)) - margin,
                                    static_cast<int>(std::floor(region.y)) - margin,
                                    static_cast<int>(std::ceil(region.width)) + 2 * margin + 1,
                                    static_cast<int>(std::ceil(region.height)) + 2 * margin + 1)
                           & whole;
    const double s = side / static_cast<double>(region.width);
    if (under.width <= 0 || under.height <= 0) {
        out.create(side, side, image.type());
        out.setTo(cv::Scalar::all(0));
        return;
    }
    cv::Mat source = image(under);
    cv::Mat halves[2];
    double reached = 1.0;
    for (int level = 0; reached < factor && source.cols > 1 && source.rows > 1; ++level) {
        cv::pyrDown(source, halves[level % 2]);
        source = halves[level % 2];
        reached *= 2.0;
    }
    // Image point p lands at (p - region origin) * s; in the halved picture of the area under the region, a pixel
    // q stands for image point q * reached + under's origin.
    const double k = s * reached;
    const cv::Matx23d to_output(k, 0.0, (under.x - region.x) * s, 0.0, k, (under.y - region.y) * s);
    cv::warpAffine(source, out, to_output, cv::Size(side, side), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar::all(0));
}

bool plausible_face_layout(const FaceDetection& face)
{
    const auto& k = face.keypoints;
    const cv::Point2f across = k[LEFT_EYE] - k[RIGHT_EYE];
    const cv::Point2f eyes = (k[LEFT_EYE] + k[RIGHT_EYE]) * 0.5F;
    // The person's left eye is on the picture's right: turning `across` a quarter clockwise (in picture
    // coordinates, y down) points down the face.
    const cv::Point2f down(-across.y, across.x);
    const float nose = (k[NOSE_TIP] - eyes).dot(down);
    const float mouth = (k[MOUTH] - eyes).dot(down);
    return nose > 0.0F && mouth > nose;
}

float face_roll_in_picture(const FaceDetection& face)
{
    const cv::Point2f across = face.keypoints[LEFT_EYE] - face.keypoints[RIGHT_EYE];
    return std::atan2(across.y, across.x);
}

void FaceDetector::_forward(const cv::Mat& input)
{
    const int sizes[] = {1, INPUT_SIZE, INPUT_SIZE, 3};
    _blob.create(4, sizes, CV_32F);
    cv::Mat as_image(INPUT_SIZE, INPUT_SIZE, CV_32FC3, _blob.ptr<float>());
    input.convertTo(as_image, CV_32FC3, 1.0 / 127.5, -1.0);
    _net->net.setInput(_blob);
    _net->net.forward(_net->outputs, _net->output_names);
}

void FaceDetector::_decode(float min_score, int across,
                           const std::function<cv::Point2f(const cv::Point2f&, int)>& to_image,
                           std::vector<std::vector<FaceDetection>>& by_part) const
{
    const auto& anchors = face_anchors();
    const float* scores[2] = {_net->outputs[_net->fine_scores].ptr<float>(),
                              _net->outputs[_net->coarse_scores].ptr<float>()};
    const float* values[2] = {_net->outputs[_net->fine_values].ptr<float>(),
                              _net->outputs[_net->coarse_values].ptr<float>()};
    const float floor = std::clamp(min_score, 1e-6F, 1.0F - 1e-6F);
    const float min_logit = std::log(floor / (1.0F - floor));
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
        const int group = i < FINE_ANCHORS ? 0 : 1;
        const int index = group == 0 ? i : i - FINE_ANCHORS;
        const float logit = std::clamp(scores[group][index], -SCORE_CLIP, SCORE_CLIP);
        if (logit < min_logit)
            continue;
        const float* v = values[group] + static_cast<std::ptrdiff_t>(index) * VALUES_PER_ANCHOR;
        const FaceAnchor& anchor = anchors[i];
        const float cx = v[0] / INPUT_SIZE + anchor.x;
        const float cy = v[1] / INPUT_SIZE + anchor.y;
        const float w = v[2] / INPUT_SIZE;
        const float h = v[3] / INPUT_SIZE;
        if (!(w > 0.0F && h > 0.0F))
            continue;
        // The box's centre tells which part of the input the detection is of; its points are placed from that part.
        const int column = std::clamp(static_cast<int>(cx * static_cast<float>(across)), 0, across - 1);
        const int row = std::clamp(static_cast<int>(cy * static_cast<float>(across)), 0, across - 1);
        const int part = row * across + column;
        if (part >= static_cast<int>(by_part.size()))
            continue;
        const auto place = [&](float x, float y) {
            return to_image(cv::Point2f(x * static_cast<float>(across) - static_cast<float>(column),
                                        y * static_cast<float>(across) - static_cast<float>(row)),
                            part);
        };
        FaceDetection detection;
        detection.score = 1.0F / (1.0F + std::exp(-logit));
        // Rect2f from two corners takes the least and the most of each axis, whichever way they were turned.
        detection.box = cv::Rect2f(place(cx - w / 2.0F, cy - h / 2.0F), place(cx + w / 2.0F, cy + h / 2.0F));
        for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k)
            detection.keypoints[k] = place(v[4 + 2 * k] / INPUT_SIZE + anchor.x, v[5 + 2 * k] / INPUT_SIZE + anchor.y);
        by_part[static_cast<std::size_t>(part)].push_back(detection);
    }
    for (auto& part : by_part)
        part = weighted_non_max_suppression(std::move(part), IOU_THRESHOLD);
}

namespace {

// The input turned clockwise by `quarter_turns` (0 to 3) into `turned`, or the input itself.
const cv::Mat& _turned_input(const cv::Mat& input, int quarter_turns, cv::Mat& turned)
{
    if (quarter_turns == 0)
        return input;
    cv::rotate(input, turned,
               quarter_turns == 1   ? cv::ROTATE_90_CLOCKWISE
               : quarter_turns == 2 ? cv::ROTATE_180
                                    : cv::ROTATE_90_COUNTERCLOCKWISE);
    return turned;
}

// A point of a square turned clockwise by `quarter_turns`, 0 to 1 across, where it was before the turn.
cv::Point2f _turned_back(const cv::Point2f& p, int quarter_turns)
{
    if (quarter_turns == 1)
        return {p.y, 1.0F - p.x};
    if (quarter_turns == 2)
        return {1.0F - p.x, 1.0F - p.y};
    if (quarter_turns == 3)
        return {1.0F - p.y, p.x};
    return p;
}

cv::Point2f _in_region(const cv::Rect2f& region, const cv::Point2f& p)
{
    return {region.x + p.x * region.width, region.y + p.y * region.height};
}

}   // namespace

std::vector<FaceDetection> FaceDetector::detect(const cv::Mat& rgb, const cv::Rect2f& region, float min_score,
                                                int quarter_turns)
{
    auto found = detect_turned(rgb, region, min_score, quarter_turns, 1);
    return found.empty() ? std::vector<FaceDetection>{} : std::move(found[0]);
}

std::vector<std::vector<FaceDetection>> FaceDetector::detect_turned(const cv::Mat& rgb, const cv::Rect2f& region,
                                                                    float min_score, int first_turn, int count)
{
    if (!_net || rgb.empty() || rgb.type() != CV_8UC3 || region.width <= 0.0F || count <= 0)
        return {};
    sample_square(rgb, region, INPUT_SIZE, _input);
    std::vector<std::vector<FaceDetection>> seen;
    for (int i = 0; i < count; ++i) {
        const int quarter_turns = (((first_turn + i) % 4) + 4) % 4;
        _forward(_turned_input(_input, quarter_turns, _turned));
        std::vector<std::vector<FaceDetection>> found(1);
        _decode(min_score, 1,
                [&](const cv::Point2f& p, int) { return _in_region(region, _turned_back(p, quarter_turns)); }, found);
        seen.push_back(std::move(found[0]));
    }
    return seen;
}

std::vector<FaceDetection> FaceDetector::detect_at_roll(
    const cv::Mat& rgb, const cv::Rect2f& region, float roll_rad, float min_score)
{
    if (!_net || rgb.empty() || rgb.type() != CV_8UC3 || region.width <= 0.0F)
        return {};
    // Sampled wider first, so that the turned square's corners show the picture, not black, and turned from there at
    // the same scale.
    const int wide = static_cast<int>(std::ceil(INPUT_SIZE * std::numbers::sqrt2));
    const float scale = region.width / static_cast<float>(INPUT_SIZE);   // image pixels per input pixel
    const cv::Point2f centre(region.x + region.width / 2.0F, region.y + region.height / 2.0F);
    const float wide_side = scale * static_cast<float>(wide);
    sample_square(
        rgb, cv::Rect2f(centre.x - wide_side / 2.0F, centre.y - wide_side / 2.0F, wide_side, wide_side), wide, _wide);
    // OpenCV's positive angle turns counter-clockwise on the screen: by the roll, the face's up comes upright.
    cv::Mat to_input = cv::getRotationMatrix2D(
        cv::Point2f(wide / 2.0F, wide / 2.0F), roll_rad * 180.0F / std::numbers::pi_v<float>, 1.0);
    to_input.at<double>(0, 2) -= (wide - INPUT_SIZE) / 2.0;
    to_input.at<double>(1, 2) -= (wide - INPUT_SIZE) / 2.0;
    cv::warpAffine(_wide, _input, to_input, cv::Size(INPUT_SIZE, INPUT_SIZE), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
        cv::Scalar::all(0));
    _forward(_input);
    // A point of the input, 0 to 1 across, turned back into the picture about the region's centre.
    const float c = std::cos(roll_rad);
    const float s = std::sin(roll_rad);
    const auto to_image = [&](const cv::Point2f& p, int) {
        const cv::Point2f d((p.x - 0.5F) * region.width, (p.y - 0.5F) * region.height);
        return cv::Point2f(centre.x + c * d.x - s * d.y, centre.y + s * d.x + c * d.y);
    };
    std::vector<std::vector<FaceDetection>> found(1);
    _decode(min_score, 1, to_image, found);
    // _decode's box spans two opposite corners turned into the picture, whose distance the turn keeps: the network's
    // boxes are square, so the side is that distance over the square root of two, about the corners' middle.
    for (FaceDetection& face : found[0]) {
        const cv::Point2f at(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
        const float side = std::hypot(face.box.width, face.box.height) / std::numbers::sqrt2_v<float>;
        face.box = cv::Rect2f(at.x - side / 2.0F, at.y - side / 2.0F, side, side);
    }
    return std::move(found[0]);
}

std::array<std::vector<FaceDetection>, 4> FaceDetector::detect_turns(const cv::Mat& rgb, const cv::Rect2f& region,
                                                                    float min_score)
{
    if (!_net || rgb.empty() || rgb.type() != CV_8UC3 || region.width <= 0.0F)
        return {};
    constexpr int HALF = INPUT_SIZE / 2;
    sample_square(rgb, region, HALF, _input);
    _tiles.create(INPUT_SIZE, INPUT_SIZE, CV_8UC3);
    // Row by row, as _decode numbers the parts: the turn is the part's number.
    for (int turns = 0; turns < 4; ++turns) {
        const cv::Rect part((turns % 2) * HALF, (turns / 2) * HALF, HALF, HALF);
        _turned_input(_input, turns, _turned).copyTo(_tiles(part));
    }
    _forward(_tiles);
    std::vector<std::vector<FaceDetection>> found(4);
    _decode(min_score, 2, [&](const cv::Point2f& p, int turns) { return _in_region(region, _turned_back(p, turns)); },
            found);
    return {std::move(found[0]), std::move(found[1]), std::move(found[2]), std::move(found[3])};
}

}   // namespace corvane::oculith
