#include "Corvane/Core/Objects/screenModel.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/support/GeometryExpect.h"

namespace {

using corvane::oculith::AffineTransform3D;
using corvane::oculith::Matrix3D;
using corvane::oculith::Vector3D;
using corvane::oculith_utils::get_rotation_matrix_in_y;

constexpr double TOLERANCE = 1e-6;

void expect_near(const Vector3D& actual, const Vector3D& expected, double tolerance = TOLERANCE)
{
    orvel_test::expect_near(actual, expected, tolerance);
}

void expect_near(const Matrix3D& actual, const Matrix3D& expected, double tolerance = TOLERANCE)
{
    orvel_test::expect_near(actual, expected, tolerance);
}

Matrix3D diagonal(double a, double b, double c)
{
    return orvel_test::diagonal_matrix(a, b, c);
}

Vector3D column(const Matrix3D& m, int c)
{
    return {m.rows[0][c], m.rows[1][c], m.rows[2][c]};
}

ScreenModel sized(double width_m, double height_m)
{
    ScreenModel model;
    model.set_parameters(1920, 1080, std::nullopt, std::nullopt, std::nullopt, width_m, height_m);
    return model;
}

ScreenModel::Params top_params()
{
    return {{"width", std::int64_t{1920}},   {"height", std::int64_t{1080}}, {"width_meters", 0.5},
            {"height_meters", 0.3},          {"side", std::string("top")},  {"within_side_position", std::string("middle")},
            {"flipped", false},              {"pitch", 0.0},                {"yaw", 0.0},
            {"margin_from_screen_border", 0.01}, {"margin_above_screen", 0.02}};
}

TEST(ScreenModelTest, NewModelHoldsTheDefaults)
{
    const ScreenModel model;
    EXPECT_EQ(model.name, "Main Screen");
    EXPECT_EQ(model.uid, ScreenModel::Uid(std::int64_t{0}));
    EXPECT_EQ(model.cpp.get_resolution().width, 1920);
    EXPECT_EQ(model.cpp.get_resolution().height, 1080);
    EXPECT_EQ(model.cpp.get_dimensions().x, 1.0);
    EXPECT_EQ(model.cpp.get_dimensions().y, 1.0);
    EXPECT_EQ(model.cpp.get_transform_scs_to_wcs(), AffineTransform3D());
}

TEST(ScreenModelTest, DefaultParametersGiveAFifteenInchScreen)
{
    ScreenModel model;
    model.set_parameters();
    EXPECT_NEAR(model.cpp.get_dimensions().x, 0.345353, TOLERANCE);
    EXPECT_NEAR(model.cpp.get_dimensions().y, 0.194261, TOLERANCE);
    EXPECT_EQ(model.cpp.get_transform_scs_to_wcs(), AffineTransform3D());
}

TEST(ScreenModelTest, DiagonalWithAZeroSideIsRefusedAndKeepsTheScreen)
{
    ScreenModel model = sized(0.5, 0.3);
    const auto before = model.cpp;
    EXPECT_THROW(model.set_parameters(1920, 0, 24.0), std::domain_error);
    EXPECT_THROW(model.set_parameters(0, 1080, 24.0), std::domain_error);
    EXPECT_EQ(model.cpp, before);
}

TEST(ScreenModelTest, DefaultCameraPoseOnTheFifteenInchScreen)
{
    ScreenModel model;
    model.set_parameters();
    const auto pose = model.compute_camera_pose_wrt_this_screen();
    ASSERT_TRUE(pose.has_value());
    expect_near(pose->first, diagonal(-1, 1, -1));
    expect_near(pose->second, Vector3D{0.172677, -0.028, -0.01});
}

struct BorderCase
{
    const char* name;
    const char* side;
    ScreenModel::SidePosition position;
    Vector3D expected;
};

class ScreenModelBorderTest : public ::testing::TestWithParam<BorderCase>
{
};

TEST_P(ScreenModelBorderTest, PlacesTheCameraBeyondTheBorder)
{
    const auto pose = sized(0.5, 0.3).compute_camera_pose_wrt_this_screen(GetParam().side, GetParam().position, false,
                                                                          0.0, 0.0, 0.01, 0.02);
    ASSERT_TRUE(pose.has_value());
    expect_near(pose->second, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Borders, ScreenModelBorderTest, ::testing::Values(
    BorderCase{"RightMiddle", "right", std::string("middle"), Vector3D{0.51, 0.15, -0.02}},
    BorderCase{"BottomMiddle", "bottom", std::string("middle"), Vector3D{0.25, 0.31, -0.02}},
    BorderCase{"LeftAtFiveCentimetres", "left", 0.05, Vector3D{-0.01, 0.25, -0.02}},
    BorderCase{"BottomAtTenCentimetres", "bottom", 0.1, Vector3D{0.4, 0.31, -0.02}},
    BorderCase{"TopMiddle", "top", std::string("middle"), Vector3D{0.25, -0.01, -0.02}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenModelTest, FlippedCameraOnTopLooksUpsideDown)
{
    const ScreenModel model = sized(0.5, 0.3);
    const auto upright = model.compute_camera_pose_wrt_this_screen("top", std::string("middle"), false);
    const auto flipped = model.compute_camera_pose_wrt_this_screen("top", std::string("middle"), true);
    expect_near(column(upright->first, 1), Vector3D{0, 1, 0});
    expect_near(column(flipped->first, 1), Vector3D{0, -1, 0});
}

TEST(ScreenModelTest, PitchAndYawTurnTheOpticalAxis)
{
    const ScreenModel model = sized(0.5, 0.3);
    const auto pitched = model.compute_camera_pose_wrt_this_screen("top", std::string("middle"), false, 0.3, 0.0);
    expect_near(column(pitched->first, 2), Vector3D{0, std::sin(0.3), -std::cos(0.3)});
    const auto yawed = model.compute_camera_pose_wrt_this_screen("top", std::string("middle"), false, 0.0, 0.3);
    expect_near(column(yawed->first, 2), Vector3D{-std::sin(0.3), 0, -std::cos(0.3)});
}

TEST(ScreenModelTest, UnknownSideGivesNoPoseAndSaysSo)
{
    testing::internal::CaptureStdout();
    const auto pose = sized(0.5, 0.3).compute_camera_pose_wrt_this_screen("Top");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Side not recognised\n");
    EXPECT_FALSE(pose.has_value());
}

TEST(ScreenModelTest, UnknownSidePositionWarnsAndStartsAtTheCorner)
{
    testing::internal::CaptureStdout();
    const auto pose = sized(0.5, 0.3).compute_camera_pose_wrt_this_screen("top", std::string("center"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: x deviation not recognised\n");
    ASSERT_TRUE(pose.has_value());
    EXPECT_EQ(pose->second.x, 0.0);
}

TEST(ScreenModelTest, ScreenPoseFromIdentityCameraPose)
{
    ScreenModel model;
    model.update_model_and_pose_from_screen_to_cam_parameters(top_params(), AffineTransform3D());
    expect_near(model.cpp.get_transform_scs_to_wcs().rotation, diagonal(-1, 1, -1));
    expect_near(model.cpp.get_transform_scs_to_wcs().translation, Vector3D{0.25, 0.01, -0.02});
    EXPECT_EQ(model.cpp.get_dimensions().x, 0.5);
    EXPECT_EQ(model.cpp.get_resolution().width, 1920);
}

TEST(ScreenModelTest, DiagonalTakesPrecedenceOverMetres)
{
    ScreenModel::Params params = top_params();
    params.erase("width_meters");
    params.erase("height_meters");
    params["diagonal"] = 15.6;
    ScreenModel model;
    model.update_model_from_params_dictionary(params, AffineTransform3D());
    EXPECT_NEAR(model.cpp.get_dimensions().x, 0.345353, TOLERANCE);
}

TEST(ScreenModelTest, KxIsRefusedWithTheModelUnchanged)
{
    ScreenModel::Params params = top_params();
    params["k_x"] = 1.0;
    ScreenModel model;
    const ScreenModel before = model;
    try {
        model.update_model_from_params_dictionary(params, AffineTransform3D());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Deprecated. See Framework screen_to_cam_calibration_utils."
                                   "update_model_and_pose_from_screen_to_cam_calibration_tool_params");
    }
    EXPECT_EQ(model, before);
}

TEST(ScreenModelTest, FailedUpdatesLeaveTheStatedModel)
{
    ScreenModel::Params no_width = top_params();
    no_width.erase("width");
    ScreenModel model;
    const ScreenModel before = model;
    EXPECT_THROW(model.update_model_from_params_dictionary(no_width, AffineTransform3D()), std::out_of_range);
    EXPECT_EQ(model, before);

    // A key read after the size is set leaves the new size with the identity pose.
    ScreenModel::Params no_pitch = top_params();
    no_pitch.erase("pitch");
    EXPECT_THROW(model.update_model_from_params_dictionary(no_pitch, AffineTransform3D()), std::out_of_range);
    EXPECT_EQ(model.cpp.get_dimensions().x, 0.5);
    EXPECT_EQ(model.cpp.get_transform_scs_to_wcs(), AffineTransform3D());

    ScreenModel::Params bad_side = top_params();
    bad_side["side"] = std::string("Top");
    testing::internal::CaptureStdout();
    EXPECT_THROW(model.update_model_from_params_dictionary(bad_side, AffineTransform3D(get_rotation_matrix_in_y(1.0),
                                                                                      Vector3D{1, 2, 3})),
                 std::runtime_error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Side not recognised\n");
    EXPECT_EQ(model.cpp.get_transform_scs_to_wcs(), AffineTransform3D());
}

TEST(ScreenModelTest, EqualityComparesScreenNameAndUid)
{
    ScreenModel a("DELL", std::string("uid-1"));
    ScreenModel b("DELL", std::string("uid-1"));
    EXPECT_TRUE(a == b);
    ScreenModel c("DELL", std::string("uid-2"));
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    b.set_parameters();
    EXPECT_NE(a, b);
}

}   // namespace
