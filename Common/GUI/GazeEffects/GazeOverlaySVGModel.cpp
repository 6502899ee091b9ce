#include "Common/GUI/GazeEffects/GazeOverlaySVGModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <corvane/oculith/vector2d_arithmetic.h>
#include <corvane/oculith_utils/closeness.h>

#include "Common/Utils/PyText.h"

namespace oc_utils = corvane::oculith_utils;
using corvane::oculith::Vector2D;

namespace {

std::string _n(double value)
{
    return py_text::float_repr(value);
}

double _degrees(double radians)
{
    return radians * (180.0 / M_PI);
}

void _escape_attribute(std::string& out, const std::string& value)
{
    for (char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += "&#09;"; break;
        default: out += c;
        }
    }
}

std::string _stop_style(const std::string& color, const std::string& opacity_text)
{
    return "stop-color:" + color + ";stop-opacity:" + opacity_text + ";";
}

std::string _stroke_style(const std::string& paint_id, double line_width)
{
    return "fill:none;stroke:url(#" + paint_id + ");stroke-width:" + _n(line_width) + ";stroke-dasharray:none";
}

}   // namespace

void GazeOverlaySVGElement::set(const std::string& name, const std::string& value)
{
    for (auto& [key, text] : _attributes) {
        if (key == name) {
            text = value;
            return;
        }
    }
    _attributes.emplace_back(name, value);
}

const std::string* GazeOverlaySVGElement::attribute(const std::string& name) const
{
    for (const auto& [key, text] : _attributes)
        if (key == name)
            return &text;
    return nullptr;
}

GazeOverlaySVGElement* GazeOverlaySVGElement::appendChild(std::string tag)
{
    _children.push_back(std::make_unique<GazeOverlaySVGElement>(std::move(tag)));
    return _children.back().get();
}

void GazeOverlaySVGElement::removeChild(const GazeOverlaySVGElement* child)
{
    std::erase_if(_children, [child](const auto& owned) { return owned.get() == child; });
}

