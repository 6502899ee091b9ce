#include <corvane/network/client_service/client_service_types.h>
#include <corvane/network/client_service/tracking_communication_server.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/framework/logger.h"
#include "client_runtime/serialization/tracking_update.pb.h"
#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/support/ConnectAndCloseFlood.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/NetworkLogLines.h"
#include "tests/support/OpenFileLimit.h"
#include "tests/support/OtherNetworkNamespace.h"
#include "tests/support/PeerInItsOwnProcess.h"
#include "tests/support/TextOrder.h"

namespace {

using corvane::network::NetworkException;
using corvane::network::TrackingCommunicationServer;
using corvane::oculith::TrackingEvent;
using orvel_test::ConnectAndCloseFlood;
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

struct GazeCase
{
    const char* name;
    corvane::oculith::UnifiedScreenGazeInfo gaze;
    int x, y, unbounded_x, unbounded_y;
};

class TrackingCommunicationServerGazeTest : public ::testing::TestWithParam<GazeCase>
{
};

// A gaze past a screen's edge keeps its point on the desktop apart from where it would lie without the bounds.
TEST_P(TrackingCommunicationServerGazeTest, GazeKeepsItsBoundedAndUnboundedPointsApart)
{
    TrackingCommunicationServer server(0);
    LoopbackTcpClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(server.wait_for_clients(1, 5s));
    TrackingEvent event = event_with_head(1.0, 0.0);
    event.people[0].tracking_info.unified_screen_gaze = GetParam().gaze;
    server.send_tracking_event(event);

    const auto update = client.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(update);
    const auto& gaze = update->people(0).user_state().unified_screen_gaze();
    EXPECT_EQ(gaze.x(), GetParam().x);
    EXPECT_EQ(gaze.y(), GetParam().y);
    EXPECT_EQ(gaze.unbounded_x(), GetParam().unbounded_x);
    EXPECT_EQ(gaze.unbounded_y(), GetParam().unbounded_y);
}

constexpr auto kHigh = corvane::oculith::TrackingConfidence::HIGH;
INSTANTIATE_TEST_SUITE_P(Cases, TrackingCommunicationServerGazeTest, ::testing::Values(
    GazeCase{"OnScreen", {10.0, 20.0, 10.4, 19.6, kHigh, false}, 10, 20, 10, 20},
    GazeCase{"OffLeftAndBelow", {0.0, 1079.0, -50.0, 2000.0, kHigh, false}, 0, 1079, -50, 2000},
    GazeCase{"PastTheRightOfASecondScreen", {3839.0, 500.0, 4100.4, 499.6, kHigh, false}, 3839, 500, 4100, 500},
    GazeCase{"NonFiniteUnbounded", {5.0, 5.0, NAN, INFINITY, kHigh, false}, 5, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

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
        // The holder is this process: the user learns what to close.
        EXPECT_NE(std::string(exception.what()).find("(held by process " + std::to_string(::getpid()) + " ("),
                  std::string::npos) << exception.what();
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
constexpr const char* AT_CAP_LINE = "32 clients connected; a new client takes the place of one that does not take "
                                    "its events, or waits up to 2000 ms for one";
constexpr const char* TURNING_AWAY_LINE = "turning away new clients that found none";
constexpr const char* LETTING_GO_LINE = "letting go of clients that do not take their events";

// Whether the client's next event has this timestamp.
bool reads_event(LoopbackTcpClient& client, double timestamp, int timeout_ms = 5000)
{
    const auto update = client.read_length_prefixed_message<TrackingUpdate>(timeout_ms);
    return update && update->timestamp() == timestamp;
}

// Events sent by hand far enough apart that each is judged: the silent client is behind from the third on.
void send_judged_events(TrackingCommunicationServer& server, std::vector<std::unique_ptr<LoopbackTcpClient>>& readers,
                        int first, int last)
{
    for (int n = first; n <= last; ++n) {
        server.send_tracking_event(event_with_head(n, 0.1));
        for (std::size_t i = 0; i < readers.size(); ++i)
            ASSERT_TRUE(reads_event(*readers[i], n)) << "reader " << i << ", event " << n;
        std::this_thread::sleep_for(std::chrono::milliseconds(TrackingCommunicationServer::JUDGE_INTERVAL_MS + 10));
    }
}

TEST(TrackingCommunicationServerTest, ANewcomerAtTheCapTakesThePlaceOfAClientThatDoesNotReadAndOtherwiseWaits)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    constexpr std::size_t CAP = TrackingCommunicationServer::MAX_CLIENTS;
    const auto wait = orvel_test::load_scaled(5s);
    // The oldest client, so that only its not reading can make it the one to go.
    LoopbackTcpClient silent(server.port());
    ASSERT_TRUE(server.wait_for_clients(1, wait));
    std::vector<std::unique_ptr<LoopbackTcpClient>> readers;
    for (std::size_t i = 1; i < CAP; ++i) {
        readers.push_back(std::make_unique<LoopbackTcpClient>(server.port()));
        ASSERT_TRUE(server.wait_for_clients(i + 1, wait)) << i;
    }
    ASSERT_NO_FATAL_FAILURE(send_judged_events(server, readers, 1, 3));
    // No event comes meanwhile, so nobody is let go: the silent client only ages past the displacement bound.
    std::this_thread::sleep_for(std::chrono::milliseconds(TrackingCommunicationServer::DISPLACE_AFTER_MS));

    LoopbackTcpClient first_newcomer(server.port());
    ASSERT_TRUE(first_newcomer.connected());
    EXPECT_TRUE(silent.wait_for_end_of_stream()) << "the client that does not read kept its place";
    ASSERT_TRUE(server.wait_for_clients(CAP, wait));
    EXPECT_EQ(server.counts().displaced, 1u);

    // Every other client reads or has not been judged yet: the next newcomer waits, served nothing, and takes the
    // place one leaves.
    LoopbackTcpClient second_newcomer(server.port());
    ASSERT_TRUE(second_newcomer.connected());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (server.waiting_count() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);   // polling the server
    ASSERT_EQ(server.waiting_count(), 1u);
    server.send_tracking_event(event_with_head(4, 0.1));
    for (std::size_t i = 0; i < readers.size(); ++i)
        EXPECT_TRUE(reads_event(*readers[i], 4)) << i;
    EXPECT_TRUE(reads_event(first_newcomer, 4));
    readers.pop_back();
    const auto placed_by = std::chrono::steady_clock::now() + wait;
    while (server.waiting_count() > 0 && std::chrono::steady_clock::now() < placed_by)
        std::this_thread::sleep_for(5ms);   // polling the server
    ASSERT_EQ(server.waiting_count(), 0u);
    ASSERT_EQ(server.client_count(), CAP);
    server.send_tracking_event(event_with_head(5, 0.1));
    EXPECT_TRUE(reads_event(second_newcomer, 5)) << "the waiting client was not served the event after its place";

    // With every place held by a reader the one that waits longest is turned away, once, and nobody is displaced.
    LoopbackTcpClient third_newcomer(server.port());
    EXPECT_TRUE(third_newcomer.wait_for_end_of_stream(
        static_cast<int>(orvel_test::load_scaled(std::chrono::milliseconds(
            2 * TrackingCommunicationServer::WAIT_LIMIT_MS)).count())));
    const auto counts = server.counts();
    EXPECT_EQ(counts.displaced, 1u);
    EXPECT_EQ(counts.turned_away, 1u);
    EXPECT_EQ(counts.let_go, 0u);
    EXPECT_EQ(server.client_count(), CAP);
    EXPECT_EQ(occurrences(lines.take(), AT_CAP_LINE), 1u) << lines.take();
    EXPECT_EQ(occurrences(lines.take(), TURNING_AWAY_LINE), 1u) << lines.take();
    EXPECT_EQ(occurrences(lines.take(), LETTING_GO_LINE), 0u) << lines.take();
}

// Sends events at about 30 a second from a thread of its own, as the tracker does; event n has the timestamp n.
class PacedEvents
{
public:
    static constexpr int MAX_EVENTS = 30 * 300;   // longer than any test's bound

    explicit PacedEvents(TrackingCommunicationServer& server, int max_events = MAX_EVENTS)
        : _thread([this, &server, max_events] { _run(server, max_events); })
    {
    }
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

    bool finished() const { return _finished.load(); }

private:
    static constexpr auto INTERVAL = std::chrono::microseconds(1'000'000 / 30);

    void _run(TrackingCommunicationServer& server, int max_events)
    {
        auto next = std::chrono::steady_clock::now();
        std::unique_lock held(_lock);
        for (int n = 1; n <= max_events && !_stopping; ++n) {
            held.unlock();
            server.send_tracking_event(event_with_head(n, 0.1));
            held.lock();
            // A late tick is not made up with a burst: the tracker does not either.
            next = std::max(next + INTERVAL, std::chrono::steady_clock::now());
            _stop.wait_until(held, next, [this] { return _stopping; });
        }
        _finished.store(true);
    }

    std::mutex _lock;
    std::condition_variable _stop;
    bool _stopping = false;
    std::atomic<bool> _finished{false};
    std::thread _thread;
};

// A client that reads every event on a thread of its own from its connect until the server closes it, with the
// kernel's default buffers; one that reconnects connects again at once when closed. One with a pause stops reading
// for that long once it has read `after_events`, as a game loading a level does.
class ReadingClient
{
public:
    struct Pause
    {
        std::size_t after_events;
        std::chrono::milliseconds length;
    };

    ReadingClient(int port, bool reconnects, Pause pause = {0, std::chrono::milliseconds(0)})
        : _pause(pause), _thread([this, port, reconnects] { _run(port, reconnects); })
    {
    }
    ~ReadingClient()
    {
        _stopping.store(true);
        _thread.join();
    }
    ReadingClient(const ReadingClient&) = delete;
    ReadingClient& operator=(const ReadingClient&) = delete;

    // The timestamps its current connection has read.
    std::vector<double> read() const
    {
        std::lock_guard held(_lock);
        return _read;
    }
    std::size_t connects() const
    {
        std::lock_guard held(_lock);
        return _connects;
    }
    // Connections the server closed after sending them events: places a reader lost.
    std::size_t lost() const
    {
        std::lock_guard held(_lock);
        return _lost;
    }
    bool wait_for_events(std::size_t count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, timeout, [&] { return _read.size() >= count; });
    }
    bool wait_for_pause(std::chrono::milliseconds timeout) const
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, timeout, [&] { return _paused; });
    }
    bool wait_for_lost(std::size_t count, std::chrono::milliseconds timeout) const
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, timeout, [&] { return _lost >= count; });
    }
    // From the current connection's connect to its first event; none before that event.
    std::optional<std::chrono::milliseconds> first_event_after_connect() const
    {
        std::lock_guard held(_lock);
        if (!_first_event_at)
            return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(*_first_event_at - _connected_at);
    }

