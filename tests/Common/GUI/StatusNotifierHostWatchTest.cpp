// The StatusNotifier host's presence, followed on a private bus against a watcher served from a thread of its own
// that the tests can freeze, as a stopped panel is.
#include "Common/GUI/StatusNotifierHostWatch.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "tests/support/DBusAddress.h"
#include "tests/support/HeldThread.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

const QString WATCHER = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WATCHER_PATH = QStringLiteral("/StatusNotifierWatcher");
const QString WATCHER_CONNECTION = QStringLiteral("fake-status-notifier-watcher");
const QString CLIENT_CONNECTION = QStringLiteral("status-notifier-host-watch");

class FakeWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)

public:
    bool isHostRegistered() const
    {
        ++reads;
        return host_registered;
    }

    std::atomic<bool> host_registered { true };
    mutable std::atomic<int> reads { 0 };   // the property's reads, answered on the watcher's thread
};

QDBusConnection served()
{
    return QDBusConnection(WATCHER_CONNECTION);
}

void take_the_name()
{
    ASSERT_TRUE(served().registerService(WATCHER));
}

void give_up_the_name()
{
    ASSERT_TRUE(served().unregisterService(WATCHER));
}

// Sent from the watcher's connection, as its own; the watcher's thread is not needed for it.
void send_signal(const char* name)
{
    served().send(QDBusMessage::createSignal(WATCHER_PATH, WATCHER, QString::fromLatin1(name)));
}

// Counts the watcher's signals where the watch hears them too.
class SignalCount : public QObject
{
    Q_OBJECT
public slots:
    void heard() { ++count; }

public:
    int count = 0;
};

// A bus daemon of the test's own, and the watcher on its thread; the watch under test lives on the test's thread.
class StatusNotifierHostWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _daemon.start("dbus-daemon",
            { "--session", "--nofork", "--print-address",
                QString::fromStdString(
                    "--address=" + orvel_test::dbus_unix_path_address((_folder / "bus").string())) });
        if (!_daemon.waitForStarted(orvel_test::load_scaled_ms(5000))
            || !_daemon.waitForReadyRead(orvel_test::load_scaled_ms(5000)))
            GTEST_SKIP() << "dbus-daemon does not start here";
        _address = QString::fromUtf8(_daemon.readLine()).trimmed();
        _thread.start();
        watcher.moveToThread(&_thread);
        QDBusConnection served = QDBusConnection::connectToBus(_address, WATCHER_CONNECTION);
        ASSERT_TRUE(served.isConnected());
        ASSERT_TRUE(served.registerObject(WATCHER_PATH, &watcher, QDBusConnection::ExportAllProperties));
    }

    void TearDown() override
    {
        watch.reset();
        QDBusConnection::disconnectFromBus(CLIENT_CONNECTION);
        QDBusConnection::disconnectFromBus(WATCHER_CONNECTION);
        _thread.quit();
        _thread.wait(orvel_test::load_scaled_ms(5000));
        _daemon.terminate();
        _daemon.waitForFinished(orvel_test::load_scaled_ms(5000));
    }

    StatusNotifierHostWatch& make_watch()
    {
        watch = std::make_unique<StatusNotifierHostWatch>(QDBusConnection::connectToBus(_address, CLIENT_CONNECTION));
        changes = std::make_unique<QSignalSpy>(watch.get(), &StatusNotifierHostWatch::changed);
        return *watch;
    }

    // Until what the watcher said and did so far has reached the watch, and the reads it started are answered:
    // each round's call is answered after everything the watcher sent before it.
    void settle()
    {
        for (int round = 0; round < 2; ++round) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                WATCHER, WATCHER_PATH, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << WATCHER << QStringLiteral("IsStatusNotifierHostRegistered");
            QDBusConnection(CLIENT_CONNECTION).call(get, QDBus::Block, orvel_test::load_scaled_ms(10000));
            QCoreApplication::processEvents();
        }
    }

    bool comes_to(std::optional<bool> word) const
    {
        return QTest::qWaitFor([&] { return watch->hostRegistered() == word; }, orvel_test::load_scaled_ms(10000));
    }

    FakeWatcher watcher;
    std::unique_ptr<StatusNotifierHostWatch> watch;
    std::unique_ptr<QSignalSpy> changes;

