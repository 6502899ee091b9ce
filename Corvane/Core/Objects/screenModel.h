#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <corvane/oculith/geometry.h>
#include <corvane/oculith_utils/engine_utils_types.h>

// One physical screen as a rectangle in space, and where a camera on one of its borders sits. Lives for one
// screen recomputation on the GUI thread; no lock.
class ScreenModel
{
public:
    using Uid = std::variant<std::int64_t, std::string>;
    // "middle", or the distance along the border in metres.
    using SidePosition = std::variant<std::string, double>;
    using ParamValue = std::variant<bool, std::int64_t, double, std::string>;
    using Params = std::map<std::string, ParamValue>;

    explicit ScreenModel(std::string name = "Main Screen", Uid uid = std::int64_t{0});

    // Replaces the screen value; with a diagonal (inches) the size follows from it and the aspect ratio.
    // Throws std::domain_error for a diagonal with a zero side, std::invalid_argument without a size.
    void set_parameters(int width = 1920, int height = 1080, std::optional<double> diagonal_in = 15.6,
                        std::optional<corvane::oculith::Matrix3D> r = std::nullopt,
                        std::optional<corvane::oculith::Vector3D> t = std::nullopt,
                        std::optional<double> size_x = std::nullopt, std::optional<double> size_y = std::nullopt);

    // The pose camera -> screen coordinates; none for a side that names no border.
    std::optional<std::pair<corvane::oculith::Matrix3D, corvane::oculith::Vector3D>> compute_camera_pose_wrt_this_screen(
        const std::string& side = "top", const SidePosition& within_side_position = std::string("middle"),
        bool flipped = false, double pitch = 0.0, double yaw = 0.0, double margin_from_screen_border = 0.028,
        double margin_above_screen = 0.01) const;

    // Throws std::invalid_argument for a mapping with "k_x", std::out_of_range for a missing key,
    // std::runtime_error for a side that names no border.
    void update_model_from_params_dictionary(const Params& params,
                                             const corvane::oculith::AffineTransform3D& transform_from_texture_cam_cs_to_wcs);
    void update_model_and_pose_from_screen_to_cam_parameters(
        const Params& params, const corvane::oculith::AffineTransform3D& transform_from_texture_cam_cs_to_wcs);

    bool operator==(const ScreenModel& other) const;

    std::string name;
    Uid uid;
    corvane::oculith_utils::Screen cpp;
};
