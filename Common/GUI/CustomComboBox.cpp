#include "Common/GUI/CustomComboBox.h"

#include <QWheelEvent>

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Left ignored: Qt hands an ignored wheel event on to the parent chain (a scroll area scrolls).
    event->ignore();
}
