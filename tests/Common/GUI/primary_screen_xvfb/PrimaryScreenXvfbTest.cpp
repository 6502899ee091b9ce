// The primary screen where a monitor lies left of the X server's primary one: on X11 that monitor holds the root's
// origin, so the origin alone would name the wrong screen.
#include <ostream>
#include <string>

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/Utils/ScreenSizeUtils.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/QtPrinters.h"

namespace {

const QRect LEFT(0, 0, 1920, 1080);
const QRect RIGHT(1920, 0, 1080, 1920);

struct PrimaryCase {
    const char* name;
    QStringList primary_option;   // how xrandr sets the server's one output, which monitor R holds
    QRect expected;
};

void PrintTo(const PrimaryCase& row, std::ostream* out)
{
    *out << row.name;
}

bool _xrandr(const QStringList& arguments)
{
    return QProcess::execute(ORVEL_XRANDR, arguments) == 0;
}

bool _qtHasBothMonitors()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.size() == 2
        && ((screens[0]->geometry() == LEFT && screens[1]->geometry() == RIGHT)
            || (screens[0]->geometry() == RIGHT && screens[1]->geometry() == LEFT));
}

class PrimaryScreenXvfbTest : public ::testing::TestWithParam<PrimaryCase>
{
};

TEST_P(PrimaryScreenXvfbTest, IsTheMonitorTheServerNamesElseTheOneAtTheOrigin)
{
    const PrimaryCase& row = GetParam();
    // The output goes to R; L holds none.
    ASSERT_TRUE(_xrandr({ "--setmonitor", "L", "1920/508x1080/286+0+0", "none" }));
    ASSERT_TRUE(_xrandr({ "--setmonitor", "R", "1080/286x1920/508+1920+0", "screen" }));
    ASSERT_TRUE(_xrandr(QStringList { "--output", "screen" } + row.primary_option));
    ASSERT_TRUE(QTest::qWaitFor(_qtHasBothMonitors, orvel_test::load_scaled_ms(10000))) << "Qt never saw both monitors";

    QScreen* primary = ScreenSizeUtils::getPrimaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->geometry(), row.expected);
    QScreen* to_place = ScreenSizeUtils::getPrimaryScreenToPlace(QRect(100, 100, 200, 100));
    ASSERT_NE(to_place, nullptr);
    EXPECT_EQ(to_place->geometry(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrimaryScreenXvfbTest,
    ::testing::Values(PrimaryCase { "TheRightOneSetPrimary", { "--primary" }, RIGHT },
        PrimaryCase { "NoneSetPrimary", { "--noprimary" }, LEFT }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
