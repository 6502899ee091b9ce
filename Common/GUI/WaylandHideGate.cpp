#include "Common/GUI/WaylandHideGate.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int POLL_MS = 10;   // how often the quit's wait looks at the gates

std::optional<bool>& _on_wayland_override()
{
    static std::optional<bool> on_wayland;
    return on_wayland;
}

}   // namespace

WaylandHideGate::WaylandHideGate(QWidget* window, std::function<void()> hide)
    : QObject(window)
    , _window(window)
    , _hide(std::move(hide))
{
    _wait_bound.setSingleShot(true);
    _wait_bound.setInterval(MAX_WAIT_MS);
    connect(&_wait_bound, &QTimer::timeout, this, &WaylandHideGate::_release);
    window->installEventFilter(this);   // for its deferred delete
}

void WaylandHideGate::setOnWaylandForTesting(std::optional<bool> on_wayland)
{
    _on_wayland_override() = on_wayland;
}

bool WaylandHideGate::onWayland()
{
    if (const std::optional<bool>& on_wayland = _on_wayland_override())
        return *on_wayland;
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WaylandHideGate::shows(const QWidget* window)
{
    if (window == nullptr || !window->isVisible())
        return false;
    const auto* gate = window->findChild<WaylandHideGate*>(QString(), Qt::FindDirectChildrenOnly);
    return gate == nullptr || !gate->_hiding || gate->_show_after;
}

std::vector<QPointer<QWidget>> WaylandHideGate::_hideEveryWindow()
{
    std::vector<QPointer<QWidget>> hidden;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        hidden.emplace_back(window);
        window->hide();
    }
    return hidden;
}

bool WaylandHideGate::_anyHideWaits()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const auto* gate = window->findChild<WaylandHideGate*>(QString(), Qt::FindDirectChildrenOnly);
        if (gate != nullptr && gate->_hiding)
            return true;
    }
    return false;
}

void WaylandHideGate::hideEveryWindowThen(std::function<void()> then)
{
    if (!onWayland()) {
        then();
        return;
    }
    std::vector<QPointer<QWidget>> hidden = _hideEveryWindow();
    // Each gate lets go at its last frame or at its bound; this bound only guards against one that never does.
    auto* poll = new QTimer(QCoreApplication::instance());
    QElapsedTimer waited;
    waited.start();
    connect(poll, &QTimer::timeout, poll, [poll, waited, hidden = std::move(hidden), then = std::move(then)] {
        if (_anyHideWaits() && waited.elapsed() < 2 * MAX_WAIT_MS)
            return;
        poll->deleteLater();
        // Closed as Qt's quit would have closed them, now without a surface: what a window keeps at its close (a
        // choice not to show it again) is kept. A dialog is then rejected, as its close rejects it while it shows
        // (its owner hears that it finished); a dialog's end eats the close event, so the close goes first.
        for (const QPointer<QWidget>& window : hidden) {
            if (!window || window->isVisible())
                continue;
            window->close();
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
        }
        then();
    });
    poll->start(POLL_MS);
}

