#include "Common/GUI/PushButtonWithTooltip.h"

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

void PushButtonWithTooltip::enterEvent(QEnterEvent* /*event*/)
{
    if (!_tooltip)
        return;
    // Shown before it is measured, so the size read below is the shown window's.
    _tooltip->show();
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const int width = _tooltip->width();
    const int height = _tooltip->height();
    _tooltip->move(corner.x() - width - _tooltip_offset_horizontal, corner.y() - height - _tooltip_offset_vertical);
    _tooltip->raise();
}

void PushButtonWithTooltip::leaveEvent(QEvent* /*event*/)
{
    if (_tooltip)
        _tooltip->hide();
}
