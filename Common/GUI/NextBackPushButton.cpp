#include "Common/GUI/NextBackPushButton.h"

#include <QResizeEvent>
#include <QSvgWidget>

#include "Common/GUI/Repolish.h"

NextBackPushButton::NextBackPushButton(const QString& text, bool configure_as_a_next_button, QWidget* parent)
    : QPushButton(text, parent)
    , _left_arrow_icon(new QSvgWidget(":/Icons/icon_arrow_left.svg", this))
    , _right_arrow_icon(new QSvgWidget(":/Icons/icon_arrow_right.svg", this))
{
    _left_arrow_icon->show();
    _right_arrow_icon->show();
    setConfiguredAsANextButton(configure_as_a_next_button);
}

bool NextBackPushButton::configuredAsANextButton() const
{
    return _is_configured_as_a_next_button;
}

void NextBackPushButton::setConfiguredAsANextButton(bool as_next)
{
    _is_configured_as_a_next_button = as_next;
    if (_is_configured_as_a_next_button) {
        _left_arrow_icon->hide();
        _right_arrow_icon->show();
    } else {
        _left_arrow_icon->show();
        _right_arrow_icon->hide();
    }
    repolish(this);
}

void NextBackPushButton::setArrowVisible(bool visible)
{
    if (visible) {
        setConfiguredAsANextButton(_is_configured_as_a_next_button);
        return;
    }
    _left_arrow_icon->hide();
    _right_arrow_icon->hide();
    repolish(this);
}

void NextBackPushButton::resizeEvent(QResizeEvent* event)
{
    // Measured in the widget's own rectangle: style-sheet margins are not taken into account.
    const int y = (height() - _right_arrow_icon->height()) / 2;
    _left_arrow_icon->move(ARROW_PADDING_IN_PIXELS, y);
    _right_arrow_icon->move(width() - _right_arrow_icon->width() - ARROW_PADDING_IN_PIXELS, y);
    QPushButton::resizeEvent(event);
}
