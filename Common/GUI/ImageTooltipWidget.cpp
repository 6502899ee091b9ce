#include "Common/GUI/ImageTooltipWidget.h"

#include <QImage>
#include <QVBoxLayout>

TooltipImage::TooltipImage(const QPixmap& pixmap, QWidget* parent) : QLabel(QString(), parent)
{
    setPixmap(pixmap.scaled(BOX, Qt::KeepAspectRatio));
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

    // Read past the pixmap cache: it would keep every tooltip's full-size picture, about 10 MB, for nothing.
    auto* picture = new TooltipImage(QPixmap::fromImage(QImage(image)), this);

    auto* layout = new QVBoxLayout();
    layout->addWidget(description_label);
    layout->addWidget(picture);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}
