#include "Hushlens/GUI/FirstExposureWatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

FirstExposureWatcher::FirstExposureWatcher(QWindow* window, std::function<void()> then, QObject* context)
    : QObject(context)
    , _then(std::move(then))
{
    window->installEventFilter(this);
    QTimer::singleShot(WAIT_MS, this, [this] { _run(); });
}

bool FirstExposureWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        _run();
    }
    return false;
}

void FirstExposureWatcher::_run()
{
    if (!_then)
        return;
    // Posted: the exposure is painted before `then` runs.
    QTimer::singleShot(0, parent(), std::move(_then));
    _then = nullptr;
    deleteLater();
}
