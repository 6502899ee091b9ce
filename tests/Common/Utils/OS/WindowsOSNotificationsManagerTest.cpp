#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "Common/Utils/OS/os_session_event_test_source.h"
#include "Common/Utils/OS/windows_os_notifications_manager.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SilentAfterAuthenticationBus.h"
#include "tests/support/SilentUnixListener.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString SESSION_PATH = QStringLiteral("/org/freedesktop/login1/session/_31");
const QString FAKE_CONNECTION = QStringLiteral("orvel-fake-login1");

// logind's manager object as far as the notifications use it.
class FakeLogin1Manager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    std::atomic<bool> answer_error{false};
    std::atomic<bool> never_answer{false};
    std::atomic<uint> asked_pid{0};
    std::atomic<int> calls{0};

public slots:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        asked_pid = pid;
        ++calls;
        if (never_answer) {
            setDelayedReply(true);   // and no reply ever follows
            return {};
        }
        if (answer_error) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("no session"));
            return {};
        }
        return QDBusObjectPath(SESSION_PATH);
    }
};

// logind's session object, for the properties the manager reads when it starts.
class FakeLogin1Session : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool Active READ active)
    Q_PROPERTY(bool LockedHint READ locked_hint)

public:
    bool active() const { return is_active; }
    bool locked_hint() const { return is_locked_hint; }

    std::atomic<bool> is_active{true};
    std::atomic<bool> is_locked_hint{false};
};

// A private bus daemon stands in for the system bus; the fake logind answers on its own thread, because the
// manager's session lookup blocks the test thread.
class PrivateSystemBus : public ::testing::Environment
{
public:
    static PrivateSystemBus* instance;

