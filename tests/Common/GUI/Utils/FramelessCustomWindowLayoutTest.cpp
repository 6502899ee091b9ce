#include "Common/GUI/FramelessCustomWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/support/QtPrinters.h"

// Suites run under the screen layout of their name (see CMakeLists.txt).

TEST(OriginSecond, ShowOnPrimaryCentresOnTheScreenAtTheOrigin)
{
    FramelessCustomWindow window;
    window.attemptShowNormalOnPrimary(400, 300);
    EXPECT_EQ(window.geometry(), QRect(199, 149, 400, 300));   // centre (399, 299) of (0, 0, 800x600)
    EXPECT_TRUE(window.isVisible());
}

TEST(OriginFirst, ShowOnPrimaryFitsADefaultSizedWindowIntoTheScreen)
{
    FramelessCustomWindow window;
    window.attemptShowNormalOnPrimary();
    EXPECT_EQ(window.geometry(), QRect(0, 0, 800, 600));   // not (-241, -61, 1280x720), over the screen's edges
}

TEST(NoOrigin, ShowOnPrimaryOnlyResizesAndShows)
{
    FramelessCustomWindow window;
    window.move(150, 40);
    window.setWindowState(Qt::WindowMaximized);
    window.attemptShowNormalOnPrimary(400, 300);
    EXPECT_EQ(window.geometry(), QRect(150, 40, 400, 300));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());
}

// A window left where a screen was unplugged stands on no screen: it is shown on the one there is.
TEST(NoOrigin, AWindowLeftWhereAScreenWasRemovedIsShownOnTheScreenThereIs)
{
    FramelessCustomWindow window;
    {
        const AddedTestScreen right(QRect(900, 0, 800, 600));
        window.move(1000, 100);
    }
    window.attemptShowNormalOnPrimary(400, 300);
    EXPECT_EQ(window.geometry(), QRect(299, 149, 400, 300));   // centre (499, 299) of (100, 0, 800x600)
    EXPECT_TRUE(window.isVisible());
}
