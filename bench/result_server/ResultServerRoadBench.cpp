// The whole per-frame road of a tracked frame through the tracking result server (map and filter, the SDK
// clients' stream with one connected CurveZMQ subscriber, the OpenTrack UDP output, the legacy result socket with
// one client, the FreeTrack keeper) against the system-call floor it cannot go below, measured in the same run:
// serialising the same update, one bare CurveZMQ send of its bytes, one 48-byte sendto to a bound loopback UDP
// socket and one send of the same legacy record on a connected loopback TCP socket whose peer reads. Budgets: the
// road at most 1.5x the floor, and no allocation per frame once the first second of frames has passed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <zmq.hpp>

#include "Common/Backend/tracking_result_server.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/CurveClient.h"
#include "client_runtime/serialization/updates.pb.h"

namespace {

std::atomic<long> g_allocations{0};
thread_local bool t_counting = false;

}   // namespace

// Counts the allocations of the thread that sends, while it is told to.
void* operator new(std::size_t size)
{
    if (t_counting)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

namespace ser = corvane::serialization;
namespace oc = corvane::oculith;
using orvel_bench::ns_per_call;
using orvel_bench::percentile;

constexpr double FRAME_RATE_HZ = 60.0;
constexpr int WARM_UP_FRAMES = 60;   // the first second of a 60 Hz stream
// Short batches, the road's and the floor's in turn, judged by the median of their ratios: a burst of load from
// elsewhere on the machine spoils a few batches, not the figure.
constexpr int CALLS_PER_ITERATION = 100;
constexpr int ITERATIONS = 100;
constexpr double BUDGET_RATIO = 1.5;
constexpr double BUDGET_ALLOCATIONS_PER_FRAME = 0.0;

bool g_within_budget = true;

using orvel_bench::Drain;
using orvel_bench::KeyPair;
using orvel_bench::set_client_keys;

std::shared_ptr<const ScreenInfos> _one_screen()
{
    oc::ScreenConfig config;
    config.resolution = {1920, 1080};
    const OculithScreenConfig screen(OculithScreenDescription("BENCH", "Bench screen"), config);
    return std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{screen}, std::vector<corvane::oculith_utils::Screen>{},
        QList<QPointer<QScreen>>{}, std::nullopt, 0, -1, 0, -1, std::vector<int>{}, std::vector<int>{},
        std::vector<int>{}, std::vector<int>{}, AffineTransform3D(), ScreenLayoutsMm{}, QList<QRect>{}, QList<QRect>{});
}

// Frame n at 60 Hz: a tracked head that turns slowly to the side, the gaze following it across the screen; once a
// second a frame without a person, so the allocation budget also covers messages that leave parts out.
TrackingInfo _frame(long n)
{
    const double t = static_cast<double>(n) / FRAME_RATE_HZ;
    const double turn = std::fmod(t, 8.0) / 8.0;   // 0 to 1 every 8 s
    oc::TrackedPerson person;
    person.tracking_info.head_pose.is_lost = false;
    person.tracking_info.head_pose.transform =
        oc::AffineTransform3D(oc::get_rotation_matrix_in_y(0.3 * turn - 0.15), oc::Vector3D{0.02 * turn, 0.0, 0.62});
    person.model.rigid_left_eye_center_in_hcs = {-0.031, 0.0, 0.0};
    person.model.rigid_right_eye_center_in_hcs = {0.031, 0.0, 0.0};
    const double gaze_x = 200.0 + 1500.0 * turn;
    person.tracking_info.screen_gaze = {oc::ScreenGazeInfo{0, gaze_x, 540.0, gaze_x, 540.0, oc::TrackingConfidence::HIGH,
                                                           false}};
    person.tracking_info.unified_screen_gaze = {gaze_x, 540.0, gaze_x, 540.0, oc::TrackingConfidence::HIGH, false};
    oc::TrackingEvent event;
    event.frame_index = n;
    event.timestamp = t;
    if (n % static_cast<long>(FRAME_RATE_HZ) != static_cast<long>(FRAME_RATE_HZ) - 1)
        event.people = {person};
    return TrackingInfo(0, {}, event, 0);
}

// A socket descriptor closed with its owner.
class Fd
{
public:
    explicit Fd(int fd = -1) : _fd(fd) {}
    ~Fd()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    Fd(Fd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(_fd, other._fd);
        return *this;
    }
    int get() const { return _fd; }

private:
    int _fd;
};

