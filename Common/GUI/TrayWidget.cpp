#include "Common/GUI/TrayWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <numbers>
#include <utility>

#include "Common/GUI/PanelStruts.h"
#include "Common/GUI/Utils/ScreenSizeUtils.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/GUI/X11Extensions.h"
#include "Common/GUI/X11OutsidePress.h"
#include "Common/GUI/X11StackingWatch.h"
#include "Common/GUI/X11WindowState.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace {

QString _rectText(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}   // namespace

TrayWidget::TrayWidget(QSystemTrayIcon* tray_icon, QWidget* parent)
    : QDialog(parent)
    , _tray_icon(tray_icon)
    , _hide_gate(new WaylandHideGate(this, [this] {
        QDialog::setVisible(false);
        _watchPressesElsewhere(false);
    }))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                   Qt::FramelessWindowHint);
    // Shown at a start before the overlays map, each of which an X server puts over it.
    if (X11StackingWatch* stacking = X11StackingWatch::instance()) {
        stacking->keepAbove(this, X11StackingWatch::Layer::OverOverlays);
        connect(stacking, &X11StackingWatch::stackingChecked, this, &TrayWidget::_onStackingChecked);
    }
    installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TrayWidget::_onApplicationFocusChanged);
    unfreeze_timer = new QTimer(this);
    unfreeze_timer->setInterval(50);
    connect(unfreeze_timer, &QTimer::timeout, this, &TrayWidget::_detectAndRecoverFromFreezing);
    // Not started: the check has nothing to detect on the systems built here, and 20 wake-ups a second for it would
    // keep a program that waits in the tray from ever being idle.
}

TrayWidget::~TrayWidget()
{
    // QWidget's destructor moves the focus off the children it destroys, after this part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TrayWidget::_onApplicationFocusChanged);
    _activateAtAPress(false);
}

void TrayWidget::show()
{
    _shown_unasked = false;
    QDialog::show();   // the steps after showing run from setVisible
}

void TrayWidget::showUnasked()
{
    _shown_unasked = true;
    QDialog::show();
}

void TrayWidget::setVisible(bool visible)
{
    if (visible ? _hide_gate->holdsShow([this] { setVisible(true); }) : _hide_gate->holdsHide())
        return;
    QDialog::setVisible(visible);
    _watchPressesElsewhere(visible);
    if (!visible)
        return;
    _reposition();
    raise();
    // The window manager has no say over this window: an activation moves the keyboard at once, from whatever
    // the user is typing into.
    if (std::exchange(_shown_unasked, false) && x11_window_state::another_program_is_active()) {
        Logger::logd("TrayWidget: shown and raised; another program's window is active and keeps the focus");
        _activateAtAPress(true);
    } else {
        activateWindow();
    }
    setFocus(Qt::ActiveWindowFocusReason);
    _trackPrimaryScreen();
}

void TrayWidget::_trackPrimaryScreen()
{
    QScreen* primary = ScreenSizeUtils::getPrimaryScreen();
    if (_has_primary_qt_screen && primary == _primary_qt_screen.data() && primary != nullptr)
        return;
    if (!_has_primary_qt_screen && primary == nullptr)
        return;
    _dropPrimaryScreen(true);
    if (primary == nullptr)
        return;
    _primary_qt_screen = primary;
    _has_primary_qt_screen = true;
    Logger::logd("TrayWidget - Assigned a new primary screen.", _rectText(primary->geometry()));
    connect(primary, &QScreen::availableGeometryChanged, this, &TrayWidget::_onAvailableGeometryChanged);
    Logger::logd("TrayWidget - Done assigning primary screen");
}

void TrayWidget::_dropPrimaryScreen(bool warn_when_vanished)
{
    if (_has_primary_qt_screen) {
        if (_primary_qt_screen.isNull()) {
            if (warn_when_vanished)
                Logger::logw("TrayWidget - Old primary screen disconnected.");
        } else {
            disconnect(_primary_qt_screen.data(), &QScreen::availableGeometryChanged, this,
                       &TrayWidget::_onAvailableGeometryChanged);
        }
    }
    _primary_qt_screen = nullptr;
    _has_primary_qt_screen = false;
}

void TrayWidget::deleteLater()
{
    _dropPrimaryScreen(false);
    QDialog::deleteLater();
}

