#pragma once
#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

// Lets the pointer and touches pass through a top-level window on Wayland: every surface Qt makes for the window is
// given an empty input region as it is first exposed, before its first frame. Qt's Wayland client sends none for
// Qt::WindowTransparentForInput, and QWindow::setMask with an empty region means the whole surface. The client
// library is the one Qt's Wayland plugin loaded, reached by name at run time. Off Wayland it does nothing. GUI
// thread only.
class WaylandInputRegion : public QObject
{
    Q_OBJECT

public:
    // Watches `window` (a top-level widget) for the rest of its life; owned by it. A second call does nothing.
    static void passInputThrough(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WaylandInputRegion(QWidget* window);

    // Qt makes a new native window when the window's flags change: the one shown is watched.
    void _watchNativeWindow();
    void _giveEmptyInputRegion();

    QWidget* _widget;
    QPointer<QWindow> _native_window;
    // The surface given the empty region, until Qt drops it (the window hidden or its native window destroyed): a
    // later surface may come at the same address.
    void* _surface_given = nullptr;
};
