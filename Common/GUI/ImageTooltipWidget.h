#pragma once
#include <QLabel>
#include <QPixmap>

#include "Common/GUI/ToolTipCapableWidget.h"

// A picture scaled once to the largest size within 270 x 293 px that keeps its aspect ratio (fast
// transformation, enlarging small pictures too).
class TooltipImage : public QLabel
{
    Q_OBJECT

public:
    static constexpr QSize BOX = QSize(270, 293);

    explicit TooltipImage(const QPixmap& pixmap, QWidget* parent = nullptr);
};

// Rich tooltip content: a wrapped description (always 100 px high, a longer text is cut) above a
// picture. The pane keeps its own title above it.
class ImageTooltipWidget : public CustomTooltipWidget
{
    Q_OBJECT

public:
    // A picture that does not load leaves the picture empty; the description still shows.
    ImageTooltipWidget(const QString& unique_identifier, const QString& description, const QString& image,
                       QWidget* parent = nullptr);
};
