#pragma once
#include <QSvgWidget>

// A QSvgWidget that also paints what the style sheet gives it (background, border, `image`), so a picture
// named only in the sheet shows in its content box. For the sheet it is a QSvgWidget.
class StyledSvgWidget : public QSvgWidget
{
    Q_OBJECT

public:
    explicit StyledSvgWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
