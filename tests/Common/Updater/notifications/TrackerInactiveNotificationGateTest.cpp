#include <any>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "Common/Updater/update_notifications.h"
#include "tests/Common/Updater/notifications/UpdateNotificationLog.h"
#include "tests/support/LoadScaledWait.h"

namespace {

class TrackerInactiveNotificationGateTest : public UpdateNotificationLogTest
{
protected:
    std::unique_ptr<TrackerInactiveNotificationGate> make(int debounce_ms = 10000)
    {
        return std::make_unique<TrackerInactiveNotificationGate>(
            [this] { return tracker_active; },
            [this](const QString& kind, const std::any& update) {
                submitted.push_back(kind.toStdString() + ":" + std::any_cast<std::string>(update));
            },
            debounce_ms, nullptr, [this] { return now; });
    }

    // Runs the gate's timer as if its interval had passed.
    static void fire(TrackerInactiveNotificationGate& gate) { gate._submitPendingNotificationIfSafe(); }

    bool tracker_active = true;
    double now = 1000.0;
    std::vector<std::string> submitted;
};

TEST_F(TrackerInactiveNotificationGateTest, HoldsTheLatestWhileTracking)
{
    auto gate = make();
    gate->request("available", std::string("a"));
    gate->request("ready", std::string("r"));
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(gate->pending_kind(), QString("ready"));
    EXPECT_FALSE(gate->timer().isActive());
    EXPECT_TRUE(logged("Software update notification deferred while tracker is active: kind= ready"));
}

TEST_F(TrackerInactiveNotificationGateTest, SwitchingOffStartsTheFullDebounce)
{
    auto gate = make();
    gate->trackerStateChanged();   // still on
    tracker_active = false;
    gate->trackerStateChanged();
    EXPECT_FALSE(gate->timer().isActive()) << "nothing pending, nothing armed";

    tracker_active = true;
    gate->request("ready", std::string("r"));
    tracker_active = false;
    gate->trackerStateChanged();
    EXPECT_TRUE(gate->timer().isActive());
    EXPECT_EQ(gate->timer().interval(), 10000);
    now += 10.0;
    fire(*gate);
    EXPECT_EQ(submitted, (std::vector<std::string>{"ready:r"}));
    EXPECT_EQ(gate->pending_kind(), std::nullopt);
}

TEST_F(TrackerInactiveNotificationGateTest, RequestDuringTheDebounceWaitsTheRemainingTime)
{
    tracker_active = false;
    auto gate = make();
    now += 4.0;
    gate->request("available", std::string("a"));
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(gate->timer().interval(), 6000);
    EXPECT_TRUE(logged("deferred during tracker inactive debounce: kind= available  remaining_ms= 6000"));
    now += 5.9995;
    fire(*gate);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(gate->timer().interval(), 1) << "never a 0 ms timer";
}

TEST_F(TrackerInactiveNotificationGateTest, InactiveLongEnoughSubmitsInsideTheRequestAndDropsTheOlder)
{
    auto gate = make();
    gate->request("available", std::string("old"));
    tracker_active = false;
    gate->trackerStateChanged();
    now += 10.0;
    gate->request("ready", std::string("new"));
    EXPECT_EQ(submitted, (std::vector<std::string>{"ready:new"}));
    EXPECT_EQ(gate->pending_kind(), std::nullopt);
    EXPECT_FALSE(gate->timer().isActive());
}

TEST_F(TrackerInactiveNotificationGateTest, SwitchedOnDuringTheDebounceHoldsThenStartsAfresh)
{
    tracker_active = false;
    auto gate = make();
    gate->request("ready", std::string("r"));
    tracker_active = true;
    gate->trackerStateChanged();
    EXPECT_FALSE(gate->timer().isActive());
    EXPECT_EQ(gate->pending_kind(), QString("ready"));
    now += 20.0;
    tracker_active = false;
    gate->trackerStateChanged();
    now += 9.0;
    fire(*gate);
    EXPECT_TRUE(submitted.empty()) << "the new inactive period started at the switch";
    now += 1.0;
    fire(*gate);
    EXPECT_EQ(submitted.size(), 1U);
}

TEST_F(TrackerInactiveNotificationGateTest, TimerFiringWhileTrackingKeepsItPendingAndArmsNothing)
{
    tracker_active = false;
    auto gate = make();
    gate->request("ready", std::string("r"));
    tracker_active = true;   // the owner did not report it
    fire(*gate);
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(logged("Pending software update notification remains deferred because tracker is active."));
    EXPECT_EQ(gate->pending_kind(), QString("ready"));
}

TEST_F(TrackerInactiveNotificationGateTest, RepeatedInactiveReportsKeepTheFirstStart)
{
    auto gate = make();
    gate->request("ready", std::string("r"));
    tracker_active = false;
    gate->trackerStateChanged();
    now += 6.0;
    gate->trackerStateChanged();
    EXPECT_EQ(gate->timer().interval(), 10000);
    now += 4.0;
    fire(*gate);
    EXPECT_EQ(submitted.size(), 1U) << "ten seconds since the first inactive report";
}

TEST_F(TrackerInactiveNotificationGateTest, ZeroDebounceSubmitsAtOnceOrOnTheNextTurn)
{
    tracker_active = false;
    auto gate = make(0);
    gate->request("available", std::string("a"));
    EXPECT_EQ(submitted.size(), 1U);

    tracker_active = true;
    gate->request("ready", std::string("r"));
    tracker_active = false;
    gate->trackerStateChanged();
    QElapsedTimer waited;
    waited.start();
    while (submitted.size() < 2 && waited.elapsed() < orvel_test::load_scaled_ms(5000))
        QCoreApplication::processEvents();
    EXPECT_EQ(submitted.back(), "ready:r");
}

}   // namespace
