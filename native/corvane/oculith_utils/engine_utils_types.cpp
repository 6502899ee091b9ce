#include "corvane/oculith_utils/engine_utils_types.h"

namespace corvane::oculith_utils {

Screen::Screen(const Size2D& resolution_, const oculith::Vector2D& size_in_meters_,
               const oculith::AffineTransform3D& transform_scs_to_wcs_)
    : resolution(resolution_)
    , size_in_meters(size_in_meters_)
    , transform_scs_to_wcs(transform_scs_to_wcs_)
{
}

oculith::Vector3D Screen::get_3d_scs_point_from_screen_coordinate_point(const oculith::Vector2D& pixel) const
{
    const double x = resolution.width > 0 ? pixel.x * size_in_meters.x / resolution.width : 0.0;
    const double y = resolution.height > 0 ? pixel.y * size_in_meters.y / resolution.height : 0.0;
    return {x, y, 0.0};
}

}   // namespace corvane::oculith_utils