void WaylandHideGate::hideEveryWindowBeforeTheEnd()
{
    if (!onWayland())
        return;
    (void)_hideEveryWindow();
    // The wake-up makes sure the wait for events ends with the bound, whatever the gates do.
    QTimer wake_up;
    wake_up.start(2 * MAX_WAIT_MS);
    QElapsedTimer waited;
    waited.start();
    while (_anyHideWaits() && waited.elapsed() < 2 * MAX_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool WaylandHideGate::holdsHide(std::function<void()> then)
{
    if (_hiding) {
        _show_after = {};
        if (then)
            _after_hide.push_back(std::move(then));
        return true;
    }
    QWindow* native = _window->windowHandle();
    // Unexposed, the window draws nothing, and a frame held back by the compositor stays so. A hide asked within
    // Qt's own (the focus leaving the window as it goes) goes with it.
    if (!onWayland() || !_window->isVisible() || _window->isHidden() || native == nullptr || !native->isExposed())
        return false;
    _hiding = true;
    if (then)
        _after_hide.push_back(std::move(then));
    // A paint meanwhile would send a frame again, after the last one is done.
    _updates_were_enabled = _window->updatesEnabled();
    _window->setUpdatesEnabled(false);
    _native_window = native;
    native->installEventFilter(this);
    _update_requests_left = 2;
    native->requestUpdate();
    _wait_bound.start();
    return true;
}

bool WaylandHideGate::closeOwn(const std::function<bool()>& close)
{
    const QScopedValueRollback<bool> own(_closing_itself, true);
    _close_follows_hide = false;
    // Refused while the hide waits, the close is still on its way: the dialog's end follows the hide.
    return close() || std::exchange(_close_follows_hide, false);
}

void WaylandHideGate::endDialog(const std::function<void()>& done)
{
    if (!_in_close_that_goes_at_once && holdsHide(done)) {
        _end_waits = true;
        return;
    }
    done();
}

void WaylandHideGate::closeEvent(QCloseEvent* event, const std::function<void()>& base)
{
    // Qt's quit closes through the native window, as the window's own close does, but not spontaneously as the
    // compositor's close comes.
    const bool waits = _closing_itself || event->spontaneous();
    // A dialog whose end waits is closed already: a second close ends nothing more, as for a closed one.
    if (!_end_waits) {
        const QScopedValueRollback<bool> at_once(_in_close_that_goes_at_once, !waits);
        base();
    }
    // Accepted while the window still shows (a base that closes without a dialog's end), Qt would destroy the
    // native window at once: the close is done again once the window is hidden.
    if (waits && !_hiding && event->isAccepted()
        && holdsHide([window = QPointer<QWidget>(_window)] {
               if (window)
                   window->close();
           }))
        _end_waits = true;
    if (!_hiding)
        return;
    // Refused, the close leaves Qt the native window: the dialog's end, once hidden, closes it. QDialog refuses any
    // close whose hide has not gone through yet: one that goes at once is as good as done.
    event->setAccepted(!waits);
    _close_follows_hide = waits;
}

bool WaylandHideGate::holdsShow(std::function<void()> show)
{
    if (!_hiding)
        return false;
    _show_after = std::move(show);
    return true;
}

bool WaylandHideGate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window) {
        if (event->type() != QEvent::DeferredDelete || !(_hiding || holdsHide()))
            return false;
        // Destroyed now, its surface would go with the frame on its way; deleted once hidden.
        _delete_after = true;
        return true;
    }
    if (!_hiding || watched != _native_window)
        return false;
    if (event->type() == QEvent::UpdateRequest) {
        // Qt asks for the next frame once the last one is done, or at once where none is on its way. The first may
        // still come from a frame done before the wait, whose paint Qt sent after it (a paint that waited for that
        // frame); nothing is painted since, so the second comes once every frame is done. Taken here, neither is
        // drawn for a window that is going.
        if (--_update_requests_left > 0)
            _native_window->requestUpdate();
        else
            _release();
        return true;
    }
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // The surface goes now by other means; the hide follows once that is over.
        _native_window->removeEventFilter(this);
        _native_window = nullptr;
        QMetaObject::invokeMethod(this, &WaylandHideGate::_release, Qt::QueuedConnection);
    }
    return false;
}

void WaylandHideGate::_release()
{
    if (!_hiding)
        return;
    _hiding = false;
    _end_waits = false;
    _wait_bound.stop();
    if (_native_window)
        _native_window->removeEventFilter(this);
    _native_window = nullptr;
    std::function<void()> show = std::exchange(_show_after, {});
    const std::vector<std::function<void()>> after_hide = std::exchange(_after_hide, {});
    _hide();
    _window->setUpdatesEnabled(_updates_were_enabled);
    const QPointer<WaylandHideGate> alive(this);
    for (const std::function<void()>& step : after_hide) {
        step();
        if (alive.isNull())
            return;   // a dialog's end may delete it
    }
    if (_delete_after) {
        // Not deleteLater() again: Qt drops a second deferred delete of an object while it counts the first as
        // pending, which the one held here still is.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [window = QPointer<QWidget>(_window)] { delete window.data(); },
            Qt::QueuedConnection);
        return;
    }
    if (show)
        show();
}
