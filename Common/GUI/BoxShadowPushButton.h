#pragma once
#include <QPushButton>

#include "Common/GUI/ToolTipCapableWidget.h"

class QGraphicsDropShadowEffect;
class QSvgWidget;

// The library's standard push button: a QPushButton with a soft drop shadow. Its look is the style sheet's.
class BoxShadowPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BoxShadowPushButton(const QString& text = QString(), QWidget* parent = nullptr);

    void setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color);
    void setShadowEnabled(bool enabled = true);   // a disabled shadow keeps its parameters

private:
    QGraphicsDropShadowEffect* _shadow_effect;   // owned by the button once installed
};

// A shadowed button that reports its tooltip texts on hover.
class ToolTipCapableBoxShadowPushButton : public ToolTipCapable<BoxShadowPushButton>
{
    Q_OBJECT
    ORVEL_TOOLTIP_SIGNAL

public:
    ToolTipCapableBoxShadowPushButton(const QString& text, const QString& tooltip_title,
                                      const QString& tooltip_description, QWidget* parent = nullptr);
};

// A shadowed button with a link picture at its right edge; the picture and its box come from the style sheet.
class PushButtonWithHyperlinkIcon : public BoxShadowPushButton
{
    Q_OBJECT

public:
    explicit PushButtonWithHyperlinkIcon(const QString& text = QString(), QWidget* parent = nullptr);

    int iconWidth() const;   // the icon's whole box, its style-sheet margin included

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSvgWidget* _link_icon;
};
