#include "Corvane/Core/Objects/screenModel.h"

#include <cmath>
#include <iostream>
#include <numbers>
#include <stdexcept>

using corvane::oculith::AffineTransform3D;
using corvane::oculith::Matrix3D;
using corvane::oculith::Vector2D;
using corvane::oculith::Vector3D;
using corvane::oculith_utils::get_rotation_matrix_in_x;
using corvane::oculith_utils::get_rotation_matrix_in_y;
using corvane::oculith_utils::get_rotation_matrix_in_z;
using corvane::oculith_utils::identity_matrix3d;
using corvane::oculith_utils::Screen;
using corvane::oculith_utils::Size2D;

namespace {

constexpr double METERS_PER_INCH = 0.0254;
constexpr char DEPRECATED_K_X[] =
    "Deprecated. See Framework screen_to_cam_calibration_utils.update_model_and_pose_from_screen_to_cam_calibration_tool_params";

const ScreenModel::ParamValue& _at(const ScreenModel::Params& params, const std::string& key)
{
    const auto found = params.find(key);
    if (found == params.end())
        throw std::out_of_range("ScreenModel: missing parameter " + key);
    return found->second;
}

double _number(const ScreenModel::Params& params, const std::string& key)
{
    const ScreenModel::ParamValue& value = _at(params, key);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? 1.0 : 0.0;
    throw std::invalid_argument("ScreenModel: parameter " + key + " is not a number");
}

int _integer(const ScreenModel::Params& params, const std::string& key)
{
    const ScreenModel::ParamValue& value = _at(params, key);
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<int>(*i);
    return static_cast<int>(_number(params, key));
}

bool _boolean(const ScreenModel::Params& params, const std::string& key)
{
    const ScreenModel::ParamValue& value = _at(params, key);
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    return _number(params, key) != 0.0;
}

std::string _text(const ScreenModel::Params& params, const std::string& key)
{
    const ScreenModel::ParamValue& value = _at(params, key);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    throw std::invalid_argument("ScreenModel: parameter " + key + " is not a text");
}

ScreenModel::SidePosition _side_position(const ScreenModel::Params& params, const std::string& key)
{
    const ScreenModel::ParamValue& value = _at(params, key);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    return _number(params, key);
}

}   // namespace

ScreenModel::ScreenModel(std::string name_, Uid uid_)
    : name(std::move(name_))
    , uid(std::move(uid_))
    , cpp(Size2D{1920, 1080}, Vector2D{1.0, 1.0}, AffineTransform3D())
{
}

void ScreenModel::set_parameters(int width, int height, std::optional<double> diagonal_in, std::optional<Matrix3D> r,
                                 std::optional<Vector3D> t, std::optional<double> size_x, std::optional<double> size_y)
{
    double x = 0.0;
    double y = 0.0;
    if (diagonal_in.has_value()) {
        // A zero side would put inf or NaN into every pose downstream.
        if (width == 0 || height == 0)
            throw std::domain_error("ScreenModel.set_parameters: division by zero (width or height is 0)");
        const double diagonal = *diagonal_in * METERS_PER_INCH;
        const double aspect_ratio = static_cast<double>(width) / static_cast<double>(height);
        const double angle = std::atan(1.0 / aspect_ratio);
        y = std::sin(angle) * diagonal;
        x = std::cos(angle) * diagonal;
    } else {
        if (!size_x.has_value() || !size_y.has_value())
            throw std::invalid_argument("ScreenModel.set_parameters: size_x and size_y are needed without a diagonal");
        x = *size_x;
        y = *size_y;
    }
    cpp = Screen(Size2D{width, height}, Vector2D{x, y},
                 AffineTransform3D(r.value_or(identity_matrix3d()), t.value_or(Vector3D{})));
}

