#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <future>
#include <thread>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using ::testing::ElementsAre;
using C = BackendDataConsumer;
using namespace std::chrono_literals;

class BackendManagerFramesTest : public BackendManagerFixture
{
protected:
    void frame(bool with_image = true)
    {
        fakes->connection_manager->callbacks.new_frame_cb(KzCameras{}, orvel_test::make_frame(with_image));
    }
    int written() const { return fakes->virtual_camera->update_count.load(); }
};

TEST_F(BackendManagerFramesTest, FramesEveryTenMillisecondsReachTheVirtualCameraAboutEveryThirty)
{
    make_active();
    request(C::VirtualCameraFeed);
    for (int i = 0; i < 100; ++i) {
        frame();
        fakes->advance(10ms);
    }
    EXPECT_EQ(written(), 34);   // at 0, 30, 60, ... 990 ms
}

TEST_F(BackendManagerFramesTest, AFrameExactlyOneThirtyFourthAfterAWriteIsNotWritten)
{
    make_active();
    request(C::VirtualCameraFeed);
    frame();
    ASSERT_EQ(written(), 1);   // the first frame is always due
    const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(1.0 / 34));
    fakes->advance(period);
    frame();
    EXPECT_EQ(written(), 1);
    fakes->advance(1ns);
    frame();
    EXPECT_EQ(written(), 2);
}

TEST_F(BackendManagerFramesTest, AFrameWithoutColourImageKeepsTheLastWriteTime)
{
    make_active();
    request(C::VirtualCameraFeed);
    frame();
    fakes->advance(40ms);
    frame(false);
    EXPECT_EQ(written(), 1);
    frame();   // same instant: still due, since nothing was written
    EXPECT_EQ(written(), 2);
}

TEST_F(BackendManagerFramesTest, WithoutTheFeedEveryFrameClearsTheVirtualCamera)
{
    make_active();
    request(C::Zevarez);
    const int cleared = fakes->virtual_camera->clear_count.load();
    for (int i = 0; i < 5; ++i) {
        frame();
        fakes->advance(40ms);
    }
    EXPECT_EQ(fakes->virtual_camera->clear_count.load() - cleared, 5);
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(fakes->tracking_manager->track_count.load(), 5);
}

TEST_F(BackendManagerFramesTest, AThrowingTrackLogsThreeLinesAndSkipsOnlyThatFrame)
{
    make_active();
    request(C::Zevarez);
    request(C::VirtualCameraFeed);
    LogCapture capture;
    fakes->tracking_manager->track_throws = true;
    frame();
    EXPECT_EQ(written(), 0);
    std::vector<std::string> errors;
    for (const std::string& line : capture.lines())
        if (line.rfind("ERROR ", 0) == 0)
            errors.push_back(line);
    ASSERT_GE(errors.size(), 3u);
    EXPECT_EQ(errors[0], "ERROR Unable to process camera frame!");
    EXPECT_EQ(errors[1], "ERROR track failed");
    EXPECT_NE(capture.lines().size(), 2u);   // the stack text follows
    fakes->tracking_manager->track_throws = false;
    fakes->advance(40ms);
    frame();
    EXPECT_EQ(written(), 1);
}

TEST_F(BackendManagerFramesTest, WhileThePhoneTracksLocalFramesFeedOnlyTheVirtualCamera)
{
    make_active();
    request(C::Zevarez);
    request(C::VirtualCameraFeed);
    manager->set_ios_remote_tracker_for_testing(true, orvel_test::make_device_config(IOS_DEVICE_KZ_GUID));
    frame();
    EXPECT_EQ(fakes->tracking_manager->track_count.load(), 0);
    EXPECT_EQ(written(), 1);
}

TEST_F(BackendManagerFramesTest, AfterTerminateFramesTouchNoVirtualCamera)
{
    make_active();
    request(C::VirtualCameraFeed);
    auto camera = fakes->virtual_camera;
    manager->terminate();
    const int cleared = camera->clear_count.load();
    frame();
    EXPECT_EQ(camera->update_count.load(), 0);
    EXPECT_EQ(camera->clear_count.load(), cleared);
}

TEST_F(BackendManagerFramesTest, PreviewFramesAreEmittedOnlyWithATextureImage)
{
    make();
    std::vector<DeviceFramePtr> received;
    QObject::connect(manager.get(), &BackendManager::PreviewDeviceHasNewFrame, manager.get(),
                     [&received](const DeviceFramePtr& f) { received.push_back(f); }, Qt::DirectConnection);
    fakes->connection_manager->callbacks.independent_device_new_frame_cb(orvel_test::make_frame(false));
    EXPECT_TRUE(received.empty());
    fakes->connection_manager->callbacks.independent_device_new_frame_cb(orvel_test::make_frame(true, 7.5));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->get_timestamp(), 7.5);
    EXPECT_EQ(received[0]->get_texture_image2d().width, 8);
}

TEST_F(BackendManagerFramesTest, AResultGoesToThePresenceLockThenTheServerThenTheSignal)
{
    make();
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    manager->set_tracking_result_server_for_testing(server);
    fakes->presence_detector->enabled = true;
    fakes->log.clear();
    fakes->tracking_manager->callbacks.result_cb(orvel_test::make_tracking_info({false}));
    EXPECT_THAT(calls(), ElementsAre("pd.update(found)", "server.send_update", "signal.TrackingResultUpdate"));
}

