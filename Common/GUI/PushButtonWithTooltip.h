#pragma once
#include <QPointer>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>

// A push button that shows a caller's top-level widget as its tooltip while the pointer is over it.
// The button never owns the tooltip widget.
class PushButtonWithTooltip : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonWithTooltip(const QString& text, QWidget* parent = nullptr);

    void setToolTipWidget(QWidget* widget);   // nullptr clears it

    // Where a tooltip of `size` goes for a button at `button` (global coordinates) on a screen whose free area is
    // `available`: above and left of the button's top-left corner, overlapping it by 4 x 8 px; below the button when
    // the room above is short, right of it when the room left is; then moved inside `available`, its top-left
    // corner kept there when it is larger. An empty `available` (no screen known) keeps the first place.
    static QPoint tooltipPosition(const QRect& button, const QSize& size, const QRect& available);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Guarded: a parentless tooltip window may be deleted by its creator before the button.
    QPointer<QWidget> _tooltip;
    static constexpr int TOOLTIP_OVERLAP_HORIZONTAL = 4;
    static constexpr int TOOLTIP_OVERLAP_VERTICAL = 8;
};
