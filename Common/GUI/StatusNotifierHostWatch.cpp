#include "Common/GUI/StatusNotifierHostWatch.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

#include "Common/Utils/OS/Logger.h"

namespace {

const QString WATCHER_SERVICE = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WATCHER_PATH = QStringLiteral("/StatusNotifierWatcher");
const QString WATCHER_INTERFACE = QStringLiteral("org.kde.StatusNotifierWatcher");

}   // namespace

StatusNotifierHostWatch::StatusNotifierHostWatch(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , _bus(bus)
{
    if (!_bus.isConnected()) {
        _registered = false;
        return;
    }
    // Only the bus daemon answers these, never the watcher itself.
    auto* owner_watch = new QDBusServiceWatcher(WATCHER_SERVICE, _bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(
        owner_watch, &QDBusServiceWatcher::serviceOwnerChanged, this, &StatusNotifierHostWatch::_onWatcherOwnerChanged);
    _bus.connect(WATCHER_SERVICE, WATCHER_PATH, WATCHER_INTERFACE, QStringLiteral("StatusNotifierHostRegistered"), this,
        SLOT(_onHostRegistered()));
    _bus.connect(WATCHER_SERVICE, WATCHER_PATH, WATCHER_INTERFACE, QStringLiteral("StatusNotifierHostUnregistered"),
        this, SLOT(_onHostUnregistered()));
    _read();
}

StatusNotifierHostWatch* StatusNotifierHostWatch::session()
{
    static QPointer<StatusNotifierHostWatch> watch;
    if (watch == nullptr && QCoreApplication::instance() != nullptr)
        watch = new StatusNotifierHostWatch(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return watch;
}

std::optional<bool> StatusNotifierHostWatch::hostRegistered() const
{
    return _registered;
}

void StatusNotifierHostWatch::_onHostRegistered()
{
    _set(true);
}

void StatusNotifierHostWatch::_onHostUnregistered()
{
    _read();   // another host may still be there
}

void StatusNotifierHostWatch::_onWatcherOwnerChanged(const QString&, const QString&, const QString& new_owner)
{
    if (!new_owner.isEmpty()) {
        _read();
        return;
    }
    delete _read_pending;   // what the watcher that went would have said no longer counts
    _read_pending = nullptr;
    _set(false);
}

void StatusNotifierHostWatch::_read()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        WATCHER_SERVICE, WATCHER_PATH, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << WATCHER_INTERFACE << QStringLiteral("IsStatusNotifierHostRegistered");
    delete _read_pending;
    _read_pending = new QDBusPendingCallWatcher(_bus.asyncCall(get), this);
    connect(_read_pending, &QDBusPendingCallWatcher::finished, this, &StatusNotifierHostWatch::_onRead);
}

void StatusNotifierHostWatch::_onRead(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    if (call != _read_pending)
        return;
    _read_pending = nullptr;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (!reply.isError()) {
        _set(reply.value().variant().toBool());
        return;
    }
    const QDBusError::ErrorType error = reply.error().type();
    if (error == QDBusError::NoReply || error == QDBusError::Timeout || error == QDBusError::TimedOut) {
        Logger::logw("StatusNotifierHostWatch: the StatusNotifier watcher did not answer; its last word stands");
        return;
    }
    _set(false);   // no watcher, or one that has no such property
}

void StatusNotifierHostWatch::_set(bool registered)
{
    if (_registered == registered)
        return;
    _registered = registered;
    emit changed();
}
