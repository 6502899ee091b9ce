#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/tracking_zmq_subscriber.h"
#include "client_runtime/keys/client_curve_keys.h"
#include "tests/client_runtime/support/CapturedStdout.h"
#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/client_runtime/support/SignalStorm.h"
#include "tests/client_runtime/support/WireBuilders.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

using corvane::TrackingZMQSubscriber;
using namespace std::chrono_literals;
namespace keys = corvane::orvel_eye_tracker;

namespace {

std::string text(const std::vector<uint8_t>& key)
{
    return std::string(key.begin(), key.end());
}

// A subscriber whose callbacks record statuses, messages and the thread they ran on.
class TrackingZMQSubscriberTest : public ::testing::Test {
protected:
    TrackingZMQSubscriberTest()
        : app(scratch.path()),
          subscriber(
              context,
              [this](TrackingZMQSubscriber::Multipart& message) {
                  std::lock_guard held(lock);
                  messages.push_back(message.size());
                  return true;
              },
              [this](TrackingZMQSubscriber::Status status) {
                  std::lock_guard held(lock);
                  statuses.push_back(status);
                  status_threads.push_back(std::this_thread::get_id());
              },
              2000)
    {
    }

    bool connect(const std::string& server_key, const std::string& endpoint)
    {
        return subscriber.connect_zmq_subscriber(
            server_key, text(keys::PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP),
            text(keys::PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP), endpoint);
    }
    bool publish_until_receiving()
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(10s);
        while (std::chrono::steady_clock::now() < deadline && !subscriber.is_receiving_data()) {
            app.publish({orvel_test::wire::tracking(1.0), orvel_test::wire::recenter_now()});
            std::this_thread::sleep_for(10ms);
        }
        return subscriber.is_receiving_data();
    }
    // From now, when the publisher has fallen silent, until reception ends (5 s at most).
    std::chrono::steady_clock::duration time_until_not_receiving()
    {
        const auto silent_since = std::chrono::steady_clock::now();
        while (subscriber.is_receiving_data() && std::chrono::steady_clock::now() - silent_since < 5s)
            std::this_thread::sleep_for(10ms);
        return std::chrono::steady_clock::now() - silent_since;
    }
    std::vector<TrackingZMQSubscriber::Status> recorded_statuses()
    {
        std::lock_guard held(lock);
        return statuses;
    }

    orvel_test::ScratchFolder scratch;
    orvel_test::FakeApplication app;
    std::shared_ptr<zmq::context_t> context = std::make_shared<zmq::context_t>();
    std::mutex lock;
    std::vector<size_t> messages;
    std::vector<TrackingZMQSubscriber::Status> statuses;
    std::vector<std::thread::id> status_threads;
    TrackingZMQSubscriber subscriber;
};

}   // namespace

TEST_F(TrackingZMQSubscriberTest, NoPublisherReportsNothing)
{
    connect(app.stream_public_key(), "ipc://" + (scratch.path() / "nobody").string());
    std::this_thread::sleep_for(2500ms);   // longer than the no-data time-out
    EXPECT_TRUE(recorded_statuses().empty());
    subscriber.disconnect_zmq_subscriber();
    EXPECT_TRUE(recorded_statuses().empty());
}

TEST_F(TrackingZMQSubscriberTest, WholeMessagesAndOneReportPerChange)
{
    connect(app.stream_public_key(), "ipc://" + app.comms2_path());
    ASSERT_TRUE(publish_until_receiving());
    {
        std::lock_guard held(lock);
        ASSERT_FALSE(messages.empty());
        for (size_t parts : messages)
            EXPECT_EQ(parts, 2u);
    }
    const auto silence = time_until_not_receiving();
    EXPECT_GT(silence, 1500ms);
    EXPECT_LT(silence, 3000ms);
    EXPECT_EQ(recorded_statuses(), (std::vector{TrackingZMQSubscriber::Status::RECEIVING_DATA,
                                                TrackingZMQSubscriber::Status::NOT_RECEIVING_DATA}));
}

TEST_F(TrackingZMQSubscriberTest, DisconnectWhileReceivingReportsOnceBeforeReturning)
{
    connect(app.stream_public_key(), "ipc://" + app.comms2_path());
    ASSERT_TRUE(publish_until_receiving());
    const auto asked = std::chrono::steady_clock::now();
    subscriber.disconnect_zmq_subscriber();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 800ms);
    EXPECT_FALSE(subscriber.is_receiving_data());
    std::lock_guard held(lock);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1], TrackingZMQSubscriber::Status::NOT_RECEIVING_DATA);
    EXPECT_NE(status_threads[1], std::this_thread::get_id());
}

