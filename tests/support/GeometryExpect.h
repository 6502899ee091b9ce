#pragma once
#include <corvane/oculith/geometry.h>

#include <gtest/gtest.h>

namespace orvel_test {

// Element-wise comparisons of the engine's geometry values within a tolerance.
inline void expect_near(const corvane::oculith::Vector3D& actual, const corvane::oculith::Vector3D& expected,
                        double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void expect_near(const corvane::oculith::Matrix3D& actual, const corvane::oculith::Matrix3D& expected,
                        double tolerance)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(actual.rows[r][c], expected.rows[r][c], tolerance) << "row " << r << ", column " << c;
}

inline corvane::oculith::Matrix3D diagonal_matrix(double a, double b, double c)
{
    corvane::oculith::Matrix3D m;
    m.rows = {{{a, 0, 0}, {0, b, 0}, {0, 0, c}}};
    return m;
}

}   // namespace orvel_test
