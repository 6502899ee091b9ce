#include "Hushlens/GUI/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centerOverParentWindowOrPrimaryScreen(QWidget* dialog)
{
    QWidget* window = dialog->parentWidget();
    while (window != nullptr && !window->isWindow())
        window = window->parentWidget();
    QRect reference;
    if (window != nullptr) {
        reference = window->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        reference = screen->availableGeometry();
    } else {
        return;
    }
    QRect geometry = dialog->frameGeometry();
    geometry.moveCenter(reference.center());
    dialog->move(geometry.topLeft());
}
