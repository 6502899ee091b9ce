#include "corvane/oculith_utils/vector_products.h"

#include <gtest/gtest.h>

#include "corvane/oculith_utils/closeness.h"

namespace {

using corvane::oculith::Vector2D;
namespace oc_utils = corvane::oculith_utils;

TEST(VectorProductsTest, DotIsTheScalarProduct)
{
    EXPECT_DOUBLE_EQ(oc_utils::dot(Vector2D{1.0, 2.0}, Vector2D{3.0, -4.0}), -5.0);
    EXPECT_DOUBLE_EQ(oc_utils::dot(Vector2D{1.0, 0.0}, Vector2D{0.0, 7.0}), 0.0);
}

TEST(VectorProductsTest, NormOfAVectorIsTheRootOfItsDotWithItself)
{
    const Vector2D v{3.0, 4.0};
    EXPECT_DOUBLE_EQ(oc_utils::norm(v) * oc_utils::norm(v), oc_utils::dot(v, v));
    EXPECT_DOUBLE_EQ(oc_utils::norm(Vector2D{0.0, 0.0}), 0.0);
}

}   // namespace
