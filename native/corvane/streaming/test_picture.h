#pragma once
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/oculith_utils/engine_utils_types.h"

// The synthetic webcam's picture: a face-like figure placed and turned as the truth says, so a preview shows
// what the stand-in engine is told. The truth block itself is written over the picture afterwards.
namespace corvane::streaming {

void draw_test_picture(const oculith::SyntheticTruth& truth, oculith_utils::Image2d& image);

}   // namespace corvane::streaming