private:
    orvel_test::ScratchFolder _folder;
    QProcess _daemon;
    QString _address;
    QThread _thread;
};

TEST_F(StatusNotifierHostWatchTest, WithNoWatcherOnTheBusThereIsNoHost)
{
    make_watch();
    EXPECT_TRUE(comes_to(false));
}

TEST_F(StatusNotifierHostWatchTest, WithoutABusThereIsNoHostAtOnce)
{
    const StatusNotifierHostWatch watch_without_a_bus(QDBusConnection(QStringLiteral("no-such-connection")));
    EXPECT_EQ(watch_without_a_bus.hostRegistered(), false);
}

// What the watcher does after the watch has its first word, and the word that follows.
struct HostCase {
    const char* name;
    bool host_at_first;
    std::function<void(FakeWatcher&)> then;
    bool host_after;
};

void PrintTo(const HostCase& row, std::ostream* out)
{
    *out << row.name;
}

class StatusNotifierHostChangeTest : public StatusNotifierHostWatchTest, public ::testing::WithParamInterface<HostCase>
{
};

TEST_P(StatusNotifierHostChangeTest, FollowsTheWatchersWord)
{
    const HostCase& row = GetParam();
    watcher.host_registered = row.host_at_first;
    take_the_name();
    make_watch();
    ASSERT_TRUE(comes_to(row.host_at_first));
    changes->clear();
    row.then(watcher);
    settle();
    EXPECT_EQ(watch->hostRegistered(), row.host_after);
    EXPECT_EQ(changes->count(), row.host_after == row.host_at_first ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts, StatusNotifierHostChangeTest,
    ::testing::Values(HostCase { "AHostRegisters", false,
                          [](FakeWatcher& w) {
                              w.host_registered = true;
                              send_signal("StatusNotifierHostRegistered");
                          },
                          true },
        HostCase { "TheLastHostGoes", true,
            [](FakeWatcher& w) {
                w.host_registered = false;
                send_signal("StatusNotifierHostUnregistered");
            },
            false },
        HostCase { "AHostGoesAndAnotherStays", true,
            [](FakeWatcher&) { send_signal("StatusNotifierHostUnregistered"); }, true },
        HostCase { "TheWatcherLeavesTheBus", true, [](FakeWatcher&) { give_up_the_name(); }, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusNotifierHostWatchTest, AWatcherThatComesBackIsReadAnew)
{
    take_the_name();
    make_watch();
    ASSERT_TRUE(comes_to(true));
    give_up_the_name();
    ASSERT_TRUE(comes_to(false));
    take_the_name();
    EXPECT_TRUE(comes_to(true));
    EXPECT_EQ(changes->count(), 3);
}

// A frozen or slow panel: the word is there at once, the last one, and asking for it asks nothing of the watcher;
// the answer the watcher gives later is taken.
TEST_F(StatusNotifierHostWatchTest, AnswersAtOnceFromTheLastWordWhileTheWatcherIsFrozen)
{
    take_the_name();
    make_watch();
    ASSERT_TRUE(comes_to(true));
    SignalCount heard;
    ASSERT_TRUE(QDBusConnection(CLIENT_CONNECTION)
                    .connect(WATCHER, WATCHER_PATH, WATCHER, QStringLiteral("StatusNotifierHostUnregistered"), &heard,
                        SLOT(heard())));
    const int reads = watcher.reads;
    orvel_test::HeldThread frozen(&watcher);
    ASSERT_TRUE(frozen.held());
    watcher.host_registered = false;
    send_signal("StatusNotifierHostUnregistered");   // the watch reads the property again, and waits for the answer
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.count == 1; }, orvel_test::load_scaled_ms(10000)));
    QCoreApplication::processEvents();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(watch->hostRegistered(), true);
    EXPECT_EQ(watcher.reads, reads) << "the frozen watcher answered";
    frozen.release();
    EXPECT_TRUE(comes_to(false));
    EXPECT_EQ(watcher.reads, reads + 1) << "only the watch's own read reached the watcher";
}

}   // namespace

#include "StatusNotifierHostWatchTest.moc"
