#pragma once
#include <QEvent>
#include <QKeyEvent>

// Return or the keypad's Enter pressed: the keys a dialog gives to its default button.
inline bool isEnterKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