    void SetUp() override
    {
        instance = this;
        // Only for a run that holds a test of the manager: the bus connection's thread reads the environment while
        // it connects, and other suites' fixtures set HOME and the XDG folders meanwhile (setenv beside getenv can
        // crash the program).
        if (!_manager_tests_selected())
            return;
        _daemon.setProgram(QStringLiteral("dbus-daemon"));
        _daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                              QStringLiteral("--address=") + QString::fromStdString(orvel_test::dbus_unix_path_address(
                                                                  (_scratch / "system_bus").string()))});
        _daemon.start();
        if (!_daemon.waitForStarted(orvel_test::load_scaled_ms(5000))
            || !_daemon.waitForReadyRead(orvel_test::load_scaled_ms(5000)))
            return;
        _address = QString::fromUtf8(_daemon.readLine()).trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", _address.toUtf8());
        QDBusConnection fake = QDBusConnection::connectToBus(_address, FAKE_CONNECTION);
        _thread.start();
        manager.moveToThread(&_thread);
        session.moveToThread(&_thread);
        fake.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots);
        fake.registerService(QStringLiteral("org.freedesktop.login1"));
    }

    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(FAKE_CONNECTION);
        _thread.quit();
        _thread.wait();
        _daemon.terminate();
        _daemon.waitForFinished(orvel_test::load_scaled_ms(5000));
    }

    bool running() const { return !_address.isEmpty(); }

    static void send(const QString& path, const QString& interface, const QString& name, const QVariantList& args = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(args);
        QDBusConnection(FAKE_CONNECTION).send(signal);
    }
    static void prepare_for_sleep(bool before)
    {
        send(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
             QStringLiteral("PrepareForSleep"), {before});
    }
    static void lock() { send(SESSION_PATH, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock")); }
    static void unlock()
    {
        send(SESSION_PATH, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Unlock"));
    }
    static void session_property_changed(const QString& name, bool value)
    {
        send(SESSION_PATH, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
             {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap{{name, value}}, QStringList{}});
    }
    // The session object answers the manager's question for the start values until the returned guard ends.
    std::shared_ptr<void> export_session(bool active, bool locked_hint)
    {
        session.is_active = active;
        session.is_locked_hint = locked_hint;
        QDBusConnection(FAKE_CONNECTION).registerObject(SESSION_PATH, &session, QDBusConnection::ExportAllProperties);
        return std::shared_ptr<void>(nullptr,
                                     [](void*) { QDBusConnection(FAKE_CONNECTION).unregisterObject(SESSION_PATH); });
    }

    FakeLogin1Manager manager;
    FakeLogin1Session session;

private:
    static bool _manager_tests_selected()
    {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite* suite = unit.GetTestSuite(i);
            if (suite->test_to_run_count() == 0)
                continue;
            // The manager's own suite and the tables built on its fixture (named with their instance prefix).
            const std::string name = suite->name();
            if (name == "WindowsOSNotificationsManagerTest" || name.ends_with("/WindowsMessageTest")
                || name.ends_with("/SessionPropertyTest"))
                return true;
        }
        return false;
    }

    orvel_test::ScratchFolder _scratch;
    QProcess _daemon;
    QThread _thread;
    QString _address;
};

PrivateSystemBus* PrivateSystemBus::instance = nullptr;
const auto* const g_bus_environment = ::testing::AddGlobalTestEnvironment(new PrivateSystemBus);

// A round trip on the manager's bus: the match rules it sent before are in place at the daemon afterwards.
void sync_system_bus()
{
    QDBusConnection::systemBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
}

class WindowsOSNotificationsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrivateSystemBus::instance->running()) << "dbus-daemon did not start";
        fake().answer_error = false;
        fake().never_answer = false;
    }
    void TearDown() override { WindowsOSNotificationsManager::set_linux_bus_connection_name_for_testing({}); }

    static FakeLogin1Manager& fake() { return PrivateSystemBus::instance->manager; }

    std::unique_ptr<WindowsOSNotificationsManager> make(const std::string& system = "Linux", bool lock_throws = false)
    {
        auto manager = std::make_unique<WindowsOSNotificationsManager>(
            7,
            [this, lock_throws] {
                events.push_back("lock");
                if (lock_throws)
                    throw std::runtime_error("handler failed");
            },
            [this] { events.push_back("unlock"); }, [this] { events.push_back("suspend"); },
            [this](bool locked) { events.push_back(locked ? "resume(locked)" : "resume(unlocked)"); }, system);
        sync_system_bus();
        return manager;
    }

    bool wait_for_events(std::size_t count)
    {
        return QTest::qWaitFor([&] { return events.size() >= count; }, orvel_test::load_scaled_ms(5000));
    }

    // A system bus at `address` that does not answer in time is named once as not used, and never asked.
    void expect_named_and_never_asked(const std::string& address)
    {
        // The test's own round trips keep Qt's connection, made to the stand-in before the address changes.
        sync_system_bus();
        LogCapture capture;
        const int calls_before = fake().calls;
        {
            orvel_test::ScopedEnv silent_address("DBUS_SYSTEM_BUS_ADDRESS", address);
            auto manager = make();
            EXPECT_TRUE(manager->has_linux_dbus_handler());
            EXPECT_FALSE(manager->linux_session_path().has_value());
            manager->terminate();
            EXPECT_FALSE(manager->has_linux_dbus_handler());
        }
        EXPECT_EQ(fake().calls, calls_before);
        EXPECT_EQ(capture.count_containing("WindowsOSNotificationsManager: the system bus is not used: the bus at "
                                           + address
                                           + " took the connection and did not answer within 2000 ms; session "
                                             "lock/sleep events unavailable."),
            1u);
    }

    std::vector<std::string> events;
};

TEST_F(WindowsOSNotificationsManagerTest, LockThenResumeReportsTheLockedState)
{
    auto manager = make();
    EXPECT_EQ(fake().asked_pid, static_cast<uint>(::getpid()));
    EXPECT_EQ(manager->linux_session_path(), SESSION_PATH);
    PrivateSystemBus::lock();
    // The lock first, as logind sends them apart: under load a burst of the two once reached the manager reversed.
    ASSERT_TRUE(wait_for_events(1));
    PrivateSystemBus::prepare_for_sleep(false);
    ASSERT_TRUE(wait_for_events(2));
    EXPECT_THAT(events, ElementsAre("lock", "resume(locked)"));
    EXPECT_TRUE(manager->system_locked());
}

