#include "corvane/streaming/file_source.h"

#include <atomic>

#include "corvane/oculith/picture_turn.h"
#include "corvane/streaming/frame_decoding.h"
#include "corvane/streaming/video_decoder_module.h"
#include "corvane/streaming/video_file_header.h"

namespace corvane::streaming {

using oculith_utils::Image2d;

namespace {

std::atomic<int> g_opens{0};

void _set(std::string* error, std::string text)
{
    if (error != nullptr)
        *error = std::move(text);
}

}   // namespace

VideoFileSource::~VideoFileSource()
{
    if (_decoder != nullptr)
        _api->close(_decoder);
}

std::unique_ptr<VideoFileSource> VideoFileSource::open(const std::string& file, std::string* error)
{
    if (const auto problem = file_read_problem(file)) {
        _set(error, *problem);
        return nullptr;
    }
    std::string module_error;
    const CorvaneVideoDecoderApi* api = video_decoder_api(module_error);
    if (api == nullptr) {
        _set(error, module_error);
        return nullptr;
    }
    std::unique_ptr<VideoFileSource> source(new VideoFileSource);
    source->_file = file;
    source->_api = api;
    ++g_opens;
    source->_decoder = api->open(file.c_str(), &source->_width, &source->_height);
    if (source->_decoder == nullptr) {
        _set(error, "neither a video nor an image the decoders read");
        return nullptr;
    }
    return source;
}

Image2d turned_clockwise(Image2d picture, int degrees)
{
    if (degrees != 90 && degrees != 180 && degrees != 270)
        return picture;
    return oculith::turned_picture_clockwise(picture, degrees / 90);
}

std::optional<Image2d> VideoFileSource::next(bool loop, bool mirror)
{
    Image2d picture;
    return next_into(loop, mirror, picture) == Next::PICTURE ? std::optional<Image2d>(std::move(picture))
                                                             : std::nullopt;
}

// Looping reopens the file from here rather than in the decoder: a file that went away is then seen at once, as
// one failed open, instead of as an end that comes again on every frame.
bool VideoFileSource::_reopen(std::string* error)
{
    if (const auto problem = file_read_problem(_file)) {
        _set(error, *problem);
        return false;
    }
    int width = 0;
    int height = 0;
    ++g_opens;
    void* decoder = _api->open(_file.c_str(), &width, &height);
    if (decoder == nullptr) {
        _set(error, "neither a video nor an image the decoders read");
        return false;
    }
    _api->close(_decoder);
    _decoder = decoder;
    _width = width;
    _height = height;
    _pictures = 0;
    return true;
}

VideoFileSource::Next VideoFileSource::next_into(bool loop, bool mirror, Image2d& into, std::string* error)
{
    CorvaneVideoDecoderFrame frame{};
    int result = _api->next(_decoder, 0, &frame);
    if (result == CORVANE_VIDEO_DECODER_END && loop) {
        if (_pictures == 0) {
            _set(error, "holds no picture");
            return Next::UNREADABLE;
        }
        if (!_reopen(error))
            return Next::UNREADABLE;
        result = _api->next(_decoder, 0, &frame);
        if (result == CORVANE_VIDEO_DECODER_END) {
            _set(error, "holds no picture");
            return Next::UNREADABLE;
        }
    }
    if (result == CORVANE_VIDEO_DECODER_END)
        return Next::END;
    if (result != CORVANE_VIDEO_DECODER_PICTURE) {
        _set(error, "a picture did not decode");
        return Next::UNREADABLE;
    }
    ++_pictures;
    image_from_bgr_into(frame.bgr, frame.width, frame.height, frame.stride, mirror, into);
    return Next::PICTURE;
}

namespace testing {

int video_file_opens()
{
    return g_opens.load();
}

}   // namespace testing

}   // namespace corvane::streaming
