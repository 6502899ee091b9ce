#include "Common/GUI/ColorPreviewLabel.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "Common/GUI/Repolish.h"

ColorPreviewLabel::ColorPreviewLabel(QWidget* parent) : QLabel(parent)
{
    setProperty("hasColor", false);
}

void ColorPreviewLabel::setColor(const std::optional<QColor>& color)
{
    if (color == _color)
        return;
    const bool had_color = _color.has_value();
    _color = color;
    if (had_color != _color.has_value()) {
        setProperty("hasColor", _color.has_value());
        repolish(this);
    }
    update();
}

void ColorPreviewLabel::setCornerRadius(int radius)
{
    _corner_radius = std::max(radius, 0);
    update();
}

void ColorPreviewLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!_color)
        return;
    // Filled the way the sheet fills a rounded background, so the swatch has the shape the plain one had.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), _corner_radius, _corner_radius);
    painter.fillPath(shape, *_color);
}
