#include <corvane/network/client_service/client_service_types.h>
#include <corvane/network/client_service/tracking_communication_server.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/framework/logger.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/TextOrder.h"

namespace {

using corvane::network::NetworkException;
using corvane::network::TrackingCommunicationServer;
using corvane::oculith::TrackingEvent;
using orvel_test::LoopbackTcpClient;
using orvel_test::NetworkLogLines;
using orvel_test::occurrences;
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
    EXPECT_EQ(occurrences(logged, "accept failed: Too many open files"), 1u) << logged.substr(0, 2000);
    EXPECT_EQ(taken_meanwhile, 0u);

    EXPECT_TRUE(server.wait_for_clients(1, orvel_test::load_scaled(10s))) << "taken once a descriptor is free";
    ::close(client);
}

// A client socket of our own, to end the way a table row says.
class RawClient
{
public:
    explicit RawClient(int port) : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = _fd >= 0 && ::connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return _connected; }
    void close()
    {
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
    }
    void half_close() { ::shutdown(_fd, SHUT_WR); }
    void reset()   // RST instead of FIN
    {
        const linger now{1, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        close();
    }

private:
    int _fd;
    bool _connected = false;
};

struct HangUpCase
{
    const char* name;
    void (*hang_up)(RawClient&);
};

class TrackingCommunicationServerHangUpTest : public ::testing::TestWithParam<HangUpCase>
{
};