void TrayWidget::setPen(const QPen& pen)
{
    _border_pen = pen;
}

void TrayWidget::setPen(Qt::PenStyle pen_style)
{
    _border_pen = pen_style;
}

void TrayWidget::setSignalFocusOut(bool value)
{
    _signal_focus_out = value;
}

void TrayWidget::_activateAtAPress(bool activate)
{
    if (activate == _activate_at_a_press)
        return;
    _activate_at_a_press = activate;
    // The press goes to the widget under the pointer, not to the popup: only the application sees them all.
    if (activate)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TrayWidget::_watchPressesElsewhere(bool watch)
{
    if (watch && !_outside_press_made) {
        _outside_press_made = true;
        _outside_press = X11OutsidePress::make();
        if (_outside_press)
            connect(_outside_press.get(), &X11OutsidePress::pressedOutside, this, &TrayWidget::_onPressedOutside);
    }
    if (!_outside_press)
        return;
    if (!watch) {
        _outside_press->stop();
        return;
    }
    // The icon Qt embeds in a panel is the program's too: a click on it is the tray's to answer. The watch reads
    // the pointer in the X server's pixels, as the embedded icon's place is read, at the press: a panel that lays
    // out its tray after the popup opened (awesome's, at a start) has moved the icon since.
    _outside_press->setOwnArea([this] {
        return _tray_icon != nullptr ? _embeddedIconGeometry().value_or(_tray_icon->geometry()) : QRect();
    });
    _outside_press->start();
}

void TrayWidget::_onPressedOutside(std::uint32_t time)
{
    if (!isVisible())
        return;
    // Before any unmap: an unmanaged window's focus would fall back to the root, not to the window clicked. A popup
    // that stays open (the note that the program runs on in the tray) gives the keys back all the same.
    _outside_press->giveFocusBack(time);
    if (!_signal_focus_out)
        return;
    Logger::logd("TrayWidget: a click outside the program's windows; hiding");
    emit FocusOut();
    hide();
}

void TrayWidget::setBoundPositionToTaskbar(bool value)
{
    _bound_position_to_taskbar = value;
}

void TrayWidget::setPaddingToScreenBorder(int padding_to_screen_border)
{
    padding_to_screen_border_in_pixels = padding_to_screen_border;
}

void TrayWidget::showEvent(QShowEvent* event)
{
    adjustSize();
    emit showCalled();
    QDialog::showEvent(event);
}

void TrayWidget::done(int result)
{
    _hide_gate->endDialog([this, result] { QDialog::done(result); });
}

bool TrayWidget::close()
{
    return _hide_gate->closeOwn([this] { return QWidget::close(); });
}

void TrayWidget::closeEvent(QCloseEvent* event)
{
    _hide_gate->closeEvent(event, [this, event] {
        // A close from the window system or the keyboard only hides the window. The application's own close goes
        // through: Qt's quit closes every mapped window first and gives up when one refuses.
        if (event->spontaneous()) {
            event->ignore();
            hide();
            return;
        }
        event->accept();
    });
}

bool TrayWidget::eventFilter(QObject* source, QEvent* event)
{
    // Qt names the new focus widget before the old one's FocusOut: a Tab or a click to one of the popup's own
    // buttons or boxes is no loss, or only its first answer could ever be reached.
    if (event->type() == QEvent::FocusOut && source == this && !_isInside(QApplication::focusWidget()))
        _onFocusLost();
    if (_activate_at_a_press) {
        const auto* widget = qobject_cast<const QWidget*>(source);
        if (event->type() == QEvent::MouseButtonPress && widget != nullptr && widget->window() == this) {
            _activateAtAPress(false);
            activateWindow();
        } else if ((event->type() == QEvent::Hide || event->type() == QEvent::WindowActivate) && source == this) {
            _activateAtAPress(false);
        }
    }
    if (event->type() == QEvent::WindowActivate && source == this) {
        _focus_take_back_due = x11_extensions::application_connection() != nullptr
            && x11_window_state::in_wayland_session();
        _activated_at = std::chrono::steady_clock::now();
    }
    return QDialog::eventFilter(source, event);
}

void TrayWidget::_onApplicationFocusChanged(QWidget* old, QWidget* now)
{
    // Once one of its own widgets holds the focus, the popup gets no FocusOut of its own when the focus leaves.
    if (old == nullptr || !_isInside(old) || _isInside(now) || now == this || !isVisible())
        return;
    // A focused widget that was disabled or went away leaves the keyboard with the popup while it stays active.
    if (now == nullptr && QApplication::activeWindow() == this)
        return;
    _onFocusLost();
}

bool TrayWidget::_isInside(const QWidget* widget) const
{
    return widget != nullptr && widget != this && widget->window() == this;
}

void TrayWidget::_onFocusLost()
{
    if (_focusTakenBack()) {
        Logger::logd("TrayWidget: the compositor took back the focus the popup gave itself; it stays open");
        return;
    }
    if (_signal_focus_out && _focusLossIsThisSurfaces() && _answerFocusLoss() == FocusLoss::Hide) {
        emit FocusOut();
        hide();
    }
}

bool TrayWidget::_focusTakenBack()
{
    // Neither another program nor a click took it: no window holds the focus now, and the activation was a moment
    // ago. A later loss to no window is the user's move to a Wayland window, and where the compositor lets the
    // popup keep its focus (mutter, KWin), the first loss is that move too.
    return std::exchange(_focus_take_back_due, false) && isVisible()
        && std::chrono::steady_clock::now() - _activated_at < FOCUS_TAKE_BACK_WINDOW
        && x11_window_state::input_focus_on_no_window();
}

bool TrayWidget::_focusLossIsThisSurfaces() const
{
    // On Wayland a popup hidden and shown again at once is a new surface, and the focus the one before loses can come
    // after the show (the compositor's word lags on a busy machine). A surface not yet exposed has had no focus.
    const QWindow* native = windowHandle();
    return !WaylandHideGate::onWayland() || (native != nullptr && native->isExposed());
}

void TrayWidget::_onAvailableGeometryChanged(const QRect&)
{
    update();
    _reposition();
}

void TrayWidget::_onStackingChecked()
{
    if (!_bound_position_to_taskbar || !WaylandHideGate::shows(this))
        return;
    // Only a changed room: the pointer a popup by a drawn icon stands by has moved on since.
    if (_roomOffPanelsHere() == _placed_in_room)
        return;
    Logger::logd("TrayWidget: the panels changed; placing the popup again");
    _reposition();
}

QRect TrayWidget::_roomOffPanelsHere() const
{
    const QScreen* here = QGuiApplication::screenAt(geometry().center());
    if (here == nullptr)
        here = ScreenSizeUtils::getPrimaryScreen();
    return here != nullptr ? panel_struts::room_off_panels(here) : QRect();
}

void TrayWidget::_detectAndRecoverFromFreezing()
{
    // Nothing to detect on this platform.
}

void TrayWidget::_reposition()
{
    if (!_bound_position_to_taskbar)
        return;
    _placeByTheIconOrFallback();
    if (x11_extensions::application_connection() != nullptr)
        _placed_in_room = _roomOffPanelsHere();
}

void TrayWidget::_placeByTheIconOrFallback()
{
    if (_tray_icon != nullptr) {
        const std::optional<QRect> embedded = _embeddedIconGeometry();
        const QRect icon_rect = embedded ? panel_struts::from_root_pixels(*embedded, panel_struts::screen_scales())
                                         : _tray_icon->geometry();
        Logger::logd(QStringLiteral("TrayWidget._reposition: tray icon geometry=(%1, %2, %3x%4), valid=%5, empty=%6")
                         .arg(icon_rect.x())
                         .arg(icon_rect.y())
                         .arg(icon_rect.width())
                         .arg(icon_rect.height())
                         .arg(QString::fromLatin1(py_text::bool_text(icon_rect.isValid())))
                         .arg(QString::fromLatin1(py_text::bool_text(icon_rect.isEmpty()))));
        if (icon_rect.isValid() && !icon_rect.isEmpty()) {
            if (QScreen* screen = QGuiApplication::screenAt(icon_rect.center())) {
                const QRect room = panel_struts::room_off_panels(screen);
                if (_iconInAPanel(icon_rect, room, embedded.has_value())) {
                    _repositionRelativeToIcon(icon_rect, screen, room);
                    return;
                }
                Logger::logd("TrayWidget._reposition: the tray icon is in no panel, using fallback");
            } else {
                Logger::logd("TrayWidget._reposition: no screen at icon center, using fallback");
            }
        } else {
            Logger::logd("TrayWidget._reposition: icon geometry invalid, using fallback");
        }
        // A tray that draws the icon itself (a StatusNotifier host) tells nothing of where it stands; shown while the
        // pointer rests on a panel, as at a click on the icon, the popup stands by the pointer.
        if (x11_extensions::application_connection() != nullptr) {
            const QPoint pointer = QCursor::pos();
            if (QScreen* screen = QGuiApplication::screenAt(pointer)) {
                const QRect room = panel_struts::room_off_panels(screen);
                if (panel_struts::on_a_panel(pointer, screen->geometry(), room)) {
                    Logger::logd("TrayWidget._reposition: by the pointer, which rests on a panel");
                    _repositionRelativeToIcon(QRect(pointer, QSize(1, 1)), screen, room);
                    return;
                }
            }
        }
    }
    _repositionFallback();
}

bool TrayWidget::_iconInAPanel(const QRect& icon_rect, const QRect& room, bool embedded)
{
    if (x11_extensions::application_connection() == nullptr)
        return true;   // elsewhere the platform's geometry is the icon's place or nothing
    // A panel that paints its icons itself (lxqt-panel) keeps the real window out of sight, somewhere in the open
    // room; before a panel takes it in, Qt's icon window stands at the root's origin.
    return embedded && !room.contains(icon_rect.center());
}

std::optional<QRect> TrayWidget::_embeddedIconGeometry()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(x11_extensions::TRAY_ICON_WINDOW_NAME)
            && window->internalWinId() != 0)
            if (const std::optional<QRect> geometry = x11_extensions::embedded_geometry(window->internalWinId()))
                return geometry;
    return std::nullopt;
}

