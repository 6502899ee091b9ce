#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Hushlens/GUI/ResponseCurveConversions.h"

namespace {

struct ForwardCase {
    const char* name;
    std::int64_t u;
    double p;
};
class CurveForwardTest : public ::testing::TestWithParam<ForwardCase> {};

struct InverseCase {
    const char* name;
    double p;
    std::int64_t u;
};
class CurveInverseTest : public ::testing::TestWithParam<InverseCase> {};

}   // namespace

TEST_P(CurveForwardTest, UserScaleToCurveParameter)
{
    EXPECT_NEAR(map_user_interface_exponent_or_importance_setting_to_curve_parameter(GetParam().u), GetParam().p, 5e-9);
}

INSTANTIATE_TEST_SUITE_P(Values, CurveForwardTest, ::testing::Values(
    ForwardCase{"U0", 0, 0.4}, ForwardCase{"U1", 1, 0.40002434}, ForwardCase{"U10", 10, 0.40936082},
    ForwardCase{"U25", 25, 0.49999740}, ForwardCase{"U50", 50, 1.0}, ForwardCase{"U56", 56, 1.20422920},
    ForwardCase{"U58", 58, 1.28059285}, ForwardCase{"U67", 67, 1.67854834}, ForwardCase{"U75", 75, 2.11138277},
    ForwardCase{"U100", 100, 4.00009357}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CurveInverseTest, CurveParameterToUserScale)
{
    EXPECT_EQ(map_curve_exponent_or_importance_setting_to_user_interface_setting(GetParam().p), GetParam().u);
}

INSTANTIATE_TEST_SUITE_P(Values, CurveInverseTest, ::testing::Values(
    InverseCase{"P04", 0.4, 0}, InverseCase{"P05", 0.5, 25}, InverseCase{"P10", 1.0, 50}, InverseCase{"P12", 1.2, 56},
    InverseCase{"P13", 1.3, 58}, InverseCase{"P166667", 1.66667, 67}, InverseCase{"P20", 2.0, 73},
    InverseCase{"P30", 3.0, 88}, InverseCase{"P40", 4.0, 100}, InverseCase{"P100Unclamped", 10.0, 146}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveConversionTest, ExactAtTheLinearPoint)
{
    EXPECT_EQ(map_user_interface_exponent_or_importance_setting_to_curve_parameter(50), 1.0);
    EXPECT_EQ(map_user_interface_exponent_or_importance_setting_to_curve_parameter(0), 0.4);
}

TEST(CurveConversionTest, EveryUserScaleStepComesBack)
{
    for (std::int64_t u = 0; u <= 100; ++u) {
        const double p = map_user_interface_exponent_or_importance_setting_to_curve_parameter(u);
        EXPECT_EQ(map_curve_exponent_or_importance_setting_to_user_interface_setting(p), u) << u;
    }
}

TEST(CurveConversionTest, ValuesOutsideTheCurveAreErrors)
{
    EXPECT_THROW(map_curve_exponent_or_importance_setting_to_user_interface_setting(0.39), std::domain_error);
    EXPECT_THROW(map_curve_exponent_or_importance_setting_to_user_interface_setting(std::nan("")), std::domain_error);
    EXPECT_THROW(map_user_interface_exponent_or_importance_setting_to_curve_parameter(-1), std::domain_error);
    // Beyond the 64-bit integers there is no user-scale value to give.
    for (const double beyond : {1e45, DBL_MAX, HUGE_VAL})
        EXPECT_THROW(map_curve_exponent_or_importance_setting_to_user_interface_setting(beyond), std::domain_error)
            << beyond;
    EXPECT_GT(map_curve_exponent_or_importance_setting_to_user_interface_setting(1e44), 6'000'000'000'000'000'000);
}

TEST(DeadzoneConversionTest, ScreenEdgeAndMaximumInputMirrorEachOther)
{
    EXPECT_EQ(convert_screen_edge_deadzone_to_abs_max_input(10.0), 40.0);
    EXPECT_EQ(convert_screen_edge_deadzone_to_abs_max_input(0.0), 50.0);
    EXPECT_EQ(convert_screen_edge_deadzone_to_abs_max_input(40.0), 10.0);
    EXPECT_EQ(convert_abs_max_input_to_screen_edge_deadzone(40.0), 10.0);
    EXPECT_EQ(convert_abs_max_input_to_screen_edge_deadzone(convert_screen_edge_deadzone_to_abs_max_input(17.5)), 17.5);
}
