#include "Common/GUI/FramelessCustomWindowSizeGrip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "Common/GUI/FramelessCustomWindow.h"

namespace {

// Wayland ignores client geometry of top-level windows; resizing must go through the compositor.
bool _platformResizesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

}   // namespace

CursorOrder FramelessCustomWindowSizeGrip::cursorsForEdge(Qt::Edge edge)
{
    switch (edge) {
    case Qt::LeftEdge:
        return {Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor};
    case Qt::RightEdge:
        return {Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor};
    case Qt::TopEdge:
        return {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor};
    case Qt::BottomEdge:
        return {Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
    }
    throw std::invalid_argument("FramelessCustomWindowSizeGrip - not a single window edge");
}

FramelessCustomWindowSizeGrip::FramelessCustomWindowSizeGrip(Qt::Edge edge_type, QWidget* parent,
                                                             int thickness_in_pixels, int corner_size_in_pixels)
    : QWidget(parent),
      _edge_type(edge_type),
      _cursor_order(cursorsForEdge(edge_type)),
      _thickness_in_pixels(thickness_in_pixels),
      _corner_size_in_pixels(corner_size_in_pixels)
{
    _parent_geometry_at_resizing_start = window()->geometry();
    _resizing_anchor_point = _parent_geometry_at_resizing_start.topLeft();
    setMouseTracking(true);
    setProperty("lookOverlay", true);   // lies over the window's edge and the other grips on purpose
}

GripRelativePosition FramelessCustomWindowSizeGrip::relativePosition(int pos_x_or_y, int width_or_height,
                                                                     int corner_size)
{
    if (pos_x_or_y < corner_size)
        return GripRelativePosition::START;
    if (pos_x_or_y > width_or_height - corner_size)
        return GripRelativePosition::END;
    return GripRelativePosition::MIDDLE;
}

Qt::Edges FramelessCustomWindowSizeGrip::resizingEdges(Qt::Edge edge, GripRelativePosition position)
{
    using P = GripRelativePosition;
    if ((edge == Qt::LeftEdge && position == P::START) || (edge == Qt::TopEdge && position == P::START))
        return Qt::LeftEdge | Qt::TopEdge;
    if ((edge == Qt::RightEdge && position == P::START) || (edge == Qt::TopEdge && position == P::END))
        return Qt::RightEdge | Qt::TopEdge;
    if ((edge == Qt::RightEdge && position == P::END) || (edge == Qt::BottomEdge && position == P::END))
        return Qt::RightEdge | Qt::BottomEdge;
    if ((edge == Qt::LeftEdge && position == P::END) || (edge == Qt::BottomEdge && position == P::START))
        return Qt::LeftEdge | Qt::BottomEdge;
    return edge;
}

QRect FramelessCustomWindowSizeGrip::placement(Qt::Edge edge, const QRect& content_geometry, int thickness)
{
    const int w = content_geometry.width();
    const int h = content_geometry.height();
    const bool vertical = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    const QSize size = vertical ? QSize(thickness, h) : QSize(w, thickness);
    QPoint offset(0, 0);
    if (edge == Qt::RightEdge)
        offset = QPoint(w - thickness, 0);
    else if (edge == Qt::BottomEdge)
        offset = QPoint(0, h - thickness);
    return QRect(content_geometry.topLeft() + offset, size);
}

QRect FramelessCustomWindowSizeGrip::dragGeometry(const QRect& start, QPoint delta, Qt::Edges edges,
                                                  QSize minimum_size)
{
    QRect geometry = start;
    if (edges & Qt::LeftEdge)
        geometry.adjust(delta.x(), 0, 0, 0);
    if (edges & Qt::RightEdge)
        geometry.adjust(0, 0, delta.x(), 0);
    if (edges & Qt::TopEdge)
        geometry.adjust(0, delta.y(), 0, 0);
    if (edges & Qt::BottomEdge)
        geometry.adjust(0, 0, 0, delta.y());

    if (geometry.width() < minimum_size.width()) {
        if (edges & Qt::LeftEdge)
            geometry.setLeft(geometry.right() - minimum_size.width() + 1);
        else
            geometry.setWidth(minimum_size.width());
    }
    if (geometry.height() < minimum_size.height()) {
        if (edges & Qt::TopEdge)
            geometry.setTop(geometry.bottom() - minimum_size.height() + 1);
        else
            geometry.setHeight(minimum_size.height());
    }
    return geometry;
}

void FramelessCustomWindowSizeGrip::repositionInParent()
{
    auto* window = qobject_cast<FramelessCustomWindow*>(parentWidget());
    if (window == nullptr)
        return;
    setGeometry(placement(_edge_type, window->contentGeometry(), _thickness_in_pixels));
    raise();
}

GripRelativePosition FramelessCustomWindowSizeGrip::_computeMouseRelativePosition(QMouseEvent* event) const
{
    const QPoint pos = event->position().toPoint();
    const bool vertical = _edge_type == Qt::LeftEdge || _edge_type == Qt::RightEdge;
    return relativePosition(vertical ? pos.y() : pos.x(), vertical ? height() : width(), _corner_size_in_pixels);
}

void FramelessCustomWindowSizeGrip::_setCursorAccordingToMouseRelativePosition(GripRelativePosition relative_pos)
{
    if (relative_pos == GripRelativePosition::START)
        setCursor(_cursor_order.start);
    else if (relative_pos == GripRelativePosition::END)
        setCursor(_cursor_order.end);
    else
        setCursor(_cursor_order.middle);
}

void FramelessCustomWindowSizeGrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _resizing_anchor_point = event->globalPosition().toPoint();
    _parent_geometry_at_resizing_start = window()->geometry();
    const GripRelativePosition mouse_relative_position = _computeMouseRelativePosition(event);
    _setCursorAccordingToMouseRelativePosition(mouse_relative_position);
    _resizing_type = resizingEdges(_edge_type, mouse_relative_position);

    if (_platformResizesWindows()) {
        QWindow* handle = window()->windowHandle();
        if (handle != nullptr && handle->startSystemResize(_resizing_type))
            _resizing_type = {};   // the compositor drives this drag
    }
}

void FramelessCustomWindowSizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    // The window system can swallow the release (a grab taken elsewhere): a move without the button ends the drag.
    if (_resizing_type && !event->buttons().testFlag(Qt::LeftButton)) {
        _resizing_type = {};
        QTimer::singleShot(0, this, &FramelessCustomWindowSizeGrip::_repositionAllSizeGrips);
    }
    if (!_resizing_type) {
        _setCursorAccordingToMouseRelativePosition(_computeMouseRelativePosition(event));
    } else {
        QWidget* top = window();
        const QPoint delta = event->globalPosition().toPoint() - _resizing_anchor_point;
        const QSize minimum_size = top->minimumSize().expandedTo(top->minimumSizeHint());
        top->setGeometry(dragGeometry(_parent_geometry_at_resizing_start, delta, _resizing_type, minimum_size));
    }
    QWidget::mouseMoveEvent(event);
}

void FramelessCustomWindowSizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _resizing_type = {};
        QTimer::singleShot(0, this, &FramelessCustomWindowSizeGrip::_repositionAllSizeGrips);
    }
    QWidget::mouseReleaseEvent(event);
}

void FramelessCustomWindowSizeGrip::leaveEvent(QEvent*)
{
    unsetCursor();
}

void FramelessCustomWindowSizeGrip::_repositionAllSizeGrips()
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    for (auto* grip : parent->findChildren<FramelessCustomWindowSizeGrip*>(Qt::FindDirectChildrenOnly))
        grip->repositionInParent();
}