QPoint TrayWidget::cornerPoint(Corner corner, const QRect& available, QSize popup_size, int gap)
{
    const int left = available.left() + gap;
    const int right = available.right() - popup_size.width() - gap;
    const int top = available.top() + gap;
    const int bottom = available.bottom() - popup_size.height() - gap;
    switch (corner) {
    case Corner::TopLeft:
        return {left, top};
    case Corner::TopRight:
        return {right, top};
    case Corner::BottomLeft:
        return {left, bottom};
    case Corner::BottomRight:
        break;
    }
    return {right, bottom};
}

TrayWidget::Corner TrayWidget::iconCorner(QPoint icon_centre, QPoint screen_centre)
{
    const bool top = icon_centre.y() < screen_centre.y();
    const bool left = icon_centre.x() < screen_centre.x();
    if (top)
        return left ? Corner::TopLeft : Corner::TopRight;
    return left ? Corner::BottomLeft : Corner::BottomRight;
}

double TrayWidget::fallbackAngleDegrees(const QRect& screen_geometry, const QRect& available)
{
    const QPoint vector_to_taskbar = screen_geometry.center() - available.center();
    // x first: measured from straight down toward the right.
    return std::atan2(vector_to_taskbar.x(), vector_to_taskbar.y()) * 180.0 / std::numbers::pi;
}

TrayWidget::Corner TrayWidget::fallbackCorner(double angle_degrees)
{
    if ((angle_degrees >= -45 && angle_degrees <= 45) || (angle_degrees >= 45 && angle_degrees <= 135))
        return Corner::BottomRight;
    if (angle_degrees >= -135 && angle_degrees <= -45)
        return Corner::BottomLeft;
    return Corner::TopRight;
}

void TrayWidget::_repositionRelativeToIcon(const QRect& icon_rect, const QScreen* screen, const QRect& room)
{
    const Corner corner = iconCorner(icon_rect.center(), screen->geometry().center());
    move(cornerPoint(corner, room, size(), padding_to_screen_border_in_pixels));
}

void TrayWidget::_repositionFallback()
{
    QScreen* screen = ScreenSizeUtils::getPrimaryScreenToPlace(frameGeometry());
    if (screen == nullptr)
        return;
    const QRect available = panel_struts::room_off_panels(screen);
    const Corner corner = fallbackCorner(fallbackAngleDegrees(screen->geometry(), available));
    move(cornerPoint(corner, available, size(), padding_to_screen_border_in_pixels));
}
