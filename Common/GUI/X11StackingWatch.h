#pragma once
#include <cstdint>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

struct xcb_connection_t;

// Keeps the application's unmanaged (override-redirect) overlays above the windows a window manager manages, as
// _NET_WM_STATE_ABOVE keeps a managed window: no window manager stacks an unmanaged window, and raising one of its
// own may put it over the overlay. Watches the root's children (SubstructureNotify on Qt's connection, events Qt
// never asked for and so never sees) and restacks a kept window right above the highest viewable managed window
// that rose over it; menus, tooltips and other unmanaged windows above it stay above. One per application, on the
// GUI thread.
class X11StackingWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The application's watch, made on first use; null when the application does not run on X11.
    static X11StackingWatch* instance();

    // Kept above while visible with Qt::WindowStaysOnTopHint; forgotten once destroyed.
    void keepAbove(QWidget* window);
    // Puts back now what a managed window rose over; runs by itself after each change of the root's children.
    void restack();
    // How many restacks it made, for tests.
    int restackCount() const { return _restack_count; }

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

private:
    X11StackingWatch(xcb_connection_t* connection, QObject* parent);

    // The highest viewable window a window manager manages (not override-redirect) of `windows`, given bottom
    // first; 0 when none is.
    std::uint32_t _highestManaged(const std::vector<std::uint32_t>& windows) const;

    xcb_connection_t* _connection;
    std::uint32_t _root = 0;
    bool _swallow_root_children_events = false;   // selected by this watch alone
    std::vector<QPointer<QWidget>> _kept;
    QTimer _check;   // coalesces a burst of changes into one look at the stacking
    QElapsedTimer _burst;   // since the first restack of the current second
    int _burst_restacks = 0;
    int _restack_count = 0;
    bool _fight_logged = false;
};
