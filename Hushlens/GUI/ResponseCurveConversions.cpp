#include "Hushlens/GUI/ResponseCurveConversions.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr double CURVE_POWER = 2.585;
constexpr double INVERSE_CURVE_POWER = 1.0 / CURVE_POWER;   // 0.3868471953578337

}   // namespace

double map_user_interface_exponent_or_importance_setting_to_curve_parameter(std::int64_t ui_setting_value)
{
    if (ui_setting_value < 0)
        throw std::domain_error("user-scale value " + std::to_string(ui_setting_value) + " is below 0");
    const double q = static_cast<double>(ui_setting_value) / 50.0;
    return 0.4 + 0.6 * std::pow(q, CURVE_POWER);
}

std::int64_t map_curve_exponent_or_importance_setting_to_user_interface_setting(double value)
{
    const double r = (value - 0.4) / 0.6;
    if (!(r >= 0.0))
        throw std::domain_error("curve parameter " + std::to_string(value) + " is below 0.4");
    const double s = 50.0 * std::pow(r, INVERSE_CURVE_POWER);
    // Half-way values go to the even neighbour, as the stored settings were computed.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(s);
    std::fesetround(previous);
    // 2^63 itself is the first double beyond the 64-bit integers; an infinite parameter lands here too.
    if (!(rounded < 9223372036854775808.0)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        throw std::domain_error(std::string("curve parameter ") + text
                                + " gives a user-scale value beyond the 64-bit integers");
    }
    return static_cast<std::int64_t>(rounded);
}

double convert_screen_edge_deadzone_to_abs_max_input(double screen_edge_deadzone_percentage)
{
    return 50.0 - screen_edge_deadzone_percentage;
}

double convert_abs_max_input_to_screen_edge_deadzone(double abs_max_input)
{
    return 50.0 - abs_max_input;
}