TEST_F(WindowsOSNotificationsManagerTest, SleepOnlyCallsSuspendedAndKeepsTheLockState)
{
    auto manager = make();
    PrivateSystemBus::prepare_for_sleep(true);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_THAT(events, ElementsAre("suspend"));
    EXPECT_FALSE(manager->system_locked());
}

TEST_F(WindowsOSNotificationsManagerTest, UnlockWithoutLockStillCallsUnlock)
{
    auto manager = make();
    PrivateSystemBus::unlock();
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_THAT(events, ElementsAre("unlock"));
    EXPECT_FALSE(manager->system_locked());
}

TEST_F(WindowsOSNotificationsManagerTest, AThrowingLockCallbackIsLoggedAndTheStateStaysLocked)
{
    LogCapture capture;
    auto manager = make("Linux", true);
    PrivateSystemBus::lock();
    // The lock first, as logind sends them apart: under load a burst of the two once reached the manager reversed.
    ASSERT_TRUE(wait_for_events(1));
    PrivateSystemBus::prepare_for_sleep(false);
    ASSERT_TRUE(wait_for_events(2));
    EXPECT_THAT(events, ElementsAre("lock", "resume(locked)"));
    EXPECT_THAT(capture.lines(), ElementsAre("ERROR WindowsOSNotificationsManager: Linux lock callback error"));
}

TEST_F(WindowsOSNotificationsManagerTest, AnErrorReplyToTheSessionLookupLeavesSleepOnly)
{
    LogCapture capture;
    fake().answer_error = true;
    auto manager = make();
    EXPECT_TRUE(manager->has_linux_dbus_handler());
    EXPECT_FALSE(manager->linux_session_path().has_value());
    PrivateSystemBus::lock();
    PrivateSystemBus::prepare_for_sleep(true);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_THAT(events, ElementsAre("suspend"));
    manager->terminate();
    EXPECT_FALSE(manager->has_linux_dbus_handler());
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(WindowsOSNotificationsManagerTest, ASilentLoginManagerHoldsTheStartOnlyForTheCallsTimeOut)
{
    fake().never_answer = true;
    const auto asked = std::chrono::steady_clock::now();
    auto manager = make();
    // The lookup gives up after its 2 s; the bus's own default would hold the GUI thread for 25 s.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    EXPECT_TRUE(manager->has_linux_dbus_handler());
    EXPECT_FALSE(manager->linux_session_path().has_value());
    PrivateSystemBus::prepare_for_sleep(true);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_THAT(events, ElementsAre("suspend"));
    manager->terminate();
}

TEST_F(WindowsOSNotificationsManagerTest, WithoutAReachableBusNothingIsLogged)
{
    LogCapture capture;
    QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvel/bus"), QStringLiteral("orvel-no-bus"));
    WindowsOSNotificationsManager::set_linux_bus_connection_name_for_testing(QStringLiteral("orvel-no-bus"));
    auto manager = make();
    EXPECT_TRUE(manager->has_linux_dbus_handler());
    EXPECT_FALSE(manager->linux_session_path().has_value());
    EXPECT_THAT(capture.lines(), IsEmpty());
    manager.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("orvel-no-bus"));
}

TEST_F(WindowsOSNotificationsManagerTest, WithoutAnyBusAddressTheManagerGoesOnQuietly)
{
    if (std::filesystem::exists("/run/dbus/system_bus_socket") || std::filesystem::exists("/var/run/dbus/system_bus_socket"))
        GTEST_SKIP() << "this machine has a system bus";
    LogCapture capture;
    const int calls_before = fake().calls;
    {
        orvel_test::ScopedEnv no_address("DBUS_SYSTEM_BUS_ADDRESS", std::nullopt);
        auto manager = make();
        EXPECT_TRUE(manager->has_linux_dbus_handler());
        EXPECT_FALSE(manager->linux_session_path().has_value());
        manager->terminate();
        EXPECT_FALSE(manager->has_linux_dbus_handler());
    }
    EXPECT_EQ(fake().calls, calls_before);
    EXPECT_THAT(capture.lines(), IsEmpty());
}

