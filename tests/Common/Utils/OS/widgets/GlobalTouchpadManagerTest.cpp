#include "Common/Utils/OS/GlobalTouchpadManager.h"

#include <QByteArray>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(GlobalTouchpadManagerTest, ReportsNoContactAndConsumesNoNativeEvent)
{
    QWidget parent;
    auto* manager = new GlobalTouchpadManager(&parent);
    EXPECT_EQ(manager->parent(), &parent);
    EXPECT_EQ(manager->contactCount(), 0);
    int message = 0;
    EXPECT_FALSE(manager->handler(QByteArrayLiteral("xcb_generic_event_t"), &message));
    EXPECT_FALSE(manager->handler(QByteArrayLiteral("windows_generic_MSG"), &message));
    EXPECT_FALSE(manager->handler(QByteArray(), nullptr));
    EXPECT_EQ(manager->contactCount(), 0);
}

TEST(GlobalTouchpadManagerTest, StaysHiddenWhenItsParentIsShown)
{
    QWidget parent;
    auto* manager = new GlobalTouchpadManager(&parent);
    parent.show();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(manager->contactCount(), 0);
}

}   // namespace
