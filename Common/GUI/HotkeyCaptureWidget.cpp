#include "Common/GUI/HotkeyCaptureWidget.h"

#include <QHBoxLayout>

HotkeyCaptureWidget::HotkeyCaptureWidget(const QString& text, QWidget* parent)
    : QFrame(parent), _label(new QLabel(text, this))
{
    setAttribute(Qt::WA_StyledBackground);
    _label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(_label);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}
