// orvel_fake_logind [--error] [--delay-ms N] SIGNAL...: logind's login manager on the bus that
// DBUS_SYSTEM_BUS_ADDRESS names, for tests and probes. It answers GetSessionByPID with a session path (or an
// error with --error), prints "ready" once it owns the name, and N ms after the first session lookup sends the
// signals in order, 100 ms apart: lock, unlock (the session's), sleep, resume (PrepareForSleep true, false).
// It prints "sent" after the last one and ends after another second.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QTimer>

namespace {

const QString SESSION_PATH = QStringLiteral("/org/freedesktop/login1/session/_3fake");

class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    FakeLoginManager(bool answer_error, int delay_ms, QStringList signal_names)
        : _answer_error(answer_error)
        , _delay_ms(delay_ms)
        , _signals(std::move(signal_names))
    {
    }

public slots:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        std::printf("lookup %u\n", pid);
        std::fflush(stdout);
        if (!_started) {
            _started = true;
            QTimer::singleShot(_delay_ms, this, &FakeLoginManager::_sendNext);
        }
        if (_answer_error) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("no session"));
            return {};
        }
        return QDBusObjectPath(SESSION_PATH);
    }

private:
    void _sendNext()
    {
        if (_signals.isEmpty()) {
            std::printf("sent\n");
            std::fflush(stdout);
            QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
            return;
        }
        const QString name = _signals.takeFirst();
        QDBusMessage message;
        if (name == "lock" || name == "unlock") {
            message = QDBusMessage::createSignal(SESSION_PATH, QStringLiteral("org.freedesktop.login1.Session"),
                                                 name == "lock" ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
        } else {
            message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                 QStringLiteral("org.freedesktop.login1.Manager"),
                                                 QStringLiteral("PrepareForSleep"));
            message << (name == "sleep");
        }
        QDBusConnection::systemBus().send(message);
        QTimer::singleShot(100, this, &FakeLoginManager::_sendNext);
    }

    bool _answer_error;
    int _delay_ms;
    QStringList _signals;
    bool _started = false;
};

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool answer_error = false;
    int delay_ms = 500;
    QStringList signal_names;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--error") {
            answer_error = true;
        } else if (arg == "--delay-ms" && i + 1 < argc) {
            delay_ms = std::atoi(argv[++i]);
        } else if (arg == "lock" || arg == "unlock" || arg == "sleep" || arg == "resume") {
            signal_names << arg;
        } else {
            std::fprintf(stderr, "usage: orvel_fake_logind [--error] [--delay-ms N] lock|unlock|sleep|resume...\n");
            return 2;
        }
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    FakeLoginManager manager(answer_error, delay_ms, signal_names);
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "orvel_fake_logind: cannot serve on the system bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "FakeLogind.moc"
