#include "Common/GUI/Repolish.h"

#include <QStyle>
#include <QWidget>

void repolish(QWidget* widget)
{
    // A widget not polished yet is polished with its properties of that time when it is first shown; polishing it
    // now would be thrown away then.
    if (widget == nullptr || !widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
