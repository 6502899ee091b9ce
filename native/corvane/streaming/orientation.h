#pragma once
#include "corvane/oculith/tracking_types.h"

namespace corvane::streaming {

// How a picture lies that shows the scene turned `degrees` clockwise (multiples of 90; anything else counts as
// upright).
oculith::DataOrientation orientation_turned_clockwise(int degrees);

}   // namespace corvane::streaming
