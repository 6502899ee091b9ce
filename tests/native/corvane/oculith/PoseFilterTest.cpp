#include <cmath>

#include <gtest/gtest.h>

#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/pose_filter.h"

namespace {

using namespace corvane::oculith;

AffineTransform3D pose(double yaw, double x)
{
    return AffineTransform3D(rotation_from_euler({yaw, 0.0, 0.0}), {x, 0.0, 0.6});
}

double yaw_of(const AffineTransform3D& p)
{
    return euler_from_rotation(p.rotation).yaw;
}

TEST(PoseFilterTest, TheFirstPoseIsTakenAsItIs)
{
    PoseFilter filter;
    const AffineTransform3D out = filter.filter(pose(0.3, 0.05), 0.0);
    EXPECT_NEAR(yaw_of(out), 0.3, 1e-12);
    EXPECT_NEAR(out.translation.x, 0.05, 1e-12);
}

TEST(PoseFilterTest, JitterIsDampedAndAStepIsReached)
{
    PoseFilter filter;
    filter.filter(pose(0.0, 0.0), 0.0);
    // Alternating 2 degrees of jitter at 30 Hz moves the output much less than the input.
    double largest = 0.0;
    for (int i = 1; i <= 30; ++i)
        largest = std::max(largest, std::abs(yaw_of(filter.filter(pose(i % 2 == 0 ? 0.035 : -0.035, 0.0), i / 30.0))));
    EXPECT_LT(largest, 0.02);
    // A held turn of 0.5 rad is reached within a second.
    AffineTransform3D out;
    for (int i = 31; i <= 60; ++i)
        out = filter.filter(pose(0.5, 0.1), i / 30.0);
    EXPECT_NEAR(yaw_of(out), 0.5, 0.01);
    EXPECT_NEAR(out.translation.x, 0.1, 0.002);
}

TEST(PoseFilterTest, SwitchedOffOrResetItPassesPosesThrough)
{
    PoseFilter off(PoseFilterSettings{false});
    off.filter(pose(0.0, 0.0), 0.0);
    EXPECT_NEAR(yaw_of(off.filter(pose(0.4, 0.0), 0.033)), 0.4, 1e-12);

    PoseFilter filter;
    filter.filter(pose(0.0, 0.0), 0.0);
    filter.reset();
    EXPECT_NEAR(yaw_of(filter.filter(pose(0.4, 0.0), 0.033)), 0.4, 1e-12);
}

TEST(PoseFilterTest, ARepeatedTimestampDoesNotBreakIt)
{
    PoseFilter filter;
    filter.filter(pose(0.0, 0.0), 1.0);
    const AffineTransform3D out = filter.filter(pose(0.1, 0.0), 1.0);
    EXPECT_TRUE(std::isfinite(yaw_of(out)));
    EXPECT_GT(yaw_of(out), 0.0);
    EXPECT_LT(yaw_of(out), 0.1);
}

}   // namespace
