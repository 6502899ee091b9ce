// The quick-access window's menus, opened from its title bar, where no window manager publishes a work area and a
// wide panel (a dock window that sets no strut) stands along the right edge: the window keeps off the panel, and
// so does each menu, opening away from it.
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/XWindows.h"

namespace {

namespace x11 = orvel_test::x11;

// Wide enough that a menu opening rightwards from the window's title bar would still end inside the screen.
constexpr QRect RIGHT_PANEL{1600, 0, 320, 1080};

struct MenuCase {
    const char* name;
    QToolButton* VimraTrayMenu::*button;
    QMenu* VimraTrayMenu::*menu;
};

void PrintTo(const MenuCase& row, std::ostream* out)
{
    *out << row.name;
}

class VimraTrayMenuBesideADockXvfbTest : public ::testing::TestWithParam<MenuCase>
{
protected:
    static void SetUpTestSuite()
    {
        UIStrings::ensure_built();
        if (!UIStrings::contains("TRAY_JOIN_DISCORD_TEXT"))
            UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    }
};

TEST_P(VimraTrayMenuBesideADockXvfbTest, TheMenuOpensOffThePanel)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const x11::BareDesktopWithADock desktop(RIGHT_PANEL);
    ASSERT_EQ(desktop.failure(), "");

    const std::unique_ptr<VimraTrayMenu> window = makeTrayMenu<VimraTrayMenu>(nullptr, false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), orvel_test::load_scaled_ms(10000)));
    ASSERT_FALSE(window->frameGeometry().intersects(RIGHT_PANEL)) << "the window itself covers the panel";

    QMenu* menu = (*window).*GetParam().menu;
    ((*window).*GetParam().button)->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, orvel_test::load_scaled_ms(10000)));
    // To look at it as a user sees it: ORVEL_KEEP_SCREENSHOT=folder.
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/" + GetParam().name + ".png");
    const QRect placed = menu->frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(placed)) << placed.x() << "," << placed.y();
    EXPECT_FALSE(placed.intersects(RIGHT_PANEL))
        << "the menu at " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
        << " covers the panel";
    menu->hide();
}

INSTANTIATE_TEST_SUITE_P(Menus, VimraTrayMenuBesideADockXvfbTest,
    ::testing::Values(MenuCase { "User", &VimraTrayMenu::_menu_icon_button, &VimraTrayMenu::_user_menu },
        MenuCase { "Share", &VimraTrayMenu::_share_icon_button, &VimraTrayMenu::_share_socials_menu }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
