// gaze-svg: the gaze bubble's document for two points, as the overlay widget would ask for it.
#include <cfloat>
#include <cstdio>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "Common/GUI/GazeEffects/GazeOverlaySVGModel.h"
#include "Common/Utils/PyText.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/tool_args/ToolArgs.h"

namespace {

int _gaze_svg_usage()
{
    std::fputs("usage: orvel_probe gaze-svg --p1 X,Y --p2 X,Y [--radius R] [--screen WxH] [--color #rrggbb]"
               " [--opacity A]\n",
               stderr);
    return 2;
}

std::optional<std::pair<double, double>> _pair(const std::string& text, char separator)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(separator));
    if (parts.size() != 2)
        return std::nullopt;
    const auto first = tool_args::number(parts[0].toStdString(), -DBL_MAX, DBL_MAX);
    const auto second = tool_args::number(parts[1].toStdString(), -DBL_MAX, DBL_MAX);
    if (!first || !second)
        return std::nullopt;
    return std::make_pair(*first, *second);
}

}   // namespace

int probe_gaze_svg(const ProbeArguments& arguments)
{
    std::optional<std::pair<double, double>> p1;
    std::optional<std::pair<double, double>> p2;
    double radius = GazeOverlaySVGModel::DEFAULT_POINT_RADIUS_IN_MM;
    std::pair<double, double> screen{5000.0, 2500.0};
    std::optional<std::string> color;
    std::optional<double> opacity;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size())
            return _gaze_svg_usage();
        const std::string& value = arguments[++i];
        bool ok = true;
        if (option == "--p1") {
            p1 = _pair(value, ',');
            ok = p1.has_value();
        } else if (option == "--p2") {
            p2 = _pair(value, ',');
            ok = p2.has_value();
        } else if (option == "--radius") {
            const auto given = tool_args::number(value, -DBL_MAX, DBL_MAX);
            ok = given.has_value();
            radius = given.value_or(radius);
        } else if (option == "--screen") {
            const auto size = _pair(value, 'x');
            ok = size.has_value();
            if (size)
                screen = *size;
        } else if (option == "--color") {
            color = value;
        } else if (option == "--opacity") {
            opacity = tool_args::number(value, 0.0, 1.0);
            ok = opacity.has_value();
        } else {
            ok = false;
        }
        if (!ok)
            return _gaze_svg_usage();
    }
    if (!p1 || !p2)
        return _gaze_svg_usage();
    if (!(radius > 0.0)) {
        std::fputs("orvel_probe gaze-svg: the radius must be above 0\n", stderr);
        return 2;
    }

    GazeOverlaySVGModel model;
    if (color || opacity)
        model.update_colors(color.value_or(GazeOverlaySVGModel::DEFAULT_COLOR),
                            opacity.value_or(GazeOverlaySVGModel::DEFAULT_OPACITY));
    const auto viewport = model.update({p1->first, p1->second}, {p2->first, p2->second}, radius, screen.first,
                                       screen.second);
    // A minimum clamped to the screen's edge is the integer 0, as in the document.
    const auto minimum = [](double value) { return value == 0.0 ? std::string("0") : py_text::float_repr(value); };
    std::printf("[%s, %s, %s, %s]\n", minimum(viewport[0]).c_str(), minimum(viewport[1]).c_str(),
                py_text::float_repr(viewport[2]).c_str(), py_text::float_repr(viewport[3]).c_str());
    std::fwrite(model.get_xml_string().constData(), 1, static_cast<std::size_t>(model.get_xml_string().size()), stdout);
    std::fputs("\n", stdout);
    return 0;
}
