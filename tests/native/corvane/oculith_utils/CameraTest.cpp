#include <corvane/oculith_utils/camera.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using corvane::oculith::AffineTransform3D;
using corvane::oculith::Vector2D;
using corvane::oculith::Vector3D;
using corvane::oculith_utils::Camera;
using corvane::oculith_utils::Intrinsics;
using corvane::oculith_utils::PointSet2D;
using corvane::oculith_utils::PointSet3D;
using corvane::oculith_utils::Size2D;
using corvane::oculith_utils::get_rotation_matrix_in_y;
using corvane::oculith_utils::identity_matrix3d;

Camera camera_at(const Vector3D& position)
{
    return Camera(Size2D{640, 480}, Intrinsics(500.0, 400.0, 319.5, 239.5),
                  AffineTransform3D(identity_matrix3d(), position));
}

PointSet3D one_point(const Vector3D& point)
{
    PointSet3D points(1);
    points[0] = point;
    return points;
}

TEST(CameraTest, KeepsWhatItWasBuiltWith)
{
    const Camera camera = camera_at({0.0, 0.0, -0.5});
    EXPECT_EQ(camera.get_size(), (Size2D{640, 480}));
    EXPECT_EQ(camera.get_intrinsics(), Intrinsics(500.0, 400.0, 319.5, 239.5));
    EXPECT_EQ(camera.get_transform().translation, (Vector3D{0.0, 0.0, -0.5}));
}

TEST(CameraTest, ProjectsThroughThePinholeWithTheTransformReadAsThePose)
{
    // The camera sits 0.5 m behind the reference origin, so a point at z 0.5 is 1 m in front of it.
    const Camera camera = camera_at({0.0, 0.0, -0.5});
    const PointSet2D projected =
        camera.project_3d_some_cs_points_into_2d(one_point({0.1, -0.2, 0.5}), identity_matrix3d(), {});
    ASSERT_EQ(projected.size(), 1u);
    EXPECT_DOUBLE_EQ(projected[0].x, 500.0 * 0.1 + 319.5);
    EXPECT_DOUBLE_EQ(projected[0].y, 400.0 * -0.2 + 239.5);
}

TEST(CameraTest, PlacesEachPointByTheGivenRotationAndTranslationFirst)
{
    const Camera camera = camera_at({});
    // A quarter turn about y carries (0, 0, -1) onto (-1, 0, 0); the translation then puts it 2 m ahead.
    PointSet3D points(2);
    points[0] = {0.0, 0.0, -1.0};
    points[1] = {0.0, 0.0, 0.0};
    const PointSet2D projected = camera.project_3d_some_cs_points_into_2d(
        points, get_rotation_matrix_in_y(std::numbers::pi / 2.0), {0.0, 0.0, 2.0});
    ASSERT_EQ(projected.size(), 2u);
    EXPECT_NEAR(projected[0].x, 500.0 * -1.0 / 2.0 + 319.5, 1e-9);
    EXPECT_NEAR(projected[0].y, 239.5, 1e-9);
    EXPECT_NEAR(projected[1].x, 319.5, 1e-9);
}

struct BehindCase {
    const char* name;
    double z;
};
class CameraBehindTest : public ::testing::TestWithParam<BehindCase> {};

TEST_P(CameraBehindTest, RefusesPointsNotInFrontOfTheCamera)
{
    const Camera camera = camera_at({});
    EXPECT_THROW(camera.project_3d_some_cs_points_into_2d(one_point({0.0, 0.0, GetParam().z}), identity_matrix3d(), {}),
                 std::domain_error);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraBehindTest, ::testing::Values(
    BehindCase{"OnTheImagePlane", 0.0},
    BehindCase{"Behind", -0.3},
    BehindCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointSetTest, ArithmeticGivesNewSetsAndLeavesTheOperandAlone)
{
    PointSet3D circle(2);
    circle[0] = {1.0, 2.0, 3.0};
    const PointSet3D moved = circle + Vector3D{0.5, -1.0, 0.0};
    EXPECT_EQ(moved[0], (Vector3D{1.5, 1.0, 3.0}));
    EXPECT_EQ(moved[1], (Vector3D{0.5, -1.0, 0.0}));
    EXPECT_EQ(circle[0], (Vector3D{1.0, 2.0, 3.0}));

    PointSet2D image(1);
    image[0] = {10.0, 20.0};
    const PointSet2D fitted = image * Vector2D{-0.5, 2.0} + Vector2D{100.0, 1.0};
    EXPECT_EQ(fitted[0], (Vector2D{95.0, 41.0}));
    EXPECT_EQ(image[0], (Vector2D{10.0, 20.0}));
}

TEST(PointSetTest, IndexOutsideTheSetThrows)
{
    PointSet3D points(3);
    EXPECT_THROW(points[3], std::out_of_range);
}

}   // namespace
