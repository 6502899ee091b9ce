// The header of a video file a user names as a webcam's clip, read to list the webcam before any decoder runs: any
// bytes give no size or a plausible one, and reading never leaves the bytes given.
#include "corvane/streaming/video_file_header.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto picture = corvane::streaming::picture_size_from_header(data, size);
    if (picture) {
        orvel_fuzz::check(picture->width > 0 && picture->height > 0, "a size that is not positive");
        orvel_fuzz::check(picture->width <= 16384 && picture->height <= 16384, "a size beyond the plausible");
    }
    return 0;
}
