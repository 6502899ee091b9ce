// The tray icon against a StatusNotifier host: a watcher served by this test on the private session bus.
#include "Hushlens/GUI/TrayIcon.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "Common/GUI/StatusNotifierHostWatch.h"
#include "Common/GUI/TrayHostWatch.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/HeldThread.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/StatusNotifierWatcher.h"

namespace {

using orvel_test::FakeStatusNotifierWatcher;

// Serves the watcher from a thread of its own, so the GUI thread's blocking calls to it are answered.
class WatcherEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        _thread.start();
        watcher = new FakeStatusNotifierWatcher();
        QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tray-watcher");
        ASSERT_TRUE(connection.isConnected()) << "no session bus";
        ASSERT_TRUE(connection.registerService("org.kde.StatusNotifierWatcher"));
        // Registered on this thread, before the move: the signal relay the bus makes is the watcher's child only
        // when both live on one thread, and moves with it.
        ASSERT_TRUE(connection.registerObject("/StatusNotifierWatcher", watcher,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                                  | QDBusConnection::ExportAllSignals));
        watcher->moveToThread(&_thread);
        if (!Info::is_initialized())
            Info::initialize({{"app_product_name", QString("Orvel Eye Zevarez")}});
        UIStrings::reset_for_testing();
    }

    void TearDown() override
    {
        QDBusConnection::disconnectFromBus("tray-watcher");
        _thread.quit();
        _thread.wait(orvel_test::load_scaled_ms(5000));
        delete watcher;
    }

    static inline FakeStatusNotifierWatcher* watcher = nullptr;

private:
    QThread _thread;
};

const auto* const REGISTERED = ::testing::AddGlobalTestEnvironment(new WatcherEnvironment);

// Runs `body` on the watcher's thread and waits for it.
void on_watcher_thread(const std::function<void()>& body)
{
    QMetaObject::invokeMethod(WatcherEnvironment::watcher, body, Qt::BlockingQueuedConnection);
}

// Runs blocking bus calls off the GUI thread, which must stay free to answer them for the icon.
void off_gui_thread(const std::function<void(QDBusConnection&)>& body)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        {
            QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tray-client");
            body(connection);
        }
        QDBusConnection::disconnectFromBus("tray-client");
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, orvel_test::load_scaled_ms(20000)));
    worker.join();
}

struct MenuEntry {
    int id;
    QString label;   // "--" for a separator
};

// A demarshalled value: a variant of the bus may arrive wrapped or as the bare argument.
QDBusArgument as_argument(const QVariant& value)
{
    if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        return as_argument(value.value<QDBusVariant>().variant());
    return value.value<QDBusArgument>();
}

// One node of a dbusmenu layout: (id, properties, children).
void read_layout(const QDBusArgument& argument, std::vector<MenuEntry>& out, bool is_root)
{
    int id = 0;
    QVariantMap properties;
    QVariantList children;
    argument.beginStructure();
    argument >> id >> properties >> children;
    argument.endStructure();
    if (!is_root) {
        const bool separator = properties.value("type").toString() == "separator";
        out.push_back({id, separator ? QString("--") : properties.value("label").toString()});
    }
    for (const QVariant& child : children)
        read_layout(as_argument(child), out, false);
}

struct ItemView {
    QString tool_tip_title;
    QString menu_path;
    std::vector<MenuEntry> menu;
};

ItemView read_item(QDBusConnection& connection, const QString& item)
{
    ItemView view;
    const QString service = item.section('/', 0, 0);
    const QString path = item.contains('/') ? "/" + item.section('/', 1) : QString("/StatusNotifierItem");
    const auto get = [&](const char* name) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
        call << QString("org.kde.StatusNotifierItem") << QString(name);
        const QDBusMessage reply = connection.call(call, QDBus::Block, 10000);
        return reply.arguments().value(0);
    };
    const QDBusArgument tool_tip = as_argument(get("ToolTip"));
    QString icon_name;
    tool_tip.beginStructure();
    tool_tip >> icon_name;
    tool_tip.beginArray();
    while (!tool_tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        tool_tip.beginStructure();
        tool_tip >> width >> height >> pixels;
        tool_tip.endStructure();
    }
    tool_tip.endArray();
    QString description;
    tool_tip >> view.tool_tip_title >> description;
    tool_tip.endStructure();

    const QVariant menu = get("Menu");
    view.menu_path = menu.userType() == qMetaTypeId<QDBusVariant>()
                         ? menu.value<QDBusVariant>().variant().value<QDBusObjectPath>().path()
                         : menu.value<QDBusObjectPath>().path();
    QDBusMessage layout = QDBusMessage::createMethodCall(service, view.menu_path, "com.canonical.dbusmenu", "GetLayout");
    layout << 0 << -1 << QStringList();
    const QDBusMessage reply = connection.call(layout, QDBus::Block, 10000);
    if (reply.arguments().size() == 2)
        read_layout(as_argument(reply.arguments().at(1)), view.menu, true);
    return view;
}

