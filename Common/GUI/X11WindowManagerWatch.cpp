#include "Common/GUI/X11WindowManagerWatch.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include "Common/GUI/X11Extensions.h"

X11WindowManagerWatch* X11WindowManagerWatch::instance()
{
    static QPointer<X11WindowManagerWatch> watch;
    if (watch)
        return watch;
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return nullptr;
    watch = new X11WindowManagerWatch(connection, qGuiApp);
    return watch;
}

X11WindowManagerWatch::X11WindowManagerWatch(xcb_connection_t* connection, QObject* parent)
    : QObject(parent)
{
    int number = 0;
    const xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    static const char NAME[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof NAME - 1, NAME), nullptr);
    if (atom != nullptr)
        _check = atom->atom;
    std::free(atom);
    if (screen == nullptr || _check == 0)
        return;
    _root = screen->root;
    // The root's property changes, beside whatever Qt already asks of it on the same connection.
    xcb_get_window_attributes_reply_t* attributes
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, _root), nullptr);
    if (attributes == nullptr)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, _root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool X11WindowManagerWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
    if (event_type != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window == _root && property->atom == _check)
        emit windowManagerChanged();
    return false;   // Qt's own handling goes on
}
