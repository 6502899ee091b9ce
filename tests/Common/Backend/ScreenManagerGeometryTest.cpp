// The static geometry of the screen manager, on captured screen values with worked physical sizes.
#include "Common/Backend/screen_manager.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/support/GeometryExpect.h"

#include "LogCapture.h"

namespace {

using corvane::oculith::Matrix3D;
using corvane::oculith::Vector3D;
using corvane::oculith_utils::get_rotation_matrix_in_x;
using corvane::oculith_utils::get_rotation_matrix_in_y;

constexpr double TOLERANCE = 1e-6;

ScreenView view(const QString& name, const QRect& geometry, const QSizeF& mm, std::optional<QRect> os = std::nullopt)
{
    return ScreenView{nullptr, name, name, geometry, mm, 1.0, 96.0, os.value_or(geometry), QRect()};
}

const QSizeF MM_600_340(600, 340);
const ScreenView REFERENCE = view("REF", QRect(0, 0, 1920, 1080), MM_600_340);
const QRectF REFERENCE_LAYOUT(0, 0, 600, 340);

void expect_near(const Vector3D& actual, const Vector3D& expected, double tolerance = TOLERANCE)
{
    orvel_test::expect_near(actual, expected, tolerance);
}

void expect_near(const Matrix3D& actual, const Matrix3D& expected, double tolerance = TOLERANCE)
{
    orvel_test::expect_near(actual, expected, tolerance);
}

void expect_near(const QRectF& actual, const QRectF& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

Matrix3D diagonal(double a, double b, double c)
{
    return orvel_test::diagonal_matrix(a, b, c);
}

// ---- Identity and adjacency -----------------------------------------------------------------------------------

struct SizeCase
{
    const char* name;
    QSizeF mm;
    bool good;
};

class ScreenSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(ScreenSizeTest, DiagonalBetweenFiveAndThirtyInches)
{
    EXPECT_EQ(ScreenManager::is_screen_size_good_for_tracking(GetParam().mm), GetParam().good);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTest, ::testing::Values(
    SizeCase{"FiveInchesJustAbove", QSizeF(101.6, 76.2), true},
    SizeCase{"ThirtyInchesJustAbove", QSizeF(609.6, 457.2), false},
    SizeCase{"TwentySevenInches", QSizeF(600, 340), true},
    SizeCase{"NoPhysicalSize", QSizeF(0, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PixelCase
{
    const char* name;
    QPoint secondary_at;
    QRect intersection;
    bool adjacent_by_pixels;
};

class PixelAdjacencyTest : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(PixelAdjacencyTest, SharedBorderAboveOnePercentIsAdjacent)
{
    const ScreenView secondary = view("SEC", QRect(GetParam().secondary_at, QSize(1920, 1080)), MM_600_340);
    EXPECT_EQ(ScreenManager::_get_intersection_with_reference_screen_without_scaling_and_dpi_involved(secondary,
                                                                                                    REFERENCE),
              GetParam().intersection);

    LogCapture log;
    // A layout far away, so only the pixel test can make it adjacent.
    const bool valid = ScreenManager::is_valid_secondary_screen(secondary, QRectF(5000, 5000, 600, 340), REFERENCE,
                                                                REFERENCE_LAYOUT);
    EXPECT_EQ(valid, GetParam().adjacent_by_pixels);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], GetParam().adjacent_by_pixels
                            ? "DEBUG ScreenManager.is_valid_secondary_screen: screen SEC is secondary because of "
                              "logical overlap."
                            : "DEBUG ScreenManager.is_valid_secondary_screen: screen SEC is not secondary because of "
                              "physical overlap.");
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelAdjacencyTest, ::testing::Values(
    PixelCase{"SideBySide", QPoint(1920, 0), QRect(1919, 0, 1, 1080), true},
    PixelCase{"ElevenRowsShared", QPoint(1920, 1070), QRect(1919, 1069, 1, 11), true},
    PixelCase{"TenRowsShared", QPoint(1920, 1071), QRect(1919, 1070, 1, 10), false},
    PixelCase{"CornerOnly", QPoint(1920, 1080), QRect(1919, 1079, 1, 1), false},
    PixelCase{"Apart", QPoint(3000, 0), QRect(), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PhysicalCase
{
    const char* name;
    QRectF secondary_layout;
    bool adjacent;
};

class PhysicalAdjacencyTest : public ::testing::TestWithParam<PhysicalCase>
{
};

TEST_P(PhysicalAdjacencyTest, LayoutWithinOneHundredFortyMillimetresIsAdjacent)
{
    // Pixel placement far apart: only the physical test decides.
    const ScreenView secondary = view("SEC", QRect(9000, 9000, 1920, 1080), MM_600_340);
    LogCapture log;
    EXPECT_EQ(ScreenManager::is_valid_secondary_screen(secondary, GetParam().secondary_layout, REFERENCE,
                                                       REFERENCE_LAYOUT),
              GetParam().adjacent);
    EXPECT_EQ(log.lines().at(0), std::string("DEBUG ScreenManager.is_valid_secondary_screen: screen SEC is ") +
                                     (GetParam().adjacent ? " " : "not ") + "secondary because of physical overlap.");
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicalAdjacencyTest, ::testing::Values(
    PhysicalCase{"CornerNeighbour", QRectF(640, 340, 600, 340), true},
    PhysicalCase{"LeftAt139", QRectF(-739, 0, 600, 340), true},
    PhysicalCase{"LeftAt140", QRectF(-740, 0, 600, 340), false},
    PhysicalCase{"DiagonalNeighbour", QRectF(-700, 440, 600, 340), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenIndexTest, MainScreenIndexIsTheFirstWithTheUid)
{
    const std::vector<ScreenView> screens{view("A", QRect(0, 0, 10, 10), MM_600_340),
                                          view("B", QRect(10, 0, 10, 10), MM_600_340),
                                          view("B", QRect(20, 0, 10, 10), MM_600_340)};
    EXPECT_EQ(ScreenManager::_get_main_screen_index(screens, "B"), 1);
    EXPECT_EQ(ScreenManager::_get_main_screen_index(screens, "A"), 0);
    EXPECT_FALSE(ScreenManager::_get_main_screen_index(screens, "C").has_value());
    EXPECT_FALSE(ScreenManager::_get_main_screen_index(screens, "").has_value());
}

TEST(ScreenIndexTest, PrimaryTrackingIndexFollowsTheFirstQtScreen)
{
    const std::vector<ScreenView> screens{view("A", QRect(0, 0, 10, 10), MM_600_340),
                                          view("B", QRect(10, 0, 10, 10), MM_600_340)};
    const auto config = [](const std::string& uid) {
        return OculithScreenConfig(OculithScreenDescription(uid, uid), corvane::oculith::ScreenConfig{});
    };
    EXPECT_EQ(ScreenManager::_get_qt_primary_tracking_screen_idx({config("B"), config("A")}, screens), 1);
    EXPECT_FALSE(ScreenManager::_get_qt_primary_tracking_screen_idx({}, screens).has_value());
    EXPECT_FALSE(ScreenManager::_get_qt_primary_tracking_screen_idx({config("B")}, screens).has_value());
}

// ---- Reference screen geometry and camera pose ----------------------------------------------------------------

const ScreenView QHD = view("QHD", QRect(0, 0, 2560, 1440), MM_600_340);

TEST(ReferenceGeometryTest, ScreenParamsOfATopCamera)
{
    const ScreenModel::Params params =
        ScreenManager::_screen_params(QHD.osGeometry, QHD.physicalSizeMm, 10.0, CameraPosition::Top);
    EXPECT_EQ(std::get<std::int64_t>(params.at("width")), 2560);
    EXPECT_EQ(std::get<std::int64_t>(params.at("height")), 1440);
    EXPECT_NEAR(std::get<double>(params.at("width_meters")), 0.6, 1e-12);
    EXPECT_NEAR(std::get<double>(params.at("height_meters")), 0.34, 1e-12);
    EXPECT_EQ(std::get<std::string>(params.at("side")), "top");
    EXPECT_NEAR(std::get<double>(params.at("within_side_position")), 0.3, 1e-12);
    EXPECT_FALSE(std::get<bool>(params.at("flipped")));
    EXPECT_NEAR(std::get<double>(params.at("pitch")), -0.174533, TOLERANCE);
    EXPECT_EQ(std::get<double>(params.at("yaw")), 0.0);
    EXPECT_EQ(std::get<double>(params.at("margin_from_screen_border")), 0.01);
    EXPECT_EQ(std::get<double>(params.at("margin_above_screen")), 0.02);
    EXPECT_EQ(params.size(), 11U);

    const ScreenModel::Params bottom =
        ScreenManager::_screen_params(QHD.osGeometry, QHD.physicalSizeMm, 10.0, CameraPosition::Bottom);
    EXPECT_TRUE(std::get<bool>(bottom.at("flipped")));
    EXPECT_NEAR(std::get<double>(bottom.at("pitch")), 0.174533, TOLERANCE);
    EXPECT_EQ(std::get<std::string>(bottom.at("side")), "bottom");
}

struct CameraCase
{
    const char* name;
    CameraPosition position;
    double tilt;
    Vector3D translation;
};

class ReferenceCameraPoseTest : public ::testing::TestWithParam<CameraCase>
{
};

TEST_P(ReferenceCameraPoseTest, ScreenCentredWorldAndTiltedCamera)
{
    const auto [config, camera] =
        ScreenManager::_compute_screen_physical_geometry(QHD, GetParam().tilt, GetParam().position);
    const auto& screen = config.screen_config();
    EXPECT_EQ(screen.resolution, (corvane::oculith::Resolution{2560, 1440}));
    EXPECT_EQ(screen.top_left_on_unified_screen_x, 0);
    EXPECT_NEAR(screen.width_in_meters, 0.6, 1e-12);
    EXPECT_NEAR(screen.height_in_meters, 0.34, 1e-12);
    expect_near(screen.transform_scs_to_wcs.rotation, diagonal(-1, 1, -1));
    expect_near(screen.transform_scs_to_wcs.translation, Vector3D{0.3, -0.17, 0});
    EXPECT_EQ(config.description().uid(), "QHD");
    EXPECT_EQ(config.description().name(), "QHD");

    expect_near(camera.rotation, get_rotation_matrix_in_x(GetParam().tilt * std::numbers::pi / 180.0));
    expect_near(camera.translation, GetParam().translation);
}

INSTANTIATE_TEST_SUITE_P(Placements, ReferenceCameraPoseTest, ::testing::Values(
    CameraCase{"TopTiltTen", CameraPosition::Top, 10.0, Vector3D{0, -0.18, 0.02}},
    CameraCase{"BottomTiltTen", CameraPosition::Bottom, 10.0, Vector3D{0, 0.18, 0.02}},
    CameraCase{"TopTiltMinusTwenty", CameraPosition::Top, -20.0, Vector3D{0, -0.18, 0.02}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceGeometryTest, TiltTenGivesTheWorkedRotation)
{
    const auto [config, camera] = ScreenManager::_compute_screen_physical_geometry(QHD, 10.0, CameraPosition::Top);
    Matrix3D expected;
    expected.rows = {{{1, 0, 0}, {0, 0.984808, -0.173648}, {0, 0.173648, 0.984808}}};
    expect_near(camera.rotation, expected);
    const auto [config_down, camera_down] =
        ScreenManager::_compute_screen_physical_geometry(QHD, -20.0, CameraPosition::Top);
    const Vector3D optical_axis = camera_down.rotation * Vector3D{0, 0, 1};
    expect_near(optical_axis, Vector3D{0, 0.342020, 0.939693});
}

TEST(ReferenceGeometryTest, DesktopPositionOnlyMovesTheUnifiedTopLeft)
{
    const ScreenView left = view("LEFT", QRect(-1920, 0, 2560, 1440), MM_600_340);
    const auto [config, camera] = ScreenManager::_compute_screen_physical_geometry(left, 10.0, CameraPosition::Top);
    const auto [reference, reference_camera] =
        ScreenManager::_compute_screen_physical_geometry(QHD, 10.0, CameraPosition::Top);
    EXPECT_EQ(config.screen_config().top_left_on_unified_screen_x, -1920);
    EXPECT_EQ(config.screen_config().top_left_on_unified_screen_y, 0);
    EXPECT_EQ(config.screen_config().transform_scs_to_wcs, reference.screen_config().transform_scs_to_wcs);
    EXPECT_EQ(camera, reference_camera);
}

TEST(ReferenceGeometryTest, WorldMovesToTheScreenCentre)
{
    ScreenModel model("M", std::string("M"));
    model.set_parameters(1920, 1080, std::nullopt, std::nullopt, std::nullopt, 0.6, 0.34);
    const AffineTransform3D camera = ScreenManager::_set_wcs_in_screen_center(model, AffineTransform3D());
    const AffineTransform3D& pose = model.cpp.get_transform_scs_to_wcs();
    expect_near(pose.apply(Vector3D{0.3, 0.17, 0}), Vector3D{0, 0, 0});
    expect_near(pose.apply(Vector3D{0, 0, 0}), Vector3D{0.3, -0.17, 0});
    // The camera keeps its place relative to the screen.
    expect_near((pose.inverse() * camera).apply(Vector3D{}), Vector3D{0, 0, 0});
}

// ---- Secondary screen placement -------------------------------------------------------------------------------

const AffineTransform3D REFERENCE_POSE(diagonal(-1, 1, -1), Vector3D{0.3, -0.17, 0});
const Vector3D USER_IN_REFERENCE{0.3, 0.17, -0.6};
const QRectF REFERENCE_M(0, 0, 0.6, 0.34);

struct HingeCase
{
    const char* name;
    QRectF secondary_m;
    bool vertical_hinge;   // left or right border
    bool first_border;     // left, or top
    double angle;
    Vector3D translation;
};

class HingePlacementTest : public ::testing::TestWithParam<HingeCase>
{
};

TEST_P(HingePlacementTest, TurnsTheSecondaryToFaceTheUser)
{
    const HingeCase& c = GetParam();
    const AffineTransform3D pose =
        c.vertical_hinge
            ? ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
                  USER_IN_REFERENCE, REFERENCE_M, c.secondary_m, c.first_border)
            : ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_top_or_bottom_border(
                  USER_IN_REFERENCE, REFERENCE_M, c.secondary_m, c.first_border);
    expect_near(pose.rotation, c.vertical_hinge ? get_rotation_matrix_in_y(c.angle) : get_rotation_matrix_in_x(c.angle));
    expect_near(pose.translation, c.translation);

    if (c.angle != 0.0) {
        // The centre's normal of a turned screen passes through the user.
        const Vector3D centre = pose.apply(Vector3D{c.secondary_m.width() / 2, c.secondary_m.height() / 2, 0});
        const Vector3D normal = pose.rotation * Vector3D{0, 0, 1};
        const Vector3D to_user = USER_IN_REFERENCE - centre;
        const double along = to_user.x * normal.x + to_user.y * normal.y + to_user.z * normal.z;
        const Vector3D off = to_user - along * normal;
        EXPECT_LT(std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, HingePlacementTest, ::testing::Values(
    HingeCase{"Left", QRectF(-0.64, 0, 0.6, 0.34), true, true, -0.979915, Vector3D{-0.365398, 0, -0.514879}},
    HingeCase{"Right", QRectF(0.64, 0, 0.6, 0.34), true, false, 0.979915, Vector3D{0.631142, 0, -0.016609}},
    HingeCase{"Above", QRectF(0, -0.38, 0.6, 0.34), false, true, 0.613353, Vector3D{0, -0.314380, -0.207220}},
    HingeCase{"Below", QRectF(0, 0.38, 0.6, 0.34), false, false, -0.613353, Vector3D{0, 0.376354, -0.011512}},
    HingeCase{"WideRightStaysFlat", QRectF(0.64, 0, 1.6, 0.34), true, false, 0.0, Vector3D{0.64, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SecondaryPlacementTest, UserSitsInFrontOfTheReferenceCentre)
{
    // The user at (0, 0, 0.6) in the world reads (0.3, 0.17, -0.6) in the reference scs: a secondary on the left
    // placed through the world pose equals the world pose composed with the hinge placement.
    const QRect reference_os(0, 0, 1920, 1080);
    const AffineTransform3D in_world = ScreenManager::_get_transform_from_secondary_scs_to_wcs(
        reference_os, QRectF(0, 0, 600, 340), QRect(-1920, 0, 1920, 1080), QRectF(-640, 0, 600, 340), REFERENCE_POSE);
    const AffineTransform3D expected =
        REFERENCE_POSE *
        ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
            USER_IN_REFERENCE, REFERENCE_M, QRectF(-0.64, 0, 0.6, 0.34), true);
    expect_near(in_world.rotation, expected.rotation, 1e-12);
    expect_near(in_world.translation, expected.translation, 1e-12);
}

struct BorderRuleCase
{
    const char* name;
    QRect secondary_os;
    QRectF secondary_layout_mm;
    bool vertical_hinge;
    bool first_border;
};

class BorderRuleTest : public ::testing::TestWithParam<BorderRuleCase>
{
};

TEST_P(BorderRuleTest, ChoosesTheHingeByExactPixelContact)
{
    const BorderRuleCase& c = GetParam();
    const QRect reference_os(0, 0, 1920, 1080);
    const AffineTransform3D in_world = ScreenManager::_get_transform_from_secondary_scs_to_wcs(
        reference_os, QRectF(0, 0, 600, 340), c.secondary_os, c.secondary_layout_mm, REFERENCE_POSE);
    const QRectF secondary_m(c.secondary_layout_mm.topLeft() * 0.001, c.secondary_layout_mm.size() * 0.001);
    const AffineTransform3D hinge =
        c.vertical_hinge
            ? ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
                  USER_IN_REFERENCE, REFERENCE_M, secondary_m, c.first_border)
            : ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_top_or_bottom_border(
                  USER_IN_REFERENCE, REFERENCE_M, secondary_m, c.first_border);
    expect_near(in_world.translation, (REFERENCE_POSE * hinge).translation, 1e-12);
    expect_near(in_world.rotation, (REFERENCE_POSE * hinge).rotation, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, BorderRuleTest, ::testing::Values(
    BorderRuleCase{"TopLeftCornerUsesTopRule", QRect(-1920, -1080, 1920, 1080), QRectF(-640, -340, 600, 340), false,
                   true},
    BorderRuleCase{"RightUsesRightRule", QRect(1920, 0, 1920, 1080), QRectF(640, 0, 600, 340), true, false},
    BorderRuleCase{"OnePixelApartUsesRightRule", QRect(-1921, 0, 1920, 1080), QRectF(-640, 0, 600, 340), true,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Physical layout in millimetres ---------------------------------------------------------------------------

struct LayoutCase
{
    const char* name;
    ScreenView screen;
    QRectF expected;
};

class PhysicalLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(PhysicalLayoutTest, PlacesTheNeighbourFortyMillimetresAway)
{
    const QRect intersection = ScreenManager::_get_intersection_with_reference_screen_without_scaling_and_dpi_involved(
        GetParam().screen, REFERENCE);
    expect_near(ScreenManager::_compute_screen_physical_layout_mm(intersection.center(), GetParam().screen, REFERENCE,
                                                                 REFERENCE_LAYOUT),
                GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, PhysicalLayoutTest, ::testing::Values(
    LayoutCase{"Right", view("R", QRect(1920, 0, 1920, 1080), MM_600_340), QRectF(640, 0, 600, 340)},
    LayoutCase{"Left", view("L", QRect(-1920, 0, 1920, 1080), MM_600_340), QRectF(-640, 0, 600, 340)},
    LayoutCase{"Above", view("A", QRect(0, -1080, 1920, 1080), MM_600_340), QRectF(0, -380, 600, 340)},
    LayoutCase{"BelowByDefault", view("B", QRect(0, 1080, 1920, 1080), MM_600_340), QRectF(0, 380, 600, 340)},
    LayoutCase{"DenserRight", view("D", QRect(1920, 0, 2560, 1440), QSizeF(597, 336)),
               QRectF(639.9207, 43.9185, 597, 336)},
    LayoutCase{"TopLeftCorner", view("C", QRect(-1920, -1080, 1920, 1080), MM_600_340), QRectF(-640, -340, 600, 340)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicalLayoutTest, AnchorOfTheRightNeighbour)
{
    const ScreenView right = view("R", QRect(1920, 0, 1920, 1080), MM_600_340);
    EXPECT_EQ(ScreenManager::_get_intersection_with_reference_screen_without_scaling_and_dpi_involved(right, REFERENCE)
                  .center(),
              QPoint(1919, 539));
}

TEST(PhysicalLayoutTest, ZeroSizedGeometryIsRefused)
{
    const ScreenView empty = view("E", QRect(1920, 0, 0, 0), MM_600_340);
    EXPECT_THROW(ScreenManager::_compute_screen_physical_layout_mm(QPoint(1919, 539), empty, REFERENCE,
                                                                   REFERENCE_LAYOUT),
                 std::domain_error);
    EXPECT_THROW(ScreenManager::_compute_screen_physical_layout_mm(QPoint(0, 0), REFERENCE, empty, REFERENCE_LAYOUT),
                 std::domain_error);
}

TEST(PhysicalLayoutTest, OverlapStepKeepsTheRectangle)
{
    EXPECT_EQ(ScreenManager::_get_rect_without_overlap_to_other_rects(QRectF(1, 2, 3, 4), {QRectF(1, 2, 3, 4)}),
              QRectF(1, 2, 3, 4));
}

}   // namespace