private:
    void _run(int port, bool reconnects)
    {
        do {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            {
                std::lock_guard held(_lock);
                ++_connects;
                _read.clear();
                _connected_at = std::chrono::steady_clock::now();
                _first_event_at.reset();
            }
            const bool closed = _read_until_closed(fd);
            ::close(fd);
            if (!closed)
                return;
        } while (reconnects && !_stopping.load());
    }

    // True when the server closed the connection.
    bool _read_until_closed(int fd)
    {
        std::string bytes;
        char buffer[4096];
        while (!_stopping.load()) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                std::lock_guard held(_lock);
                if (!_read.empty())
                    ++_lost;
                _changed.notify_all();
                return true;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
            while (bytes.size() >= 4) {
                std::uint32_t size = 0;
                for (int i = 0; i < 4; ++i)
                    size |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
                if (bytes.size() < 4 + size)
                    break;
                TrackingUpdate update;
                const bool parsed = update.ParseFromArray(bytes.data() + 4, static_cast<int>(size));
                bytes.erase(0, 4 + size);
                std::lock_guard held(_lock);
                if (_read.empty())
                    _first_event_at = std::chrono::steady_clock::now();
                _read.push_back(parsed ? update.timestamp() : -1.0);
                _changed.notify_all();
            }
            _pause_once_due();
        }
        return false;
    }

    void _pause_once_due()
    {
        {
            std::lock_guard held(_lock);
            if (_paused || _pause.length.count() == 0 || _read.size() < _pause.after_events)
                return;
            _paused = true;
            _changed.notify_all();
        }
        // The client's own pause, not a wait of the test's.
        const auto resume_at = std::chrono::steady_clock::now() + _pause.length;
        while (!_stopping.load() && std::chrono::steady_clock::now() < resume_at)
            std::this_thread::sleep_for(10ms);
    }

    mutable std::mutex _lock;
    mutable std::condition_variable _changed;
    std::vector<double> _read;
    std::size_t _connects = 0;
    std::size_t _lost = 0;
    std::chrono::steady_clock::time_point _connected_at{};
    std::optional<std::chrono::steady_clock::time_point> _first_event_at;
    const Pause _pause;
    bool _paused = false;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