TEST_F(BackendManagerFramesTest, WithoutAServerTheResultStillReachesPresenceAndSignal)
{
    make();
    fakes->presence_detector->enabled = true;
    fakes->log.clear();
    fakes->tracking_manager->callbacks.result_cb(orvel_test::make_tracking_info({true}));
    EXPECT_THAT(calls(), ElementsAre("pd.update(lost)", "signal.TrackingResultUpdate"));
}

TEST_F(BackendManagerFramesTest, AThrowingServerDropsThatResultWithAnErrorLine)
{
    make();
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    server->hook = [](const std::string&) { throw std::runtime_error("controller gone"); };
    manager->set_tracking_result_server_for_testing(server);
    LogCapture capture;
    fakes->log.clear();
    EXPECT_NO_THROW(fakes->tracking_manager->callbacks.result_cb(orvel_test::make_tracking_info({false})));
    EXPECT_EQ(fakes->log.count("signal.TrackingResultUpdate"), 0u);
    EXPECT_EQ(capture.count_containing("ERROR BackendManager._onTrackingResult: dropped a tracking result: controller gone"),
              1u);
}

// ---- Readers poll ----

struct PollCase
{
    const char* name;
    bool readers;
    bool feed_requested;
    bool expect_request;
};

void PrintTo(const PollCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerPollTest : public BackendManagerFixture, public ::testing::WithParamInterface<PollCase>
{
};

TEST_P(BackendManagerPollTest, RequestsOnlyWhenReadersAndFeedDiffer)
{
    make_active();
    if (GetParam().feed_requested)
        request(C::VirtualCameraFeed);
    fakes->virtual_camera->active_readers = GetParam().readers;
    fakes->log.clear();
    manager->_virtualCameraActiveReadersPolling();
    EXPECT_EQ(fakes->log.count(GetParam().readers ? "usage.DevicesOpen" : "usage.DevicesClosed"),
              GetParam().expect_request ? 1u : 0u);
    EXPECT_EQ(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed), GetParam().readers);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackendManagerPollTest,
                         ::testing::Values(PollCase{"ReaderAppears", true, false, true},
                                           PollCase{"LastReaderLeaves", false, true, true},
                                           PollCase{"BothOn", true, true, false},
                                           PollCase{"BothOff", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendManagerFramesTest, AFailedEnablingIsAskedForAgainAtEveryPoll)
{
    make_active();
    fakes->connection_manager->start_working_result = false;
    fakes->virtual_camera->active_readers = true;
    for (int i = 0; i < 3; ++i)
        manager->_virtualCameraActiveReadersPolling();
    EXPECT_EQ(fakes->log.count("cm.start_working_devices"), 3u);
    EXPECT_FALSE(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed));
}

TEST_F(BackendManagerFramesTest, ThePollRunsFromItsTimer)
{
    make_active();
    fakes->virtual_camera->active_readers = true;
    QElapsedTimer waited;
    waited.start();
    while (!manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed)
        && waited.elapsed() < orvel_test::load_scaled_ms(10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(manager->has_already_requested_data_for_consumer(C::VirtualCameraFeed));
}

// ---- Lock discipline ----

TEST_F(BackendManagerFramesTest, WhileARequestHoldsTheLockFramesResultsAndDeviceEventsAreHandled)
{
    make_active();
    request(C::VirtualCameraFeed);
    request(C::VirtualCameraFeed, false);
    fakes->log.clear();
    std::atomic<int> tracked_before{fakes->tracking_manager->track_count.load()};
    std::future<void> others_done;
    fakes->connection_manager->hook = [&](const std::string& operation) {
        if (operation != "start_working_devices")
            return;
        // On the GUI thread, inside the request, with _lock held.
        others_done = std::async(std::launch::async, [&] {
            auto& cm = fakes->connection_manager->callbacks;
            for (int i = 0; i < 10; ++i) {
                fakes->advance(40ms);
                cm.new_frame_cb(KzCameras{}, orvel_test::make_frame());
                cm.independent_device_new_frame_cb(orvel_test::make_frame());
            }
            fakes->tracking_manager->callbacks.result_cb(orvel_test::make_tracking_info({false}));
            cm.devices_updated_cb({});
            cm.connection_cb(orvel_test::make_device_info(Driver::V4L2_WEBCAM, "cam"));
            cm.failure_cb(orvel_test::make_device_info(Driver::V4L2_WEBCAM, "cam"), DeviceFailureType::STREAM_ERROR);
            cm.disconnection_cb(orvel_test::make_device_info(Driver::V4L2_WEBCAM, "cam"));
            cm.independent_device_disconnection_cb(orvel_test::make_device_info(Driver::V4L2_WEBCAM, "cam"));
        });
        ASSERT_EQ(others_done.wait_for(10s), std::future_status::ready) << "a frame or event path waited for _lock";
    };
    request(C::Zevarez);
    others_done.get();
    EXPECT_EQ(fakes->tracking_manager->track_count.load() - tracked_before.load(), 10);
    EXPECT_EQ(fakes->log.count("signal.TrackingResultUpdate"), 1u);
    EXPECT_EQ(fakes->log.count("signal.DevicesHaveUpdated"), 1u);
    EXPECT_EQ(fakes->log.count("signal.DeviceHasDisconnected"), 1u);
    EXPECT_EQ(fakes->log.count("signal.PreviewDeviceHasDisconnected"), 1u);
}

}   // namespace
