// Drives the pointer-jump manager from JSON lines on standard input, one tracking result each, on the Qt screens
// of the running platform (the offscreen one with a configuration file): the screens in Qt's order are the
// tracking screens, --main N the main one. Prints the pointer (in device pixels, and where the platform holds it)
// and the callback counts after each line.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QScreen>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformcursor.h>
#include <qpa/qplatformscreen.h>

#include <nlohmann/json.hpp>

#include "Common/Backend/mouse_jump_manager.h"
#include "Common/Utils/OS/display_utils.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

struct Options
{
    double dwell_sec = 0.1;
    MouseJumpDestinationMode mode = MouseJumpDestinationMode::NewScreenCenter;
    bool warp = false;
    bool touchpad_warp = false;
    int main_screen = 0;
};

int _usage()
{
    std::fputs("usage: pointer_jump_probe [--dwell S] [--mode center|previous] [--warp] [--touchpad-warp] [--main N]\n"
               "  reads {\"t\", \"gaze\": [[x, y, lost], ...] | null, \"pointer\": [x, y], \"buttons\": [...],"
               " \"touch\": N, \"warp_request\": bool} lines\n",
               stderr);
    return 2;
}

std::optional<Options> _parse(const QStringList& arguments)
{
    Options options;
    try {
        for (int i = 1; i < arguments.size(); ++i) {
            const QString& option = arguments[i];
            const bool has_value = i + 1 < arguments.size();
            if (option == "--dwell" && has_value) {
                const std::optional<double> dwell = tool_args::number(arguments[++i].toStdString(), 0.0, 86400.0);
                if (!dwell)
                    return std::nullopt;
                options.dwell_sec = *dwell;
            } else if (option == "--mode" && has_value) {
                const QString mode = arguments[++i];
                if (mode == "center")
                    options.mode = MouseJumpDestinationMode::NewScreenCenter;
                else if (mode == "previous")
                    options.mode = MouseJumpDestinationMode::PreviousLocationInScreen;
                else
                    return std::nullopt;
            } else if (option == "--warp") {
                options.warp = true;
            } else if (option == "--touchpad-warp") {
                options.touchpad_warp = true;
            } else if (option == "--main" && has_value) {
                const auto main_screen
                    = tool_args::whole(arguments[++i].toStdString(), 0, QGuiApplication::screens().size() - 1);
                if (!main_screen)
                    return std::nullopt;
                options.main_screen = static_cast<int>(*main_screen);
            } else {
                return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (options.dwell_sec < 0.0 || options.main_screen < 0 || options.main_screen >= QGuiApplication::screens().size())
        return std::nullopt;
    return options;
}

// Every Qt screen is a tracking screen; its physical layout is its Qt geometry in millimetres.
ScreenInfos _screen_infos(int main_screen)
{
    const QList<QScreen*> qt_screens = QGuiApplication::screens();
    const QList<QRect> os_geometries = get_screens_os_geometry(qt_screens);
    std::vector<OculithScreenConfig> tracking;
    QList<QPointer<QScreen>> all;
    ScreenLayoutsMm layouts;
    std::vector<int> secondary;
    for (int i = 0; i < qt_screens.size(); ++i) {
        QScreen* screen = qt_screens[i];
        const QRect geometry = screen->geometry();
        const QSizeF physical = screen_physical_size_mm(screen);
        const double mm_per_x = physical.width() / geometry.width();
        const double mm_per_y = physical.height() / geometry.height();
        layouts.insert(screen, QRectF(geometry.x() * mm_per_x, geometry.y() * mm_per_y, physical.width(),
                                      physical.height()));
        corvane::oculith::ScreenConfig config;
        config.resolution = {os_geometries[i].width(), os_geometries[i].height()};
        config.width_in_meters = physical.width() / 1000.0;
        config.height_in_meters = physical.height() / 1000.0;
        tracking.emplace_back(OculithScreenDescription(screen->name().toStdString(), screen->name().toStdString()),
                              config);
        all.append(screen);
        if (i != main_screen)
            secondary.push_back(i);
    }
    return ScreenInfos(tracking, {}, all, std::nullopt, main_screen, main_screen, 0, 0, secondary, secondary, {}, {},
                       std::nullopt, layouts, os_geometries, os_geometries);
}

std::optional<TrackingInfo> _tracking_info(const nlohmann::json& gaze, int main_screen)
{
    TrackingEvent event;
    if (!gaze.is_null()) {
        corvane::oculith::TrackedPerson person;
        for (const auto& entry : gaze) {
            corvane::oculith::ScreenGazeInfo info;
            info.x_unclipped = entry.at(0).get<double>();
            info.y_unclipped = entry.at(1).get<double>();
            info.x = info.x_unclipped;
            info.y = info.y_unclipped;
            info.is_lost = entry.size() > 2 && entry.at(2).get<bool>();
            person.tracking_info.screen_gaze.push_back(info);
        }
        event.people.push_back(person);
    }
    return TrackingInfo(main_screen, {}, event, 0);
}

Qt::MouseButtons _buttons(const nlohmann::json& names)
{
    Qt::MouseButtons buttons = Qt::NoButton;
    for (const auto& name : names) {
        const std::string button = name.get<std::string>();
        if (button == "left")
            buttons |= Qt::LeftButton;
        else if (button == "right")
            buttons |= Qt::RightButton;
        else if (button == "middle")
            buttons |= Qt::MiddleButton;
        else
            throw std::invalid_argument("unknown button " + button);
    }
    return buttons;
}

// The pointer in the platform's own pixels, before Qt's scaling: where the X server would have it.
nlohmann::json _platform_pointer()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    QPlatformCursor* cursor = primary != nullptr ? primary->handle()->cursor() : nullptr;
    if (cursor == nullptr)
        return nullptr;
    const QPoint position = cursor->pos();
    return { position.x(), position.y() };
}

int _run_tool(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const std::optional<Options> options = _parse(application.arguments());
    if (!options)
        return _usage();

    double now = 0.0;
    GazeClock::set_for_testing([&now] { return now; });
    int about_to_jump = 0;
    int jumped = 0;
    int warped = 0;
    MouseJumpManager manager(
        options->dwell_sec, [&] { ++about_to_jump; return true; }, [&] { ++jumped; }, [&] { ++warped; });
    manager.set_mouse_jump_destination_mode(options->mode);
    manager.reinitialize(_screen_infos(options->main_screen));
    manager.start_multiscreen_jumps();
    manager.set_mouse_jump_to_gaze_enabled(options->warp, options->touchpad_warp);

    int line_number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        ++line_number;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            const nlohmann::json input = nlohmann::json::parse(line);
            now = input.value("t", now);
            if (input.contains("pointer"))
                MouseCursorUtils::set_cursor_pos(
                    MouseCursorPoint(input["pointer"].at(0).get<int>(), input["pointer"].at(1).get<int>()));
            QGuiApplicationPrivate::mouse_buttons = _buttons(input.value("buttons", nlohmann::json::array()));
            if (input.value("warp_request", false))
                manager.jump_to_gaze_on_next_update();
            manager.update(_tracking_info(input.value("gaze", nlohmann::json()), options->main_screen),
                           input.value("touch", 0));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "pointer_jump_probe: line %d: %s\n", line_number, error.what());
            return 1;
        }
        const MouseCursorPoint pointer = MouseCursorUtils::get_cursor_pos();
        const nlohmann::json output { { "t", now }, { "pointer", { pointer.x, pointer.y } },
            { "platform_pointer", _platform_pointer() }, { "about_to_jump", about_to_jump }, { "jumped", jumped },
            { "warped", warped } };
        std::printf("%s\n", output.dump().c_str());
        std::fflush(stdout);
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("pointer_jump_probe", _run_tool(argc, argv));
}
