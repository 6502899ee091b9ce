// A tray popup with no icon to go by, on an X server whose one panel (a dock window) sets no strut and no window
// manager publishes a work area: the popup keeps off the band the dock stands in.
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include "Common/GUI/TrayWidget.h"
#include "Common/GUI/X11Extensions.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/WindowManagerSession.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;

struct DockCase {
    const char* name;
    QRect dock;   // on the 1920 x 1080 screen
};

void PrintTo(const DockCase& row, std::ostream* out)
{
    *out << row.name;
}

xcb_atom_t _atom(xcb_connection_t* connection, const char* name)
{
    x11_extensions::Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string _windows()
{
    std::string text;
    for (const x11::TopLevelWindow& window : x11::top_level_windows())
        text += window.type.toStdString() + (window.viewable ? " viewable " : " unmapped ")
            + std::to_string(window.geometry.x()) + "," + std::to_string(window.geometry.y()) + " "
            + std::to_string(window.geometry.width()) + "x" + std::to_string(window.geometry.height()) + "; ";
    return text;
}

class TrayPopupBesideADockXvfbTest : public ::testing::TestWithParam<DockCase>
{
};

TEST_P(TrayPopupBesideADockXvfbTest, KeepsOffTheDockThatSetsNoStrut)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    x11::WindowManagerSession session(x11::Desktop::Bare);
    ASSERT_TRUE(session.ready()) << session.failure();

    QWidget dock;
    dock.setGeometry(GetParam().dock);
    dock.show();
    // Set here, after Qt has written its own list: a panel names itself a dock and nothing else.
    xcb_connection_t* connection = x11_extensions::application_connection();
    const xcb_atom_t type = _atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock_type = _atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dock.winId()), type,
        XCB_ATOM_ATOM, 32, 1, &dock_type);
    xcb_flush(connection);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const x11::TopLevelWindow& window : x11::top_level_windows())
                if (window.viewable && window.type == "_NET_WM_WINDOW_TYPE_DOCK" && window.geometry == GetParam().dock)
                    return true;
            return false;
        },
        orvel_test::load_scaled_ms(10000)))
        << "the dock is not on screen where it was put: " << _windows();

    TrayWidget popup(nullptr);
    popup.setFixedSize(320, 240);
    popup.setBoundPositionToTaskbar(true);
    popup.setPaddingToScreenBorder(6);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup, orvel_test::load_scaled_ms(10000)));
    const QRect placed = popup.frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(placed)) << placed.x() << "," << placed.y();
    EXPECT_FALSE(placed.intersects(GetParam().dock)) << "the popup at " << placed.x() << "," << placed.y()
                                                     << " covers the dock";
}

INSTANTIATE_TEST_SUITE_P(Docks, TrayPopupBesideADockXvfbTest,
    ::testing::Values(DockCase { "AlongTheBottom", { 0, 1050, 1920, 30 } },
        DockCase { "AlongTheRightEdge", { 1880, 0, 40, 1080 } },
        DockCase { "ShortAtTheBottomRight", { 1400, 1040, 520, 40 } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
