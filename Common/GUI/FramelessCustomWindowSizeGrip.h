#pragma once
#include <QPoint>
#include <QRect>
#include <QWidget>

enum class GripRelativePosition : int { START = 0, MIDDLE = 1, END = 2 };

struct CursorOrder {
    Qt::CursorShape start;
    Qt::CursorShape middle;
    Qt::CursorShape end;
};

// An invisible strip along one edge of a frameless window's content that shows resize cursors and
// resizes the window while dragged with the left button, from its edge or, inside a corner zone, from
// the two edges meeting there. Its parent must be the FramelessCustomWindow itself.
class FramelessCustomWindowSizeGrip : public QWidget
{
    Q_OBJECT

public:
    // Throws std::invalid_argument for anything but the four single edges.
    FramelessCustomWindowSizeGrip(Qt::Edge edge_type, QWidget* parent, int thickness_in_pixels = 5,
                                  int corner_size_in_pixels = 16);

    void repositionInParent();

    static CursorOrder cursorsForEdge(Qt::Edge edge);   // throws std::invalid_argument
    // Both comparisons strict: the end zone is one pixel shorter than the start zone.
    static GripRelativePosition relativePosition(int pos_x_or_y, int width_or_height, int corner_size);
    static Qt::Edges resizingEdges(Qt::Edge edge, GripRelativePosition position);
    static QRect placement(Qt::Edge edge, const QRect& content_geometry, int thickness);
    // The window geometry for a drag of `edges` by `delta` from `start`, never below `minimum_size`.
    static QRect dragGeometry(const QRect& start, QPoint delta, Qt::Edges edges, QSize minimum_size);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void _repositionAllSizeGrips();
    GripRelativePosition _computeMouseRelativePosition(QMouseEvent* event) const;
    void _setCursorAccordingToMouseRelativePosition(GripRelativePosition relative_pos);

    Qt::Edge _edge_type;
    CursorOrder _cursor_order;
    int _thickness_in_pixels;
    int _corner_size_in_pixels;
    Qt::Edges _resizing_type;
    QPoint _resizing_anchor_point;
    QRect _parent_geometry_at_resizing_start;
};
