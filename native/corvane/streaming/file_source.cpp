#include "corvane/streaming/file_source.h"

#include <filesystem>

#include "corvane/oculith/picture_turn.h"
#include "corvane/streaming/frame_decoding.h"
#include "corvane/streaming/video_decoder_module.h"

namespace corvane::streaming {

using oculith_utils::Image2d;

VideoFileSource::~VideoFileSource()
{
    if (_decoder != nullptr)
        _api->close(_decoder);
}

std::unique_ptr<VideoFileSource> VideoFileSource::open(const std::string& file, std::string* error)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        if (error != nullptr)
            *error = "no such file";
        return nullptr;
    }
    std::string module_error;
    const CorvaneVideoDecoderApi* api = video_decoder_api(module_error);
    if (api == nullptr) {
        if (error != nullptr)
            *error = module_error;
        return nullptr;
    }
    std::unique_ptr<VideoFileSource> source(new VideoFileSource);
    source->_api = api;
    source->_decoder = api->open(file.c_str(), &source->_width, &source->_height);
    if (source->_decoder == nullptr) {
        if (error != nullptr)
            *error = "neither a video nor an image the decoders read";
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
    return next_into(loop, mirror, picture) ? std::optional<Image2d>(std::move(picture)) : std::nullopt;
}

bool VideoFileSource::next_into(bool loop, bool mirror, Image2d& into)
{
    CorvaneVideoDecoderFrame frame{};
    if (_api->next(_decoder, loop ? 1 : 0, &frame) != CORVANE_VIDEO_DECODER_PICTURE)
        return false;
    image_from_bgr_into(frame.bgr, frame.width, frame.height, frame.stride, mirror, into);
    return true;
}

}   // namespace corvane::streaming
