#include "Common/GUI/TrayWidget.h"

#include <QScreen>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/support/QtPrinters.h"
#include "tests/Common/GUI/LogCapture.h"

// Suites run under the screen layout of their name (see CMakeLists.txt).


TEST(NoOrigin, FallbackLeavesThePopupAndShowConnectsNoScreen)
{
    LogCapture log;
    TrayWidget popup(nullptr);
    popup.setFixedSize(300, 400);
    popup.setBoundPositionToTaskbar(true);
    popup.move(120, 30);
    popup.show();
    EXPECT_EQ(popup.pos(), QPoint(120, 30));
    EXPECT_EQ(log.text(), "");
}

// A popup left where a screen was unplugged stands on no screen: the fallback puts it on the one there is.
TEST(NoOrigin, APopupLeftWhereAScreenWasRemovedComesBackOnTheScreenThereIs)
{
    TrayWidget popup(nullptr);
    popup.setFixedSize(300, 400);
    popup.setBoundPositionToTaskbar(true);
    {
        const AddedTestScreen right(QRect(900, 0, 800, 600));
        popup.move(1200, 100);
    }
    popup.show();
    EXPECT_EQ(popup.pos(), QPoint(597, 197));   // bottom-right of (100, 0, 800x600), gap 2
}

TEST(OriginSecond, FallbackUsesTheScreenAtTheOrigin)
{
    LogCapture log;
    TrayWidget popup(nullptr);
    popup.setFixedSize(300, 400);
    popup.setBoundPositionToTaskbar(true);
    popup.show();
    EXPECT_EQ(popup.pos(), QPoint(497, 197));   // bottom-right of (0, 0, 800x600), gap 2
    EXPECT_NE(log.text().find("TrayWidget - Assigned a new primary screen. (0, 0, 800x600)"), std::string::npos);
}
