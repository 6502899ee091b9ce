// The program in a Wayland session that has XWayland (weston's, sway's, mutter's and kwin's headless back ends with
// their X server): where Qt would put it on Wayland, it runs on XWayland, where its overlays are X windows that no
// window manager manages, so the compositor gives none of them the keyboard or a place among the user's windows; the
// overlay for window capture stays outside the compositor's window manager, off every screen. A user who names
// Wayland gets it. The quick-access window, a tray's popup there, stays open though the compositor takes back the
// focus it gives itself, until a click lands elsewhere. Read from the program's log and from the X server.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <signal.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/StatusNotifierWatcher.h"
#include "tests/support/UnixSocketAnswers.h"
#include "tests/support/wayland/WaylandSession.h"

namespace {

namespace wl = orvel_test::wayland;

constexpr const char* ON_XWAYLAND = "Wayland session: the program runs on XWayland (DISPLAY=";
constexpr const char* CAPTURE_OUTSIDE = "OverlayWidget: XWayland's window manager (";
constexpr const char* UNREACHABLE_DISPLAY = ":4093";   // no X server listens there in a test

struct XWindow {
    std::uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool viewable = false;
    bool override_redirect = false;
    bool takes_input = true;   // its input shape has an area
    std::string name;
};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The top-level windows the process `pid` made (_NET_WM_PID), on the session's X server: the root's children, and
// the clients a window manager's frames hold, placed on the screen.
std::vector<XWindow> _windows_of(const wl::WaylandSession& session, std::uint32_t pid)
{
    std::vector<XWindow> found;
    xcb_connection_t* connection = session.connect_to_x();
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return found;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto atom = [connection](const char* name) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    };
    const xcb_atom_t pid_atom = atom("_NET_WM_PID");
    const auto children_of = [connection](xcb_window_t parent) {
        std::vector<xcb_window_t> children;
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
        if (tree) {
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.assign(first, first + xcb_query_tree_children_length(tree.get()));
        }
        return children;
    };
    // Whether `window` is the process's; if so, recorded at its place plus `offset_x`, `offset_y`.
    const auto record = [&](xcb_window_t window, int offset_x, int offset_y) {
        const ReplyPtr<xcb_get_property_reply_t> owner(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pid_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!owner || xcb_get_property_value_length(owner.get()) != 4
            || *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != pid)
            return false;
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        const ReplyPtr<xcb_get_property_reply_t> name(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr));
        if (!attributes || !geometry)
            return true;
        XWindow entry;
        entry.id = window;
        entry.x = offset_x + geometry->x;
        entry.y = offset_y + geometry->y;
        entry.width = geometry->width;
        entry.height = geometry->height;
        entry.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        entry.override_redirect = attributes->override_redirect != 0;
        if (name)
            entry.name.assign(static_cast<const char*>(xcb_get_property_value(name.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
        const ReplyPtr<xcb_shape_get_rectangles_reply_t> input(xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_INPUT), nullptr));
        if (input) {
            const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(input.get());
            const int count = xcb_shape_get_rectangles_rectangles_length(input.get());
            entry.takes_input = std::any_of(rectangles, rectangles + count,
                [](const xcb_rectangle_t& rectangle) { return rectangle.width > 0 && rectangle.height > 0; });
        }
        found.push_back(entry);
        return true;
    };
    for (const xcb_window_t window : children_of(root)) {
        if (record(window, 0, 0))
            continue;
        const ReplyPtr<xcb_get_geometry_reply_t> frame(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        if (!frame)
            continue;
        for (const xcb_window_t client : children_of(window))
            record(client, frame->x, frame->y);
    }
    xcb_disconnect(connection);
    return found;
}

std::string _text(const std::vector<XWindow>& windows)
{
    std::string text;
    for (const XWindow& window : windows)
        text += "  \"" + window.name + "\" " + std::to_string(window.width) + "x" + std::to_string(window.height) + "+"
            + std::to_string(window.x) + "+" + std::to_string(window.y) + (window.viewable ? " viewable" : "")
            + (window.override_redirect ? " override-redirect" : " managed")
            + (window.takes_input ? " taking input" : "") + "\n";
    return text;
}

enum class Choice {
    Qts,   // no platform named: Qt's own pick is Wayland
    Wayland,   // QT_QPA_PLATFORM=wayland
    Unreachable,   // no platform named, and DISPLAY names an X server that does not run
};

struct XWaylandCase {
    const char* name;
    Choice choice;
    bool streaming;   // the gaze overlay hidden for streaming: meant for capture only
};

void PrintTo(const XWaylandCase& row, std::ostream* out)
{
    *out << row.name;
}

class ProgramOnXWaylandTest : public ::testing::TestWithParam<std::tuple<wl::Compositor, XWaylandCase>>
{
protected:
    void SetUp() override
    {
        if (const std::string missing = wl::WaylandSession::missing(_compositor(), true); !missing.empty())
            GTEST_SKIP() << missing;
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so"))
            GTEST_SKIP() << "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
        ASSERT_EQ(_home.failure(), "");
        _session = std::make_unique<wl::WaylandSession>(_compositor(), true);
        ASSERT_TRUE(_session->ready()) << _session->failure();
        // XWayland names its one output so. On Wayland the output has another name, which those cases do not need.
        ASSERT_EQ(
            _home.configureSignedIn({ "GazePointerEnabled", "true", "StartTrackerAtAppLaunch", "true",
                                        "GazePointerForStreamingEnabled", _row().streaming ? "true" : "false" },
                "XWAYLAND0"),
            "");
        QProcessEnvironment environment = _home.environmentWith(_session->environment());
        if (_row().choice == Choice::Wayland)
            environment.insert("QT_QPA_PLATFORM", "wayland");
        if (_row().choice == Choice::Unreachable)
            environment.insert("DISPLAY", UNREACHABLE_DISPLAY);
        _program.setProcessEnvironment(environment);
        _program.setStandardOutputFile(QProcess::nullDevice());
        _program.setStandardErrorFile(QProcess::nullDevice());
        _program.start(ORVEL_PROGRAM, QStringList());
        ASSERT_TRUE(_program.waitForStarted(orvel_test::load_scaled_ms(10000)));
    }

