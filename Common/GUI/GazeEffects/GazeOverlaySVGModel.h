#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>

#include <corvane/oculith/geometry.h>

// One element of the bubble's document: attributes keep their first place when rewritten.
class GazeOverlaySVGElement
{
public:
    explicit GazeOverlaySVGElement(std::string tag) : _tag(std::move(tag)) {}

    void set(const std::string& name, const std::string& value);
    const std::string* attribute(const std::string& name) const;
    GazeOverlaySVGElement* appendChild(std::string tag);
    void removeChild(const GazeOverlaySVGElement* child);
    const std::vector<std::unique_ptr<GazeOverlaySVGElement>>& children() const { return _children; }
    void write(std::string& out) const;

private:
    std::string _tag;
    std::vector<std::pair<std::string, std::string>> _attributes;
    std::vector<std::unique_ptr<GazeOverlaySVGElement>> _children;
};

// The gaze bubble's SVG document: a ring at the current point, a smaller, fainter ring at a trailing point and
// two strokes along their outer tangents. Millimetres on the screen, one user unit per millimetre. GUI thread.
class GazeOverlaySVGModel
{
public:
    static constexpr const char* DEFAULT_COLOR = "#7b61ff";
    static constexpr double DEFAULT_OPACITY = 1.0;
    static constexpr double DEFAULT_LINE_WIDTH_IN_MM = 5.0;
    static constexpr double DEFAULT_SEGMENT_ADDON_IN_MM = 0.03;
    static constexpr double DEFAULT_POINT_RADIUS_IN_MM = 40.0;
    static constexpr double PLACEHOLDER_SEGMENT_LENGTH = 10.0;
    static constexpr const char* CONST_LINE_ID = "line-connect";
    static constexpr const char* CONST_RADIAL_GRADIENT_ID_1 = "radialGradientR1";
    static constexpr const char* CONST_RADIAL_GRADIENT_ID_2 = "radialGradientR2";

    GazeOverlaySVGModel();

    void update_colors(const std::string& color = DEFAULT_COLOR, double opacity = DEFAULT_OPACITY);
    // (viewport_min_x, viewport_min_y, viewport_width, viewport_height) in millimetres. Throws
    // std::invalid_argument for a radius of 0 or below, before anything changes.
    std::array<double, 4> update(const corvane::oculith::Vector2D& p1, const corvane::oculith::Vector2D& p2,
                                 double radius_in_mm = DEFAULT_POINT_RADIUS_IN_MM, double screen_width_mm = 5000.0,
                                 double screen_height_mm = 2500.0, double line_width = DEFAULT_LINE_WIDTH_IN_MM);
    QByteArray get_xml_string() const;

private:
    struct RadialGradient
    {
        GazeOverlaySVGElement* gradient;
        GazeOverlaySVGElement* stop_1;
        GazeOverlaySVGElement* stop_2;
    };
    static RadialGradient _add_radial_gradient(GazeOverlaySVGElement* element, const std::string& id);

    double _opacity = DEFAULT_OPACITY;
    std::string _color = DEFAULT_COLOR;
    std::unique_ptr<GazeOverlaySVGElement> _svg;
    GazeOverlaySVGElement* _linear_gradient = nullptr;
    GazeOverlaySVGElement* _linear_gradient_stop_1 = nullptr;
    GazeOverlaySVGElement* _linear_gradient_stop_2 = nullptr;
    GazeOverlaySVGElement* _line_definition = nullptr;
    RadialGradient _radial_gradient_1{};
    RadialGradient _radial_gradient_2{};
    GazeOverlaySVGElement* _group = nullptr;
};
