#include "corvane/streaming/frame_decoding.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

namespace corvane::streaming {

using oculith_utils::Image2d;
using oculith_utils::PixelFormat;

namespace {

std::uint8_t _clamp(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// BT.601 studio range in 16.16 fixed point.
void _yuv_to_rgb(int y, int u, int v, std::uint8_t* out)
{
    const int c = (y - 16) * 76309;
    const int d = u - 128;
    const int e = v - 128;
    out[0] = _clamp((c + 104597 * e + 32768) >> 16);
    out[1] = _clamp((c - 25675 * d - 53279 * e + 32768) >> 16);
    out[2] = _clamp((c + 132201 * d + 32768) >> 16);
}

}   // namespace

std::optional<Image2d> decode_yuyv(const std::uint8_t* data, std::size_t size, int width, int height,
                                   std::size_t stride, bool mirror)
{
    if (stride == 0)
        stride = static_cast<std::size_t>(width) * 2;
    if (data == nullptr || width <= 0 || height <= 0 || width % 2 != 0 || stride < static_cast<std::size_t>(width) * 2
        || size < stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width) * 2)
        return std::nullopt;
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = data + static_cast<std::size_t>(row) * stride;
        std::uint8_t* out = image.bytes.data() + static_cast<std::size_t>(row) * width * 3;
        for (int x = 0; x < width; x += 2, in += 4) {
            const int left = mirror ? width - 1 - x : x;
            const int right = mirror ? width - 2 - x : x + 1;
            _yuv_to_rgb(in[0], in[1], in[3], out + left * 3);
            _yuv_to_rgb(in[2], in[1], in[3], out + right * 3);
        }
    }
    return image;
}

std::optional<Image2d> decode_mjpeg(const std::uint8_t* data, std::size_t size, bool mirror)
{
    if (data == nullptr || size < 4 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    const cv::Mat encoded(1, static_cast<int>(size), CV_8UC1, const_cast<std::uint8_t*>(data));
    cv::Mat decoded;
    try {
        decoded = cv::imdecode(encoded, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    if (decoded.empty() || decoded.type() != CV_8UC3)
        return std::nullopt;
    return image_from_bgr(decoded.data, decoded.cols, decoded.rows, decoded.step[0], mirror);
}

Image2d image_from_bgr(const std::uint8_t* bgr, int width, int height, std::size_t stride, bool mirror)
{
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = bgr + static_cast<std::size_t>(row) * stride;
        std::uint8_t* out = image.bytes.data() + static_cast<std::size_t>(row) * width * 3;
        for (int x = 0; x < width; ++x, in += 3) {
            std::uint8_t* pixel = out + (mirror ? width - 1 - x : x) * 3;
            pixel[0] = in[2];
            pixel[1] = in[1];
            pixel[2] = in[0];
        }
    }
    return image;
}

}   // namespace corvane::streaming
