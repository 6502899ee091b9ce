#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "corvane/oculith_utils/engine_utils_types.h"

// Camera pixel formats turned into the layer's 8-bit RGB images; `mirror` flips left and right on the way.
namespace corvane::streaming {

// Packed 4:2:2 (Y0 U Y1 V), BT.601 studio range, rows `stride` bytes apart (0: no padding). None when the
// buffer is shorter than the picture.
std::optional<oculith_utils::Image2d> decode_yuyv(const std::uint8_t* data, std::size_t size, int width, int height,
                                                  std::size_t stride, bool mirror);
// Motion-JPEG: one JPEG picture; none when it does not decode.
std::optional<oculith_utils::Image2d> decode_mjpeg(const std::uint8_t* data, std::size_t size, bool mirror);
// Rows of 8-bit BGR pixels, `stride` bytes apart, as the image decoders hand them out.
oculith_utils::Image2d image_from_bgr(const std::uint8_t* bgr, int width, int height, std::size_t stride, bool mirror);

// The same, into `into`, whose buffer is kept when it is large enough (a camera's thread decodes every frame into
// one buffer); false when the picture does not decode, `into` then holds nothing of use.
bool decode_yuyv_into(const std::uint8_t* data, std::size_t size, int width, int height, std::size_t stride,
                      bool mirror, oculith_utils::Image2d& into);
bool decode_mjpeg_into(const std::uint8_t* data, std::size_t size, bool mirror, oculith_utils::Image2d& into);
void image_from_bgr_into(const std::uint8_t* bgr, int width, int height, std::size_t stride, bool mirror,
                         oculith_utils::Image2d& into);

}   // namespace corvane::streaming
