#include "corvane/streaming/orientation.h"

namespace corvane::streaming {

oculith::DataOrientation orientation_turned_clockwise(int degrees)
{
    switch (((degrees % 360) + 360) % 360) {
    case 90:
        return oculith::DataOrientation::ROTATED_90;
    case 180:
        return oculith::DataOrientation::ROTATED_180;
    case 270:
        return oculith::DataOrientation::ROTATED_270;
    default:
        return oculith::DataOrientation::NORMAL;
    }
}

}   // namespace corvane::streaming
