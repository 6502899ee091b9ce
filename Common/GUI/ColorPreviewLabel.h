#pragma once
#include <QColor>
#include <QLabel>
#include <optional>

// A swatch of a colour the user picked. The sheet gives its size, its corner radius and its plain background
// (no colour yet); the picked colour is data, painted over the widget's rounded shape with its own opacity.
class ColorPreviewLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)

public:
    explicit ColorPreviewLabel(QWidget* parent = nullptr);

    // Sets "hasColor" for the sheet, which then draws no plain background under the colour.
    void setColor(const std::optional<QColor>& color);
    std::optional<QColor> color() const { return _color; }

    int cornerRadius() const { return _corner_radius; }
    void setCornerRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> _color;
    int _corner_radius = 0;
};
