#include <corvane/oculith/geometry.h>

#include <cmath>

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

namespace {

using corvane::oculith::get_rotation_matrix_in_x;
using corvane::oculith::get_rotation_matrix_in_y;
using corvane::oculith::get_rotation_matrix_in_z;

void expect_near(const Vector3D& actual, const Vector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

struct RotationCase
{
    const char* name;
    Matrix3D (*rotation)(double);
    Vector3D axis_in;
    Vector3D (*expected)(double);
};

class RotationConventionTest : public ::testing::TestWithParam<RotationCase>
{
};

TEST_P(RotationConventionTest, IsRightHanded)
{
    for (double angle : {0.3, -1.1, 2.5}) {
        SCOPED_TRACE(angle);
        expect_near(GetParam().rotation(angle) * GetParam().axis_in, GetParam().expected(angle));
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, RotationConventionTest, ::testing::Values(
    RotationCase{"XTurnsY", &get_rotation_matrix_in_x, Vector3D{0, 1, 0},
                 [](double a) { return Vector3D{0, std::cos(a), std::sin(a)}; }},
    RotationCase{"YTurnsZ", &get_rotation_matrix_in_y, Vector3D{0, 0, 1},
                 [](double a) { return Vector3D{std::sin(a), 0, std::cos(a)}; }},
    RotationCase{"ZTurnsX", &get_rotation_matrix_in_z, Vector3D{1, 0, 0},
                 [](double a) { return Vector3D{std::cos(a), std::sin(a), 0}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixTest, ProductAndTranspose)
{
    Matrix3D a;
    a.rows = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    Matrix3D b;
    b.rows = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 2}}};
    Matrix3D expected;
    expected.rows = {{{2, 1, 6}, {5, 4, 12}, {8, 7, 20}}};
    EXPECT_EQ(a * b, expected);
    EXPECT_EQ(a * identity_matrix3d(), a);
    Matrix3D transposed;
    transposed.rows = {{{1, 4, 7}, {2, 5, 8}, {3, 6, 10}}};
    EXPECT_EQ(corvane::oculith::transpose(a), transposed);
    EXPECT_EQ(a * (Vector3D{1, 0, -1}), (Vector3D{-2, -2, -3}));
}

TEST(VectorTest, SumsDifferencesAndScaling)
{
    EXPECT_EQ((Vector3D{1, 2, 3} + Vector3D{0.5, -2, 1}), (Vector3D{1.5, 0, 4}));
    EXPECT_EQ((Vector3D{1, 2, 3} - Vector3D{1, 1, 1}), (Vector3D{0, 1, 2}));
    EXPECT_EQ(-(Vector3D{1, -2, 0}), (Vector3D{-1, 2, -0.0}));
    EXPECT_EQ(2.0 * (Vector3D{1, -2, 0.25}), (Vector3D{2, -4, 0.5}));
}

TEST(AffineTransform3DTest, InverseUndoesAndCompositionAppliesRightFirst)
{
    const AffineTransform3D a(get_rotation_matrix_in_y(0.7) * get_rotation_matrix_in_x(-0.2), Vector3D{0.3, -0.1, 2});
    const AffineTransform3D b(get_rotation_matrix_in_z(1.3), Vector3D{-1, 0.5, 0});
    const Vector3D p{0.25, -0.5, 1.5};

    expect_near(a.inverse().apply(a.apply(p)), p);
    expect_near((a * b).apply(p), a.apply(b.apply(p)));
    expect_near((a * a.inverse()).apply(p), p);
    EXPECT_EQ((AffineTransform3D() * b), b);
}

}   // namespace
