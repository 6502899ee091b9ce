#pragma once
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "Common/GUI/ToolTipCapableWidget.h"

// A picture scaled to the largest size within 270 x 293 px that keeps its aspect ratio (fast
// transformation, enlarging small pictures too).
class TooltipImage : public QLabel
{
    Q_OBJECT

public:
    static constexpr QSize BOX = QSize(270, 293);

    // Scaled once, now.
    explicit TooltipImage(const QPixmap& pixmap, QWidget* parent = nullptr);
    // Read from `image` each time the label is shown and dropped when it is hidden, so a picture nobody looks at
    // holds no memory; only the file's header is read here, for the size the layout needs.
    explicit TooltipImage(const QString& image, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSize _unloadedSizeHint() const;

    const QString _image;     // empty: the picture was given at construction
    QSize _shown_size;        // the scaled picture's size; empty when the file does not read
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
