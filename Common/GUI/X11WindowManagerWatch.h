#pragma once
#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QObject>

struct xcb_connection_t;

// Tells when a window manager takes the application's X screen, or another replaces it: the root's
// _NET_SUPPORTING_WM_CHECK changes. A program started before its window manager (from ~/.xinitrc ahead of
// `exec i3`) decides with none running. One per application, on the GUI thread.
class X11WindowManagerWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The application's watch, made on first use; null when the application does not run on X11.
    static X11WindowManagerWatch* instance();

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

signals:
    // Sent from inside Qt's handling of an X event: receivers queue their work.
    void windowManagerChanged();

private:
    X11WindowManagerWatch(xcb_connection_t* connection, QObject* parent);

    std::uint32_t _root = 0;
    std::uint32_t _check = 0;   // the _NET_SUPPORTING_WM_CHECK atom, 0 when it could not be made
};
