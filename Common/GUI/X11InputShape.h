#pragma once
#include <QObject>

class QWidget;

// Lets the pointer pass through a top-level window on an X server without XFIXES, the extension through which Qt
// gives a window with Qt::WindowTransparentForInput its empty input shape: each native window is given an empty
// input shape through SHAPE before it is mapped. With XFIXES, or off X11, it does nothing. GUI thread only.
class X11InputShape : public QObject
{
    Q_OBJECT

public:
    // Watches `window` (a top-level widget) for the rest of its life; owned by it. A second call does nothing.
    static void passInputThrough(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit X11InputShape(QWidget* window);

    QWidget* _widget;
};
