#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The picture size a video file states in its header, read without the decoders: listing a video-file webcam
// then needs neither the decoder module nor a decoder of the file.
namespace corvane::streaming {

struct PictureSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// The size an AVI file's header gives (the video stream's format, else the main header); none for any other file or
// a header out of the plausible range.
std::optional<PictureSize> picture_size_from_header(const std::uint8_t* data, std::size_t size);

// Why `file` cannot be read as a file at all ("no such file", "is a directory", "cannot read: <reason>"); none when
// it can be opened for reading.
std::optional<std::string> file_read_problem(const std::string& file);

// The header of `file` as above; none when it cannot be read or states no size.
std::optional<PictureSize> picture_size_of_file(const std::string& file);

}   // namespace corvane::streaming
