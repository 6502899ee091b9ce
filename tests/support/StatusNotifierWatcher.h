#pragma once
#include <atomic>
#include <mutex>

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvel_test {

// The panel side of the StatusNotifier protocol: it only records the items that register. Served on a bus by the
// test (registerObject with every slot, property and signal exported), from a thread of its own where the test's
// own thread makes blocking calls that the item answers.
class FakeStatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool isHostRegistered() const
    {
        ++reads;
        return host_registered;
    }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        std::lock_guard held(_lock);
        return _items;
    }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        // Qt passes its bus name, or a path with the sender being the item's connection.
        const QString item = service.startsWith('/') ? message.service() + service : service;
        std::lock_guard held(_lock);
        _items << item;
    }
    void RegisterStatusNotifierHost(const QString&) { }

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

public:
    std::atomic<bool> host_registered{true};
    mutable std::atomic<int> reads{0};   // of the host's presence, answered on the watcher's thread

private:
    mutable std::mutex _lock;   // written on the watcher's thread, read by the tests
    QStringList _items;
};

}   // namespace orvel_test
