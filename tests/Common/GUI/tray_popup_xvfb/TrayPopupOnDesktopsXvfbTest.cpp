// A tray popup on the desktops whose panels hold a tray: opened from the tray icon (or, as at a later start, by the
// program itself) while another program's window has the keyboard, it takes the keyboard, stands off the panel and
// by the icon; a click back into that window hides it and the keys typed next go there. A note that stays open until
// its owner puts it away stands there too and gives the keys back alike, with the panel along the bottom or the top.
// The window managers here (icewm, i3) leave the focus alone when the click lands in the window they already count
// as active.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include "Common/GUI/TrayWidget.h"
#include "Common/GUI/X11Extensions.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/WindowManagerSession.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;
using x11::Desktop;

const QString OTHER_PROGRAM_TITLE = "Event Tester";   // xev's window

enum class Opening {
    FromTheIcon,   // the user clicks the tray icon
    ByTheProgram,   // the program shows it with no icon geometry to go by, as at a later start
    ByTheProgramBesideTheIcon,   // the program shows it once the icon is in the panel
    // The program shows it as a later start does: the panel has just taken the icon in, and Qt has not yet read
    // the events that say so, so its geometry of the icon is still the root's origin.
    AtAStart,
};

enum class Kind {
    HidesOnAClickElsewhere,   // the quick-access window
    StaysOpen,   // the note that the program runs on in the tray: only its owner puts it away
};

struct PopupCase {
    const char* name;
    Desktop desktop;
    Opening opening;
    Kind kind = Kind::HidesOnAClickElsewhere;
};

void PrintTo(const PopupCase& row, std::ostream* out)
{
    *out << row.name;
}

using x11_extensions::Reply;

xcb_connection_t* _connection()
{
    return x11_extensions::application_connection();
}

std::uint32_t _input_focus()
{
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(_connection(), xcb_get_input_focus(_connection()), nullptr));
    return focus ? focus->focus : 0;
}

QWidget* _tray_icon_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(x11_extensions::TRAY_ICON_WINDOW_NAME))
            return window;
    return nullptr;
}

bool _xdotool(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_XDOTOOL, arguments).exit_code == 0;
}

bool _click_at(const QPoint& point)
{
    return _xdotool({ "mousemove", std::to_string(point.x()), std::to_string(point.y()) })
        && QTest::qWaitFor([&] { return QCursor::pos() == point; }, orvel_test::load_scaled_ms(5000))
        && _xdotool({ "click", "1" });
}

QIcon _icon()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

