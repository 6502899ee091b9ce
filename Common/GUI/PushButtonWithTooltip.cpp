#include "Common/GUI/PushButtonWithTooltip.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

PushButtonWithTooltip::PushButtonWithTooltip(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    _tooltip = nullptr;
    setMouseTracking(true);
}

void PushButtonWithTooltip::setToolTipWidget(QWidget* widget)
{
    _tooltip = widget;
    if (_tooltip)
        _tooltip->hide();
}

QPoint PushButtonWithTooltip::tooltipPosition(const QRect& button, const QSize& size, const QRect& available)
{
    int x = button.left() - size.width() + TOOLTIP_OVERLAP_HORIZONTAL;
    int y = button.top() - size.height() + TOOLTIP_OVERLAP_VERTICAL;
    if (available.isEmpty())
        return {x, y};
    if (x < available.left())
        x = button.right() + 1 - TOOLTIP_OVERLAP_HORIZONTAL;
    if (y < available.top())
        y = button.bottom() + 1 - TOOLTIP_OVERLAP_VERTICAL;
    // Right and bottom first: a tooltip larger than the area keeps its top-left corner on it.
    x = std::max(std::min(x, available.right() + 1 - size.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - size.height()), available.top());
    return {x, y};
}

void PushButtonWithTooltip::enterEvent(QEnterEvent* /*event*/)
{
    if (!_tooltip)
        return;
    // Shown before it is measured, so the size read below is the shown window's.
    _tooltip->show();
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    const QScreen* screen = QGuiApplication::screenAt(button.topLeft());
    if (screen == nullptr)
        screen = this->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    _tooltip->move(tooltipPosition(button, _tooltip->size(), available));
    _tooltip->raise();
}

void PushButtonWithTooltip::leaveEvent(QEvent* /*event*/)
{
    if (_tooltip)
        _tooltip->hide();
}