// A bus that takes the connection and never answers would hold Qt's connect, and the start with it, for good.
TEST_F(WindowsOSNotificationsManagerTest, ASilentSystemBusIsNamedAndNeverAsked)
{
    const orvel_test::ScratchFolder folder;
    const orvel_test::SilentUnixListener silent((folder / "system_bus").string());
    expect_named_and_never_asked(orvel_test::dbus_unix_path_address((folder / "system_bus").string()));
}

// Qt's connect goes on past the authentication to its first call, and would wait 25 s for that call's reply.
TEST_F(WindowsOSNotificationsManagerTest, ASystemBusSilentAfterTheAuthenticationIsNamedAndNeverAsked)
{
    const orvel_test::ScratchFolder folder;
    const orvel_test::SilentAfterAuthenticationBus silent((folder / "system_bus").string());
    expect_named_and_never_asked(orvel_test::dbus_unix_path_address((folder / "system_bus").string()));
}

TEST_F(WindowsOSNotificationsManagerTest, AfterUpdateWindowIdEachSignalArrivesOnce)
{
    auto manager = make();
    manager->update_window_id(99);
    sync_system_bus();
    EXPECT_EQ(manager->window_id(), 99);
    PrivateSystemBus::lock();
    // The lock first: signals sent at once right after the manager subscribes anew can reach it reversed.
    ASSERT_TRUE(wait_for_events(1));
    PrivateSystemBus::prepare_for_sleep(false);
    PrivateSystemBus::prepare_for_sleep(true);   // marks the end: a doubled signal would arrive before it
    ASSERT_TRUE(wait_for_events(3));
    EXPECT_THAT(events, ElementsAre("lock", "resume(locked)", "suspend"));
}

TEST_F(WindowsOSNotificationsManagerTest, TerminateTwiceEndsTheFeed)
{
    auto manager = make();
    manager->terminate();
    manager->terminate();
    EXPECT_FALSE(manager->is_registered());
    EXPECT_FALSE(manager->has_linux_dbus_handler());
    sync_system_bus();
    OSSessionEventTestSource::deliver_session_lock();
    // A listening manager on the same bus tells when both signals have gone by; just subscribed, it may hear them
    // in either order.
    std::vector<std::string> witness;
    WindowsOSNotificationsManager listening(
        1, [&] { witness.push_back("lock"); }, {}, [&] { witness.push_back("suspend"); }, {}, "Linux");
    sync_system_bus();
    PrivateSystemBus::lock();
    PrivateSystemBus::prepare_for_sleep(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return witness.size() >= 2; }, orvel_test::load_scaled_ms(5000)));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WindowsOSNotificationsManagerTest, TheTestEventSourceReachesOnlyListeningManagers)
{
    {
        auto manager = make();
        EXPECT_EQ(OSSessionEventTestSource::registered_count(), 1u);
        OSSessionEventTestSource::deliver_session_lock();
        OSSessionEventTestSource::deliver_prepare_for_sleep(false);
    }
    EXPECT_EQ(OSSessionEventTestSource::registered_count(), 0u);
    OSSessionEventTestSource::deliver_session_unlock();
    EXPECT_THAT(events, ElementsAre("lock", "resume(locked)"));
}

TEST_F(WindowsOSNotificationsManagerTest, MacOSHasNoFeed)
{
    const int calls_before = fake().calls;
    auto manager = make("Darwin");
    EXPECT_FALSE(manager->has_linux_dbus_handler());
    EXPECT_EQ(fake().calls, calls_before);
    int native_event = 0;
    EXPECT_FALSE(manager->handler("mac_generic_NSEvent", &native_event));
    OSSessionEventTestSource::deliver_session_lock();
    manager->update_window_id(3);
    manager->terminate();
    EXPECT_THAT(events, IsEmpty());
}

