#pragma once
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/tracking_types.h"
#include "corvane/oculith_utils/engine_utils_types.h"

// Turns a camera's picture upright before it is tracked, with what describes it: the camera's intrinsics and the
// detection rectangle, both given for the picture as it came.
namespace corvane::oculith {

struct UprightFrame
{
    oculith_utils::Image2d picture;
    PinholeIntrinsics intrinsics;
    DetectionRectangle search;
};

// The picture must be 8-bit RGB of a consistent size.
UprightFrame upright_frame(const oculith_utils::Image2d& picture, DataOrientation orientation,
                           const PinholeIntrinsics& intrinsics, const DetectionRectangle& search);

}   // namespace corvane::oculith
