#pragma once
#include <optional>

#include <QDBusConnection>
#include <QObject>

class QDBusPendingCallWatcher;

// Follows whether the StatusNotifier watcher has a host (a panel that draws the items) without ever waiting on the
// watcher: its name's owner comes from the bus daemon, its word from reads of the property answered later and from its
// host signals. A watcher that does not answer (a frozen panel) leaves its last word standing. GUI thread.
class StatusNotifierHostWatch : public QObject
{
    Q_OBJECT
public:
    explicit StatusNotifierHostWatch(const QDBusConnection& bus, QObject* parent = nullptr);

    // The application's, on the session bus, made at the first call; nothing without an application.
    static StatusNotifierHostWatch* session();

    // Nothing until the watcher has answered, or its absence is known.
    std::optional<bool> hostRegistered() const;

signals:
    void changed();   // a host came or went

private slots:
    void _onHostRegistered();
    void _onHostUnregistered();
    void _onWatcherOwnerChanged(const QString& name, const QString& old_owner, const QString& new_owner);

private:
    void _read();
    void _onRead(QDBusPendingCallWatcher* call);
    void _set(bool registered);

    QDBusConnection _bus;
    QDBusPendingCallWatcher* _read_pending = nullptr;   // the latest read; an earlier one's answer is stale
    std::optional<bool> _registered;
};
