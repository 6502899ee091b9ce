#pragma once
#include "corvane/oculith/geometry.h"

// Closeness and length helpers of the engine utilities.
namespace corvane::oculith_utils {

inline constexpr double ALL_CLOSE_RELATIVE_TOLERANCE = 1e-05;
inline constexpr double ALL_CLOSE_ABSOLUTE_TOLERANCE = 1e-08;

// Element by element |a - b| <= atol + rtol * |b|, the tolerance numerical libraries use by default.
bool all_close(double a, double b);
bool all_close(const oculith::Vector3D& a, const oculith::Vector3D& b);
bool all_close(const oculith::Matrix3D& a, const oculith::Matrix3D& b);
bool all_close(const oculith::AffineTransform3D& a, const oculith::AffineTransform3D& b);

double norm(const oculith::Vector3D& v);
double norm(const oculith::Vector2D& v);

}   // namespace corvane::oculith_utils
