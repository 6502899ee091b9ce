#include "Common/GUI/X11InputShape.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include "Common/GUI/X11Extensions.h"
#include "Common/GUI/X11WindowShape.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// Whether Qt leaves the input shape to this class; said once per connection.
bool _needed()
{
    static xcb_connection_t* decided_on = nullptr;
    static bool needed = false;
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr || connection == decided_on)
        return connection != nullptr && needed;
    decided_on = connection;
    needed = !x11_extensions::xfixes_ready(connection);
    if (!needed)
        return false;
    if (x11_extensions::shape_input_ready(connection))
        Logger::logi("X11InputShape: the X server has no XFIXES extension; click-through windows get their empty "
                     "input shape through SHAPE");
    else
        Logger::logw("X11InputShape: the X server has neither XFIXES nor SHAPE 1.1; click-through windows take "
                     "the pointer where they draw");
    return needed;
}

}   // namespace

void X11InputShape::passInputThrough(QWidget* window)
{
    if (window == nullptr || !_needed()
        || window->findChild<X11InputShape*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    new X11InputShape(window);
}

X11InputShape::X11InputShape(QWidget* window)
    : QObject(window)
    , _widget(window)
{
    window->installEventFilter(this);
}

bool X11InputShape::eventFilter(QObject* watched, QEvent* event)
{
    // The show comes once the native window exists and before it is mapped; Qt makes a new one when the window's
    // flags change, and that one is shown again.
    if (watched == _widget && event->type() == QEvent::Show)
        x11_window_shape::set_empty_input_region(_widget->windowHandle());
    return false;
}
