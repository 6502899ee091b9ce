// orvel_fake_logind [--error] [--delay-ms N] [--hold-caller-ms M] SIGNAL...: logind's login manager on the bus
// that DBUS_SYSTEM_BUS_ADDRESS names, for tests and probes. It answers GetSessionByPID with a session path (or an
// error with --error) and prints "ready" once it owns the name and watches the bus. Once a session was looked up
// and the bus holds a subscription to every signal the caller can get (PrepareForSleep for sleep and resume; the
// session's Lock and Unlock for lock and unlock, when a session was given), it prints "subscribed" and N ms later
// sends the signals in order, 100 ms apart: lock, unlock (the session's), sleep, resume (PrepareForSleep true,
// false). It prints "sent" after the last one and ends after another second. With --hold-caller-ms, the process
// that looked its session up is stopped (SIGSTOP) as it gets the answer and let go M ms later, as a loaded
// machine may hold it.
//
// The subscriptions are read from dbus-monitor (the bus's AddMatch calls, from "ready" on): a signal sent before
// the caller subscribed would be lost, however long a fixed delay.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace {

const QString SESSION_PATH = QStringLiteral("/org/freedesktop/login1/session/_3fake");
constexpr int MONITOR_START_MS = 10000;

void print_line(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    FakeLoginManager(bool answer_error, int delay_ms, int hold_caller_ms, QStringList signal_names)
        : _answer_error(answer_error)
        , _delay_ms(delay_ms)
        , _hold_caller_ms(hold_caller_ms)
        , _signals(std::move(signal_names))
    {
        if (_signals.contains("sleep") || _signals.contains("resume"))
            _awaited.insert(QStringLiteral("PrepareForSleep"));
        if (!_answer_error && _signals.contains("lock"))
            _awaited.insert(QStringLiteral("Lock"));
        if (!_answer_error && _signals.contains("unlock"))
            _awaited.insert(QStringLiteral("Unlock"));
    }

    // Starts watching the bus's subscriptions; false when the monitor could not start.
    bool watchSubscriptions()
    {
        _monitor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The monitor goes with this program, however it ends.
        _monitor.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        _monitor.start(QStringLiteral("dbus-monitor"),
                       {QStringLiteral("--system"),
                        QStringLiteral("type='method_call',interface='org.freedesktop.DBus',member='AddMatch'")});
        if (!_monitor.waitForStarted(MONITOR_START_MS))
            return false;
        // It is a monitor once the bus has taken its name away.
        while (!_monitoring && _monitor.waitForReadyRead(MONITOR_START_MS))
            _readMonitor();
        if (!_monitoring)
            return false;
        connect(&_monitor, &QProcess::readyReadStandardOutput, this, &FakeLoginManager::_readMonitor);
        return true;
    }

public slots:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        std::printf("lookup %u\n", pid);
        std::fflush(stdout);
        if (!_looked_up) {
            _looked_up = true;
            if (_hold_caller_ms > 0 && ::kill(static_cast<pid_t>(pid), SIGSTOP) == 0)
                QTimer::singleShot(_hold_caller_ms, this, [pid] { ::kill(static_cast<pid_t>(pid), SIGCONT); });
            _startWhenSubscribed();
        }
        if (_answer_error) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("no session"));
            return {};
        }
        return QDBusObjectPath(SESSION_PATH);
    }

private:
    void _readMonitor()
    {
        while (_monitor.canReadLine()) {
            const QString line = QString::fromUtf8(_monitor.readLine());
            if (line.contains(QStringLiteral("member=NameLost")))
                _monitoring = true;
            // A rule is the string argument of an AddMatch call.
            if (!line.trimmed().startsWith(QStringLiteral("string \"")))
                continue;
            if (line.contains(QStringLiteral("member='PrepareForSleep'")))
                _subscribed.insert(QStringLiteral("PrepareForSleep"));
            const bool session = line.contains(QStringLiteral("path='") + SESSION_PATH + QStringLiteral("'"));
            if (session && line.contains(QStringLiteral("member='Lock'")))
                _subscribed.insert(QStringLiteral("Lock"));
            if (session && line.contains(QStringLiteral("member='Unlock'")))
                _subscribed.insert(QStringLiteral("Unlock"));
        }
        _startWhenSubscribed();
    }

    void _startWhenSubscribed()
    {
        if (_started || !_looked_up || !_subscribed.contains(_awaited))
            return;
        _started = true;
        print_line("subscribed");
        QTimer::singleShot(_delay_ms, this, &FakeLoginManager::_sendNext);
    }

    void _sendNext()
    {
        if (_signals.isEmpty()) {
            print_line("sent");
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
    int _hold_caller_ms;
    QStringList _signals;
    QSet<QString> _awaited;      // the members whose subscriptions the signals wait for
    QSet<QString> _subscribed;   // those seen on the bus
    QProcess _monitor;
    bool _monitoring = false;
    bool _looked_up = false;
    bool _started = false;
};

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool answer_error = false;
    int delay_ms = 500;
    int hold_caller_ms = 0;
    QStringList signal_names;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--error") {
            answer_error = true;
        } else if (arg == "--delay-ms" && i + 1 < argc) {
            delay_ms = std::atoi(argv[++i]);
        } else if (arg == "--hold-caller-ms" && i + 1 < argc) {
            hold_caller_ms = std::atoi(argv[++i]);
        } else if (arg == "lock" || arg == "unlock" || arg == "sleep" || arg == "resume") {
            signal_names << arg;
        } else {
            std::fprintf(stderr, "usage: orvel_fake_logind [--error] [--delay-ms N] [--hold-caller-ms M] "
                                 "lock|unlock|sleep|resume...\n");
            return 2;
        }
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    FakeLoginManager manager(answer_error, delay_ms, hold_caller_ms, signal_names);
    if (!manager.watchSubscriptions()) {
        std::fprintf(stderr, "orvel_fake_logind: cannot watch the bus with dbus-monitor\n");
        return 1;
    }
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "orvel_fake_logind: cannot serve on the system bus\n");
        return 1;
    }
    print_line("ready");
    return app.exec();
}

#include "FakeLogind.moc"
