#include "corvane/streaming/file_source.h"

#include <algorithm>
#include <filesystem>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/streaming/frame_decoding.h"

namespace corvane::streaming {

using oculith_utils::Image2d;

namespace {

std::optional<Image2d> _rgb(const cv::Mat& bgr, bool mirror)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return std::nullopt;
    return image_from_bgr(bgr.data, bgr.cols, bgr.rows, bgr.step[0], mirror);
}

// FFmpeg first: it plays the common files in-process; another backend only where it cannot.
std::unique_ptr<cv::VideoCapture> _open_video(const std::string& file)
{
    auto video = std::make_unique<cv::VideoCapture>(file, cv::CAP_FFMPEG);
    if (!video->isOpened())
        video = std::make_unique<cv::VideoCapture>(file, cv::CAP_ANY);
    return video;
}

}   // namespace

VideoFileSource::~VideoFileSource() = default;

std::unique_ptr<VideoFileSource> VideoFileSource::open(const std::string& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    std::unique_ptr<VideoFileSource> source(new VideoFileSource);
    source->_file = file;
    try {
        // A still image first: the video reader also takes some image files, but as a one-frame video.
        const cv::Mat still = cv::imread(file, cv::IMREAD_COLOR);
        if (!still.empty()) {
            source->_still = _rgb(still, false);
            if (!source->_still)
                return nullptr;
            source->_width = still.cols;
            source->_height = still.rows;
            return source;
        }
        auto video = _open_video(file);
        cv::Mat first;
        if (!video->isOpened() || !video->read(first) || first.empty())
            return nullptr;
        source->_width = first.cols;
        source->_height = first.rows;
        video->set(cv::CAP_PROP_POS_FRAMES, 0);
        source->_video = std::move(video);
        return source;
    } catch (const cv::Exception&) {
        return nullptr;
    }
}

Image2d turned_clockwise(Image2d picture, int degrees)
{
    if (degrees != 90 && degrees != 180 && degrees != 270)
        return picture;
    const bool quarter = degrees != 180;
    Image2d turned = Image2d::create(quarter ? picture.height : picture.width, quarter ? picture.width : picture.height,
                                     picture.pixel_format);
    const cv::Mat from(picture.height, picture.width, CV_8UC3, picture.bytes.data());
    cv::Mat to(turned.height, turned.width, CV_8UC3, turned.bytes.data());
    cv::rotate(from, to,
               degrees == 90 ? cv::ROTATE_90_CLOCKWISE
                             : (degrees == 180 ? cv::ROTATE_180 : cv::ROTATE_90_COUNTERCLOCKWISE));
    return turned;
}

std::optional<Image2d> VideoFileSource::next(bool loop, bool mirror)
{
    if (_still) {
        if (!mirror)
            return _still;
        Image2d flipped = *_still;
        const std::size_t row_bytes = static_cast<std::size_t>(_width) * 3;
        for (int y = 0; y < _height; ++y) {
            auto* row = flipped.bytes.data() + y * row_bytes;
            for (int x = 0; x < _width / 2; ++x)
                std::swap_ranges(row + x * 3, row + x * 3 + 3, row + (_width - 1 - x) * 3);
        }
        return flipped;
    }
    try {
        cv::Mat frame;
        if (!_video->read(frame) || frame.empty()) {
            if (!loop)
                return std::nullopt;
            // Seeking back is not reliable for every container; reopening is.
            _video = _open_video(_file);
            if (!_video->isOpened() || !_video->read(frame) || frame.empty())
                return std::nullopt;
        }
        return _rgb(frame, mirror);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
}

}   // namespace corvane::streaming
