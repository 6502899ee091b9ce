#pragma once
#include <memory>
#include <optional>
#include <string>

#include "corvane/oculith_utils/engine_utils_types.h"
#include "corvane/streaming/video_decoder/video_decoder_api.h"

// The pictures of a video-file webcam: a video read frame by frame, or one still image over and over.
// Used from one thread at a time.
namespace corvane::streaming {

// The picture turned `degrees` (0, 90, 180 or 270) clockwise.
oculith_utils::Image2d turned_clockwise(oculith_utils::Image2d picture, int degrees);

class VideoFileSource
{
public:
    // None when the file is neither a video nor an image the decoders read, or when the decoders cannot be loaded;
    // the reason then goes into `error` when given.
    static std::unique_ptr<VideoFileSource> open(const std::string& file, std::string* error = nullptr);
    ~VideoFileSource();
    VideoFileSource(const VideoFileSource&) = delete;
    VideoFileSource& operator=(const VideoFileSource&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // The next picture in RGB; at the end the first again when looping, else none.
    std::optional<oculith_utils::Image2d> next(bool loop, bool mirror);
    // The same into `into`, keeping its buffer; false where `next` gives none.
    bool next_into(bool loop, bool mirror, oculith_utils::Image2d& into);

private:
    VideoFileSource() = default;

    const CorvaneVideoDecoderApi* _api = nullptr;
    void* _decoder = nullptr;   // closed through _api
    int _width = 0;
    int _height = 0;
};

}   // namespace corvane::streaming
