#pragma once
#include "corvane/oculith/geometry.h"

// Products of the engine's vectors; the lengths are in closeness.h.
namespace corvane::oculith_utils {

double dot(const oculith::Vector2D& a, const oculith::Vector2D& b);

}   // namespace corvane::oculith_utils
