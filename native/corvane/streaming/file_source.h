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
    enum class Next { PICTURE, END, UNREADABLE };

    // None when the file is neither a video nor an image the decoders read, or when the decoders cannot be loaded;
    // the reason then goes into `error` when given. Loads the decoder module on first use.
    static std::unique_ptr<VideoFileSource> open(const std::string& file, std::string* error = nullptr);
    ~VideoFileSource();
    VideoFileSource(const VideoFileSource&) = delete;
    VideoFileSource& operator=(const VideoFileSource&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    int pictures_read() const { return _pictures; }   // since the last start from the beginning
    // The next picture in RGB; at the end the first again when looping, else none.
    std::optional<oculith_utils::Image2d> next(bool loop, bool mirror);
    // The same into `into`, keeping its buffer. END: a clip that does not loop has ended; UNREADABLE: the file can
    // no longer be read (gone, cut short to nothing, overwritten), with the reason in `error` when given.
    Next next_into(bool loop, bool mirror, oculith_utils::Image2d& into, std::string* error = nullptr);

private:
    VideoFileSource() = default;
    bool _reopen(std::string* error);

    std::string _file;
    const CorvaneVideoDecoderApi* _api = nullptr;
    void* _decoder = nullptr;   // closed through _api
    int _width = 0;
    int _height = 0;
    int _pictures = 0;
};

namespace testing {
int video_file_opens();   // decoders made so far, reopening a looping clip included
}   // namespace testing

}   // namespace corvane::streaming
