#include "Common/GUI/SetWidgetEnabled.h"

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"

void setWidgetEnabled(QWidget* widget, bool enabled)
{
    if (widget == nullptr)
        return;
    if (auto* row = qobject_cast<RowBoxWidget*>(widget))
        row->setEnabled(enabled);
    else if (auto* group = qobject_cast<DroppableRowBoxWidgetGroupWidget*>(widget))
        group->setEnabled(enabled);
    else
        widget->setEnabled(enabled);
}
