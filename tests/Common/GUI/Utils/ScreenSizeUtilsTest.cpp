#include "Common/GUI/Utils/ScreenSizeUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

// Suites run under the screen layout of their name (see CMakeLists.txt).

TEST(OneScreen, PrimaryIsTheOnlyScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    QScreen* primary = ScreenSizeUtils::getPrimaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->geometry(), QRect(0, 0, 800, 600));
}

TEST(OriginSecond, PrimaryIsTheScreenAtTheOriginNotQtsFirst)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(-1024, 0, 1024, 768));
    QScreen* primary = ScreenSizeUtils::getPrimaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->geometry(), QRect(0, 0, 800, 600));
}

TEST(OriginFirst, PrimaryIsTheScreenAtTheOrigin)
{
    QScreen* primary = ScreenSizeUtils::getPrimaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->geometry(), QRect(0, 0, 800, 600));
}

TEST(NoOrigin, NoScreenHoldsTheOrigin)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(ScreenSizeUtils::getPrimaryScreen(), nullptr);
}
