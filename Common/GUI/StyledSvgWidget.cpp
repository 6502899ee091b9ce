#include "Common/GUI/StyledSvgWidget.h"

#include <QPainter>
#include <QStyleOption>

StyledSvgWidget::StyledSvgWidget(QWidget* parent)
    : QSvgWidget(parent)
{
}

void StyledSvgWidget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QSvgWidget::paintEvent(event);
}
