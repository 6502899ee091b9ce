#include "Common/GUI/CustomQLineEdit.h"

#include <QKeyEvent>

void CustomQLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

void CustomQLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit returnPressed();
    QLineEdit::keyPressEvent(event);
}