void GazeOverlaySVGElement::write(std::string& out) const
{
    out += '<';
    out += _tag;
    for (const auto& [key, text] : _attributes) {
        out += ' ';
        out += key;
        out += "=\"";
        _escape_attribute(out, text);
        out += '"';
    }
    if (_children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    for (const auto& child : _children)
        child->write(out);
    out += "</";
    out += _tag;
    out += '>';
}

GazeOverlaySVGModel::GazeOverlaySVGModel() : _svg(std::make_unique<GazeOverlaySVGElement>("svg"))
{
    _svg->set("width", "200.0mm");
    _svg->set("height", "200.0mm");
    _svg->set("viewBox", "0 0 200.0 200.0");
    _svg->set("version", "1.1");
    _svg->set("id", "svg5");
    _svg->set("xmlns", "http://www.w3.org/2000/svg");
    GazeOverlaySVGElement* defs = _svg->appendChild("defs");

    _linear_gradient = defs->appendChild("linearGradient");
    _linear_gradient->set("id", "linearGradientConnect");
    _linear_gradient->set("x1", "0");
    _linear_gradient->set("x2", "0");
    _linear_gradient->set("y1", _n(-DEFAULT_LINE_WIDTH_IN_MM / 2));
    _linear_gradient->set("y2", _n(DEFAULT_LINE_WIDTH_IN_MM / 2));
    _linear_gradient->set("gradientUnits", "userSpaceOnUse");
    _linear_gradient_stop_1 = _linear_gradient->appendChild("stop");
    _linear_gradient_stop_1->set("style", _stop_style(DEFAULT_COLOR, "1"));
    _linear_gradient_stop_1->set("offset", "0");
    _linear_gradient_stop_2 = _linear_gradient->appendChild("stop");
    _linear_gradient_stop_2->set("style", _stop_style(DEFAULT_COLOR, "0"));
    _linear_gradient_stop_2->set("offset", "1.0");

    _line_definition = defs->appendChild("line");
    _line_definition->set("id", CONST_LINE_ID);
    _line_definition->set("style", _stroke_style("linearGradientConnect", DEFAULT_LINE_WIDTH_IN_MM));
    _line_definition->set("x1", std::string("-").append(_n(DEFAULT_SEGMENT_ADDON_IN_MM)));
    _line_definition->set("x2", _n(PLACEHOLDER_SEGMENT_LENGTH + DEFAULT_SEGMENT_ADDON_IN_MM));

    _radial_gradient_1 = _add_radial_gradient(defs, CONST_RADIAL_GRADIENT_ID_1);
    _radial_gradient_2 = _add_radial_gradient(defs, CONST_RADIAL_GRADIENT_ID_2);
}

GazeOverlaySVGModel::RadialGradient GazeOverlaySVGModel::_add_radial_gradient(GazeOverlaySVGElement* element,
                                                                              const std::string& id)
{
    RadialGradient result{};
    result.gradient = element->appendChild("radialGradient");
    result.gradient->set("id", id);
    result.gradient->set("cx", "0.0");
    result.gradient->set("cy", "0.0");
    result.gradient->set("r", _n(DEFAULT_POINT_RADIUS_IN_MM + DEFAULT_LINE_WIDTH_IN_MM / 2));
    result.gradient->set("gradientUnits", "userSpaceOnUse");
    result.stop_1 = result.gradient->appendChild("stop");
    result.stop_1->set("style", _stop_style(DEFAULT_COLOR, "1"));
    result.stop_1->set("offset", _n((DEFAULT_POINT_RADIUS_IN_MM - DEFAULT_LINE_WIDTH_IN_MM / 2)
                                    / (DEFAULT_POINT_RADIUS_IN_MM + DEFAULT_LINE_WIDTH_IN_MM / 2)));
    result.stop_2 = result.gradient->appendChild("stop");
    result.stop_2->set("style", _stop_style(DEFAULT_COLOR, "0"));
    result.stop_2->set("offset", "1");
    return result;
}

void GazeOverlaySVGModel::update_colors(const std::string& color, double opacity)
{
    _opacity = opacity;
    _color = color;
    _linear_gradient_stop_1->set("style", _stop_style(color, _n(opacity)));
    _linear_gradient_stop_2->set("style", _stop_style(color, "0"));
    _radial_gradient_1.stop_1->set("style", _stop_style(color, _n(opacity)));
    _radial_gradient_1.stop_2->set("style", _stop_style(color, "0"));
    _radial_gradient_2.stop_2->set("style", _stop_style(color, "0"));
}

std::array<double, 4> GazeOverlaySVGModel::update(const Vector2D& p1, const Vector2D& p2, double radius_in_mm,
                                                  double screen_width_mm, double screen_height_mm, double line_width)
{
    if (!(radius_in_mm > 0.0))
        throw std::invalid_argument("GazeOverlaySVGModel.update: the radius must be above 0");

    const double distance = oc_utils::norm(p1 - p2);
    const double radius_1 = radius_in_mm;
    const double line_width_half = line_width / 2.0;
    const double line_thinning_factor = std::exp(-distance / (4 * radius_1));
    const double radius_2 = std::min(std::max(radius_1 * line_thinning_factor, line_width_half), radius_1);
    const double beta = distance > 0.0 ? std::asin((radius_1 - radius_2) / distance) : 0.0;
    const double cos_alpha = std::cos(M_PI / 2 - beta);
    const double sin_alpha = std::sin(M_PI / 2 - beta);
    const double x1 = radius_1 * cos_alpha;
    const double y1 = radius_1 * sin_alpha;
    const double x2 = radius_2 * cos_alpha + distance;
    const double y2 = radius_2 * sin_alpha;
    const double segment_length = std::sqrt(std::pow(x1 - x2, 2) + std::pow(y1 - y2, 2));

    // A minimum clamped to zero is written as the integer 0.
    const double raw_min_x = std::min(p1.x - radius_1, p2.x - radius_2) - line_width_half;
    const double raw_min_y = std::min(p1.y - radius_1, p2.y - radius_2) - line_width_half;
    const bool min_x_clamped = !(raw_min_x > 0.0);
    const bool min_y_clamped = !(raw_min_y > 0.0);
    const double viewport_min_x = min_x_clamped ? 0.0 : raw_min_x;
    const double viewport_min_y = min_y_clamped ? 0.0 : raw_min_y;
    const double viewport_max_x =
        std::min(screen_width_mm, std::max(p1.x + radius_1, p2.x + radius_2) + line_width_half);
    const double viewport_max_y =
        std::min(screen_height_mm, std::max(p1.y + radius_1, p2.y + radius_2) + line_width_half);
    const double viewport_width = viewport_max_x - viewport_min_x;
    const double viewport_height = viewport_max_y - viewport_min_y;

    _svg->set("width", _n(viewport_width) + "mm");
    _svg->set("height", _n(viewport_height) + "mm");
    _svg->set("viewBox", (min_x_clamped ? std::string("0") : _n(viewport_min_x)) + " "
                             + (min_y_clamped ? std::string("0") : _n(viewport_min_y)) + " " + _n(viewport_width)
                             + " " + _n(viewport_height));

    double m = 0.0;
    const double b = line_width_half;
    if (segment_length > 0.0)
        m = (line_thinning_factor - 1) * line_width / segment_length;
    const double linear_gradient_x2 = m != 0.0 ? (-line_width_half - b) / (m + 1 / m) : 0.0;
    const double linear_gradient_y2 = m * linear_gradient_x2 + b;
    _linear_gradient->set("y1", _n(-line_width_half));
    _linear_gradient->set("x2", _n(linear_gradient_x2));
    _linear_gradient->set("y2", _n(linear_gradient_y2));

    _line_definition->set("style", _stroke_style("linearGradientConnect", line_width));
    _line_definition->set("x2", _n(segment_length + DEFAULT_SEGMENT_ADDON_IN_MM));

    _radial_gradient_1.gradient->set("r", _n(radius_1 + line_width_half));
    _radial_gradient_1.stop_1->set("offset", _n((radius_1 - line_width_half) / (radius_1 + line_width_half)));

    _radial_gradient_2.gradient->set("r", _n(radius_2 + line_width_half));
    _radial_gradient_2.gradient->set("cx", _n(distance));
    _radial_gradient_2.stop_1->set("offset", _n((radius_2 - line_width_half) / (radius_2 + line_width_half)));
    _radial_gradient_2.stop_1->set("style", _stop_style(_color, _n(_opacity * line_thinning_factor)));
    _radial_gradient_2.stop_2->set(
        "offset", _n((radius_2 - line_width_half + line_thinning_factor * line_width) / (radius_2 + line_width_half)));

    if (_group != nullptr)
        _svg->removeChild(_group);
    const double transform_angle = _degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
    _group = _svg->appendChild("g");
    _group->set("id", "layer1");
    _group->set("transform", "translate(" + _n(p1.x) + ", " + _n(p1.y) + ") rotate(" + _n(transform_angle) + ") ");

    const std::string r1_large_arc = beta >= 0.0 ? "1" : "0";
    GazeOverlaySVGElement* ring_1 = _group->appendChild("path");
    ring_1->set("style", _stroke_style(CONST_RADIAL_GRADIENT_ID_1, line_width));
    ring_1->set("d", "m " + _n(x1) + "," + _n(y1) + " a " + _n(radius_1) + "," + _n(radius_1) + " 0 " + r1_large_arc
                         + " 1 0," + _n(-2 * y1));

    const std::string r2_large_arc = beta < 0.0 ? "1" : "0";
    GazeOverlaySVGElement* ring_2 = _group->appendChild("path");
    ring_2->set("style", _stroke_style(CONST_RADIAL_GRADIENT_ID_2, line_width));
    ring_2->set("d", "m " + _n(x2) + "," + _n(-y2) + " a " + _n(radius_2) + "," + _n(radius_2) + " 0 " + r2_large_arc
                         + " 1 0," + _n(2 * y2));

    GazeOverlaySVGElement* stroke_1 = _group->appendChild("use");
    stroke_1->set("href", std::string("#") + CONST_LINE_ID);
    stroke_1->set("transform", "translate(" + _n(x1) + ", " + _n(y1) + ") rotate(" + _n(-_degrees(beta)) + ")");
    GazeOverlaySVGElement* stroke_2 = _group->appendChild("use");
    stroke_2->set("href", std::string("#") + CONST_LINE_ID);
    stroke_2->set("transform", "translate(" + _n(x1) + ", " + _n(-y1) + ") rotate(" + _n(_degrees(beta) + 180)
                                   + ") scale(-1, 1)");

    return {viewport_min_x, viewport_min_y, viewport_width, viewport_height};
}

QByteArray GazeOverlaySVGModel::get_xml_string() const
{
    std::string out;
    _svg->write(out);
    return QByteArray::fromStdString(out);
}
