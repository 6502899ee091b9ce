#pragma once
#include <QPointer>
#include <QPushButton>

// A push button that shows a caller's top-level widget as its tooltip while the pointer is over it.
// The button never owns the tooltip widget.
class PushButtonWithTooltip : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonWithTooltip(const QString& text, QWidget* parent = nullptr);

    void setToolTipWidget(QWidget* widget);   // nullptr clears it

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Guarded: a parentless tooltip window may be deleted by its creator before the button.
    QPointer<QWidget> _tooltip;
    int _tooltip_offset_horizontal = -4;
    int _tooltip_offset_vertical = -8;
};
