// A tray popup on an X server whose one panel (a dock window) sets no strut and no window manager publishes a work
// area: with no icon to go by, the popup keeps off the band the dock stands in. With an icon the panel holds, it
// stands by the icon once the panel shows it, and before that keeps off the band all the same. A dock that comes or
// goes while the popup is open moves it.
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include "Common/GUI/TrayWidget.h"
#include "Common/GUI/X11Extensions.h"
#include "tests/support/LoadScaledWait.h"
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

// Shows the popup as the program does and checks it stands on the screen off the dock; its frame, or nothing
// where it never showed.
QRect _placeOnScreenOffTheDock(TrayWidget& popup, const QRect& dock)
{
    popup.setFixedSize(320, 240);
    popup.setBoundPositionToTaskbar(true);
    popup.setPaddingToScreenBorder(6);
    popup.show();
    if (!QTest::qWaitForWindowExposed(&popup, orvel_test::load_scaled_ms(10000))) {
        ADD_FAILURE() << "the popup did not show";
        return {};
    }
    const QRect placed = popup.frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(placed)) << placed.x() << "," << placed.y();
    EXPECT_FALSE(placed.intersects(dock)) << "the popup at " << placed.x() << "," << placed.y() << " covers the dock";
    return placed;
}

class TrayPopupBesideADockXvfbTest : public ::testing::TestWithParam<DockCase>
{
};

TEST_P(TrayPopupBesideADockXvfbTest, KeepsOffTheDockThatSetsNoStrut)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const x11::BareDesktopWithADock desktop(GetParam().dock);
    ASSERT_EQ(desktop.failure(), "");

    TrayWidget popup(nullptr);
    (void)_placeOnScreenOffTheDock(popup, GetParam().dock);
}

INSTANTIATE_TEST_SUITE_P(Docks, TrayPopupBesideADockXvfbTest,
    ::testing::Values(DockCase { "AlongTheBottom", { 0, 1050, 1920, 30 } },
        DockCase { "AlongTheRightEdge", { 1880, 0, 40, 1080 } },
        DockCase { "ShortAtTheBottomRight", { 1400, 1040, 520, 40 } }),
    [](const auto& info) { return std::string(info.param.name); });

// A panel that comes while the popup is open, and goes again: no work area tells of either, yet the popup moves off
// the panel, and back once it has gone.
TEST_P(TrayPopupBesideADockXvfbTest, MovesOffADockThatComesWhileItIsOpenAndBackOnceItGoes)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TrayWidget popup(nullptr);
    const QRect before = _placeOnScreenOffTheDock(popup, {});
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(before.intersects(GetParam().dock)) << "the row's dock stands where the popup stood without it";
    {
        const x11::BareDesktopWithADock desktop(GetParam().dock);
        ASSERT_EQ(desktop.failure(), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup.frameGeometry().intersects(GetParam().dock); },
            orvel_test::load_scaled_ms(10000)))
            << "the popup at " << popup.frameGeometry().x() << "," << popup.frameGeometry().y()
            << " stays over the dock";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.frameGeometry() == before; }, orvel_test::load_scaled_ms(10000)))
        << "the popup at " << popup.frameGeometry().x() << "," << popup.frameGeometry().y()
        << " stays where it kept off the dock that went";
}

struct HeldIconCase {
    const char* name;
    QPoint holder;       // where the panel's window that holds the icon stands
    bool holder_shown;   // false: the panel has taken the icon in and not yet laid its tray out
    bool by_the_left;    // where the popup stands
};

void PrintTo(const HeldIconCase& row, std::ostream* out)
{
    *out << row.name;
}

class TrayPopupByAHeldIconXvfbTest : public ::testing::TestWithParam<HeldIconCase>
{
};

TEST_P(TrayPopupByAHeldIconXvfbTest, StandsByTheIconOnlyOnceThePanelShowsIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QRect dock(0, 0, 1920, 30);
    const x11::BareDesktopWithADock desktop(dock);
    ASSERT_EQ(desktop.failure(), "");
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());   // on no panel

    // The window Qt shows a tray icon in, inside a window of the panel's.
    xcb_connection_t* connection = x11_extensions::application_connection();
    int screen_number = 0;
    xcb_screen_t* screen = x11_extensions::default_screen(connection, &screen_number);
    ASSERT_NE(screen, nullptr);
    const xcb_window_t holder = xcb_generate_id(connection);
    const std::uint32_t override_redirect = 1;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, holder, screen->root,
                      static_cast<std::int16_t>(GetParam().holder.x()), static_cast<std::int16_t>(GetParam().holder.y()),
                      24, 24, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                      &override_redirect);
    if (GetParam().holder_shown)
        xcb_map_window(connection, holder);
    QWidget icon_window;
    icon_window.setObjectName(QLatin1String(x11_extensions::TRAY_ICON_WINDOW_NAME));
    icon_window.resize(24, 24);
    const auto icon_id = static_cast<xcb_window_t>(icon_window.winId());
    xcb_reparent_window(connection, icon_id, holder, 0, 0);
    xcb_map_window(connection, icon_id);
    x11_extensions::Reply<xcb_get_input_focus_reply_t> round_trip(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    QSystemTrayIcon tray_icon;   // never shown: Qt's geometry of it is nothing to go by
    TrayWidget popup(&tray_icon);
    const QRect placed = _placeOnScreenOffTheDock(popup, dock);
    ASSERT_FALSE(placed.isNull());
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LT(placed.center().y(), whole.center().y()) << placed.y();
    EXPECT_EQ(placed.center().x() < whole.center().x(), GetParam().by_the_left) << placed.x();

    popup.hide();
    xcb_reparent_window(connection, icon_id, screen->root, 0, 0);   // Qt's to destroy with the widget
    xcb_destroy_window(connection, holder);
    xcb_flush(connection);
}

INSTANTIATE_TEST_SUITE_P(Holders, TrayPopupByAHeldIconXvfbTest,
    ::testing::Values(HeldIconCase { "ShownAtTheDocksRightEnd", { 1890, 3 }, true, false },
        HeldIconCase { "ShownAtTheDocksLeftEnd", { 4, 3 }, true, true },
        // Where awesome's tray window stands before it is laid out: the icon is not at the dock's left end.
        HeldIconCase { "NotYetShownAtTheRootsOrigin", { -1, -1 }, false, false },
        HeldIconCase { "NotYetShownAtTheDocksLeftEnd", { 4, 3 }, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