void click(QDBusConnection& connection, const QString& item, const QString& menu_path, int id)
{
    QDBusMessage event =
        QDBusMessage::createMethodCall(item.section('/', 0, 0), menu_path, "com.canonical.dbusmenu", "Event");
    event << id << QString("clicked") << QVariant::fromValue(QDBusVariant(QVariant(0))) << 0u;
    connection.call(event, QDBus::Block, 10000);
}

std::vector<QString> labels(const std::vector<MenuEntry>& menu)
{
    std::vector<QString> out;
    for (const MenuEntry& entry : menu)
        out.push_back(entry.label);
    return out;
}

int id_of(const std::vector<MenuEntry>& menu, const QString& label)
{
    for (const MenuEntry& entry : menu) {
        if (entry.label == label)
            return entry.id;
    }
    return -1;
}

// The watcher keeps every item registered in this run, also those of icons gone since: only a later one is ours.
QString wait_for_new_item(qsizetype registered_before)
{
    if (!QTest::qWaitFor([&] { return WatcherEnvironment::watcher->items().size() > registered_before; },
                         orvel_test::load_scaled_ms(10000)))
        return {};
    return WatcherEnvironment::watcher->items().at(registered_before);
}

TEST(TrayIconXvfbTest, RegistersOneItemWithItsToolTipAndMenuAndNoFallbackLine)
{
    orvel_test::LogCapture log;
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    const qsizetype registered_before = WatcherEnvironment::watcher->items().size();
    TrayIcon icon(QIcon(":/Icons/icon_tray.ico"));
    const QString item = wait_for_new_item(registered_before);
    ASSERT_FALSE(item.isEmpty());
    EXPECT_EQ(WatcherEnvironment::watcher->items().size(), registered_before + 1);
    EXPECT_EQ(log.count("TrayIcon: no system tray available; the quick-access window stays open instead"), 0)
        << log.text();

    ItemView view;
    off_gui_thread([&](QDBusConnection& connection) { view = read_item(connection, item); });
    EXPECT_EQ(view.tool_tip_title, "Orvel Eye Zevarez");
    EXPECT_EQ(labels(view.menu), (std::vector<QString>{"Open Orvel Eye Zevarez", "Open Quick Access", "--",
                                                       "Start Zevarez", "--", "Quit"}));
}

TEST(TrayIconXvfbTest, TheExportedStartAndQuitEntriesReachTheirSignals)
{
    const qsizetype registered_before = WatcherEnvironment::watcher->items().size();
    TrayIcon icon(QIcon(":/Icons/icon_tray.ico"));
    // The main window's part: a toggle request switches the tracker, which the icon then shows.
    bool tracker_active = false;
    QObject::connect(&icon, &TrayIcon::ToggleTrackerRequested, &icon, [&] {
        tracker_active = !tracker_active;
        icon.setTrackerActive(tracker_active);
    });
    QSignalSpy quits(&icon, &TrayIcon::QuitActionCalled);
    const QString item = wait_for_new_item(registered_before);
    ASSERT_FALSE(item.isEmpty());

    ItemView before;
    off_gui_thread([&](QDBusConnection& connection) { before = read_item(connection, item); });
    const int start = id_of(before.menu, "Start Zevarez");
    ASSERT_GE(start, 0);
    off_gui_thread([&](QDBusConnection& connection) { click(connection, item, before.menu_path, start); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return tracker_active; }, orvel_test::load_scaled_ms(10000)));

    ItemView after;
    off_gui_thread([&](QDBusConnection& connection) { after = read_item(connection, item); });
    EXPECT_EQ(id_of(after.menu, "Start Zevarez"), -1);
    EXPECT_GE(id_of(after.menu, "Stop Zevarez"), 0);

    const int quit = id_of(after.menu, "Quit");
    ASSERT_GE(quit, 0);
    off_gui_thread([&](QDBusConnection& connection) { click(connection, item, after.menu_path, quit); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits.count() == 1; }, orvel_test::load_scaled_ms(10000)));
}

// Qt's own check asks the watcher, on the calling thread and up to 25 s a call; the program's asks nothing of it and
// answers from its last word, so a frozen panel holds up no window.
TEST(TrayIconXvfbTest, TheTrayCheckAsksNothingOfAFrozenWatcher)
{
    const qsizetype registered_before = WatcherEnvironment::watcher->items().size();
    TrayIcon icon(QIcon(":/Icons/icon_tray.ico"));
    ASSERT_FALSE(wait_for_new_item(registered_before).isEmpty());
    ASSERT_TRUE(TrayHostWatch::available(&icon));
    const int reads = WatcherEnvironment::watcher->reads;
    {
        const orvel_test::HeldThread frozen(WatcherEnvironment::watcher);
        ASSERT_TRUE(frozen.held());
        EXPECT_TRUE(TrayHostWatch::available(&icon));
    }
    on_watcher_thread([] {});   // what reached the watcher meanwhile is answered
    EXPECT_EQ(WatcherEnvironment::watcher->reads, reads) << "the check asked the watcher";
}

