#pragma once
#include <QPushButton>

#include "Common/GUI/ToolTipCapableWidget.h"

class QSvgWidget;

// A checkable push button that works as a drop-down toggle: a down arrow while closed, an up arrow while
// open, both at its right edge. The arrows' pictures and sizes come from the style sheet.
class DropPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int arrowSize READ arrowSize WRITE setArrowSize)

public:
    explicit DropPushButton(const QString& text = QString(), QWidget* parent = nullptr);

    int iconWidth() const;   // of the arrow shown for the current state
    void setArrowSize(int size_in_pixels);   // the arrows move at the next resize
    int arrowSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void _onToggle();

private:
    QSvgWidget* _down_icon;
    QSvgWidget* _up_icon;
};

class TooltipCapableDropPushButton : public ToolTipCapable<DropPushButton>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    explicit TooltipCapableDropPushButton(const QString& text = QString(), const QString& tooltip_title = QString(),
                                          const QString& tooltip_description = QString(), QWidget* parent = nullptr);
};