constexpr timeval READ_TIMEOUT{0, 100000};

// A UDP socket bound to a system-chosen loopback port, its address in `address`.
Fd _bound_udp(sockaddr_in& address)
{
    Fd udp(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(udp.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(udp.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return Fd();
    ::setsockopt(udp.get(), SOL_SOCKET, SO_RCVTIMEO, &READ_TIMEOUT, sizeof READ_TIMEOUT);
    return udp;
}

// A client connected to 127.0.0.1:port, reading with a short time-out.
Fd _connected_tcp(int port)
{
    Fd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return Fd();
    ::setsockopt(client.get(), SOL_SOCKET, SO_RCVTIMEO, &READ_TIMEOUT, sizeof READ_TIMEOUT);
    return client;
}

// The server with every output on and one reader each (or, to show what the SDK stream alone costs, without the
// UDP output and the legacy client), and beside it the floor: a bare CurveZMQ PUB socket with the stream's options
// and one subscriber, and (with every output) a UDP socket and a TCP connection of its own with the legacy
// server's socket options, each with a reader.
class Road
{
public:
    explicit Road(bool every_output) : _every_output(every_output)
    {
        char folder_template[] = "/tmp/orvroad-XXXXXX";
        _folder = ::mkdtemp(folder_template);
        ::setenv("HOME", _folder.c_str(), 1);
        if (!UserFolderManager::setName("Orvel Eye Zevarez"))
            return;
        for (long n = 0; n < WARM_UP_FRAMES + ITERATIONS * CALLS_PER_ITERATION + SETUP_FRAMES; ++n)
            _frames.push_back(_frame(n));

        sockaddr_in udp_address{};
        _udp = _bound_udp(udp_address);
        _floor_udp = _bound_udp(_floor_udp_address);
        _floor_udp_sender = Fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (_udp.get() < 0 || _floor_udp.get() < 0 || _floor_udp_sender.get() < 0)
            return;

        server = std::make_unique<TrackingResultServer>(_one_screen(), [](int) { return std::string(8, '\0'); }, 0);
        server->set_game_camera_output_configuration(every_output, every_output, ntohs(udp_address.sin_port));
        server->start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
        if (!server->start() || !server->tracking_communication_server())
            return;
        if (every_output) {
            _legacy = _connected_tcp(server->tracking_communication_server()->port());
            if (_legacy.get() < 0 || !_connect_floor_tcp())
                return;
        }

        set_client_keys(subscriber, orvel_bench::handshake_stream_key(
                                        context, "ipc://" + _folder + "/.local/share/Orvel Eye Zevarez/comms1"));
        subscriber.set(zmq::sockopt::rcvtimeo, 10);
        subscriber.set(zmq::sockopt::subscribe, "");
        subscriber.connect("ipc://" + _folder + "/.local/share/Orvel Eye Zevarez/comms2");

        const KeyPair bare_server;
        bare.set(zmq::sockopt::linger, 0);
        bare.set(zmq::sockopt::sndhwm, 4);   // as the server's stream
        bare.set(zmq::sockopt::curve_server, true);
        bare.set(zmq::sockopt::curve_secretkey, bare_server.secret_key);
        bare.bind("ipc://" + _folder + "/bare");
        set_client_keys(bare_subscriber, bare_server.public_key);
        bare_subscriber.set(zmq::sockopt::rcvtimeo, 10);
        bare_subscriber.set(zmq::sockopt::subscribe, "");
        bare_subscriber.connect("ipc://" + _folder + "/bare");

        // Subscriptions and the legacy client's acceptance travel on other threads; frames that arrive show they
        // have. The legacy client keeps the first whole record it reads for the floor to send.
        std::string received;
        std::string legacy_bytes;
        for (int i = 0; i < SETUP_FRAMES && (received.empty() || (every_output && _legacy_record.empty())); ++i) {
            send_road();
            zmq::message_t message;
            if (received.empty() && subscriber.recv(message, zmq::recv_flags::none)) {
                ser::Update decoded;
                if (decoded.ParseFromArray(message.data(), static_cast<int>(message.size()))
                    && decoded.type() == ser::UpdateType_TRACKING
                    && decoded.tracking_update().people_size() > 0
                    && decoded.tracking_update().people(0).user_state().is_valid()) {
                    received = message.to_string();
                    update = decoded;
                }
            }
            if (every_output && _legacy_record.empty())
                _read_legacy_record(legacy_bytes);
        }
        bool bare_ready = false;
        for (int i = 0; i < 1000 && !received.empty() && !bare_ready; ++i) {
            send_floor();
            zmq::message_t message;
            bare_ready = bare_subscriber.recv(message, zmq::recv_flags::none).has_value();
        }
        _next_frame = SETUP_FRAMES;
        ready = !received.empty() && (!every_output || !_legacy_record.empty()) && bare_ready;
    }
    ~Road()
    {
        subscriber.close();
        bare_subscriber.close();
        bare.close();
        if (server)
            server->stop();
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    void send_road()
    {
        server->send_update(_frames[static_cast<std::size_t>(_next_frame)]);
        _next_frame = std::min<long>(_next_frame + 1, static_cast<long>(_frames.size()) - 1);
    }
    // What the road cannot go below for the same frame.
    void send_floor()
    {
        update.SerializeToString(&_bytes);
        zmq_send(bare.handle(), _bytes.data(), _bytes.size(), ZMQ_DONTWAIT);
        if (!_every_output)
            return;
        (void)::sendto(_floor_udp_sender.get(), _datagram.data(), _datagram.size(), MSG_DONTWAIT,
                       reinterpret_cast<const sockaddr*>(&_floor_udp_address), sizeof _floor_udp_address);
        if (::send(_floor_tcp.get(), _legacy_record.data(), _legacy_record.size(), MSG_DONTWAIT | MSG_NOSIGNAL)
            != static_cast<ssize_t>(_legacy_record.size()))
            ++floor_tcp_short_sends;
    }
    // One read per call of each reader, for the drains.
    void drain_udp() const { _drain(_udp, 512); }
    void drain_floor_udp() const { _drain(_floor_udp, 512); }
    void drain_legacy() const { _drain(_legacy, 4096); }
    void drain_floor_tcp() const { _drain(_floor_tcp_peer, 4096); }
    // A measurement counts only while the legacy client is still served: the server drops one that falls behind.
    bool legacy_client_served() const
    {
        return !_every_output || server->tracking_communication_server()->client_count() == 1;
    }

    static constexpr int SETUP_FRAMES = 2000;

    std::unique_ptr<TrackingResultServer> server;
    zmq::context_t context;        // the readers', as a client has its own
    zmq::context_t bare_context;   // the bare publisher's, as the server's stream has its own
    zmq::socket_t subscriber{context, zmq::socket_type::sub};
    zmq::socket_t bare{bare_context, zmq::socket_type::pub};
    zmq::socket_t bare_subscriber{context, zmq::socket_type::sub};
    ser::Update update;   // one frame's update as the server sent it
    long floor_tcp_short_sends = 0;
    bool ready = false;

private:
    static void _drain(const Fd& socket, std::size_t size)
    {
        char buffer[4096];
        (void)::recv(socket.get(), buffer, std::min(size, sizeof buffer), 0);
    }

    // The floor's TCP connection, with the options the legacy server gives its clients.
    bool _connect_floor_tcp()
    {
        Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener.get(), 1) != 0
            || ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        _floor_tcp_peer = _connected_tcp(ntohs(address.sin_port));
        _floor_tcp = Fd(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        const int on = 1;
        const int send_buffer = corvane::network::TrackingCommunicationServer::CLIENT_SEND_BUFFER_BYTES;
        ::setsockopt(_floor_tcp.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(_floor_tcp.get(), SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
        return _floor_tcp_peer.get() >= 0 && _floor_tcp.get() >= 0;
    }

    // Reads what the legacy client has without waiting; keeps the first whole record (length prefix included).
    void _read_legacy_record(std::string& bytes)
    {
        char buffer[4096];
        const ssize_t got = ::recv(_legacy.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() < 4)
            return;
        std::size_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])) << (8 * i);
        if (bytes.size() >= 4 + size)
            _legacy_record = bytes.substr(0, 4 + size);
    }

    const bool _every_output;
    std::string _folder;
    std::vector<TrackingInfo> _frames;
    long _next_frame = 0;
    std::string _bytes;
    std::string _legacy_record;
    std::array<unsigned char, 48> _datagram{};
    sockaddr_in _floor_udp_address{};
    Fd _udp;
    Fd _legacy;
    Fd _floor_udp;
    Fd _floor_udp_sender;
    Fd _floor_tcp;
    Fd _floor_tcp_peer;
};

struct Measured {
    double road_ns = 0;   // per frame, the median batch
    double floor_ns = 0;
    double ratio = 0;     // the median of the batches' ratios
    double allocations_per_frame = 0;
    double floor_allocations_per_frame = 0;
};

std::optional<Measured> _measure(benchmark::State& state, bool every_output)
{
    Road road(every_output);
    if (!road.ready) {
        g_within_budget = false;
        state.SkipWithError("the readers never received a frame");
        return std::nullopt;
    }
    std::vector<double> road_ns;
    std::vector<double> floor_ns;
    std::vector<double> ratios;
    long road_allocations = 0;
    long floor_allocations = 0;
    {
        const Drain subscriber(road.subscriber);
        const Drain bare_subscriber(road.bare_subscriber);
        const Drain udp([&] { road.drain_udp(); });
        const Drain floor_udp([&] { road.drain_floor_udp(); });
        std::optional<Drain> legacy;
        std::optional<Drain> floor_tcp;
        if (every_output) {
            legacy.emplace([&] { road.drain_legacy(); });
            floor_tcp.emplace([&] { road.drain_floor_tcp(); });
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            road.send_road();
            road.send_floor();
        }
        for (auto _ : state) {
            t_counting = true;
            const long before_road = g_allocations.load();
            const double road_batch = ns_per_call([&] { road.send_road(); }, CALLS_PER_ITERATION);
            const long before_floor = g_allocations.load();
            const double floor_batch = ns_per_call([&] { road.send_floor(); }, CALLS_PER_ITERATION);
            t_counting = false;
            road_ns.push_back(road_batch);
            floor_ns.push_back(floor_batch);
            ratios.push_back(road_batch / floor_batch);
            road_allocations += before_floor - before_road;
            floor_allocations += g_allocations.load() - before_floor;
        }
    }
    if (!road.legacy_client_served() || road.floor_tcp_short_sends > 0) {
        g_within_budget = false;
        state.SkipWithError("a TCP reader fell behind");
        return std::nullopt;
    }
    const double frames = static_cast<double>(state.iterations()) * CALLS_PER_ITERATION;
    Measured measured;
    measured.road_ns = percentile(road_ns, 0.5);
    measured.floor_ns = percentile(floor_ns, 0.5);
    measured.ratio = percentile(ratios, 0.5);
    measured.allocations_per_frame = static_cast<double>(road_allocations) / frames;
    measured.floor_allocations_per_frame = static_cast<double>(floor_allocations) / frames;
    state.counters["road_ns"] = measured.road_ns;
    state.counters["floor_ns"] = measured.floor_ns;
    state.counters["ratio"] = measured.ratio;
    state.counters["allocs_per_frame"] = measured.allocations_per_frame;
    state.counters["floor_allocs_per_frame"] = measured.floor_allocations_per_frame;
    return measured;
}

void BM_WholeRoadAgainstSystemCallFloor(benchmark::State& state)
{
    const auto measured = _measure(state, true);
    if (!measured)
        return;
    const double ratio = measured->ratio;
    std::printf("whole road %.0f ns per frame, floor (serialise, CurveZMQ send, UDP sendto, TCP send) %.0f ns: "
                "median ratio %.2f (budget %.1f); allocations per frame %.2f (budget %.0f), floor %.2f\n",
                measured->road_ns, measured->floor_ns, ratio, BUDGET_RATIO, measured->allocations_per_frame,
                BUDGET_ALLOCATIONS_PER_FRAME, measured->floor_allocations_per_frame);
    if (ratio > BUDGET_RATIO || measured->allocations_per_frame > BUDGET_ALLOCATIONS_PER_FRAME) {
        g_within_budget = false;
        state.SkipWithError("whole road over budget");
    }
}
BENCHMARK(BM_WholeRoadAgainstSystemCallFloor)->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);

// Not judged: shows how much of the road the SDK clients' stream takes by itself, against its own floor.
void BM_SdkStreamAloneAgainstBareSerialiseAndSend(benchmark::State& state)
{
    if (const auto measured = _measure(state, false))
        std::printf("SDK stream alone %.0f ns per frame, bare serialise + send %.0f ns: ratio %.2f; allocations per "
                    "frame %.2f\n",
                    measured->road_ns, measured->floor_ns, measured->ratio, measured->allocations_per_frame);
}
BENCHMARK(BM_SdkStreamAloneAgainstBareSerialiseAndSend)->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    // The road's own log lines would land between the report's.
    Logger::set_output_fd_for_testing(STDERR_FILENO);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return orvel_bench::budget_exit_status(g_within_budget);
}