std::optional<std::pair<Matrix3D, Vector3D>> ScreenModel::compute_camera_pose_wrt_this_screen(
    const std::string& side, const SidePosition& within_side_position, bool flipped, double pitch, double yaw,
    double margin_from_screen_border, double margin_above_screen) const
{
    const double w = cpp.get_dimensions().x;
    const double h = cpp.get_dimensions().y;
    constexpr double PI = std::numbers::pi;

    Matrix3D r = get_rotation_matrix_in_y(PI);
    if (flipped)
        r = get_rotation_matrix_in_z(PI) * r;
    r = get_rotation_matrix_in_x(pitch) * r;
    r = get_rotation_matrix_in_y(yaw) * r;

    double angle = 0.0;
    double length = 0.0;
    if (side == "right") {
        angle = PI / 2.0;
        length = h;
    } else if (side == "bottom") {
        angle = PI;
        length = w;
    } else if (side == "left") {
        angle = -PI / 2.0;
        length = h;
    } else if (side == "top") {
        angle = 0.0;
        length = w;
    } else {
        std::cout << "Side not recognised" << std::endl;
        return std::nullopt;
    }
    r = get_rotation_matrix_in_z(angle) * r;

    Vector3D t;
    t.z = -margin_above_screen;

    double s = 0.0;
    if (const auto* text = std::get_if<std::string>(&within_side_position)) {
        if (*text == "middle") {
            s = length / 2.0;
        } else {
            std::cout << "WARNING: x deviation not recognised" << std::endl;
            s = 0.0;
        }
    } else {
        s = std::get<double>(within_side_position);
    }

    const double m = margin_from_screen_border;
    if (side == "right") {
        t.x = w + m;
        t.y = s;
    } else if (side == "bottom") {
        t.x = w - s;
        t.y = h + m;
    } else if (side == "left") {
        t.x = -m;
        t.y = h - s;
    } else {
        t.x = s;
        t.y = -m;
    }
    return std::make_pair(r, t);
}

void ScreenModel::update_model_from_params_dictionary(const Params& params,
                                                      const AffineTransform3D& transform_from_texture_cam_cs_to_wcs)
{
    if (params.contains("k_x"))
        throw std::invalid_argument(DEPRECATED_K_X);
    update_model_and_pose_from_screen_to_cam_parameters(params, transform_from_texture_cam_cs_to_wcs);
}

void ScreenModel::update_model_and_pose_from_screen_to_cam_parameters(
    const Params& params, const AffineTransform3D& transform_from_texture_cam_cs_to_wcs)
{
    const int width = _integer(params, "width");
    const int height = _integer(params, "height");
    std::optional<double> diagonal;
    std::optional<double> size_x;
    std::optional<double> size_y;
    if (params.contains("diagonal")) {
        diagonal = _number(params, "diagonal");
    } else {
        size_x = _number(params, "width_meters");
        size_y = _number(params, "height_meters");
    }

    set_parameters(width, height, diagonal, identity_matrix3d(), Vector3D{0.0, 0.0, 0.0}, size_x, size_y);

    const auto camera_pose = compute_camera_pose_wrt_this_screen(
        _text(params, "side"), _side_position(params, "within_side_position"), _boolean(params, "flipped"),
        _number(params, "pitch"), _number(params, "yaw"), _number(params, "margin_from_screen_border"),
        _number(params, "margin_above_screen"));
    if (!camera_pose.has_value())
        throw std::runtime_error("ScreenModel: side not recognised: " + _text(params, "side"));
    const auto& [r_cs, t_cs] = *camera_pose;

    const Matrix3D& r_cw = transform_from_texture_cam_cs_to_wcs.rotation;
    const Vector3D& t_cw = transform_from_texture_cam_cs_to_wcs.translation;
    const Matrix3D r_sw = r_cw * corvane::oculith::transpose(r_cs);
    const Vector3D t_sw = t_cw - r_sw * t_cs;
    set_parameters(width, height, diagonal, r_sw, t_sw, size_x, size_y);
}

bool ScreenModel::operator==(const ScreenModel& other) const
{
    return cpp == other.cpp && name == other.name && uid == other.uid;
}
