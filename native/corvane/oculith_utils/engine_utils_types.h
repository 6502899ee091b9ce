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

// An owning image buffer.
struct Image2d
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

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

    bool operator==(const Screen&) const = default;
};

}   // namespace corvane::oculith_utils
