#include "Common/GUI/BoxShadowPushButton.h"

#include <QGraphicsDropShadowEffect>
#include <QResizeEvent>

#include "Common/GUI/StyledSvgWidget.h"

BoxShadowPushButton::BoxShadowPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , _shadow_effect(new QGraphicsDropShadowEffect())
{
    setShadowParams(0, 2, 4, QColor(0, 0, 0, 128));
    setShadowEnabled(true);
    // Last: the effect is complete before the button shows it.
    setGraphicsEffect(_shadow_effect);
}

void BoxShadowPushButton::setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color)
{
    _shadow_effect->setColor(color);
    _shadow_effect->setXOffset(x_offset);
    _shadow_effect->setYOffset(y_offset);
    _shadow_effect->setBlurRadius(blur_radius);
}

void BoxShadowPushButton::setShadowEnabled(bool enabled)
{
    _shadow_effect->setEnabled(enabled);
}

ToolTipCapableBoxShadowPushButton::ToolTipCapableBoxShadowPushButton(const QString& text,
                                                                     const QString& tooltip_title,
                                                                     const QString& tooltip_description,
                                                                     QWidget* parent)
    : ToolTipCapable<BoxShadowPushButton>(tooltip_title, tooltip_description, text, parent)
{
}

PushButtonWithHyperlinkIcon::PushButtonWithHyperlinkIcon(const QString& text, QWidget* parent)
    : BoxShadowPushButton(text, parent)
    , _link_icon(new StyledSvgWidget(this))
{
    _link_icon->setObjectName("LinkIcon");
    _link_icon->show();
}

int PushButtonWithHyperlinkIcon::iconWidth() const
{
    return _link_icon->width();
}

void PushButtonWithHyperlinkIcon::resizeEvent(QResizeEvent* event)
{
    // Integer division truncates toward zero: a button lower than the icon gets it at -1, not -2.
    const int y = (height() - _link_icon->height()) / 2;
    const int x = width() - _link_icon->width();
    _link_icon->move(x, y);
    BoxShadowPushButton::resizeEvent(event);
}