class TrayPopupOnDesktopsXvfbTest : public ::testing::TestWithParam<PopupCase>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        _session = std::make_unique<x11::WindowManagerSession>(GetParam().desktop);
        if (!_session->missing().empty())
            GTEST_SKIP() << "not installed: " << _session->missing();
        ASSERT_TRUE(_session->ready()) << _session->failure();
        ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
        _tray_icon.setIcon(_icon());
        if (GetParam().opening == Opening::AtAStart) {
            _startOtherProgram();
            if (HasFatalFailure())
                return;
            _showIconAndWaitForThePanelUnread();
            return;
        }
        _tray_icon.show();
        // Placed by the icon only once a panel holds it: before, Qt's icon window stands at the root's origin.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QWidget* icon_window = _tray_icon_window();
                return icon_window != nullptr && x11_extensions::embedded_geometry(icon_window->winId()).has_value()
                    && !_tray_icon.geometry().isEmpty();
            },
            orvel_test::load_scaled_ms(20000)))
            << "the panel did not take the tray icon in";
        _startOtherProgram();
    }

    void TearDown() override
    {
        _popup.reset();
        _tray_icon.hide();
        if (_other.state() != QProcess::NotRunning) {
            _other.kill();
            _other.waitForFinished(orvel_test::load_scaled_ms(5000));
        }
        _session.reset();
    }

    // Shows the icon and waits, reading no event, until the panel holds its window: Qt's geometry of the icon then
    // still reads where the window stood before. The panel may not have laid its tray out yet (awesome's shows the
    // icon a moment later).
    void _showIconAndWaitForThePanelUnread()
    {
        _tray_icon.show();
        const QWidget* icon_window = _tray_icon_window();
        ASSERT_NE(icon_window, nullptr);
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(orvel_test::load_scaled_ms(20000));
        while (!_heldByAPanel(icon_window->winId())) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the panel did not take the tray icon in";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(_tray_icon.geometry().topLeft(), QPoint(0, 0)) << "Qt has read the embed already";
    }

    static bool _heldByAPanel(WId window)
    {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
            _connection(), xcb_query_tree(_connection(), static_cast<xcb_window_t>(window)), nullptr));
        return tree && tree->parent != XCB_NONE && tree->parent != tree->root;
    }

    // xev, with the keyboard: the key typed reaches it.
    void _startOtherProgram()
    {
        _other.setProcessChannelMode(QProcess::MergedChannels);
        _other.start(ORVEL_XEV, { "-geometry", "600x400+200+200", "-event", "keyboard" });
        ASSERT_TRUE(_other.waitForStarted(orvel_test::load_scaled_ms(10000)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const x11::TopLevelWindow& window : x11::client_windows())
                    if (window.viewable && window.name == OTHER_PROGRAM_TITLE) {
                        _other_window = window.geometry;
                        _other_id = window.id;
                        return true;
                    }
                return false;
            },
            orvel_test::load_scaled_ms(10000)))
            << "xev shows no window";
        // A user's click makes it the active window, as the window managers count it.
        ASSERT_TRUE(_click_at(_other_window.topLeft() + QPoint(40, 40)));
        _expectKeyReachesTheOtherProgram("a");
    }

    void _expectKeyReachesTheOtherProgram(const std::string& key)
    {
        const std::string line = "(keysym 0x" + QString::number(key[0], 16).toStdString() + ", " + key + ")";
        // Typed once the focus has moved there, as a user sees the window take it; the key's arrival is the test.
        // Its result is not checked: the key's check below fails if the focus never came, and names where it is.
        (void)QTest::qWaitFor([&] { return _input_focus() == _other_id; }, orvel_test::load_scaled_ms(5000));
        ASSERT_TRUE(_xdotool({ "key", key }));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                _other_output += _other.readAll().toStdString();
                return _other_output.find(line) != std::string::npos;
            },
            orvel_test::load_scaled_ms(10000)))
            << "the key " << key << " did not reach the other program; the X focus is on " << _input_focus();
    }

    void _openPopup()
    {
        _popup = std::make_unique<TrayWidget>(GetParam().opening == Opening::ByTheProgram ? nullptr : &_tray_icon);
        _popup->setFixedSize(320, 240);
        _popup->setBoundPositionToTaskbar(true);
        _popup->setSignalFocusOut(GetParam().kind == Kind::HidesOnAClickElsewhere);
        _popup->setPaddingToScreenBorder(6);
        if (GetParam().opening != Opening::FromTheIcon) {
            _popup->show();
        } else {
            QObject::connect(&_tray_icon, &QSystemTrayIcon::activated, _popup.get(), [this] { _popup->show(); });
            ASSERT_TRUE(_click_at(_tray_icon.geometry().center()));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return _popup->isVisible() && _input_focus() == _popup->winId(); },
            orvel_test::load_scaled_ms(10000)))
            << "the popup did not open with the keyboard; the X focus is on " << _input_focus();
    }

    // What the panels keep: their windows (docks) and what the work area leaves out.
    static QRegion _panels()
    {
        QRegion panels = QRegion(QGuiApplication::primaryScreen()->geometry())
                             .subtracted(QGuiApplication::primaryScreen()->availableGeometry());
        for (const std::vector<x11::TopLevelWindow>& windows : {x11::top_level_windows(), x11::client_windows()})
            for (const x11::TopLevelWindow& window : windows)
                if (window.viewable && window.type == "_NET_WM_WINDOW_TYPE_DOCK")
                    panels += window.geometry;
        return panels;
    }

    std::unique_ptr<x11::WindowManagerSession> _session;
    QSystemTrayIcon _tray_icon;
    QProcess _other;
    QRect _other_window;
    std::uint32_t _other_id = 0;
    std::string _other_output;
    std::unique_ptr<TrayWidget> _popup;
};

