#include "Common/Utils/OS/GlobalTouchpadManager.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

TEST(GlobalTouchpadManagerTest, ReportsNoContactAndConsumesNoNativeEvent)
{
    QObject parent;
    auto* manager = new GlobalTouchpadManager(&parent);
    EXPECT_EQ(manager->parent(), &parent);
    EXPECT_EQ(manager->contactCount(), 0);
    int message = 0;
    EXPECT_FALSE(manager->handler(QByteArrayLiteral("xcb_generic_event_t"), &message));
    EXPECT_FALSE(manager->handler(QByteArray(), nullptr));
    EXPECT_EQ(manager->contactCount(), 0);
}

}   // namespace
