#include "Common/GUI/Repolish.h"

#include <QStyle>
#include <QWidget>

void repolish(QWidget* widget)
{
    if (widget == nullptr)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
