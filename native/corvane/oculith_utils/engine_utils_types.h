#pragma once
#include <cstdint>
#include <vector>

#include "corvane/oculith/geometry.h"

// Value types of the engine utilities.
namespace corvane::oculith_utils {

// The engine utilities hand out the engine's matrix helpers under their own names.
using oculith::get_rotation_matrix_in_x;
using oculith::get_rotation_matrix_in_y;
using oculith::get_rotation_matrix_in_z;
using oculith::identity_matrix3d;

// The curve of one in-game camera axis; always built by name.
struct SimGameCameraCurveMappingParams
{
    double max_output = 0.0;
    double abs_input_for_zero_output = 0.0;
    double abs_max_input = 0.0;
    double exponent = 0.0;
    double importance = 0.0;

    bool operator==(const SimGameCameraCurveMappingParams&) const = default;
};

enum class PixelFormat : int
{
    R8G8B8_UINT = 0,   // colour, 3 bytes per pixel
    R32_SFLOAT = 1,    // depth in metres, 4 bytes per pixel
    R8_UINT = 2,       // grey or infrared, 1 byte per pixel
};

inline int bytes_per_pixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::R8G8B8_UINT: return 3;
    case PixelFormat::R32_SFLOAT: return 4;
    case PixelFormat::R8_UINT: return 1;
    }
    return 1;
}

// An owning image buffer, rows top to bottom, no padding; copies are deep.
struct Image2d
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    PixelFormat pixel_format = PixelFormat::R8G8B8_UINT;

    // A zeroed buffer of the right size.
    static Image2d create(int width, int height, PixelFormat format)
    {
        Image2d image;
        image.width = width;
        image.height = height;
        image.pixel_format = format;
        image.bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                               * static_cast<std::size_t>(bytes_per_pixel(format)), 0);
        return image;
    }

    // The size and format asked for, its bytes left as they were: a producer that overwrites every byte keeps one
    // buffer from frame to frame instead of a new one a frame, which fragments the heap.
    void reshape(int new_width, int new_height, PixelFormat format)
    {
        width = new_width;
        height = new_height;
        pixel_format = format;
        bytes.resize(static_cast<std::size_t>(new_width) * static_cast<std::size_t>(new_height)
                     * static_cast<std::size_t>(bytes_per_pixel(format)));
    }

    bool has_consistent_size() const
    {
        return width >= 0 && height >= 0
               && bytes.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                                      * static_cast<std::size_t>(bytes_per_pixel(pixel_format));
    }

    // Converts this image, whatever its pixel format, to 8-bit RGB and scales it to the destination's size in one
    // pass (nearest pixel), writing into the destination's bytes. False, the destination unchanged, when the
    // destination is not R8G8B8_UINT or either image's bytes do not match its size.
    bool resize_into_lossy_if_this_is_yuy2_uyvy(Image2d& destination) const;

    bool operator==(const Image2d&) const = default;
};

struct Size2D
{
    int width = 0;
    int height = 0;

    bool operator==(const Size2D&) const = default;
};

// One display: its size in pixels, its size in metres and its pose in the world coordinate system.
struct Screen
{
    Screen(const Size2D& resolution, const oculith::Vector2D& size_in_meters,
           const oculith::AffineTransform3D& transform_scs_to_wcs);

    const Size2D& get_resolution() const { return resolution; }
    const oculith::Vector2D& get_dimensions() const { return size_in_meters; }   // x: width, y: height
    const oculith::AffineTransform3D& get_transform_scs_to_wcs() const { return transform_scs_to_wcs; }

    Size2D resolution;
    oculith::Vector2D size_in_meters;
    oculith::AffineTransform3D transform_scs_to_wcs;

    // A pixel position as a point in metres in the screen's own plane: origin top-left, z zero.
    oculith::Vector3D get_3d_scs_point_from_screen_coordinate_point(const oculith::Vector2D& pixel) const;

    bool operator==(const Screen&) const = default;
};

}   // namespace corvane::oculith_utils