// No event is sent: the tracker may be on without frames (a clip that ended, a camera that stalls).
TEST_P(TrackingCommunicationServerHangUpTest, AClientThatHangsUpIsLetGoWithoutAnyEventWhileOthersStay)
{
    TrackingCommunicationServer server(0);
    LoopbackTcpClient staying(server.port());
    ASSERT_TRUE(server.wait_for_clients(1, orvel_test::load_scaled(5s)));
    RawClient leaving(server.port());
    ASSERT_TRUE(leaving.connected());
    ASSERT_TRUE(server.wait_for_clients(2, orvel_test::load_scaled(5s)));

    GetParam().hang_up(leaving);
    EXPECT_TRUE(server.wait_for_clients_at_most(1, orvel_test::load_scaled(1s)));
    EXPECT_EQ(server.client_count(), 1u);

    server.send_tracking_event(event_with_head(3.0, 0.2));
    const auto update = staying.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->timestamp(), 3.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingCommunicationServerHangUpTest,
                         ::testing::Values(HangUpCase{"Close", [](RawClient& c) { c.close(); }},
                                           HangUpCase{"HalfClose", [](RawClient& c) { c.half_close(); }},
                                           HangUpCase{"Reset", [](RawClient& c) { c.reset(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Connect-and-close from a peer that never reads, without events: each is taken and let go, and the descriptors held
// come back to what they were.
TEST(TrackingCommunicationServerTest, ManyConnectAndCloseLeaveNoDescriptorHeld)
{
    TrackingCommunicationServer server(0);
    const std::optional<long> free_before = descriptor_reserve::free_descriptors();
    ASSERT_TRUE(free_before);
    for (int i = 0; i < 300; ++i) {
        RawClient client(server.port());
        ASSERT_TRUE(client.connected()) << i;
        ASSERT_TRUE(server.wait_for_clients(1, orvel_test::load_scaled(5s))) << i;
        client.close();
        ASSERT_TRUE(server.wait_for_clients_at_most(0, orvel_test::load_scaled(5s))) << i;
    }
    EXPECT_EQ(descriptor_reserve::free_descriptors(), free_before);
}

// Far below any kernel's minimum: the kernel takes its own, a few events' worth.
constexpr int SILENT_RECEIVE_BUFFER_BYTES = 1024;
constexpr const char* DISPLACING_LINE = "32 clients connected; each new client takes the place of the one that read "
                                        "least recently";
constexpr const char* LETTING_GO_LINE = "letting go of clients that do not take their events";

// Whether the client's next event has this timestamp.
bool reads_event(LoopbackTcpClient& client, double timestamp)
{
    const auto update = client.read_length_prefixed_message<TrackingUpdate>();
    return update && update->timestamp() == timestamp;
}

TEST(TrackingCommunicationServerTest, ANewcomerAtTheCapTakesThePlaceOfTheClientThatReadLeastRecently)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    constexpr std::size_t CAP = TrackingCommunicationServer::MAX_CLIENTS;
    const auto wait = orvel_test::load_scaled(5s);
    // The oldest client, so that only its reading can make it the one to go.
    LoopbackTcpClient silent(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES);
    ASSERT_TRUE(server.wait_for_clients(1, wait));
    std::vector<std::unique_ptr<LoopbackTcpClient>> readers;
    for (std::size_t i = 1; i < CAP; ++i) {
        readers.push_back(std::make_unique<LoopbackTcpClient>(server.port()));
        ASSERT_TRUE(server.wait_for_clients(i + 1, wait)) << i;
    }
    // Far more than the silent client's receive buffer holds, far less than its send buffer; sent at once, well
    // within the time a client may leave events unread. The readers take each as it comes.
    constexpr int BURST = 100;
    for (int n = 1; n <= BURST; ++n) {
        server.send_tracking_event(event_with_head(n, 0.1));
        for (std::size_t i = 0; i < readers.size(); ++i)
            ASSERT_TRUE(reads_event(*readers[i], n)) << "reader " << i << ", event " << n;
    }

    LoopbackTcpClient first_newcomer(server.port());
    ASSERT_TRUE(first_newcomer.connected());
    EXPECT_TRUE(silent.wait_for_end_of_stream()) << "the client that stopped reading kept its place";
    ASSERT_TRUE(server.wait_for_clients(CAP, wait));
    // Every other client was found reading at the last event: of those the newest goes, so a run of newcomers
    // takes each other's places and not those of the clients that proved to read.
    LoopbackTcpClient second_newcomer(server.port());
    ASSERT_TRUE(second_newcomer.connected());
    EXPECT_TRUE(first_newcomer.wait_for_end_of_stream());
    ASSERT_TRUE(server.wait_for_clients(CAP, wait));
    EXPECT_EQ(occurrences(lines.take(), DISPLACING_LINE), 1u) << lines.take();

    server.send_tracking_event(event_with_head(BURST + 1, 0.1));
    for (std::size_t i = 0; i < readers.size(); ++i)
        EXPECT_TRUE(reads_event(*readers[i], BURST + 1)) << i;
    EXPECT_TRUE(reads_event(second_newcomer, BURST + 1));

    // Once one leaves the next finds room, and a later run of newcomers has its own line.
    readers.pop_back();
    ASSERT_TRUE(server.wait_for_clients_at_most(CAP - 1, wait));
    LoopbackTcpClient filling(server.port());
    ASSERT_TRUE(server.wait_for_clients(CAP, wait));
    LoopbackTcpClient beyond(server.port());
    EXPECT_TRUE(filling.wait_for_end_of_stream());
    EXPECT_EQ(occurrences(lines.take(), DISPLACING_LINE), 2u) << lines.take();
    EXPECT_EQ(occurrences(lines.take(), LETTING_GO_LINE), 0u) << lines.take();
    EXPECT_EQ(server.client_count(), CAP);
}

// Sends events at about 30 a second from a thread of its own, as the tracker does; event n has the timestamp n.
class PacedEvents
{
public:
    explicit PacedEvents(TrackingCommunicationServer& server) : _thread([this, &server] { _run(server); }) {}
    ~PacedEvents()
    {
        {
            std::lock_guard held(_lock);
            _stopping = true;
        }
        _stop.notify_all();
        _thread.join();
    }
    PacedEvents(const PacedEvents&) = delete;
    PacedEvents& operator=(const PacedEvents&) = delete;

private:
    static constexpr auto INTERVAL = std::chrono::microseconds(1'000'000 / 30);
    static constexpr int MAX_EVENTS = 30 * 300;   // longer than any test's bound

    void _run(TrackingCommunicationServer& server)
    {
        auto next = std::chrono::steady_clock::now();
        std::unique_lock held(_lock);
        for (int n = 1; n <= MAX_EVENTS && !_stopping; ++n) {
            held.unlock();
            server.send_tracking_event(event_with_head(n, 0.1));
            held.lock();
            // A late tick is not made up with a burst: the tracker does not either.
            next = std::max(next + INTERVAL, std::chrono::steady_clock::now());
            _stop.wait_until(held, next, [this] { return _stopping; });
        }
    }

    std::mutex _lock;
    std::condition_variable _stop;
    bool _stopping = false;
    std::thread _thread;
};

bool in_sequence(const std::vector<double>& timestamps)
{
    for (std::size_t i = 1; i < timestamps.size(); ++i)
        if (timestamps[i] != timestamps[i - 1] + 1)
            return false;
    return true;
}

// A reader with the same small receive buffer as the silent ones: what counts is reading, not the buffer. Their send
// buffers alone would hold the silent ones for about half a minute.
TEST(TrackingCommunicationServerTest, ClientsThatLeaveTheirEventsUnreadAreLetGoWithinSecondsWithOneLineForEachRun)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    const auto wait = orvel_test::load_scaled(5s);
    const auto events_in_wait = static_cast<std::size_t>(30 * wait.count() / 1000);
    LoopbackTcpClient reader(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES);
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (int i = 0; i < 4; ++i)
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES));
    ASSERT_TRUE(server.wait_for_clients(5, wait));
    std::vector<double> read;
    {
        const auto started = std::chrono::steady_clock::now();
        PacedEvents events(server);
        for (std::size_t run = 0; run < 2; ++run) {
            // The reader keeps reading while it waits: it would fall behind itself otherwise.
            while (server.client_count() > 1 && read.size() < (run + 1) * events_in_wait) {
                const auto update = reader.read_length_prefixed_message<TrackingUpdate>();
                ASSERT_TRUE(update) << "run " << run << ": the reader was let go after " << read.size();
                read.push_back(update->timestamp());
            }
            EXPECT_EQ(server.client_count(), 1u) << "run " << run;
            if (run == 0) {
                EXPECT_GE(std::chrono::steady_clock::now() - started, 1s) << "let go before their time";
            }
            ASSERT_TRUE(server.wait_for_clients_at_most(1, wait)) << "run " << run;
            // The line is written before the run's first client is closed.
            EXPECT_EQ(occurrences(lines.take(), LETTING_GO_LINE), run + 1) << lines.take();
            if (run == 0) {
                silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1",
                                                                     SILENT_RECEIVE_BUFFER_BYTES));
                ASSERT_TRUE(server.wait_for_clients(2, wait));
            }
        }
    }
    EXPECT_TRUE(in_sequence(read)) << "the reader missed events";
    for (std::size_t i = 0; i < silent.size(); ++i)
        EXPECT_TRUE(silent[i]->wait_for_end_of_stream()) << i;
    EXPECT_EQ(server.client_count(), 1u);
}

