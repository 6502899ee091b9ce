#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/head_gaze.h"
#include "corvane/oculith/head_pose.h"
#include "tests/support/GeometryExpect.h"

namespace {

using namespace corvane::oculith;

// A 0.6 m x 0.34 m screen of 1920 x 1080 pixels hanging 1 cm below a camera that is the world's origin: the
// screen's x runs toward the camera's -x, its y down with the camera's.
ScreenConfig screen_below_camera(int top_left_x = 0)
{
    ScreenConfig screen;
    screen.resolution = {1920, 1080};
    screen.width_in_meters = 0.6;
    screen.height_in_meters = 0.34;
    screen.transform_scs_to_wcs = AffineTransform3D(orvel_test::diagonal_matrix(-1.0, 1.0, -1.0), {0.3, 0.01, 0.0});
    screen.top_left_on_unified_screen_x = top_left_x;
    return screen;
}

TEST(HeadGazeTest, AHeadLookingStraightAtTheScreenHitsStraightInFront)
{
    // Head 10 cm to the camera's -x (the screen's right half) and 18 cm down, facing the screen.
    const auto hit = head_ray_screen_hit(AffineTransform3D(identity_matrix3d(), {-0.1, 0.18, 0.6}),
                                         {screen_below_camera()});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->screen, 0);
    EXPECT_NEAR(hit->pixels.x, (0.3 + 0.1) / 0.6 * 1920.0, 1e-6);
    EXPECT_NEAR(hit->pixels.y, (0.18 - 0.01) / 0.34 * 1080.0, 1e-6);
}

TEST(HeadGazeTest, TurningToThePersonsRightMovesTheHitToTheRightOfTheScreen)
{
    const AffineTransform3D straight(identity_matrix3d(), {0.0, 0.18, 0.6});
    const AffineTransform3D turned(rotation_from_euler({0.2, 0.0, 0.0}), {0.0, 0.18, 0.6});
    const auto a = head_ray_screen_hit(straight, {screen_below_camera()});
    const auto b = head_ray_screen_hit(turned, {screen_below_camera()});
    ASSERT_TRUE(a && b);
    EXPECT_GT(b->pixels.x, a->pixels.x);
}

TEST(HeadGazeTest, LookingAwayHitsNoScreen)
{
    // Facing away from the screen, and far to the side of it.
    EXPECT_FALSE(head_ray_screen_hit(AffineTransform3D(rotation_from_euler({3.14159, 0.0, 0.0}), {0.0, 0.18, 0.6}),
                                     {screen_below_camera()}));
    EXPECT_FALSE(head_ray_screen_hit(AffineTransform3D(rotation_from_euler({1.4, 0.0, 0.0}), {0.0, 0.18, 0.6}),
                                     {screen_below_camera()}));
    EXPECT_FALSE(head_ray_screen_hit(AffineTransform3D(identity_matrix3d(), {0.0, 0.18, 0.6}), {}));
}

TEST(HeadGazeTest, UnifiedPointsFindTheirScreen)
{
    const std::vector<ScreenConfig> screens = {screen_below_camera(0), screen_below_camera(1920)};
    EXPECT_EQ(screen_at_unified_point(screens, {100.0, 100.0}, -1), 0);
    EXPECT_EQ(screen_at_unified_point(screens, {2000.0, 100.0}, -1), 1);
    EXPECT_EQ(screen_at_unified_point(screens, {5000.0, 100.0}, 1), 1);
}

struct FitCase
{
    const char* name;
    std::vector<GazeSample> samples;
    GazeCorrection expected;
};

class GazeCorrectionFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(GazeCorrectionFitTest, FitsWhatTheSamplesAllow)
{
    const auto fit = fit_gaze_correction(GetParam().samples);
    ASSERT_TRUE(fit.has_value());
    const GazeCorrection& e = GetParam().expected;
    EXPECT_NEAR(fit->a11, e.a11, 1e-6);
    EXPECT_NEAR(fit->a12, e.a12, 1e-6);
    EXPECT_NEAR(fit->a21, e.a21, 1e-6);
    EXPECT_NEAR(fit->a22, e.a22, 1e-6);
    EXPECT_NEAR(fit->bx, e.bx, 1e-6);
    EXPECT_NEAR(fit->by, e.by, 1e-6);
}

// clicked = (1.1 x + 0.05 y + 20, -0.02 x + 0.9 y - 30)
std::vector<GazeSample> affine_samples()
{
    std::vector<GazeSample> samples;
    for (const Vector2D p : {Vector2D{100, 100}, Vector2D{1800, 120}, Vector2D{960, 540}, Vector2D{150, 1000},
                             Vector2D{1700, 950}})
        samples.push_back({p, {1.1 * p.x + 0.05 * p.y + 20.0, -0.02 * p.x + 0.9 * p.y - 30.0}});
    return samples;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GazeCorrectionFitTest,
    ::testing::Values(
        FitCase{"OnePointIsAnOffset", {{{500, 400}, {520, 380}}}, {1, 0, 0, 1, 20, -20}},
        FitCase{"TwoPointsAreTheirMeanOffset", {{{500, 400}, {520, 380}}, {{900, 400}, {940, 400}}}, {1, 0, 0, 1, 30, -10}},
        FitCase{"PointsOnALineAreTheirMeanOffset",
                {{{100, 100}, {110, 100}}, {{200, 200}, {210, 200}}, {{300, 300}, {310, 300}}},
                {1, 0, 0, 1, 10, 0}},
        FitCase{"SpreadPointsGiveTheAffineMap", affine_samples(), {1.1, 0.05, -0.02, 0.9, 20, -30}},
        FitCase{"AFlipIsNotBelievedAndGivesTheOffset",
                {{{0, 0}, {1000, 0}}, {{1000, 0}, {0, 0}}, {{0, 1000}, {1000, 1000}}, {{1000, 1000}, {0, 1000}}},
                {1, 0, 0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GazeCorrectionTest, NoSamplesNoFitAndTheDefaultChangesNothing)
{
    EXPECT_FALSE(fit_gaze_correction({}).has_value());
    EXPECT_FALSE(mean_gaze_offset({}).has_value());
    const GazeCorrection none;
    EXPECT_TRUE(none.is_translation());
    EXPECT_EQ(none.apply({12.5, -3.0}), (Vector2D{12.5, -3.0}));
}

}   // namespace