    void TearDown() override
    {
        stop_program(_program);
        _session.reset();
    }

    static wl::Compositor _compositor() { return std::get<0>(GetParam()); }
    static const XWaylandCase& _row() { return std::get<1>(GetParam()); }

    bool _logged(const std::string& line) const { return _home.log().find(line) != std::string::npos; }

    std::vector<XWindow> _windows() const
    {
        return _windows_of(*_session, static_cast<std::uint32_t>(_program.processId()));
    }

    ProgramHome _home;
    std::unique_ptr<wl::WaylandSession> _session;
    QProcess _program;
};

TEST_P(ProgramOnXWaylandTest, OverlaysStandOutsideTheCompositorsWindowManager)
{
    const XWaylandCase& row = _row();
    if (row.choice != Choice::Qts) {
        // The tracker's overlays are set up on the platform the program runs on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return _logged("Linux overlay backend: overlay=GazeOverlayWidget"); },
            orvel_test::load_scaled_ms(60000)))
            << _home.log();
        EXPECT_FALSE(_logged(ON_XWAYLAND));
        EXPECT_TRUE(_logged("qt_platform=wayland"));
        EXPECT_EQ(_logged(std::string("Wayland session: XWayland cannot be reached (DISPLAY=") + UNREACHABLE_DISPLAY
                      + "); the program runs on wayland"),
            row.choice == Choice::Unreachable)
            << _home.log();
        EXPECT_TRUE(_windows().empty()) << _text(_windows());
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return _logged(ON_XWAYLAND + _session->x_display() + ")"); }, orvel_test::load_scaled_ms(60000)))
        << _home.log();
    if (row.streaming) {
        // Sized to the screen once it is placed for capture.
        const auto capture_overlay = [&]() -> std::optional<XWindow> {
            for (const XWindow& window : _windows())
                if (window.name == "Eye Tracking Overlay" && window.width == 1920 && window.height == 1080)
                    return window;
            return std::nullopt;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture_overlay().has_value(); }, orvel_test::load_scaled_ms(60000)))
            << _text(_windows());
        const XWindow overlay = *capture_overlay();
        EXPECT_TRUE(overlay.override_redirect) << "the window manager manages it\n" << _text(_windows());
        EXPECT_TRUE(overlay.x >= 1920 || overlay.y >= 1080) << "on the screen\n" << _text(_windows());
        EXPECT_FALSE(overlay.takes_input) << _text(_windows());
        // Named as the compositor's window manager names itself.
        EXPECT_TRUE(_logged(CAPTURE_OUTSIDE + _session->x_window_manager() + ", the compositor)")) << _home.log();
        return;
    }
    // The overlays over the whole output: the calibration target's and the gaze bubble's.
    const auto screen_overlays = [&] {
        std::vector<XWindow> overlays;
        for (const XWindow& window : _windows())
            if (window.viewable && window.x == 0 && window.y == 0 && window.width == 1920 && window.height == 1080)
                overlays.push_back(window);
        return overlays;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen_overlays().empty(); }, orvel_test::load_scaled_ms(60000)))
        << _text(_windows());
    for (const XWindow& overlay : screen_overlays()) {
        EXPECT_TRUE(overlay.override_redirect) << "an overlay the window manager manages\n" << _text(_windows());
        EXPECT_FALSE(overlay.takes_input) << "an overlay that takes clicks\n" << _text(_windows());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, ProgramOnXWaylandTest,
    ::testing::Combine(::testing::ValuesIn(wl::COMPOSITORS),
        ::testing::Values(XWaylandCase { "ConfiguredStart", Choice::Qts, false },
            XWaylandCase { "StreamingStart", Choice::Qts, true },
            XWaylandCase { "WaylandNamedByTheUser", Choice::Wayland, false },
            XWaylandCase { "XWaylandUnreachable", Choice::Unreachable, false })),
    [](const auto& info) {
        return std::string(wl::compositor_name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

constexpr const char* TAKEN_BACK = "TrayWidget: the compositor took back the focus the popup gave itself; it stays open";

// A session bus for the program, where the test serves the tray's side (a StatusNotifier watcher) from a thread of
// its own, as a panel would.
class TrayHost
{
public:
    explicit TrayHost(const QString& folder) : _socket((folder + "/bus").toStdString())
    {
        _address = orvel_test::dbus_unix_path_address(_socket);
        _bus_pid = orvel_test::spawn_program(
            ORVEL_DBUS_DAEMON, { "--session", "--nofork", "--nopidfile", "--address=" + _address });
        if (_bus_pid < 0
            || !QTest::qWaitFor([&] { return orvel_test::unix_socket_answers(_socket); },
                orvel_test::load_scaled_ms(20000))) {
            _failure = "no session bus at " + _socket;
            return;
        }
        _thread.start();
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(_address), WATCHER);
        // Registered on this thread, before the move: the bus's relay of its signals moves with it.
        if (!connection.registerService("org.kde.StatusNotifierWatcher")
            || !connection.registerObject("/StatusNotifierWatcher", &_watcher,
                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                    | QDBusConnection::ExportAllSignals))
            _failure = "the watcher could not be served";
        _watcher.moveToThread(&_thread);
    }

    ~TrayHost()
    {
        QDBusConnection::disconnectFromBus(WATCHER);
        QDBusConnection::disconnectFromBus(CLIENT);
        _thread.quit();
        _thread.wait(orvel_test::load_scaled_ms(5000));
        if (_bus_pid >= 0) {
            ::kill(_bus_pid, SIGTERM);
            orvel_test::wait_for_exit(_bus_pid);
        }
    }

    const std::string& failure() const { return _failure; }
    const std::string& address() const { return _address; }
    QStringList items() const { return _watcher.items(); }

    // A click on the program's icon, as the host sends it: empty, or what failed.
    std::string activate(const QString& item) const
    {
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(_address), CLIENT);
        const QString path = item.contains('/') ? "/" + item.section('/', 1) : QString("/StatusNotifierItem");
        QDBusMessage call
            = QDBusMessage::createMethodCall(item.section('/', 0, 0), path, "org.kde.StatusNotifierItem", "Activate");
        call << 100 << 100;
        const QDBusMessage reply = connection.call(call, QDBus::Block, orvel_test::load_scaled_ms(10000));
        return reply.type() == QDBusMessage::ReplyMessage ? std::string() : reply.errorMessage().toStdString();
    }

private:
    static constexpr const char* WATCHER = "xwayland-tray-watcher";
    static constexpr const char* CLIENT = "xwayland-tray-client";

    std::string _socket;
    std::string _address;
    pid_t _bus_pid = -1;
    std::string _failure;
    QThread _thread;
    orvel_test::FakeStatusNotifierWatcher _watcher;   // no parent: it moves to the thread
};

// A window of another X program under the pointer, which XWayland's XTEST clicks where it is (it refuses to move
// it); the X server holds the window while the connection lasts. One the compositor does not place: it would put a
// managed one anywhere.
class OtherXProgram
{
public:
    explicit OtherXProgram(const wl::WaylandSession& session) : _connection(session.connect_to_x())
    {
        if (xcb_connection_has_error(_connection) != 0)
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data;
        const ReplyPtr<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(_connection, xcb_query_pointer(_connection, screen->root), nullptr));
        if (!pointer)
            return;
        _window = xcb_generate_id(_connection);
        const std::uint32_t values[] = { screen->white_pixel, 1 };
        xcb_create_window(_connection, XCB_COPY_FROM_PARENT, _window, screen->root, pointer->root_x - WIDTH / 2,
            pointer->root_y - HEIGHT / 2, WIDTH, HEIGHT, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
            XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(_connection, _window);
        xcb_flush(_connection);
    }
    ~OtherXProgram() { xcb_disconnect(_connection); }
    OtherXProgram(const OtherXProgram&) = delete;
    OtherXProgram& operator=(const OtherXProgram&) = delete;

    // Whether its window is viewable where the pointer is.
    bool underThePointer() const
    {
        if (_window == 0)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
        const ReplyPtr<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(_connection, xcb_query_pointer(_connection, root), nullptr));
        return pointer && pointer->child == _window;
    }

private:
    static constexpr std::uint16_t WIDTH = 400;
    static constexpr std::uint16_t HEIGHT = 300;

    xcb_connection_t* _connection;
    xcb_window_t _window = 0;
};

