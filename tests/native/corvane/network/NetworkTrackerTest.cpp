#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "corvane/network/network_tracker.h"

#include "tests/support/LoadScaledWait.h"

namespace {

using namespace corvane::network;
using corvane::oculith::AffineTransform3D;

class NetworkTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        corvane::network::testing::SimulatedPhones::reset();
        corvane::network::testing::SimulatedPhones::add_phone({"10.1.2.3"});
    }
    void TearDown() override { corvane::network::testing::SimulatedPhones::reset(); }

    std::unique_ptr<SinglePersonNetworkTracker> connect(NetworkErrorCallback on_error)
    {
        return std::make_unique<SinglePersonNetworkTracker>(AffineTransform3D(), "10.1.2.3", 8888, 8889, 3000, 7000,
                                                            5000, std::move(on_error),
                                                            std::vector<corvane::oculith::ScreenConfig>{}, nullptr, false);
    }
};

TEST_F(NetworkTrackerTest, UnknownHostFailsWithoutWaiting)
{
    EXPECT_THROW(SinglePersonNetworkTracker(AffineTransform3D(), "192.0.2.1", 8888, 8889, 3000, 7000, 5000, nullptr, {},
                                            nullptr, false),
                 std::runtime_error);
    EXPECT_EQ(corvane::network::testing::SimulatedPhones::constructions().size(), 1u);
}

TEST_F(NetworkTrackerTest, LinkBreakCallsBackOnceOnTheLinkThread)
{
    std::mutex lock;
    std::condition_variable called;
    std::vector<std::pair<std::string, std::thread::id>> errors;
    auto tracker = connect([&](const std::string& error) {
        std::lock_guard held(lock);
        errors.emplace_back(error, std::this_thread::get_id());
        called.notify_all();
    });
    corvane::network::testing::SimulatedPhones::break_link("10.1.2.3", "link lost");
    corvane::network::testing::SimulatedPhones::break_link("10.1.2.3", "again");
    corvane::network::testing::SimulatedPhones::wait_idle();
    std::lock_guard held(lock);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, "link lost");
    EXPECT_NE(errors[0].second, std::this_thread::get_id());
}

TEST_F(NetworkTrackerTest, DisconnectAndDropFromInsideTheCallbackDoNotHang)
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::unique_ptr<SinglePersonNetworkTracker> tracker;
    tracker = connect([&](const std::string&) {
        tracker->disconnect();
        tracker.reset();   // the link's own thread drops the tracker that calls it
        std::lock_guard held(lock);
        finished = true;
        done.notify_all();
    });
    corvane::network::testing::SimulatedPhones::break_link("10.1.2.3", "gone");
    std::unique_lock held(lock);
    EXPECT_TRUE(done.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)), [&] { return finished; }));
}

TEST_F(NetworkTrackerTest, CalibrationPointsPoseAndRgbdRequest)
{
    auto tracker = connect(nullptr);
    corvane::oculith::CalibrationPoint point;
    point.x = 10;
    tracker->send_calibration_point(point);
    EXPECT_EQ(tracker->get_calibration_stats().size(), 1u);
    EXPECT_NE(tracker->get_screen_pose_scs_to_wcs(0), AffineTransform3D());   // non-identity by default
    EXPECT_FALSE(corvane::network::testing::SimulatedPhones::rgbd_streaming("10.1.2.3"));
    tracker->send_camera_streaming_mode_request();
    EXPECT_TRUE(corvane::network::testing::SimulatedPhones::rgbd_streaming("10.1.2.3"));
    corvane::network::testing::SimulatedPhones::fail_call("send_calibration_point", true);
    EXPECT_THROW(tracker->send_calibration_point(point), std::runtime_error);
}

// The shipped program runs through the same layer: with the phone away the keep-alive tries several times a second
// for hours, and every link made and call received must not stay behind.
TEST_F(NetworkTrackerTest, AttemptsLinksAndCallsKeepTheLayerBounded)
{
    using corvane::network::testing::SimulatedPhones;
    constexpr int ATTEMPTS = 3000;
    constexpr int LINKS = 200;
    for (int i = 0; i < ATTEMPTS; ++i) {
        EXPECT_THROW(SinglePersonNetworkTracker(AffineTransform3D(), "192.0.2.1", 8888, 8889, 3000, 7000, 5000,
                                                nullptr, {}, nullptr, false),
                     std::runtime_error);
    }
    for (int i = 0; i < LINKS; ++i)
        connect(nullptr)->register_tracker_listener(nullptr);   // dropped at once
    EXPECT_LE(SimulatedPhones::links_tracked(), 1u);
    auto kept = connect(nullptr);
    kept->disconnect();
    EXPECT_EQ(SimulatedPhones::links_tracked(), 1u);
    const auto constructions = SimulatedPhones::constructions();
    ASSERT_EQ(constructions.size(), SimulatedPhones::RECORDS_KEPT);
    EXPECT_EQ(constructions.back().hostname, "10.1.2.3");
    EXPECT_EQ(constructions.front().hostname, "192.0.2.1");
    const auto calls = SimulatedPhones::calls();
    ASSERT_EQ(calls.size(), SimulatedPhones::RECORDS_KEPT);
    EXPECT_EQ(calls.back(), "disconnect");
    EXPECT_EQ(calls[calls.size() - 2], "construct");
    EXPECT_EQ(calls[calls.size() - 3], "register_tracker_listener");
}

}   // namespace
