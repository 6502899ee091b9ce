#include "Common/GUI/ImageTooltipWidget.h"

#include <QImage>
#include <QImageReader>
#include <QVBoxLayout>

TooltipImage::TooltipImage(const QPixmap& pixmap, QWidget* parent) : QLabel(QString(), parent)
{
    setPixmap(pixmap.scaled(BOX, Qt::KeepAspectRatio));
}

TooltipImage::TooltipImage(const QString& image, QWidget* parent) : QLabel(QString(), parent), _image(image)
{
    const QSize size = QImageReader(image).size();
    if (size.isValid() && !size.isEmpty())
        _shown_size = size.scaled(BOX, Qt::KeepAspectRatio);
}

QSize TooltipImage::sizeHint() const
{
    return _image.isEmpty() || !pixmap().isNull() ? QLabel::sizeHint() : _unloadedSizeHint();
}

QSize TooltipImage::minimumSizeHint() const
{
    return _image.isEmpty() || !pixmap().isNull() ? QLabel::minimumSizeHint() : _unloadedSizeHint();
}

// What the label asks for once its picture is set, so the pane does not move when it is.
QSize TooltipImage::_unloadedSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    return _shown_size + QSize(margins.left() + margins.right() + extra, margins.top() + margins.bottom() + extra);
}

void TooltipImage::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (_image.isEmpty() || !pixmap().isNull())
        return;
    // Read past the pixmap cache: it would keep the full-size picture, about 5 MB, for nothing.
    const QImage full(_image);
    if (!full.isNull())
        setPixmap(QPixmap::fromImage(full.scaled(BOX, Qt::KeepAspectRatio)));
}

void TooltipImage::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    if (!_image.isEmpty() && !pixmap().isNull())
        setPixmap(QPixmap());
}

ImageTooltipWidget::ImageTooltipWidget(const QString& unique_identifier, const QString& description,
                                       const QString& image, QWidget* parent)
    : CustomTooltipWidget(unique_identifier, parent)
{
    auto* description_label = new QLabel(description, this);
    description_label->setObjectName("SettingsNote");
    description_label->setWordWrap(true);
    description_label->setIndent(0);
    description_label->setAlignment(Qt::AlignTop);

    auto* picture = new TooltipImage(image, this);

    auto* layout = new QVBoxLayout();
    layout->addWidget(description_label);
    layout->addWidget(picture);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}
