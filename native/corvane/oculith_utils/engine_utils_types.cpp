#include "corvane/oculith_utils/engine_utils_types.h"

namespace corvane::oculith_utils {

Screen::Screen(const Size2D& resolution_, const oculith::Vector2D& size_in_meters_,
               const oculith::AffineTransform3D& transform_scs_to_wcs_)
    : resolution(resolution_)
    , size_in_meters(size_in_meters_)
    , transform_scs_to_wcs(transform_scs_to_wcs_)
{
}

}   // namespace corvane::oculith_utils
