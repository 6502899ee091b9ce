#include "corvane/streaming/frame_decoding.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <csetjmp>
#include <cstdio>   // jpeglib.h needs FILE

#include <jpeglib.h>
#include <jerror.h>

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

// A frame from a damaged stream must not ask for gigabytes: far above any webcam's picture.
constexpr std::size_t MAX_MJPEG_PIXELS = std::size_t{1} << 26;

// libjpeg reports errors by a jump out of the decoder; only the two functions below set the jump, and neither has
// an object that needs destroying between the jump's set and its landing.
struct _JpegReader {
    _JpegReader()
    {
        jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) {
            std::longjmp(static_cast<_JpegReader*>(common->client_data)->jump, 1);
        };
        // Webcams' pictures often carry small flaws that decode well enough: no warnings on stderr.
        errors.output_message = [](j_common_ptr) {};
        // Except a cut frame (a USB transfer that ended early, which the driver does not flag): libjpeg would make up
        // an end marker and fill the rest flat grey, and the tracker would see part of a face.
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0 && common->err->msg_code == JWRN_JPEG_EOF)
                std::longjmp(static_cast<_JpegReader*>(common->client_data)->jump, 1);
            if (level < 0)
                ++common->err->num_warnings;
        };
        info.err = &errors;
        info.client_data = this;
    }
    ~_JpegReader()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
    _JpegReader(const _JpegReader&) = delete;
    _JpegReader& operator=(const _JpegReader&) = delete;

    jpeg_error_mgr errors{};
    jpeg_decompress_struct info{};
    std::jmp_buf jump{};
    bool created = false;
};

bool _read_jpeg_header(_JpegReader& reader, const std::uint8_t* data, std::size_t size)
{
    if (setjmp(reader.jump) != 0)
        return false;
    jpeg_create_decompress(&reader.info);
    reader.info.client_data = &reader;
    reader.created = true;
    jpeg_mem_src(&reader.info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&reader.info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Refused on the header: the start sets aside a progressive picture's whole coefficients.
    if (static_cast<std::size_t>(reader.info.image_width) * reader.info.image_height > MAX_MJPEG_PIXELS)
        return false;
    reader.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&reader.info);
    return reader.info.output_components == 3;
}

bool _read_jpeg_rows(_JpegReader& reader, std::uint8_t* out, std::size_t row_bytes)
{
    if (setjmp(reader.jump) != 0)
        return false;
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = out + reader.info.output_scanline * row_bytes;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    return true;
}

}   // namespace

bool decode_yuyv_into(const std::uint8_t* data, std::size_t size, int width, int height, std::size_t stride,
                      bool mirror, Image2d& into)
{
    if (stride == 0)
        stride = static_cast<std::size_t>(width) * 2;
    if (data == nullptr || width <= 0 || height <= 0 || width % 2 != 0 || stride < static_cast<std::size_t>(width) * 2
        || size < stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width) * 2)
        return false;
    into.reshape(width, height, PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = data + static_cast<std::size_t>(row) * stride;
        std::uint8_t* out = into.bytes.data() + static_cast<std::size_t>(row) * width * 3;
        for (int x = 0; x < width; x += 2, in += 4) {
            const int left = mirror ? width - 1 - x : x;
            const int right = mirror ? width - 2 - x : x + 1;
            _yuv_to_rgb(in[0], in[1], in[3], out + left * 3);
            _yuv_to_rgb(in[2], in[1], in[3], out + right * 3);
        }
    }
    return true;
}

bool decode_mjpeg_into(const std::uint8_t* data, std::size_t size, bool mirror, Image2d& into)
{
    if (data == nullptr || size < 4)
        return false;
    _JpegReader reader;
    if (!_read_jpeg_header(reader, data, size))
        return false;
    const auto width = static_cast<int>(reader.info.output_width);
    const auto height = static_cast<int>(reader.info.output_height);
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * height > MAX_MJPEG_PIXELS)
        return false;
    into.reshape(width, height, PixelFormat::R8G8B8_UINT);
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
    if (!_read_jpeg_rows(reader, into.bytes.data(), row_bytes))
        return false;
    if (mirror) {
        for (int row = 0; row < height; ++row) {
            std::uint8_t* pixels = into.bytes.data() + row * row_bytes;
            for (int x = 0; x < width / 2; ++x)
                std::swap_ranges(pixels + x * 3, pixels + x * 3 + 3, pixels + (width - 1 - x) * 3);
        }
    }
    return true;
}

void image_from_bgr_into(const std::uint8_t* bgr, int width, int height, std::size_t stride, bool mirror,
                         Image2d& into)
{
    into.reshape(width, height, PixelFormat::R8G8B8_UINT);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = bgr + static_cast<std::size_t>(row) * stride;
        std::uint8_t* out = into.bytes.data() + static_cast<std::size_t>(row) * width * 3;
        for (int x = 0; x < width; ++x, in += 3) {
            std::uint8_t* pixel = out + (mirror ? width - 1 - x : x) * 3;
            pixel[0] = in[2];
            pixel[1] = in[1];
            pixel[2] = in[0];
        }
    }
}

std::optional<Image2d> decode_yuyv(const std::uint8_t* data, std::size_t size, int width, int height,
                                   std::size_t stride, bool mirror)
{
    Image2d image;
    return decode_yuyv_into(data, size, width, height, stride, mirror, image) ? std::optional<Image2d>(std::move(image))
                                                                              : std::nullopt;
}

std::optional<Image2d> decode_mjpeg(const std::uint8_t* data, std::size_t size, bool mirror)
{
    Image2d image;
    return decode_mjpeg_into(data, size, mirror, image) ? std::optional<Image2d>(std::move(image)) : std::nullopt;
}

Image2d image_from_bgr(const std::uint8_t* bgr, int width, int height, std::size_t stride, bool mirror)
{
    Image2d image;
    image_from_bgr_into(bgr, width, height, stride, mirror, image);
    return image;
}

}   // namespace corvane::streaming