// The host goes (a panel that quits) and comes back: the check follows, and the tray's watch tells of both.
TEST(TrayIconXvfbTest, TheTrayCheckAndTheWatchFollowTheHostGoingAndComing)
{
    const qsizetype registered_before = WatcherEnvironment::watcher->items().size();
    TrayIcon icon(QIcon(":/Icons/icon_tray.ico"));
    ASSERT_FALSE(wait_for_new_item(registered_before).isEmpty());
    ASSERT_TRUE(TrayHostWatch::isStatusNotifierItem(icon));
    ASSERT_TRUE(QTest::qWaitFor([] { return StatusNotifierHostWatch::session()->hostRegistered() == true; },
                                orvel_test::load_scaled_ms(10000)));
    const TrayHostWatch watch(&icon);
    QSignalSpy changes(&watch, &TrayHostWatch::changed);
    on_watcher_thread([] {
        WatcherEnvironment::watcher->host_registered = false;
        emit WatcherEnvironment::watcher->StatusNotifierHostUnregistered();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !TrayHostWatch::available(&icon); }, orvel_test::load_scaled_ms(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() == 1; }, orvel_test::load_scaled_ms(10000)));
    on_watcher_thread([] {
        WatcherEnvironment::watcher->host_registered = true;
        emit WatcherEnvironment::watcher->StatusNotifierHostRegistered();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return TrayHostWatch::available(&icon); }, orvel_test::load_scaled_ms(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() == 2; }, orvel_test::load_scaled_ms(10000)));
}

// The program itself with a scratch HOME in which a camera and this X server's screen are stored.
TEST(TrayApplicationXvfbTest, TheRunningApplicationsItemStartsTheTrackerAndQuits)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + "/.local/share/Orvel Eye Zevarez";
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT);
    environment.insert("QT_QPA_PLATFORM", "xcb");

    QProcess probe;
    probe.setProcessEnvironment(environment);
    const QString screen = QString("\"%1\"").arg(QGuiApplication::primaryScreen()->name());
    probe.start(ORVEL_PROBE, {"user-settings", "--user-folder", folder, "--analytics-id", "xvfb", "--set", "CameraUid",
                              "\"SYN-WEBCAM-0001\"", "--set", "MainScreenUid", screen});
    ASSERT_TRUE(probe.waitForFinished(orvel_test::load_scaled_ms(30000)));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

    const int registered_before = WatcherEnvironment::watcher->items().size();
    QProcess application;
    application.setProcessEnvironment(environment);
    application.setProcessChannelMode(QProcess::MergedChannels);
    application.start(ORVEL_PROGRAM, QStringList());
    ASSERT_TRUE(application.waitForStarted(orvel_test::load_scaled_ms(10000)));
    const auto log_text = [&] {
        QFile log(folder + "/log.txt");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).toStdString() : std::string();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WatcherEnvironment::watcher->items().size() > registered_before; },
        orvel_test::load_scaled_ms(60000)))
        << log_text();
    EXPECT_EQ(WatcherEnvironment::watcher->items().size(), registered_before + 1);
    const QString item = WatcherEnvironment::watcher->items().last();

    QDBusConnection bus = QDBusConnection::sessionBus();
    const ItemView shown = read_item(bus, item);
    EXPECT_EQ(shown.tool_tip_title, "Orvel Eye Zevarez");
    EXPECT_EQ(labels(shown.menu), (std::vector<QString>{"Open Orvel Eye Zevarez", "Open Quick Access", "--",
                                                        "Start Zevarez", "--", "Quit"}));
    const int start = id_of(shown.menu, "Start Zevarez");
    ASSERT_GE(start, 0);
    click(bus, item, shown.menu_path, start);
    ItemView running;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            running = read_item(bus, item);
            return id_of(running.menu, "Stop Zevarez") >= 0;
        },
        orvel_test::load_scaled_ms(30000)))
        << log_text();

    const int quit = id_of(running.menu.empty() ? shown.menu : running.menu, "Quit");
    ASSERT_GE(quit, 0);
    click(bus, item, running.menu.empty() ? shown.menu_path : running.menu_path, quit);
    ASSERT_TRUE(application.waitForFinished(orvel_test::load_scaled_ms(60000))) << log_text();
    EXPECT_EQ(application.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(application.exitCode(), 0) << log_text();
    EXPECT_EQ(QString::fromStdString(log_text()).count("TrayIcon: no system tray available"), 0);
}

}   // namespace

#include "TrayIconXvfbTest.moc"