// A session sent to the background, or locked by the desktop itself, only changes logind's properties.
enum class SessionSignal { Lock, Unlock, ActiveTrue, ActiveFalse, LockedHintTrue, LockedHintFalse, IdleHintTrue };

struct SessionPropertyCase
{
    const char* name;
    std::vector<SessionSignal> signals_sent;
    std::vector<std::string> events;
    bool locked_after;
};

class SessionPropertyTest : public WindowsOSNotificationsManagerTest,
                            public ::testing::WithParamInterface<SessionPropertyCase>
{
protected:
    static void send(SessionSignal signal)
    {
        switch (signal) {
        case SessionSignal::Lock: PrivateSystemBus::lock(); break;
        case SessionSignal::Unlock: PrivateSystemBus::unlock(); break;
        case SessionSignal::ActiveTrue: PrivateSystemBus::session_property_changed("Active", true); break;
        case SessionSignal::ActiveFalse: PrivateSystemBus::session_property_changed("Active", false); break;
        case SessionSignal::LockedHintTrue: PrivateSystemBus::session_property_changed("LockedHint", true); break;
        case SessionSignal::LockedHintFalse: PrivateSystemBus::session_property_changed("LockedHint", false); break;
        case SessionSignal::IdleHintTrue: PrivateSystemBus::session_property_changed("IdleHint", true); break;
        }
    }
};

TEST_P(SessionPropertyTest, SessionPropertyChangesActAsLockAndUnlock)
{
    const SessionPropertyCase& c = GetParam();
    auto manager = make();
    ASSERT_EQ(manager->linux_session_path(), SESSION_PATH);
    for (const SessionSignal signal : c.signals_sent) {
        const std::size_t before = events.size();
        send(signal);
        // One signal at a time: a burst just after the subscriptions can reach the manager reordered.
        (void)QTest::qWaitFor([&] { return events.size() > before; }, orvel_test::load_scaled_ms(300));
    }
    PrivateSystemBus::prepare_for_sleep(true);   // marks the end: a late or doubled event would come before it
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty() && events.back() == "suspend"; },
                                orvel_test::load_scaled_ms(5000)));
    events.pop_back();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(manager->system_locked(), c.locked_after);
}

