#include "corvane/streaming/video_file_header.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace corvane::streaming {

namespace {

// The headers come first in an AVI file; what lies further is the stream itself.
constexpr std::size_t HEADER_BYTES = 64 * 1024;
constexpr std::uint32_t MAX_SIDE = 16384;

std::uint32_t _u32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8
           | static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

bool _is(const std::uint8_t* at, const char (&tag)[5])
{
    return std::memcmp(at, tag, 4) == 0;
}

std::optional<PictureSize> _plausible(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// A bitmap header's height is negative for a picture stored top row first.
std::uint32_t _magnitude(std::uint32_t stored)
{
    const auto value = static_cast<std::int32_t>(stored);
    return value < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(value)) : stored;
}

// The chunks of one list's body, [begin, end): each as tag, body and body size.
template <typename Visit>
void _chunks(const std::uint8_t* begin, const std::uint8_t* end, Visit&& visit)
{
    const std::uint8_t* at = begin;
    while (end - at >= 8) {
        const std::uint32_t size = _u32(at + 4);
        const std::uint8_t* body = at + 8;
        if (size > static_cast<std::size_t>(end - body))
            return;
        visit(at, body, size);
        const std::size_t padded = static_cast<std::size_t>(size) + (size & 1U);
        if (padded >= static_cast<std::size_t>(end - body))
            return;
        at = body + padded;
    }
}

}   // namespace

std::optional<PictureSize> picture_size_from_header(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size < 12 || !_is(data, "RIFF") || !_is(data + 8, "AVI "))
        return std::nullopt;
    const std::uint8_t* end = data + size;
    std::optional<PictureSize> main_header;
    std::optional<PictureSize> video_stream;
    // RIFF 'AVI ' > LIST 'hdrl' > 'avih' and LIST 'strl' > 'strh', 'strf': two fixed levels, no recursion.
    _chunks(data + 12, end, [&](const std::uint8_t* tag, const std::uint8_t* body, std::uint32_t length) {
        if (!_is(tag, "LIST") || length < 4 || !_is(body, "hdrl"))
            return;
        _chunks(body + 4, body + length, [&](const std::uint8_t* inner, const std::uint8_t* part, std::uint32_t bytes) {
            if (_is(inner, "avih") && bytes >= 40) {
                main_header = _plausible(_u32(part + 32), _u32(part + 36));
                return;
            }
            if (!_is(inner, "LIST") || bytes < 4 || !_is(part, "strl") || video_stream)
                return;
            bool video = false;
            _chunks(part + 4, part + bytes, [&](const std::uint8_t* leaf, const std::uint8_t* value, std::uint32_t n) {
                if (_is(leaf, "strh") && n >= 4)
                    video = _is(value, "vids");
                else if (_is(leaf, "strf") && video && n >= 12)
                    video_stream = _plausible(_u32(value + 4), _magnitude(_u32(value + 8)));
            });
        });
    });
    return video_stream ? video_stream : main_header;
}

std::optional<std::string> file_read_problem(const std::string& file)
{
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::string("no such file")
                                                   : "cannot read: " + std::string(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return std::string("is a directory");
    if (!S_ISREG(status.st_mode))
        return std::string("is not a regular file");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot read: " + std::string(std::strerror(errno));
    ::close(fd);
    return std::nullopt;
}

std::optional<PictureSize> picture_size_of_file(const std::string& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::uint8_t> head(HEADER_BYTES);
    std::size_t filled = 0;
    while (filled < head.size()) {
        const ssize_t got = ::read(fd, head.data() + filled, head.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return picture_size_from_header(head.data(), filled);
}

}   // namespace corvane::streaming
