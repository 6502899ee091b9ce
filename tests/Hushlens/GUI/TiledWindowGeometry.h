#pragma once
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLayout>

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

// Where a window's controls lie once a tiling window manager gave it its size, and where the user scrolls them to.
namespace orvel_test {

// Gives the shown window its size as a window manager does, without asking its minimum, and lets it lay out.
inline void tile_to(QWidget* window, const QSize& size)
{
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), QRect(window->windowHandle()->position(), size));
    window->layout()->activate();
    QCoreApplication::processEvents();   // the bars follow their ranges a turn later
}

inline std::vector<QSize> sizes_of(const std::vector<QWidget*>& controls)
{
    std::vector<QSize> sizes;
    for (const QWidget* control : controls)
        sizes.push_back(control->size());
    return sizes;
}

inline QRect in_window(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// What of the widget the window shows: its rectangle cut by every widget around it.
inline QRect shown_in_window(const QWidget* widget, const QWidget* window)
{
    QRect shown = in_window(widget, window);
    for (const QWidget* around = widget->parentWidget(); around != nullptr && around != window;
         around = around->parentWidget())
        shown &= in_window(around, window);
    return shown & window->rect();
}

inline std::string spans(const QRect& rect)
{
    return std::to_string(rect.left()) + ".." + std::to_string(rect.right()) + " x " + std::to_string(rect.top()) + ".."
        + std::to_string(rect.bottom());
}

// Where the user scrolls a control to: all of it in view, or as much as the view holds.
inline void scroll_into_view(QScrollArea* area, const QWidget* control)
{
    const QRect target(
        control->mapTo(area->widget(), QPoint(0, 0)), control->size().boundedTo(area->viewport()->size()));
    // The far edge as Qt counts it: the first point past the control.
    area->ensureVisible(target.left() + target.width(), target.top() + target.height(), 0, 0);
    area->ensureVisible(target.left(), target.top(), 0, 0);
}

inline QScrollArea* scroll_area_around(const QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area;
    }
    return nullptr;
}

// Whether the area shows a scroll bar; each one shown must be whole in the window.
inline bool shows_whole_scroll_bars(const QScrollArea* area, const QWidget* window)
{
    bool shown = false;
    for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        if (!bar->isVisible())
            continue;
        shown = true;
        EXPECT_EQ(shown_in_window(bar, window), in_window(bar, window)) << "a bar cut: " << spans(in_window(bar, window));
    }
    return shown;
}

}   // namespace orvel_test