using S = SessionSignal;
INSTANTIATE_TEST_SUITE_P(Changes, SessionPropertyTest, ::testing::Values(
    SessionPropertyCase{"BackgroundIsALock", {S::ActiveFalse}, {"lock"}, true},
    SessionPropertyCase{"ForegroundAgainIsAnUnlock", {S::ActiveFalse, S::ActiveTrue}, {"lock", "unlock"}, false},
    SessionPropertyCase{"LockedHintIsALock", {S::LockedHintTrue}, {"lock"}, true},
    SessionPropertyCase{"LockedHintClearedIsAnUnlock", {S::LockedHintTrue, S::LockedHintFalse}, {"lock", "unlock"},
                        false},
    SessionPropertyCase{"LockSignalThenLockedHintIsOneLock", {S::Lock, S::LockedHintTrue, S::LockedHintFalse},
                        {"lock", "unlock"}, false},
    SessionPropertyCase{"LockedHintThenLockSignalIsOneLock", {S::LockedHintTrue, S::Lock, S::LockedHintFalse},
                        {"lock", "unlock"}, false},
    SessionPropertyCase{"UnlockedInTheBackgroundStaysLocked", {S::ActiveFalse, S::LockedHintTrue, S::LockedHintFalse,
                        S::Unlock}, {"lock"}, true},
    SessionPropertyCase{"BackInFrontButStillLockedWaitsForTheUnlock", {S::ActiveFalse, S::LockedHintTrue,
                        S::ActiveTrue, S::LockedHintFalse}, {"lock", "unlock"}, false},
    SessionPropertyCase{"IdleHintIsNothing", {S::IdleHintTrue}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsOSNotificationsManagerTest, ASessionAlreadyInTheBackgroundAtTheStartIsALock)
{
    const std::shared_ptr<void> exported = PrivateSystemBus::instance->export_session(false, false);
    auto manager = make();
    ASSERT_TRUE(wait_for_events(1));
    PrivateSystemBus::session_property_changed("Active", true);
    ASSERT_TRUE(wait_for_events(2));
    EXPECT_THAT(events, ElementsAre("lock", "unlock"));
    EXPECT_FALSE(manager->system_locked());
}

// The Windows messages, by event code.
struct WindowsMessageCase
{
    const char* name;
    bool power;   // power broadcast, else session change
    int code;
    bool locked_before;
    std::vector<std::string> events;
    std::vector<std::string> lines;
    bool locked_after;
};

class WindowsMessageTest : public WindowsOSNotificationsManagerTest,
                           public ::testing::WithParamInterface<WindowsMessageCase>
{
};

TEST_P(WindowsMessageTest, ActsOnTheKnownCodesOnly)
{
    const WindowsMessageCase& c = GetParam();
    auto manager = make("Windows");
    EXPECT_FALSE(manager->has_linux_dbus_handler());
    if (c.locked_before)
        manager->_onSessionChangeEvent(WindowsOSNotificationsManager::_WTS_SESSION_LOCK, 0);
    events.clear();
    LogCapture capture;
    if (c.power)
        manager->_onPowerBroadcastEvent(c.code, 5);
    else
        manager->_onSessionChangeEvent(c.code, 5);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(capture.lines(), c.lines);
    EXPECT_EQ(manager->system_locked(), c.locked_after);
    EXPECT_FALSE(manager->handler("windows_generic_MSG", nullptr));
}

const std::string SESSION = "DEBUG WindowsOSNotificationsManager._onSessionChangeEvent: ";
const std::string POWER = "DEBUG WindowsOSNotificationsManager._onPowerBroadcastEvent: ";

INSTANTIATE_TEST_SUITE_P(Codes, WindowsMessageTest, ::testing::Values(
    WindowsMessageCase{"Lock", false, 7, false, {"lock"},
                       {SESSION + "_WTS_SESSION_LOCK callback start", SESSION + "_WTS_SESSION_LOCK callback end"}, true},
    WindowsMessageCase{"Unlock", false, 8, true, {"unlock"},
                       {SESSION + "_WTS_SESSION_UNLOCK callback start", SESSION + "_WTS_SESSION_UNLOCK callback end"},
                       false},
    WindowsMessageCase{"OtherSessionCode", false, 1, true, {}, {}, true},
    WindowsMessageCase{"Suspend", true, 4, false, {"suspend"},
                       {POWER + "_PBT_APMSUSPEND callback start", POWER + "_PBT_APMSUSPEND callback end"}, false},
    WindowsMessageCase{"ResumeAfterLock", true, 18, true, {"resume(locked)"},
                       {POWER + "_PBT_APMRESUMEAUTOMATIC callback start", POWER + "_PBT_APMRESUMEAUTOMATIC callback end"},
                       true},
    WindowsMessageCase{"ResumeByUserInputIgnored", true, 7, true, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsOSNotificationsManagerTest, AWindowsCallbackErrorSkipsTheEndLineAndKeepsTheState)
{
    auto manager = make("Windows", true);
    LogCapture capture;
    manager->_onSessionChangeEvent(WindowsOSNotificationsManager::_WTS_SESSION_LOCK, 0);
    EXPECT_THAT(capture.lines(),
                ElementsAre(SESSION + "_WTS_SESSION_LOCK callback start",
                            "ERROR WindowsOSNotificationsManager._onSessionChangeEvent: _WTS_SESSION_LOCK callback "
                            "encountered runtime error handler failed"));
    EXPECT_TRUE(manager->system_locked());
}

}   // namespace

#include "WindowsOSNotificationsManagerTest.moc"