// The quick-access window where the program runs on XWayland and a tray host answers on its bus.
class TrayPopupOnXWaylandTest : public ::testing::TestWithParam<wl::Compositor>
{
protected:
    void SetUp() override
    {
        if (const std::string missing = wl::WaylandSession::missing(GetParam(), true); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_EQ(_home.failure(), "");
        ASSERT_TRUE(_scratch.isValid());
        _tray = std::make_unique<TrayHost>(_scratch.path());
        ASSERT_EQ(_tray->failure(), "");
        _session = std::make_unique<wl::WaylandSession>(GetParam(), true);
        ASSERT_TRUE(_session->ready()) << _session->failure();
        ASSERT_EQ(_home.configureSignedIn({}, "XWAYLAND0"), "");
        QProcessEnvironment environment = _home.environmentWith(_session->environment());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(_tray->address()));
        _program.setProcessEnvironment(environment);
        _program.setStandardOutputFile(QProcess::nullDevice());
        _program.setStandardErrorFile(QProcess::nullDevice());
        _program.start(ORVEL_PROGRAM, QStringList());
        ASSERT_TRUE(_program.waitForStarted(orvel_test::load_scaled_ms(10000)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !_tray->items().isEmpty(); }, orvel_test::load_scaled_ms(60000)))
            << "the program's icon never registered\n" << _home.log();
    }

    void TearDown() override
    {
        stop_program(_program);
        _session.reset();
        _tray.reset();
    }

    std::size_t _takenBack() const
    {
        const std::string log = _home.log();
        std::size_t count = 0;
        for (std::size_t at = log.find(TAKEN_BACK); at != std::string::npos; at = log.find(TAKEN_BACK, at + 1))
            ++count;
        return count;
    }

    // The one popup that takes clicks: the overlays over the output take none.
    std::optional<XWindow> _quickAccess() const
    {
        for (const XWindow& window : _windows_of(*_session, static_cast<std::uint32_t>(_program.processId())))
            if (window.viewable && window.override_redirect && window.takes_input && window.width >= 200
                && window.height >= 200 && window.width < 1920)
                return window;
        return std::nullopt;
    }

    std::string _windowsText() const
    {
        return _text(_windows_of(*_session, static_cast<std::uint32_t>(_program.processId())));
    }

    // Shown at the start or by the tray's click: open once the compositor has taken the focus back.
    void _expectOpenAfterTheTakeBack(std::size_t taken_back_before)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return _takenBack() > taken_back_before; }, orvel_test::load_scaled_ms(60000)))
            << "the quick-access window hid at the focus the compositor took back\n"
            << _windowsText() << _home.log();
        EXPECT_TRUE(_quickAccess().has_value()) << _windowsText();
    }

    ProgramHome _home;
    QTemporaryDir _scratch;
    std::unique_ptr<TrayHost> _tray;
    std::unique_ptr<wl::WaylandSession> _session;
    QProcess _program;
};

