#pragma once
#include "corvane/oculith_utils/engine_utils_types.h"

namespace corvane::oculith {

// The picture (3 bytes a pixel, of a consistent size) turned clockwise by `quarter_turns` quarters; a negative count
// turns it counter-clockwise.
oculith_utils::Image2d turned_picture_clockwise(const oculith_utils::Image2d& picture, int quarter_turns);

}   // namespace corvane::oculith
