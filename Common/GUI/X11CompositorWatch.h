#pragma once
#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "Common/GUI/OverlayPresentationPolicy.h"

struct xcb_connection_t;

// Whether a compositing manager runs on the application's X screen (an owner of its _NET_WM_CM_S selection), told
// again through XFixes whenever that owner changes. One per application, on the GUI thread.
class X11CompositorWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The application's watch, made on first use; null when the application does not run on X11.
    static X11CompositorWatch* instance();

    CompositorState state() const { return _state; }
    bool hasShapeExtension() const { return _shape_extension; }

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

signals:
    void compositorStateChanged(CompositorState state);

private:
    X11CompositorWatch(xcb_connection_t* connection, QObject* parent);

    CompositorState _queryOwner() const;

    xcb_connection_t* _connection;
    std::uint32_t _selection = 0;   // the _NET_WM_CM_S atom, 0 when it could not be made
    int _xfixes_first_event = -1;   // -1: no XFixes, so no follow-up
    bool _shape_extension = false;
    CompositorState _state = CompositorState::Unknown;
};
