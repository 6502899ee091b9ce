// A tray popup with no icon to go by, on an X server whose one panel (a dock window) sets no strut and no window
// manager publishes a work area: the popup keeps off the band the dock stands in.
#include <memory>
#include <ostream>
#include <string>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/TrayWidget.h"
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

class TrayPopupBesideADockXvfbTest : public ::testing::TestWithParam<DockCase>
{
};

TEST_P(TrayPopupBesideADockXvfbTest, KeepsOffTheDockThatSetsNoStrut)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const x11::BareDesktopWithADock desktop(GetParam().dock);
    ASSERT_EQ(desktop.failure(), "");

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