bool in_sequence(const std::vector<double>& timestamps)
{
    for (std::size_t i = 1; i < timestamps.size(); ++i)
        if (timestamps[i] != timestamps[i - 1] + 1)
            return false;
    return true;
}

// Events far faster than the tracker's, so that the silent clients' buffers fill within seconds: with places free
// they are held until then, and let go once an event does not fit, with one line for runs that follow each other.
// The reader beside them keeps every event.
TEST(TrackingCommunicationServerTest, ClientsThatLeaveTheirEventsUnreadAreLetGoOnceTheirBuffersAreFullWithOneLine)
{
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    const auto wait = orvel_test::load_scaled(10s);
    ReadingClient reader(server.port(), false);
    ASSERT_TRUE(server.wait_for_clients(1, wait));
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (int i = 0; i < 4; ++i)
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES));
    ASSERT_TRUE(server.wait_for_clients(5, wait));
    int sent = 0;
    for (std::size_t run = 0; run < 2; ++run) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (server.client_count() > 1 && std::chrono::steady_clock::now() < deadline) {
            server.send_tracking_event(event_with_head(++sent, 0.1));
            std::this_thread::sleep_for(1ms);   // the events' pace
        }
        ASSERT_EQ(server.client_count(), 1u) << "run " << run << ": still held after " << sent << " events";
        ASSERT_TRUE(server.wait_for_clients_at_most(1, wait)) << "run " << run;
        // The line is written before the run's first client is closed.
        EXPECT_EQ(lines.count(LETTING_GO_LINE), 1u) << "run " << run << ": " << lines.take();
        if (run == 0) {
            // Their buffers took seconds of the tracker's events.
            EXPECT_GE(sent, 30 * 5);
            silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1",
                                                                 SILENT_RECEIVE_BUFFER_BYTES));
            ASSERT_TRUE(server.wait_for_clients(2, wait));
        }
    }
    ASSERT_TRUE(reader.wait_for_events(static_cast<std::size_t>(sent), wait));
    EXPECT_EQ(reader.lost(), 0u);
    EXPECT_TRUE(in_sequence(reader.read())) << "the reader missed events";
    for (std::size_t i = 0; i < silent.size(); ++i)
        EXPECT_TRUE(silent[i]->wait_for_end_of_stream()) << i;
    EXPECT_EQ(server.counts().let_go, silent.size());
}

