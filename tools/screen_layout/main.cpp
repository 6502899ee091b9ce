// Prints the screen configuration that the screen manager computes for the current Qt screens, as one JSON
// object. With QT_QPA_PLATFORM=offscreen:configfile=<file> it shows what a given layout gives.
#include <cstdio>
#include <cstring>
#include <string>

#include <QGuiApplication>

#include <nlohmann/json.hpp>

#include "Common/Backend/screen_manager.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

using nlohmann::json;

json _vector(const corvane::oculith::Vector3D& v)
{
    return json::array({v.x, v.y, v.z});
}

json _pose(const AffineTransform3D& pose)
{
    json rows = json::array();
    for (const auto& row : pose.rotation.rows)
        rows.push_back(json::array({row[0], row[1], row[2]}));
    return json{{"rotation", rows}, {"translation", _vector(pose.translation)}};
}

json _rect(const QRect& r)
{
    return json::array({r.x(), r.y(), r.width(), r.height()});
}

json _index(const std::optional<int>& index)
{
    return index.has_value() ? json(*index) : json(nullptr);
}

json _configuration(const ScreenInfos& infos)
{
    json tracking = json::array();
    for (const OculithScreenConfig& screen : infos.tracking_screens()) {
        const auto& config = screen.screen_config();
        tracking.push_back(json{
            {"uid", screen.description().uid()},
            {"resolution", json::array({config.resolution.width, config.resolution.height})},
            {"size_m", json::array({config.width_in_meters, config.height_in_meters})},
            {"top_left", json::array({config.top_left_on_unified_screen_x, config.top_left_on_unified_screen_y})},
            {"pose", _pose(config.transform_scs_to_wcs)},
        });
    }
    json layouts = json::object();
    for (qsizetype q = 0; q < infos.all_qt_screens().size(); ++q) {
        const std::optional<QRectF> layout =
            infos.all_qt_screens_physical_2d_layouts_mm().value(infos.all_qt_screens()[q].data());
        if (layout.has_value())
            layouts[std::to_string(q)] = json::array({layout->x(), layout->y(), layout->width(), layout->height()});
    }
    json tracking_os = json::array();
    for (const QRect& r : infos.tracking_screens_os_geometries())
        tracking_os.push_back(_rect(r));
    json qt_os = json::array();
    for (const QRect& r : infos.qt_screens_os_geometries())
        qt_os.push_back(_rect(r));
    const auto& camera = infos.transform_from_texture_camera_cs_to_wcs();
    return json{
        {"tracking_screens", tracking},
        {"main_screen_uid", infos.main_screen_uid().has_value() ? json(*infos.main_screen_uid()) : json(nullptr)},
        {"main_tracking_screen_idx", _index(infos.main_tracking_screen_idx())},
        {"main_qt_screen_idx", _index(infos.main_qt_screen_idx())},
        {"primary_tracking_screen_idx", _index(infos.primary_tracking_screen_idx())},
        {"primary_qt_screen_idx", _index(infos.primary_qt_screen_idx())},
        {"secondary_tracking_screen_indexes", infos.secondary_tracking_screen_indexes()},
        {"secondary_qt_screen_indexes", infos.secondary_qt_screen_indexes()},
        {"unsupported_tracking_screen_indexes", infos.unsupported_tracking_screen_indexes()},
        {"unsupported_qt_screen_indexes", infos.unsupported_qt_screen_indexes()},
        {"tracking_screens_os_geometries", tracking_os},
        {"qt_screens_os_geometries", qt_os},
        {"physical_2d_layouts_mm", layouts},
        {"camera_pose", camera.has_value() ? _pose(*camera) : json(nullptr)},
    };
}

int _usage()
{
    std::fprintf(stderr, "usage: screen_layout_probe [--main-screen UID] [--tilt DEGREES] [--camera-position top|bottom]\n");
    return 2;
}

int _run_tool(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    std::string main_screen_uid;
    double tilt = 0.0;
    CameraPosition position = CameraPosition::Top;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return _usage();
        const std::string value = argv[++i];
        if (option == "--main-screen") {
            main_screen_uid = value;
        } else if (option == "--tilt") {
            // Wider than the manager takes, so its own handling of a tilt out of range can be seen.
            const std::optional<double> given = tool_args::number(value, -180.0, 180.0);
            if (!given)
                return _usage();
            tilt = *given;
        } else if (option == "--camera-position") {
            if (value != "top" && value != "bottom")
                return _usage();
            position = fromString<CameraPosition>(value);
        } else {
            return _usage();
        }
    }
    try {
        ScreenManager manager(nullptr, nullptr);
        manager.set_screen_and_camera_pose_parameters(main_screen_uid, tilt, position);
        std::printf("%s\n", _configuration(*manager.get_current_screens_configuration()).dump(2).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screen_layout_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("screen_layout_probe", _run_tool(argc, argv));
}