TEST_F(TrackingZMQSubscriberTest, SignalsToTheListeningThreadNeitherDropTheStreamNorStopIt)
{
    connect(app.stream_public_key(), "ipc://" + app.comms2_path());
    ASSERT_TRUE(publish_until_receiving());
    size_t before = 0;
    {
        std::lock_guard held(lock);
        before = messages.size();
    }
    const long delivered_before = orvel_test::SignalStorm::delivered().load();
    {
        orvel_test::SignalStorm storm("orv-stream", 2ms);
        for (int i = 0; i < 200; ++i) {
            app.publish({orvel_test::wire::tracking(1.0), orvel_test::wire::recenter_now()});
            std::this_thread::sleep_for(10ms);
        }
    }
    EXPECT_GT(orvel_test::SignalStorm::delivered().load() - delivered_before, 100);
    EXPECT_TRUE(subscriber.is_receiving_data());
    EXPECT_EQ(recorded_statuses(), (std::vector{TrackingZMQSubscriber::Status::RECEIVING_DATA}));
    std::lock_guard held(lock);
    EXPECT_GT(messages.size() - before, 150u);
}

// Interrupted waits go on for what is left of them: a silence under signals still ends reception after the
// no-data time-out, neither at the first interruptions nor never.
TEST_F(TrackingZMQSubscriberTest, UnderSignalsASilenceEndsReceptionOnceAfterTheNoDataTimeOut)
{
    connect(app.stream_public_key(), "ipc://" + app.comms2_path());
    orvel_test::SignalStorm storm("orv-stream", 2ms);
    ASSERT_TRUE(publish_until_receiving());
    const auto silence = time_until_not_receiving();
    EXPECT_GT(silence, 1500ms);
    EXPECT_LT(silence, 3000ms);
    EXPECT_EQ(recorded_statuses(), (std::vector{TrackingZMQSubscriber::Status::RECEIVING_DATA,
                                                TrackingZMQSubscriber::Status::NOT_RECEIVING_DATA}));
}

TEST_F(TrackingZMQSubscriberTest, SecondConnectReplacesTheFirst)
{
    connect(app.stream_public_key(), "ipc://" + (scratch.path() / "nobody").string());
    connect(app.stream_public_key(), "ipc://" + app.comms2_path());
    EXPECT_TRUE(publish_until_receiving());
}

// At the process's thread limit the connect fails instead of throwing into the request thread, and the next one
// streams.
TEST_F(TrackingZMQSubscriberTest, ARefusedStreamThreadFailsTheConnectAndTheNextOneStreams)
{
    {
        orvel_test::CapturedStdout out;
        orvel_test::RefusedThreads refused;
        EXPECT_FALSE(connect(app.stream_public_key(), "ipc://" + app.comms2_path()));
        EXPECT_EQ(refused.refused(), 1);
        EXPECT_NE(out.text().find("the stream thread was refused"), std::string::npos) << out.text();
    }
    EXPECT_FALSE(subscriber.is_receiving_data());
    EXPECT_TRUE(connect(app.stream_public_key(), "ipc://" + app.comms2_path()));
    EXPECT_TRUE(publish_until_receiving());
}

TEST_F(TrackingZMQSubscriberTest, RefusedKeyLogsEachCycleWithGrowingPauses)
{
    orvel_test::CapturedStdout out;
    const auto connected_at = std::chrono::steady_clock::now();
    connect(std::string(39, 'k'), "ipc://" + app.comms2_path());
    const auto cycles = [&] {
        const std::string log = out.text();
        size_t lines = 0;
        for (size_t at = log.find("Error listening to data: Invalid argument\n"); at != std::string::npos;
             at = log.find("Error listening to data: Invalid argument\n", at + 1))
            ++lines;
        return lines;
    };
    std::this_thread::sleep_for(1600ms);   // 100 + 200 + 400 + 800 ms of pauses: about four cycles
    // A busy machine runs the cycles late: the third may need longer (the next pauses, 1.6 s and 3.2 s, keep the
    // count within the bound).
    while (cycles() < 3 && std::chrono::steady_clock::now() < connected_at + orvel_test::load_scaled(1600ms))
        std::this_thread::sleep_for(10ms);   // polling the captured output
    const auto disconnect_at = std::chrono::steady_clock::now();
    subscriber.disconnect_zmq_subscriber();
    EXPECT_LT(std::chrono::steady_clock::now() - disconnect_at, 800ms);   // the pause is interruptible
    const std::string log = out.text();
    const size_t lines = cycles();
    EXPECT_GE(lines, 3u) << log;
    EXPECT_LE(lines, 6u) << log;
}
