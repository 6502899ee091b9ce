#include <corvane/oculith/geometry.h>

#include <gtest/gtest.h>

using corvane::oculith::AffineTransform3D;
using corvane::oculith::identity_matrix3d;
using corvane::oculith::Matrix3D;
using corvane::oculith::Vector3D;

TEST(AffineTransform3DTest, DefaultIsIdentityRotationWithZeroTranslation)
{
    const AffineTransform3D transform;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(transform.rotation.rows[r][c], r == c ? 1.0 : 0.0) << r << "," << c;
    EXPECT_EQ(transform.translation, (Vector3D{0.0, 0.0, 0.0}));
}

TEST(AffineTransform3DTest, BuiltFromRotationAndTranslationKeepsBoth)
{
    Matrix3D rotation;
    rotation.rows = {{{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}}};
    const AffineTransform3D transform(rotation, Vector3D{0.1, -0.2, 0.3});
    EXPECT_EQ(transform.rotation, rotation);
    EXPECT_EQ(transform.translation, (Vector3D{0.1, -0.2, 0.3}));
    EXPECT_NE(transform, AffineTransform3D());
    EXPECT_EQ(AffineTransform3D(identity_matrix3d(), Vector3D{}), AffineTransform3D());
}