TEST_P(TrayPopupOnDesktopsXvfbTest, StandsOffThePanelByTheIconAndAClickBackHandsTheKeysToTheWindowClicked)
{
    _openPopup();
    if (HasFatalFailure())
        return;

    // To look at it as a user sees it: ORVEL_KEEP_SCREENSHOT=folder.
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/" + GetParam().name + ".png");
    const QRect popup = _popup->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRegion panels = _panels();
    ASSERT_FALSE(panels.isEmpty()) << "no panel found to keep off";
    EXPECT_TRUE(screen.contains(popup)) << "popup " << popup.x() << "," << popup.y();
    EXPECT_FALSE(panels.intersects(popup)) << "the popup at " << popup.x() << "," << popup.y() << " covers a panel";
    // Each of these desktops has its tray at the right end of a panel along the bottom or the top, or at the bottom
    // end of one down the left or right edge: the popup stands in that corner, whatever the icon's window tells
    // (lxqt-panel paints the icon and keeps the window out of sight).
    if (x11::tray_down_the_left(GetParam().desktop))
        EXPECT_LT(popup.center().x(), screen.center().x()) << popup.x();
    else
        EXPECT_GT(popup.center().x(), screen.center().x()) << popup.x();
    if (x11::tray_along_the_top(GetParam().desktop))
        EXPECT_LT(popup.center().y(), screen.center().y()) << popup.y();
    else
        EXPECT_GT(popup.center().y(), screen.center().y()) << popup.y();

    QPoint back = _other_window.center();
    if (popup.contains(back))
        back = _other_window.topLeft() + QPoint(40, 40);
    ASSERT_TRUE(_click_at(back));
    if (GetParam().kind == Kind::HidesOnAClickElsewhere) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !_popup->isVisible(); }, orvel_test::load_scaled_ms(10000)))
            << "the popup stays open after a click into the other program's window";
    }
    _expectKeyReachesTheOtherProgram("x");
    if (GetParam().kind == Kind::StaysOpen) {
        EXPECT_TRUE(_popup->isVisible()) << "the note went away at a click elsewhere";
    }
}

// The icon is the program's own: a press on it while the popup is open is the tray's to answer (the program
// toggles the popup there), no click elsewhere, also where the popup opened before Qt heard where the panel put
// the icon.
class TrayIconPressXvfbTest : public TrayPopupOnDesktopsXvfbTest
{
};

TEST_P(TrayIconPressXvfbTest, APressOnTheIconIsNoClickElsewhere)
{
    _openPopup();
    if (HasFatalFailure())
        return;
    const QWidget* icon_window = _tray_icon_window();
    ASSERT_NE(icon_window, nullptr);
    const std::optional<QRect> icon = x11_extensions::embedded_geometry(icon_window->winId());
    ASSERT_TRUE(icon.has_value()) << "no panel holds the icon";
    bool activated = false;
    QObject::connect(&_tray_icon, &QSystemTrayIcon::activated, _popup.get(), [&] { activated = true; });
    ASSERT_TRUE(_click_at(icon->center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return activated; }, orvel_test::load_scaled_ms(10000)))
        << "the icon got no click at " << icon->center().x() << "," << icon->center().y();
    // The server sends the press's raw event, which the watch reads, with the press itself: by now it is in.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(_popup->isVisible()) << "the press on the icon was taken for a click elsewhere";
}

// A start's popup on the desktops whose panel shows the icon's own window where it embeds it (lxqt-panel paints
// the icon itself): the panel along the bottom and along the top.
const PopupCase STARTS_BESIDE_AN_EMBEDDED_ICON[] = {
    { "IcewmAtAStart", Desktop::Icewm, Opening::AtAStart },
    { "I3AtAStart", Desktop::I3, Opening::AtAStart },
    { "IcewmTopAtAStart", Desktop::IcewmTop, Opening::AtAStart },
    { "I3TopAtAStart", Desktop::I3Top, Opening::AtAStart },
    { "LxpanelAtAStart", Desktop::Lxpanel, Opening::AtAStart },
    { "I3PolybarAtAStart", Desktop::I3Polybar, Opening::AtAStart },
    { "JwmAtAStart", Desktop::Jwm, Opening::AtAStart },
    { "LxpanelLeftAtAStart", Desktop::LxpanelLeft, Opening::AtAStart },
    { "LxpanelRightAtAStart", Desktop::LxpanelRight, Opening::AtAStart },
    { "AwesomeAtAStart", Desktop::Awesome, Opening::AtAStart },
    { "OpenboxTint2AtAStart", Desktop::OpenboxTint2, Opening::AtAStart },
};

