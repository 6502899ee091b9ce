#include "Common/GUI/FramelessCustomWindowTitleBar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QSvgWidget>
#include <QToolButton>
#include <QVariant>
#include <QWindow>

#include "Common/GUI/Repolish.h"
#include "Common/Utils/PyText.h"

namespace {

// Wayland ignores client positions of top-level windows; moves must go through the compositor.
bool _platformMovesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

}   // namespace

FramelessCustomWindowTitleBar::FramelessCustomWindowTitleBar(QWidget* parent) : QFrame(parent)
{
    _minimize_button = new QToolButton(this);
    _minimize_button->setObjectName("MinimizeButton");
    _maximize_button = new QToolButton(this);
    _maximize_button->setObjectName("MaximizeButton");
    _maximize_button->setCheckable(true);
    _close_button = new QToolButton(this);
    _close_button->setObjectName("CloseButton");

    _title_label = new QLabel(this);
    _svg_icon = new QSvgWidget(this);

    auto* icon_layout = new QHBoxLayout();
    icon_layout->addWidget(_svg_icon);
    icon_layout->setContentsMargins(0, 0, 0, 0);
    icon_layout->setSpacing(0);
    _icon_frame = new QFrame(this);
    _icon_frame->setLayout(icon_layout);
    _icon_frame->setObjectName("IconFrame");

    _spacer_item = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    auto* layout = new QHBoxLayout();
    layout->addWidget(_icon_frame);
    layout->addWidget(_title_label);
    layout->addItem(_spacer_item);
    layout->addWidget(_minimize_button);
    layout->addWidget(_maximize_button);
    layout->addWidget(_close_button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(_close_button, &QToolButton::clicked, this, &FramelessCustomWindowTitleBar::closeClicked);
    connect(_minimize_button, &QToolButton::clicked, this, &FramelessCustomWindowTitleBar::minimizeClicked);
    connect(_maximize_button, &QToolButton::toggled, this, &FramelessCustomWindowTitleBar::maximizeToggled);
}

void FramelessCustomWindowTitleBar::setWindowTitle(const QString& title_text)
{
    _title_label->setText(title_text);
}

void FramelessCustomWindowTitleBar::refreshDynamicStyle()
{
    repolish(this);
    repolish(_close_button);
    repolish(_icon_frame);
}

QPointF FramelessCustomWindowTitleBar::pressAnchor(bool picked_icon_or_title, QPoint pos, QRect spacer_rect)
{
    if (picked_icon_or_title)
        return QPointF(pos);
    if (spacer_rect.width() > 0 && spacer_rect.height() > 0)
        return QPointF(static_cast<double>(pos.x() - spacer_rect.x()) / spacer_rect.width(),
                       static_cast<double>(pos.y() - spacer_rect.y()) / spacer_rect.height());
    return QPointF(spacer_rect.topLeft());
}

QPoint FramelessCustomWindowTitleBar::anchorInBar(bool picked_icon_or_title, QPointF anchor_point,
                                                  QRect spacer_rect)
{
    if (picked_icon_or_title)
        return anchor_point.toPoint();
    const auto x = static_cast<int>(py_text::round_half_even(anchor_point.x() * spacer_rect.width()));
    const auto y = static_cast<int>(py_text::round_half_even(anchor_point.y() * spacer_rect.height()));
    return QPoint(x, y) + spacer_rect.topLeft();
}

void FramelessCustomWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        _picked_icon_or_title = pos.x() < _title_label->pos().x();
        _anchor_point = pressAnchor(_picked_icon_or_title, pos, _spacer_item->geometry());
        _moving = true;
        _native_move_in_progress = false;
        if (_platformMovesWindows())
            _native_move_in_progress = _startSystemMove();
    }
    QFrame::mousePressEvent(event);
}

void FramelessCustomWindowTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The window system can swallow the release (a grab taken elsewhere): a move without the button ends the drag.
    if (_moving && !event->buttons().testFlag(Qt::LeftButton)) {
        _moving = false;
        _native_move_in_progress = false;
    }
    if (_moving && !_native_move_in_progress) {
        if (_windowIsMaximized()) {
            _maximize_button->setChecked(false);
        } else {
            const QPoint anchor = anchorInBar(_picked_icon_or_title, _anchor_point, _spacer_item->geometry());
            window()->move(event->globalPosition().toPoint() - (anchor + pos()));
        }
    }
    QFrame::mouseMoveEvent(event);
}

void FramelessCustomWindowTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _moving = false;
        _native_move_in_progress = false;
    }
    QFrame::mouseReleaseEvent(event);
}

void FramelessCustomWindowTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    _maximize_button->toggle();
}

bool FramelessCustomWindowTitleBar::_windowIsMaximized() const
{
    const QWidget* top = window();
    return top->isMaximized() || top->property("customIsMaximized").toBool();
}

bool FramelessCustomWindowTitleBar::_startSystemMove()
{
    QWindow* handle = window()->windowHandle();
    return handle != nullptr && handle->startSystemMove();
}
