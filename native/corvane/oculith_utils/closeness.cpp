#include "corvane/oculith_utils/closeness.h"

#include <cmath>

namespace corvane::oculith_utils {

bool all_close(double a, double b)
{
    return std::fabs(a - b) <= ALL_CLOSE_ABSOLUTE_TOLERANCE + ALL_CLOSE_RELATIVE_TOLERANCE * std::fabs(b);
}

bool all_close(const oculith::Vector3D& a, const oculith::Vector3D& b)
{
    return all_close(a.x, b.x) && all_close(a.y, b.y) && all_close(a.z, b.z);
}

bool all_close(const oculith::Matrix3D& a, const oculith::Matrix3D& b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!all_close(a.rows[r][c], b.rows[r][c]))
                return false;
    return true;
}

bool all_close(const oculith::AffineTransform3D& a, const oculith::AffineTransform3D& b)
{
    return all_close(a.rotation, b.rotation) && all_close(a.translation, b.translation);
}

double norm(const oculith::Vector3D& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double norm(const oculith::Vector2D& v)
{
    return std::hypot(v.x, v.y);
}

}   // namespace corvane::oculith_utils
