#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(GameConnectionPresenceProcessManagerTest, HasASingleShotRetryTimerOfFifteenSeconds)
{
    QObject parent;
    auto* manager = new GameConnectionPresenceProcessManager(nullptr, &parent);
    EXPECT_EQ(manager->parent(), &parent);
    ASSERT_NE(manager->retry_timer(), nullptr);
    EXPECT_TRUE(manager->retry_timer()->isSingleShot());
    EXPECT_EQ(manager->retry_timer()->interval(), 15000);
    EXPECT_FALSE(manager->retry_timer()->isActive());
}

TEST(GameConnectionPresenceProcessManagerTest, StartAndStopOnlyRecordTheState)
{
    GameConnectionPresenceProcessManager manager(nullptr);
    manager.start();
    EXPECT_TRUE(manager.is_started());
    manager.stop();
    EXPECT_FALSE(manager.is_started());
    EXPECT_FALSE(manager.retry_timer()->isActive());
}

}   // namespace
