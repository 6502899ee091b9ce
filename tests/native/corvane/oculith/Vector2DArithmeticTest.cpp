#include "corvane/oculith/vector2d_arithmetic.h"

#include <gtest/gtest.h>

namespace {

using corvane::oculith::Vector2D;

TEST(Vector2DArithmeticTest, WorksComponentWise)
{
    const Vector2D a{3.0, -4.0};
    const Vector2D b{1.0, 2.0};
    EXPECT_EQ(a - b, (Vector2D{2.0, -6.0}));
    EXPECT_EQ(a + b, (Vector2D{4.0, -2.0}));
    EXPECT_EQ(a / 2.0, (Vector2D{1.5, -2.0}));
    EXPECT_EQ(0.5 * a, (Vector2D{1.5, -2.0}));
}

TEST(Vector2DArithmeticTest, AccumulatesAndDividesByACountInPlace)
{
    Vector2D mean{0.0, 0.0};
    mean += Vector2D{1.0, 2.0};
    mean += Vector2D{2.0, 5.0};
    mean /= 2;
    EXPECT_EQ(mean, (Vector2D{1.5, 3.5}));
}

}   // namespace