// Peers that connect and never read fill every place long before a reader comes. It waits only until one of them is
// judged not to read (its events untaken for DISPLACE_AFTER_MS, seen at the next judgement), takes that place, and
// from then on gets every event at the pace they are sent, in sequence.
TEST(TrackingCommunicationServerTest, AReaderAfterHundredsOfSilentPeersIsPlacedOnceOneIsJudgedAndServedFromThen)
{
    using std::chrono::milliseconds;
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

    const auto connected = std::chrono::steady_clock::now();
    LoopbackTcpClient reader(server.port());
    ASSERT_TRUE(reader.connected());
    const auto first = reader.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(first) << "the reader was turned away";
    const auto placed = std::chrono::steady_clock::now();
    // The judgement's own time, two of its turns and the first event after it, with room for a busy machine.
    const milliseconds judged_within(TrackingCommunicationServer::DISPLACE_AFTER_MS
                                     + 2 * TrackingCommunicationServer::JUDGE_INTERVAL_MS + 100);
    EXPECT_LE(placed - connected, orvel_test::load_scaled(judged_within)) << "the reader waited past the judgement";

    std::vector<double> read{first->timestamp()};
    const auto window_end = placed + orvel_test::load_scaled(std::chrono::seconds(2));
    while (read.size() < 30 * 60) {
        const auto update = reader.read_length_prefixed_message<TrackingUpdate>();
        if (!update || std::chrono::steady_clock::now() > window_end)
            break;
        read.push_back(update->timestamp());
    }
    // Two seconds at 30 a second from its first event, less what a busy machine's pacing drops.
    EXPECT_GE(read.size(), 50u);
    EXPECT_TRUE(in_sequence(read)) << "the reader lost its place";
    const auto next = reader.read_length_prefixed_message<TrackingUpdate>();
    ASSERT_TRUE(next) << "the reader was let go";
    EXPECT_GT(next->timestamp(), read.back());
}

// The bytes of one record as the server sends it.
std::size_t record_bytes()
{
    TrackingCommunicationServer server(0);
    LoopbackTcpClient client(server.port());
    if (!server.wait_for_clients(1, orvel_test::load_scaled(5s)))
        return 0;
    server.send_tracking_event(event_with_head(1, 0.1));
    const auto bytes = client.read_length_prefixed();
    return bytes ? 4 + bytes->size() : 0;
}

struct SilentPeersCase
{
    const char* name;
    std::size_t silent;
    std::size_t readers;
    bool one_after_another;   // each reader reads before the next connects; else all connect at once
};

class TrackingCommunicationServerSilentPeersTest : public ::testing::TestWithParam<SilentPeersCase>
{
};