INSTANTIATE_TEST_SUITE_P(Desktops, TrayIconPressXvfbTest, ::testing::ValuesIn(STARTS_BESIDE_AN_EMBEDDED_ICON),
    [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Starts, TrayPopupOnDesktopsXvfbTest, ::testing::ValuesIn(STARTS_BESIDE_AN_EMBEDDED_ICON),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Desktops, TrayPopupOnDesktopsXvfbTest,
    ::testing::Values(PopupCase { "IcewmFromTheIcon", Desktop::Icewm, Opening::FromTheIcon },
        PopupCase { "IcewmByTheProgram", Desktop::Icewm, Opening::ByTheProgram },
        PopupCase { "I3FromTheIcon", Desktop::I3, Opening::FromTheIcon },
        PopupCase { "I3ByTheProgram", Desktop::I3, Opening::ByTheProgram },
        PopupCase { "LxqtPanelFromTheIcon", Desktop::LxqtPanel, Opening::FromTheIcon },
        PopupCase { "LxqtPanelByTheProgram", Desktop::LxqtPanel, Opening::ByTheProgram },
        PopupCase { "IcewmNote", Desktop::Icewm, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "I3Note", Desktop::I3, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "LxqtPanelNote", Desktop::LxqtPanel, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "LxqtPanelAtAStart", Desktop::LxqtPanel, Opening::AtAStart },
        PopupCase { "IcewmTopFromTheIcon", Desktop::IcewmTop, Opening::FromTheIcon },
        PopupCase { "IcewmTopNote", Desktop::IcewmTop, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "I3TopFromTheIcon", Desktop::I3Top, Opening::FromTheIcon },
        PopupCase { "I3TopNote", Desktop::I3Top, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "LxpanelFromTheIcon", Desktop::Lxpanel, Opening::FromTheIcon },
        PopupCase { "LxpanelByTheProgram", Desktop::Lxpanel, Opening::ByTheProgram },
        PopupCase { "LxpanelNote", Desktop::Lxpanel, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "I3PolybarFromTheIcon", Desktop::I3Polybar, Opening::FromTheIcon },
        PopupCase { "I3PolybarByTheProgram", Desktop::I3Polybar, Opening::ByTheProgram },
        PopupCase { "I3PolybarNote", Desktop::I3Polybar, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "JwmFromTheIcon", Desktop::Jwm, Opening::FromTheIcon },
        PopupCase { "JwmByTheProgram", Desktop::Jwm, Opening::ByTheProgram },
        PopupCase { "JwmNote", Desktop::Jwm, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "LxpanelLeftFromTheIcon", Desktop::LxpanelLeft, Opening::FromTheIcon },
        PopupCase { "LxpanelLeftNote", Desktop::LxpanelLeft, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "LxpanelRightFromTheIcon", Desktop::LxpanelRight, Opening::FromTheIcon },
        PopupCase { "LxpanelRightNote", Desktop::LxpanelRight, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "AwesomeFromTheIcon", Desktop::Awesome, Opening::FromTheIcon },
        PopupCase { "AwesomeByTheProgram", Desktop::Awesome, Opening::ByTheProgram },
        PopupCase { "AwesomeNote", Desktop::Awesome, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen },
        PopupCase { "OpenboxTint2FromTheIcon", Desktop::OpenboxTint2, Opening::FromTheIcon },
        PopupCase { "OpenboxTint2ByTheProgram", Desktop::OpenboxTint2, Opening::ByTheProgram },
        PopupCase { "OpenboxTint2Note", Desktop::OpenboxTint2, Opening::ByTheProgramBesideTheIcon, Kind::StaysOpen }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