TEST_P(TrayPopupOnXWaylandTest, TheQuickAccessWindowStaysOpenFromTheStartAndTheTraysClick)
{
    ASSERT_NO_FATAL_FAILURE(_expectOpenAfterTheTakeBack(0));
    const std::size_t taken_back = _takenBack();
    ASSERT_EQ(_tray->activate(_tray->items().last()), "");
    _expectOpenAfterTheTakeBack(taken_back);
}

TEST_P(TrayPopupOnXWaylandTest, AClickOnAnotherXWindowHidesTheQuickAccessWindow)
{
    ASSERT_NO_FATAL_FAILURE(_expectOpenAfterTheTakeBack(0));
    OtherXProgram other(*_session);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.underThePointer(); }, orvel_test::load_scaled_ms(20000)))
        << _windowsText();
    QProcess click;
    click.setProcessEnvironment(_home.environmentWith(_session->environment()));
    click.start(ORVEL_XDOTOOL, { "click", "1" });
    ASSERT_TRUE(click.waitForFinished(orvel_test::load_scaled_ms(20000)));
    ASSERT_EQ(click.exitCode(), 0) << click.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !_quickAccess().has_value(); }, orvel_test::load_scaled_ms(20000)))
        << _windowsText();
    // The tray's click brings it back, open.
    const std::size_t taken_back = _takenBack();
    ASSERT_EQ(_tray->activate(_tray->items().last()), "");
    _expectOpenAfterTheTakeBack(taken_back);
}

