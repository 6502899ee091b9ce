#include "Common/GUI/IconPushButton.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Common/GUI/Repolish.h"

IconPushButton::IconPushButton(const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _icon_label = new QLabel(this);
    _icon_label->setObjectName("Icon");
    _text_label = new QLabel(label, this);
    _text_label->setAlignment(Qt::AlignCenter);
    _text_label->setObjectName("Text");
    layout->addWidget(_icon_label, 0, Qt::AlignHCenter);
    layout->addWidget(_text_label, 0, Qt::AlignHCenter);
    setLayout(layout);
    connect(this, &QAbstractButton::toggled, this, &IconPushButton::_toggled);
}

void IconPushButton::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void IconPushButton::_toggled()
{
    // The rules that follow the checked state sit on the labels, so the labels are re-polished, not the button.
    repolish(_icon_label);
    repolish(_text_label);
}
