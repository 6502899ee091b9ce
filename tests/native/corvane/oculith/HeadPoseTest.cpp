#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include "corvane/oculith/head_pose.h"
#include "tests/support/GeometryExpect.h"

namespace {

using namespace corvane::oculith;

constexpr double DEG = std::numbers::pi / 180.0;

struct PoseCase
{
    const char* name;
    double yaw_deg;
    double pitch_deg;
    double roll_deg;
};

class HeadPoseTest : public ::testing::TestWithParam<PoseCase>
{
protected:
    static EulerAngles angles() { return {GetParam().yaw_deg * DEG, GetParam().pitch_deg * DEG, GetParam().roll_deg * DEG}; }

    // The generic face at `pose`, seen by `camera`, optionally mirrored left to right.
    static std::array<cv::Point2f, FACE_KEYPOINT_COUNT> project(const AffineTransform3D& pose,
                                                                const PinholeIntrinsics& camera, int width, bool mirror)
    {
        std::array<cv::Point2f, FACE_KEYPOINT_COUNT> points{};
        for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
            const Vector3D p = pose.apply(generic_face_model()[k]);
            const float u = static_cast<float>(camera.fx * p.x / p.z + camera.cx);
            const float v = static_cast<float>(camera.fy * p.y / p.z + camera.cy);
            points[k] = cv::Point2f(mirror ? static_cast<float>(width - 1) - u : u, v);
        }
        if (mirror) {
            // The network names the eye on the picture's left the right eye, mirrored or not.
            std::swap(points[RIGHT_EYE], points[LEFT_EYE]);
            std::swap(points[RIGHT_EAR_TRAGION], points[LEFT_EAR_TRAGION]);
        }
        return points;
    }
};

TEST_P(HeadPoseTest, EulerAnglesSurviveTheRoundTrip)
{
    const EulerAngles back = euler_from_rotation(rotation_from_euler(angles()));
    EXPECT_NEAR(back.yaw, angles().yaw, 1e-9);
    EXPECT_NEAR(back.pitch, angles().pitch, 1e-9);
    EXPECT_NEAR(back.roll, angles().roll, 1e-9);
}

TEST_P(HeadPoseTest, SolveRecoversThePoseOfTheKeypoints)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    const AffineTransform3D truth(rotation_from_euler(angles()), Vector3D{0.05, -0.02, 0.6});
    for (const bool with_start : {false, true}) {
        const auto start = with_start ? std::optional<AffineTransform3D>(AffineTransform3D(identity_matrix3d(), {0.0, 0.0, 0.5}))
                                      : std::nullopt;
        const auto pose = solve_head_pose(project(truth, camera, 640, false), camera, start);
        ASSERT_TRUE(pose.has_value()) << (with_start ? "from a start" : "from nothing");
        orvel_test::expect_near(pose->rotation, truth.rotation, 1e-4);
        orvel_test::expect_near(pose->translation, truth.translation, 1e-4);
    }
}

TEST_P(HeadPoseTest, AMirroredPictureTurnsYawAndRollTheOtherWay)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    const AffineTransform3D truth(rotation_from_euler(angles()), Vector3D{0.0, 0.0, 0.6});
    const auto pose = solve_head_pose(project(truth, camera, 640, true), camera, std::nullopt);
    ASSERT_TRUE(pose.has_value());
    const EulerAngles mirrored = euler_from_rotation(pose->rotation);
    EXPECT_NEAR(mirrored.yaw, -angles().yaw, 1e-3);
    EXPECT_NEAR(mirrored.pitch, angles().pitch, 1e-3);
    EXPECT_NEAR(mirrored.roll, -angles().roll, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadPoseTest,
                         ::testing::Values(PoseCase{"Facing", 0.0, 0.0, 0.0}, PoseCase{"TurnedToTheRight", 25.0, 0.0, 0.0},
                                           PoseCase{"TurnedToTheLeft", -30.0, 5.0, 0.0},
                                           PoseCase{"LookingDown", 0.0, 20.0, 0.0},
                                           PoseCase{"Tilted", 10.0, -10.0, 15.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadPoseFrameTest, TurningToThePersonsRightIsAPositiveYaw)
{
    // The face looks along -z; a positive yaw about the downward y axis turns it toward -x, the person's right.
    const Vector3D forward = rotation_from_euler({20.0 * DEG, 0.0, 0.0}) * Vector3D{0.0, 0.0, -1.0};
    EXPECT_LT(forward.x, 0.0);
    EXPECT_GT(generic_face_model()[LEFT_EYE].x, 0.0);
}

TEST(HeadPoseFrameTest, NominalCameraHasASixtyDegreeFieldOfView)
{
    const PinholeIntrinsics camera = nominal_intrinsics(640, 480);
    EXPECT_NEAR(std::atan(320.0 / camera.fx) * 2.0, 60.0 * DEG, 1e-9);
    EXPECT_DOUBLE_EQ(camera.cx, 319.5);
    EXPECT_DOUBLE_EQ(camera.cy, 239.5);
}

TEST(HeadPoseFrameTest, KeypointsThatNoHeadCanMakeGiveNoPose)
{
    std::array<cv::Point2f, FACE_KEYPOINT_COUNT> same{};
    same.fill(cv::Point2f(100.0F, 100.0F));
    EXPECT_FALSE(solve_head_pose(same, nominal_intrinsics(640, 480), std::nullopt).has_value());
}

}   // namespace
