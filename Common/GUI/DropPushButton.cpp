#include "Common/GUI/DropPushButton.h"

#include <QResizeEvent>

#include "Common/GUI/StyledSvgWidget.h"

DropPushButton::DropPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , _down_icon(new StyledSvgWidget(this))
    , _up_icon(new StyledSvgWidget(this))
{
    _down_icon->setObjectName("DownIcon");
    _up_icon->setObjectName("UpIcon");
    _down_icon->show();
    _up_icon->hide();
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &DropPushButton::_onToggle);
}

int DropPushButton::iconWidth() const
{
    return isChecked() ? _up_icon->width() : _down_icon->width();
}

void DropPushButton::setArrowSize(int size_in_pixels)
{
    const QSize size(size_in_pixels, size_in_pixels);
    _down_icon->setFixedSize(size);
    _up_icon->setFixedSize(size);
    updateGeometry();
}

int DropPushButton::arrowSize() const
{
    return _down_icon->width();
}

void DropPushButton::resizeEvent(QResizeEvent* event)
{
    // Both arrows, the hidden one too, so a toggle needs no new placement.
    const int y = (height() - _down_icon->height()) / 2;
    _down_icon->move(width() - _down_icon->width(), y);
    _up_icon->move(width() - _up_icon->width(), y);
    QPushButton::resizeEvent(event);
}

void DropPushButton::_onToggle()
{
    if (isChecked()) {
        _down_icon->hide();
        _up_icon->show();
    } else {
        _down_icon->show();
        _up_icon->hide();
    }
}

TooltipCapableDropPushButton::TooltipCapableDropPushButton(const QString& text, const QString& tooltip_title,
                                                           const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable<DropPushButton>(tooltip_title, tooltip_description, text, parent)
{
}