// The overlays of a later start map after the quick-access window it opens; it still stands over them, as the
// root's children stack (bottom first), so what they draw is drawn under it.
TEST_P(TrayPopupOnXWaylandTest, TheQuickAccessWindowOfALaterStartStandsOverTheOverlays)
{
    ASSERT_NO_FATAL_FAILURE(_expectOpenAfterTheTakeBack(0));
    std::string below;
    const auto over_the_overlays = [&] {
        const std::vector<XWindow> windows = _windows_of(*_session, static_cast<std::uint32_t>(_program.processId()));
        const std::optional<XWindow> popup = _quickAccess();
        const auto level = [&](std::uint32_t id) {
            return std::find_if(windows.begin(), windows.end(), [&](const XWindow& window) { return window.id == id; })
                - windows.begin();
        };
        below.clear();
        bool overlays = false;
        for (const XWindow& window : windows) {
            if (!window.viewable || window.width != 1920 || window.height != 1080)
                continue;
            overlays = true;
            if (popup && level(window.id) > level(popup->id))
                below += "\"" + window.name + "\" ";
        }
        return popup && overlays && below.empty();
    };
    EXPECT_TRUE(QTest::qWaitFor(over_the_overlays, orvel_test::load_scaled_ms(20000)))
        << "the quick-access window stands under " << below << "\n" << _windowsText();
}

INSTANTIATE_TEST_SUITE_P(Compositors, TrayPopupOnXWaylandTest, ::testing::Values(wl::Compositor::Weston),
    [](const auto& info) { return std::string(wl::compositor_name(info.param)); });

}   // namespace
