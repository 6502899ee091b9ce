// The video decoder module: OpenCV's image and video readers behind the plain table of video_decoder_api.h.
#include "corvane/streaming/video_decoder/video_decoder_api.h"

#include <memory>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/streaming/video_decoder/clip_capture.h"

namespace {

struct Decoder {
    std::string file;
    std::unique_ptr<cv::VideoCapture> video;   // null for a still image
    cv::Mat still;
    cv::Mat frame;
};

std::unique_ptr<cv::VideoCapture> _open_video(const std::string& file)
{
    auto video = std::make_unique<cv::VideoCapture>();
    corvane::streaming::open_clip(*video, file);
    return video;
}

bool _usable(const cv::Mat& picture)
{
    return !picture.empty() && picture.type() == CV_8UC3;
}

void* _open(const char* file, int* width, int* height) noexcept
try {
    if (file == nullptr || width == nullptr || height == nullptr)
        return nullptr;
    auto decoder = std::make_unique<Decoder>();
    decoder->file = file;
    // A still image first: the video reader also takes some image files, but as a one-frame video.
    decoder->still = cv::imread(decoder->file, cv::IMREAD_COLOR);
    if (!decoder->still.empty()) {
        if (!_usable(decoder->still))
            return nullptr;
        *width = decoder->still.cols;
        *height = decoder->still.rows;
        return decoder.release();
    }
    auto video = _open_video(decoder->file);
    cv::Mat first;
    if (!video->isOpened() || !video->read(first) || !_usable(first))
        return nullptr;
    *width = first.cols;
    *height = first.rows;
    video->set(cv::CAP_PROP_POS_FRAMES, 0);
    decoder->video = std::move(video);
    return decoder.release();
} catch (...) {
    return nullptr;
}

int _next(void* handle, int loop, CorvaneVideoDecoderFrame* frame) noexcept
try {
    auto* decoder = static_cast<Decoder*>(handle);
    if (decoder == nullptr || frame == nullptr)
        return CORVANE_VIDEO_DECODER_FAILED;
    if (decoder->video) {
        if (!decoder->video->read(decoder->frame) || decoder->frame.empty()) {
            if (loop == 0)
                return CORVANE_VIDEO_DECODER_END;
            // Seeking back is not reliable for every container; reopening is.
            decoder->video = _open_video(decoder->file);
            if (!decoder->video->isOpened() || !decoder->video->read(decoder->frame) || decoder->frame.empty())
                return CORVANE_VIDEO_DECODER_END;
        }
    } else {
        decoder->frame = decoder->still;
    }
    if (!_usable(decoder->frame))
        return CORVANE_VIDEO_DECODER_FAILED;
    *frame = {decoder->frame.data, decoder->frame.cols, decoder->frame.rows, decoder->frame.step[0]};
    return CORVANE_VIDEO_DECODER_PICTURE;
} catch (...) {
    return CORVANE_VIDEO_DECODER_FAILED;
}

void _close(void* handle) noexcept
try {
    delete static_cast<Decoder*>(handle);
} catch (...) {
}

constexpr CorvaneVideoDecoderApi API{
    .size = sizeof(CorvaneVideoDecoderApi),
    .open = _open,
    .next = _next,
    .close = _close,
};

}   // namespace

extern "C" __attribute__((visibility("default"))) const CorvaneVideoDecoderApi* corvane_video_decoder_api(void)
{
    return &API;
}