// Peers that connect and never read fill every place long before a reader comes; it must still be served at once.
TEST(TrackingCommunicationServerTest, AReaderAfterHundredsOfSilentPeersGetsItsEventsFromItsConnect)
{
    constexpr std::size_t SILENT_PEERS = 300;
    const std::optional<long> free = descriptor_reserve::free_descriptors();
    ASSERT_TRUE(free);
    ASSERT_GT(*free, long(SILENT_PEERS) + 2 * descriptor_reserve::RESERVE) << "raise the open-file limit";
    TrackingCommunicationServer server(0);
    PacedEvents events(server);
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (std::size_t i = 0; i < SILENT_PEERS; ++i) {
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES));
        ASSERT_TRUE(silent.back()->connected()) << i;
    }

    LoopbackTcpClient reader(server.port());
    const auto window_end = std::chrono::steady_clock::now() + orvel_test::load_scaled(2s);
    ASSERT_TRUE(reader.connected());
    std::vector<double> read;
    while (read.size() < 30 * 60) {
        const auto update = reader.read_length_prefixed_message<TrackingUpdate>();
        if (!update || std::chrono::steady_clock::now() > window_end)
            break;
        read.push_back(update->timestamp());
    }
    // Two seconds at 30 a second, less what the server takes to reach the reader behind the silent peers.
    EXPECT_GE(read.size(), 45u);
    EXPECT_TRUE(in_sequence(read)) << "the reader lost its place";
    EXPECT_TRUE(server.wait_for_clients_at_most(1, orvel_test::load_scaled(5s))) << "the silent peers are held";
    EXPECT_EQ(server.client_count(), 1u) << "the reader was let go";
}

struct ReserveCase
{
    const char* name;
    long free_after_accept;
    bool held;
};

class TrackingCommunicationServerReserveTest : public ::testing::TestWithParam<ReserveCase>
{
};

TEST_P(TrackingCommunicationServerReserveTest, AClientIsClosedAtOnceWhileOnlyTheReserveIsFree)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    LoopbackTcpClient first(server.port());
    ASSERT_TRUE(server.wait_for_clients(1, orvel_test::load_scaled(5s)));
    const int wait_ms = static_cast<int>(orvel_test::load_scaled(5s).count());   // reads a file: before the limit
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool closed_by_server = false;
    bool limited = false;
    {
        orvel_test::LoweredOpenFileLimit limit(GetParam().free_after_accept + 1);
        limited = limit.ok();
        if (limited && ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (GetParam().held)
                server.wait_for_clients(2, std::chrono::milliseconds(wait_ms));
            pollfd end{client, POLLRDHUP, 0};
            closed_by_server = ::poll(&end, 1, GetParam().held ? 0 : wait_ms) == 1;
        }
    }
    ASSERT_TRUE(limited);
    if (GetParam().held) {
        EXPECT_EQ(server.client_count(), 2u);
        EXPECT_FALSE(closed_by_server);
        EXPECT_EQ(occurrences(lines.take(), "descriptors free; closing new clients"), 0u);
    } else {
        EXPECT_TRUE(closed_by_server);
        EXPECT_EQ(server.client_count(), 1u);
        EXPECT_EQ(occurrences(lines.take(), "fewer than 64 descriptors free; closing new clients"), 1u) << lines.take();
    }
    ::close(client);

    // The first client kept its place and its events.
    server.send_tracking_event(event_with_head(5.0, 0.1));
    const auto update = first.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->timestamp(), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingCommunicationServerReserveTest,
                         ::testing::Values(ReserveCase{"OneBelowTheReserve", descriptor_reserve::RESERVE - 1, false},
                                           ReserveCase{"TheWholeReserve", descriptor_reserve::RESERVE, true}),
                         [](const auto& info) { return std::string(info.param.name); });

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
