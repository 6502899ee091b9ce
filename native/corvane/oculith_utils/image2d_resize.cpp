#include <algorithm>
#include <cstddef>
#include <cstring>

#include "corvane/oculith_utils/engine_utils_types.h"

namespace corvane::oculith_utils {

namespace {

// Depth shows as grey from 0 m (black) to this distance (white).
constexpr float DEPTH_WHITE_AT_METERS = 4.0f;

void _write_rgb(const Image2d& source, std::size_t pixel, std::uint8_t* out)
{
    switch (source.pixel_format) {
    case PixelFormat::R8G8B8_UINT:
        std::memcpy(out, source.bytes.data() + pixel * 3, 3);
        return;
    case PixelFormat::R8_UINT:
        out[0] = out[1] = out[2] = source.bytes[pixel];
        return;
    case PixelFormat::R32_SFLOAT: {
        float metres = 0.0f;
        std::memcpy(&metres, source.bytes.data() + pixel * 4, 4);
        // NaN (no depth) fails both comparisons and stays black.
        const float scaled = metres > 0.0f ? std::min(metres / DEPTH_WHITE_AT_METERS, 1.0f) : 0.0f;
        out[0] = out[1] = out[2] = static_cast<std::uint8_t>(scaled * 255.0f + 0.5f);
        return;
    }
    }
    out[0] = out[1] = out[2] = 0;
}

}   // namespace

bool Image2d::resize_into_lossy_if_this_is_yuy2_uyvy(Image2d& destination) const
{
    if (destination.pixel_format != PixelFormat::R8G8B8_UINT || !has_consistent_size()
        || !destination.has_consistent_size())
        return false;
    if (destination.width == 0 || destination.height == 0)
        return true;
    if (width == 0 || height == 0) {
        std::fill(destination.bytes.begin(), destination.bytes.end(), std::uint8_t{0});
        return true;
    }
    // Each destination pixel takes the source pixel under its centre.
    std::vector<std::size_t> source_columns(static_cast<std::size_t>(destination.width));
    for (int x = 0; x < destination.width; ++x)
        source_columns[static_cast<std::size_t>(x)] = static_cast<std::size_t>(
            (static_cast<long long>(2 * x + 1) * width) / (2LL * destination.width));
    std::uint8_t* out = destination.bytes.data();
    for (int y = 0; y < destination.height; ++y) {
        const auto source_row = static_cast<std::size_t>((static_cast<long long>(2 * y + 1) * height)
                                                         / (2LL * destination.height));
        const std::size_t row_start = source_row * static_cast<std::size_t>(width);
        for (int x = 0; x < destination.width; ++x, out += 3)
            _write_rgb(*this, row_start + source_columns[static_cast<std::size_t>(x)], out);
    }
    return true;
}

}   // namespace corvane::oculith_utils