// Peers that connect and never read, with the kernel's default buffers: their windows stay wide and nothing of
// theirs is left unsent until far more has been sent than these events hold. Every reader is still served, from
// its first event on, and keeps its place; as many silent peers are displaced as the readers need places, and the
// others keep theirs while nobody needs them.
TEST_P(TrackingCommunicationServerSilentPeersTest, EveryReaderIsServedAndKeepsItsPlace)
{
    const SilentPeersCase& param = GetParam();
    const std::size_t record = record_bytes();
    ASSERT_GT(record, 0u);
    // Half the window a default receive buffer opens with and keeps until it is full.
    const int events_sent = static_cast<int>(32 * 1024 / record);
    ASSERT_GE(events_sent, 30 * 5) << "records of " << record << " bytes";
    TrackingCommunicationServer server(0);
    const auto wait = orvel_test::load_scaled(10s);
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (std::size_t i = 0; i < param.silent; ++i) {
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port()));
        ASSERT_TRUE(silent.back()->connected()) << i;
    }
    ASSERT_TRUE(server.wait_for_clients(param.silent, wait));
    PacedEvents events(server, events_sent);
    std::vector<std::unique_ptr<ReadingClient>> readers;
    for (std::size_t i = 0; i < param.readers; ++i) {
        readers.push_back(std::make_unique<ReadingClient>(server.port(), false));
        if (param.one_after_another) {
            ASSERT_TRUE(readers.back()->wait_for_events(10, wait)) << "reader " << i;
        }
    }
    for (std::size_t i = 0; i < readers.size(); ++i)
        ASSERT_TRUE(readers[i]->wait_for_events(10, wait)) << "reader " << i;
    constexpr std::size_t CAP = TrackingCommunicationServer::MAX_CLIENTS;
    const std::size_t held = std::min(CAP, param.silent + param.readers);
    // A further second of events: no silent peer is closed once every reader has a place.
    for (std::size_t i = 0; i < readers.size(); ++i)
        ASSERT_TRUE(readers[i]->wait_for_events(40, wait)) << "reader " << i;
    EXPECT_FALSE(events.finished()) << "the readers were served only once the events ran out";
    const auto counts = server.counts();
    EXPECT_EQ(counts.displaced, param.silent + param.readers - held);
    EXPECT_EQ(counts.let_go, 0u);
    EXPECT_EQ(counts.turned_away, 0u);
    EXPECT_EQ(server.client_count(), held);
    for (std::size_t i = 0; i < readers.size(); ++i) {
        EXPECT_EQ(readers[i]->lost(), 0u) << "reader " << i << " lost its place";
        EXPECT_EQ(readers[i]->connects(), 1u) << i;
        EXPECT_TRUE(in_sequence(readers[i]->read())) << "reader " << i << " missed events";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackingCommunicationServerSilentPeersTest,
    ::testing::Values(SilentPeersCase{"AllPlacesSilentThenReadersOneAfterAnother", 32, 6, true},
                      SilentPeersCase{"TwentySilentThenTwentyReadersAtOnce", 20, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Three readers that reconnect whenever they are closed, one place left beside silent peers: none is ever closed,
// so none reconnects, and the server takes no connection beyond theirs.
TEST(TrackingCommunicationServerTest, ReadersThatReconnectWhenClosedAreServedWithoutChurn)
{
    constexpr std::size_t SILENT = TrackingCommunicationServer::MAX_CLIENTS - 1;
    TrackingCommunicationServer server(0);
    const auto wait = orvel_test::load_scaled(10s);
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (std::size_t i = 0; i < SILENT; ++i)
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port()));
    ASSERT_TRUE(server.wait_for_clients(SILENT, wait));
    PacedEvents events(server);
    std::vector<std::unique_ptr<ReadingClient>> readers;
    for (int i = 0; i < 3; ++i)
        readers.push_back(std::make_unique<ReadingClient>(server.port(), true));
    for (std::size_t i = 0; i < readers.size(); ++i)
        ASSERT_TRUE(readers[i]->wait_for_events(30, wait)) << "reader " << i;
    const auto settled = server.counts();
    // A further second of events: nothing more to accept.
    for (std::size_t i = 0; i < readers.size(); ++i)
        ASSERT_TRUE(readers[i]->wait_for_events(60, wait)) << "reader " << i;
    const auto counts = server.counts();
    EXPECT_EQ(counts.accepted, SILENT + readers.size());
    EXPECT_EQ(counts.accepted, settled.accepted);
    EXPECT_EQ(counts.turned_away, 0u);
    EXPECT_LE(counts.displaced, SILENT);
    for (std::size_t i = 0; i < readers.size(); ++i) {
        EXPECT_EQ(readers[i]->connects(), 1u) << "reader " << i;
        EXPECT_TRUE(in_sequence(readers[i]->read())) << "reader " << i;
    }
}

// Every place held by a reader: clients that reconnect when closed wait their time and are turned away, one
// connection each per wait, never in a spin, and no reader loses its place to them.
TEST(TrackingCommunicationServerTest, WithEveryPlaceReadingNewcomersAreTurnedAwayOncePerWait)
{
    constexpr std::size_t CAP = TrackingCommunicationServer::MAX_CLIENTS;
    TrackingCommunicationServer server(0);
    const auto wait = orvel_test::load_scaled(10s);
    PacedEvents events(server);
    std::vector<std::unique_ptr<ReadingClient>> readers;
    for (std::size_t i = 0; i < CAP; ++i) {
        readers.push_back(std::make_unique<ReadingClient>(server.port(), false));
        ASSERT_TRUE(server.wait_for_clients(i + 1, wait)) << i;
    }
    for (std::size_t i = 0; i < readers.size(); ++i)
        ASSERT_TRUE(readers[i]->wait_for_events(5, wait)) << "reader " << i;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<ReadingClient>> reconnecting;
    for (int i = 0; i < 3; ++i)
        reconnecting.push_back(std::make_unique<ReadingClient>(server.port(), true));
    const auto deadline = started + orvel_test::load_scaled(
        std::chrono::milliseconds(4 * TrackingCommunicationServer::WAIT_LIMIT_MS));
    const auto turned_each_twice = [&] {
        return std::all_of(reconnecting.begin(), reconnecting.end(), [](const auto& c) { return c->connects() >= 3; });
    };
    while (!turned_each_twice() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);   // polling the clients
    const auto elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    const auto counts = server.counts();
    ASSERT_TRUE(turned_each_twice());
    // One connection per client and wait, and the one it is in now.
    const auto waits = static_cast<std::uint64_t>(elapsed_ms / TrackingCommunicationServer::WAIT_LIMIT_MS + 1);
    EXPECT_LE(counts.turned_away, 3 * waits);
    EXPECT_LE(counts.accepted, CAP + 3 * (waits + 1));
    EXPECT_EQ(counts.displaced, 0u);
    EXPECT_EQ(server.client_count(), CAP);
    for (std::size_t i = 0; i < readers.size(); ++i)
        EXPECT_EQ(readers[i]->lost(), 0u) << "reader " << i;
    for (const auto& client : reconnecting)
        EXPECT_TRUE(client->read().empty());
}

// Raises the soft limit of open files so that `free` more can be opened, as far as the hard limit allows, for as long
// as it lives.
class RaisedOpenFileLimit
{
public:
    explicit RaisedOpenFileLimit(long free)
    {
        const std::optional<long> free_now = descriptor_reserve::free_descriptors();
        if (::getrlimit(RLIMIT_NOFILE, &_kept) != 0 || !free_now || *free_now >= free)
            return;
        rlimit raised = _kept;
        raised.rlim_cur = std::min(_kept.rlim_max, _kept.rlim_cur + static_cast<rlim_t>(free - *free_now));
        _raised = ::setrlimit(RLIMIT_NOFILE, &raised) == 0;
    }
    ~RaisedOpenFileLimit()
    {
        if (_raised)
            ::setrlimit(RLIMIT_NOFILE, &_kept);
    }
    RaisedOpenFileLimit(const RaisedOpenFileLimit&) = delete;
    RaisedOpenFileLimit& operator=(const RaisedOpenFileLimit&) = delete;

private:
    rlimit _kept{};
    bool _raised = false;
};

struct ClientBehaviourCase
{
    const char* name;
    std::size_t readers_beside;   // readers that hold places from before the watched one comes
    std::size_t silent_before;    // peers with small buffers that connect before it and never read
    int flood_processes;          // processes that connect and close from before it comes
    int pause_ms;                 // it stops reading this long once it has read a few events
    bool newcomer_in_pause;       // a reader connects while it pauses
    bool keeps_place;
    std::size_t at_cap_lines;
    std::size_t turning_away_lines;
};

class TrackingCommunicationServerClientBehaviourTest : public ::testing::TestWithParam<ClientBehaviourCase>
{
};

// Each client is judged by what it does while the tracker sends at its own pace: a reader is served within a second
// of its connect whatever came before it, one that pauses keeps its place and every event unless a newcomer needs
// its place, and each run of like clients has at most one line.
TEST_P(TrackingCommunicationServerClientBehaviourTest, IsServedAndKeepsItsPlaceAsItBehaves)
{
    const ClientBehaviourCase& param = GetParam();
    constexpr std::size_t EVENTS_BEFORE_PAUSE = 5;
    const auto wait = orvel_test::load_scaled(10s);
    const auto served_within = orvel_test::load_scaled(1s);
    // The peers' descriptors and the server's, with its reserve whole: the soft limit is raised as the program does.
    const long descriptors_needed = long(param.silent_before + TrackingCommunicationServer::MAX_CLIENTS
                                         + TrackingCommunicationServer::MAX_WAITING)
                                    + 2 * descriptor_reserve::RESERVE;
    RaisedOpenFileLimit raised(descriptors_needed);
    const std::optional<long> free = descriptor_reserve::free_descriptors();
    ASSERT_TRUE(free);
    if (*free < descriptors_needed)
        GTEST_SKIP() << "needs " << descriptors_needed << " open files, and the hard limit leaves " << *free;
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    std::optional<ConnectAndCloseFlood> flood;
    if (param.flood_processes > 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        flood.emplace(reinterpret_cast<const sockaddr*>(&address), socklen_t(sizeof address), param.flood_processes);
        ASSERT_EQ(flood->processes(), std::size_t(param.flood_processes));
    }
    PacedEvents events(server);
    std::vector<std::unique_ptr<ReadingClient>> beside;
    for (std::size_t i = 0; i < param.readers_beside; ++i) {
        beside.push_back(std::make_unique<ReadingClient>(server.port(), false));
        ASSERT_TRUE(beside.back()->wait_for_events(1, wait)) << "reader " << i;
    }
    std::vector<std::unique_ptr<LoopbackTcpClient>> silent;
    for (std::size_t i = 0; i < param.silent_before; ++i) {
        silent.push_back(std::make_unique<LoopbackTcpClient>(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES));
        ASSERT_TRUE(silent.back()->connected()) << i;
    }
    if (flood) {
        ASSERT_TRUE(flood->wait_for_connects(500, wait)) << "the flood did not start";
    }

    const ReadingClient::Pause pause{EVENTS_BEFORE_PAUSE, std::chrono::milliseconds(param.pause_ms)};
    ReadingClient watched(server.port(), false, pause);
    ASSERT_TRUE(watched.wait_for_events(1, wait)) << "never served";
    EXPECT_LE(*watched.first_event_after_connect(), served_within);
    std::unique_ptr<ReadingClient> newcomer;
    if (param.pause_ms > 0) {
        ASSERT_TRUE(watched.wait_for_pause(wait));
        if (param.newcomer_in_pause) {
            newcomer = std::make_unique<ReadingClient>(server.port(), false);
            ASSERT_TRUE(newcomer->wait_for_events(1, wait)) << "the newcomer was never served";
            EXPECT_LE(*newcomer->first_event_after_connect(), served_within);
        }
    }

    // Two seconds of events past the pause, read in the order sent.
    const auto read_by = wait + std::chrono::milliseconds(param.pause_ms);
    if (param.keeps_place) {
        const std::size_t events_due =
            EVENTS_BEFORE_PAUSE + static_cast<std::size_t>(30 * (param.pause_ms + 2000) / 1000);
        ASSERT_TRUE(watched.wait_for_events(events_due, read_by)) << watched.read().size() << " events read";
        EXPECT_EQ(watched.lost(), 0u);
        EXPECT_TRUE(in_sequence(watched.read())) << "it missed events";
    } else {
        EXPECT_TRUE(watched.wait_for_lost(1, read_by)) << "it kept its place";
        EXPECT_TRUE(newcomer->wait_for_events(60, wait));
        EXPECT_TRUE(in_sequence(newcomer->read()));
        EXPECT_EQ(newcomer->lost(), 0u);
    }
    EXPECT_EQ(watched.connects(), 1u);
    for (std::size_t i = 0; i < beside.size(); ++i)
        EXPECT_EQ(beside[i]->lost(), 0u) << "reader " << i;
    const auto counts = server.counts();
    EXPECT_EQ(counts.let_go, 0u);
    if (param.silent_before == 0) {
        EXPECT_EQ(counts.turned_away, 0u);
        EXPECT_EQ(counts.displaced, param.keeps_place ? 0u : 1u);
    }
    EXPECT_EQ(lines.count(AT_CAP_LINE), param.at_cap_lines) << lines.take().substr(0, 2000);
    EXPECT_EQ(lines.count(TURNING_AWAY_LINE), param.turning_away_lines) << lines.take().substr(0, 2000);
    EXPECT_EQ(lines.count(LETTING_GO_LINE), 0u) << lines.take().substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackingCommunicationServerClientBehaviourTest,
    ::testing::Values(
        ClientBehaviourCase{"PausesALittleOverASecondWithPlacesFree", 1, 0, 0, 1200, false, true, 0, 0},
        ClientBehaviourCase{"PausesThreeSecondsWithPlacesFree", 1, 0, 0, 3000, false, true, 0, 0},
        ClientBehaviourCase{"PausesAtTheCapWithNobodyWaiting", 31, 0, 0, 1200, false, true, 0, 0},
        ClientBehaviourCase{"PausesAtTheCapAndANewcomerComes", 31, 0, 0, 1200, true, false, 1, 0},
        ClientBehaviourCase{"ComesDuringAConnectAndCloseFloodFromFourProcesses", 0, 0, 4, 0, false, true, 0, 0},
        ClientBehaviourCase{"ComesAfterTwoThousandSilentPeers", 0, 2000, 0, 0, false, true, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the kernel does not show a peer's receive queue, a peer that does not read is known by its window, which
// shrinks once its kernel stops opening it wider (soon, with a small buffer): at the cap a newcomer takes its place
// long before its buffers would be full, and no reader beside it loses its place. The newcomer connects again when
// it is turned away, so that a busy machine's slow judgements only make it wait longer.
TEST(TrackingCommunicationServerTest, WithoutPeerQueuesAClientThatDoesNotReadIsKnownByItsWindow)
{
    constexpr std::size_t CAP = TrackingCommunicationServer::MAX_CLIENTS;
    TrackingCommunicationServer server(0, false);
    const auto wait = orvel_test::load_scaled(10s);
    LoopbackTcpClient silent(server.port(), "127.0.0.1", SILENT_RECEIVE_BUFFER_BYTES);
    ASSERT_TRUE(server.wait_for_clients(1, wait));
    std::vector<std::unique_ptr<ReadingClient>> readers;
    for (std::size_t i = 1; i < CAP; ++i)
        readers.push_back(std::make_unique<ReadingClient>(server.port(), false));
    ASSERT_TRUE(server.wait_for_clients(CAP, wait));
    PacedEvents events(server);
    ReadingClient newcomer(server.port(), true);
    EXPECT_TRUE(newcomer.wait_for_events(1, wait)) << "the newcomer was never placed";
    EXPECT_TRUE(silent.wait_for_end_of_stream());
    const auto counts = server.counts();
    EXPECT_EQ(counts.displaced, 1u);
    EXPECT_EQ(counts.let_go, 0u);
    ASSERT_TRUE(newcomer.wait_for_events(30, wait));
    for (std::size_t i = 0; i < readers.size(); ++i) {
        EXPECT_EQ(readers[i]->lost(), 0u) << "reader " << i;
        EXPECT_TRUE(in_sequence(readers[i]->read())) << "reader " << i;
    }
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

using orvel_test::PeerFinds;

// A reader of the port in a process of its own, fed events until it has its answer; a dual-stack one connects at
// the mapped address.
PeerFinds reader_in_its_own_process_finds(TrackingCommunicationServer& server, bool other_account, bool dual_stack)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const sockaddr_in6 mapped = orvel_test::v4_mapped(address);
    double timestamp = 1.0;
    return orvel_test::peer_in_its_own_process_finds(
        dual_stack ? reinterpret_cast<const sockaddr*>(&mapped) : reinterpret_cast<const sockaddr*>(&address),
        dual_stack ? sizeof mapped : sizeof address, other_account, orvel_test::load_scaled_ms(5000),
        [&] { server.send_tracking_event(event_with_head(timestamp += 0.02, 0.1)); });
}

struct ServerAccountsCase
{
    const char* name;
    bool other_account;
    bool dual_stack;
};

class TrackingCommunicationServerAccountsTest : public ::testing::TestWithParam<ServerAccountsCase>
{
};

// Every account reaches the loopback port: another account's reader is closed before a byte, with one line, and
// this user's reader is served all the same.
TEST_P(TrackingCommunicationServerAccountsTest, AnotherAccountsReaderIsClosedAndThisUsersIsServed)
{
    const bool other_account = GetParam().other_account;
    if (other_account && !orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to make a process of another account";
    NetworkLogLines lines;
    TrackingCommunicationServer server(0);
    EXPECT_EQ(reader_in_its_own_process_finds(server, other_account, GetParam().dual_stack),
              other_account ? PeerFinds::Close : PeerFinds::Bytes);
    // The child's place is let go only once the server sees its close: the count must not be the child's.
    ASSERT_TRUE(server.wait_for_clients_at_most(0, 5s));
    LoopbackTcpClient reader(server.port());
    ASSERT_TRUE(server.wait_for_clients(1, 5s));
    server.send_tracking_event(event_with_head(9.0, 0.2));
    EXPECT_TRUE(reader.read_length_prefixed_message<TrackingUpdate>().has_value());
    EXPECT_EQ(lines.count("TrackingCommunicationServer: closing connections from another account (uid "
                          + std::to_string(orvel_test::OtherAccountSocket::ACCOUNT) + ")"),
              other_account ? 1u : 0u)
        << lines.take();
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingCommunicationServerAccountsTest, ::testing::Values(
    ServerAccountsCase{"AnotherAccount", true, false},
    ServerAccountsCase{"AnotherAccountsDualStackReader", true, true},
    ServerAccountsCase{"ThisUser", false, false},
    ServerAccountsCase{"ThisUsersDualStackReader", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ServerLoopbackCase
{
    const char* name;
    orvel_test::Loopback shape;
    bool ipv6_reader;   // the reader connects to ::1, else to 127.0.0.1
    bool other_account;
    PeerFinds finds;
    std::size_t told;   // lines telling that the server listens on ::1 instead
};

class TrackingCommunicationServerLoopbackTest : public ::testing::TestWithParam<ServerLoopbackCase>
{
};

// The old API's port opens on whatever loopback the machine has: 127.0.0.1, or ::1 where the loopback has lost
// 127.0.0.1, with the same account check; offline, with the loopback down, it opens all the same.
TEST_P(TrackingCommunicationServerLoopbackTest, OpensOnTheLoopbackTheMachineHas)
{
    const ServerLoopbackCase& param = GetParam();
    if (param.other_account && !orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to make a process of another account";
    const auto result = orvel_test::run_in_another_network_namespace(param.shape, [&](int out) {
        NetworkLogLines lines;
        std::unique_ptr<TrackingCommunicationServer> server;
        try {
            server = std::make_unique<TrackingCommunicationServer>(0);
        } catch (const std::exception& error) {
            orvel_test::tell(out, std::string("no server: ") + error.what());
            return 2;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockaddr_in6 address6{};
        address6.sin6_family = AF_INET6;
        address6.sin6_port = htons(static_cast<uint16_t>(server->port()));
        address6.sin6_addr = in6addr_loopback;
        double timestamp = 1.0;
        const auto* reader_address = param.ipv6_reader ? reinterpret_cast<const sockaddr*>(&address6)
                                                       : reinterpret_cast<const sockaddr*>(&address);
        const PeerFinds finds = orvel_test::peer_in_its_own_process_finds(
            reader_address, param.ipv6_reader ? sizeof address6 : sizeof address, param.other_account,
            orvel_test::load_scaled_ms(5000),
            [&] { server->send_tracking_event(event_with_head(timestamp += 0.02, 0.1)); });
        server.reset();
        const std::size_t told = lines.count("listening on [::1]:");
        const std::size_t refused = lines.count("closing connections from another account");
        orvel_test::tell(out, std::string("found ") + char(finds) + ", told " + std::to_string(told) + ", refused "
                                  + std::to_string(refused) + "\n" + lines.take());
        return finds == param.finds && told == param.told && refused == (param.other_account ? 1u : 0u) ? 0 : 3;
    });
    if (!result)
        GTEST_SKIP() << "this account gets no network namespace of its own";
    EXPECT_EQ(result->status, 0) << result->out;
}

// Where ::1 is all there is and another socket holds the port there, the failure names both binds.
TEST(TrackingCommunicationServerTest, APortHeldOnTheIpv6LoopbackAloneFailsNamingBothBinds)
{
    const auto result = orvel_test::run_in_another_network_namespace(orvel_test::Loopback::Ipv6Only, [](int out) {
        const int holder = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        socklen_t length = sizeof address;
        if (holder < 0 || ::bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(holder, 1) != 0 || ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 2;
        const int port = ntohs(address.sin6_port);
        try {
            TrackingCommunicationServer server(port);
            return 3;
        } catch (const NetworkException& exception) {
            orvel_test::tell(out, exception.what());
            return 0;
        }
    });
    if (!result)
        GTEST_SKIP() << "this account gets no network namespace of its own";
    ASSERT_EQ(result->status, 0) << result->out;
    EXPECT_NE(result->out.find("bind 127.0.0.1:"), std::string::npos) << result->out;
    EXPECT_NE(result->out.find("Cannot assign requested address"), std::string::npos) << result->out;
    EXPECT_NE(result->out.find("bind [::1]:"), std::string::npos) << result->out;
    EXPECT_NE(result->out.find("Address already in use"), std::string::npos) << result->out;
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackingCommunicationServerLoopbackTest, ::testing::Values(
    ServerLoopbackCase{"Both", orvel_test::Loopback::Both, false, false, PeerFinds::Bytes, 0},
    ServerLoopbackCase{"BothNotOnIpv6", orvel_test::Loopback::Both, true, false, PeerFinds::NoConnection, 0},
    ServerLoopbackCase{"Ipv4Only", orvel_test::Loopback::Ipv4Only, false, false, PeerFinds::Bytes, 0},
    ServerLoopbackCase{"DownOpensAllTheSame", orvel_test::Loopback::Down, false, false, PeerFinds::NoConnection, 0},
    ServerLoopbackCase{"Ipv6Only", orvel_test::Loopback::Ipv6Only, true, false, PeerFinds::Bytes, 1},
    ServerLoopbackCase{"Ipv6OnlyAnotherAccount", orvel_test::Loopback::Ipv6Only, true, true, PeerFinds::Close, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
