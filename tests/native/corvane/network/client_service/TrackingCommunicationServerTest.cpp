#include <corvane/network/client_service/client_service_types.h>
#include <corvane/network/client_service/tracking_communication_server.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/framework/logger.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"

namespace {

using corvane::network::NetworkException;
using corvane::network::TrackingCommunicationServer;
using corvane::oculith::TrackingEvent;
using orvel_test::LoopbackTcpClient;
using corvane::serialization::TrackingUpdate;
using namespace std::chrono_literals;

TrackingEvent event_with_head(double timestamp, double yaw)
{
    TrackingEvent event;
    event.timestamp = timestamp;
    event.people.resize(2);
    auto& head = event.people[0].tracking_info.head_pose;
    head.is_lost = false;
    head.transform = corvane::oculith::AffineTransform3D(corvane::oculith::get_rotation_matrix_in_y(yaw),
                                                         corvane::oculith::Vector3D{0.01, -0.02, 0.6});
    event.people[0].tracking_info.unified_screen_gaze = {10.0, 20.0, 10.4, 19.6,
                                                         corvane::oculith::TrackingConfidence::HIGH, false};
    return event;
}

TEST(TrackingCommunicationServerTest, ClientReceivesLengthPrefixedUpdatesWithTheHeadPose)
{
    TrackingCommunicationServer server(0);
    ASSERT_GT(server.port(), 0);
    LoopbackTcpClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(server.wait_for_clients(1, 5s));

    server.send_tracking_event(event_with_head(1.5, 0.3));
    server.send_tracking_event(TrackingEvent{0, 1.6, {}});

    const auto read_first = client.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(read_first);
    const TrackingUpdate& first = *read_first;
    EXPECT_EQ(first.timestamp(), 1.5);
    ASSERT_EQ(first.people_size(), 1);   // only the first person
    const auto& state = first.people(0).user_state();
    EXPECT_TRUE(state.is_valid());
    EXPECT_EQ(state.head_pose().confidence(), corvane::serialization::HIGH);
    const auto& rotation = state.head_pose().transform().rotation();
    const auto expected = corvane::oculith::get_rotation_matrix_in_y(0.3);
    EXPECT_FLOAT_EQ(rotation.c_00(), float(expected.rows[0][0]));
    EXPECT_FLOAT_EQ(rotation.c_02(), float(expected.rows[0][2]));
    EXPECT_FLOAT_EQ(rotation.c_20(), float(expected.rows[2][0]));
    EXPECT_FLOAT_EQ(state.head_pose().transform().translation().y(), -0.02f);
    EXPECT_FLOAT_EQ(state.head_pose().transform().translation().z(), 0.6f);
    EXPECT_EQ(state.unified_screen_gaze().x(), 10);
    EXPECT_EQ(state.unified_screen_gaze().y(), 20);
    EXPECT_FALSE(first.people(0).has_sim_game_camera());

    const auto read_second = client.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(read_second);
    const TrackingUpdate& second = *read_second;
    EXPECT_EQ(second.timestamp(), 1.6);
    ASSERT_EQ(second.people_size(), 1);   // a frame without a person still carries its user
    EXPECT_FALSE(second.people(0).user_state().is_valid());
    // The message is reused between events: nothing of the first one's head stays.
    EXPECT_EQ(second.people(0).user_state().head_pose().transform().translation().z(), 0.0f);
    EXPECT_EQ(second.people(0).user_state().unified_screen_gaze().x(), 0);
}

TEST(TrackingCommunicationServerTest, ListensOnTheLoopbackAddressOnly)
{
    TrackingCommunicationServer server(0);
    LoopbackTcpClient other_loopback(server.port(), "127.0.0.2");
    EXPECT_FALSE(other_loopback.connected());
    EXPECT_EQ(other_loopback.error(), ECONNREFUSED);
    EXPECT_TRUE(LoopbackTcpClient(server.port(), "127.0.0.1").connected());
}

TEST(TrackingCommunicationServerTest, PortThatCannotBeBoundRaisesWithTheSystemText)
{
    orvel_test::HeldTcpPort held;
    ASSERT_GT(held.port(), 0);
    try {
        TrackingCommunicationServer server(held.port());
        FAIL() << "bound a port held elsewhere";
    } catch (const NetworkException& exception) {
        EXPECT_NE(std::string(exception.what()).find("Address already in use"), std::string::npos) << exception.what();
    }
    for (int port : {-1, 65536})
        EXPECT_THROW(TrackingCommunicationServer{port}, NetworkException) << port;
}

TEST(TrackingCommunicationServerTest, ClientThatDoesNotReadIsDroppedWhileOthersStay)
{
    TrackingCommunicationServer server(0);
    LoopbackTcpClient idle(server.port(), "127.0.0.1", 4096);
    ASSERT_TRUE(idle.connected());
    ASSERT_TRUE(server.wait_for_clients(1, 5s));
    // Every send returns at once; a blocking send would hang here on the first full buffer.
    const TrackingEvent event = event_with_head(2.0, 0.1);
    int sent = 0;
    while (server.client_count() > 0 && sent < 1'000'000) {
        server.send_tracking_event(event);
        ++sent;
    }
    EXPECT_EQ(server.client_count(), 0u) << "after " << sent << " events";
    EXPECT_TRUE(idle.wait_for_end_of_stream());

    LoopbackTcpClient reader(server.port());
    ASSERT_TRUE(server.wait_for_clients(1, 5s));
    server.send_tracking_event(event);
    const auto update = reader.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->timestamp(), 2.0);
}

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// What the network logger wrote since the last call: the stream is swapped under the logger's own lock, so the
// text read is no longer written to.
class NetworkLogLines
{
public:
    NetworkLogLines() { _swap(); }
    ~NetworkLogLines() { corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", nullptr, corvane::framework::log::ERROR); }
    const std::string& take()
    {
        const auto written = _swap();
        _text += written->str();
        return _text;
    }

private:
    std::shared_ptr<std::ostringstream> _swap()
    {
        auto previous = std::move(_stream);
        _stream = std::make_shared<std::ostringstream>();
        corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", _stream, corvane::framework::log::ERROR);
        return previous;
    }
    std::shared_ptr<std::ostringstream> _stream;
    std::string _text;
};

// With no descriptor left the waiting client stays queued; the server must neither spin nor log each try.
TEST(TrackingCommunicationServerTest, AcceptsRefusedForWantOfDescriptorsAreLoggedOnceAndTheClientIsTakenLater)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    const auto wait_limit = orvel_test::load_scaled(10s);   // reads a file: before the descriptors run out
    rlimit kept {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    const int next = ::dup(client);   // the lowest free descriptor: the accept would need it
    ::close(next);
    rlimit none = kept;
    none.rlim_cur = static_cast<rlim_t>(next);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);

    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connected = ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int connect_error = errno;
    const auto deadline = std::chrono::steady_clock::now() + wait_limit;
    while (lines.take().find("accept failed") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);   // polling the log
    // Time for a spinning loop to show itself; a quiet one logs nothing more however long this takes.
    std::this_thread::sleep_for(1500ms);
    const std::string logged = lines.take();
    const std::size_t taken_meanwhile = server.client_count();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &kept), 0);
    ASSERT_EQ(connected, 0) << std::strerror(connect_error);
    EXPECT_EQ(count_of(logged, "accept failed: Too many open files"), 1u) << logged.substr(0, 2000);
    EXPECT_EQ(taken_meanwhile, 0u);

    EXPECT_TRUE(server.wait_for_clients(1, orvel_test::load_scaled(10s))) << "taken once a descriptor is free";
    ::close(client);
}

TEST(TrackingCommunicationServerTest, ReleaseClosesClientsAndFreesThePort)
{
    auto server = std::make_unique<TrackingCommunicationServer>(0);
    const int port = server->port();
    LoopbackTcpClient client(port);
    ASSERT_TRUE(server->wait_for_clients(1, 5s));
    server.reset();
    EXPECT_TRUE(client.wait_for_end_of_stream());
    LoopbackTcpClient late(port);
    EXPECT_FALSE(late.connected());
    EXPECT_NO_THROW(TrackingCommunicationServer{port});
}

}   // namespace
