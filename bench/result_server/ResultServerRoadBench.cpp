// The whole per-frame road of a tracked frame through the tracking result server (map and filter, the SDK
// clients' stream with one connected CurveZMQ subscriber, the OpenTrack UDP output, the legacy result socket with
// one client, the FreeTrack keeper) against what one frame cannot do without: serialising the same update and one
// bare CurveZMQ send of its bytes, measured in the same run. Budgets: the road at most 3x the bare work, and no
// allocation per frame once the first second of frames has passed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <thread>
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

constexpr double FRAME_RATE_HZ = 60.0;
constexpr int WARM_UP_FRAMES = 60;   // the first second of a 60 Hz stream
constexpr int CALLS_PER_ITERATION = 500;
constexpr int ITERATIONS = 20;
constexpr double BUDGET_RATIO = 3.0;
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

// Frame n at 60 Hz: a tracked head that turns slowly to the side, the gaze following it across the screen.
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
    event.people = {person};
    return TrackingInfo(0, {}, event, 0);
}

// The server with every output on and one reader each (or, to show what the SDK stream alone costs, without the
// UDP output and the legacy client), and beside it a bare CurveZMQ PUB socket with the stream's options and one
// subscriber.
class Road
{
public:
    explicit Road(bool every_output)
    {
        char folder_template[] = "/tmp/orvroad-XXXXXX";
        _folder = ::mkdtemp(folder_template);
        ::setenv("HOME", _folder.c_str(), 1);
        if (!UserFolderManager::setName("Orvel Eye Zevarez"))
            return;
        for (long n = 0; n < WARM_UP_FRAMES + ITERATIONS * CALLS_PER_ITERATION + SETUP_FRAMES; ++n)
            _frames.push_back(_frame(n));

        _udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_udp, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(_udp, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        timeval timeout{0, 100000};
        ::setsockopt(_udp, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

        server = std::make_unique<TrackingResultServer>(_one_screen(), [](int) { return std::string(8, '\0'); }, 0);
        server->set_game_camera_output_configuration(every_output, every_output, ntohs(address.sin_port));
        server->start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
        if (!server->start() || !server->tracking_communication_server())
            return;
        _legacy = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in legacy{};
        legacy.sin_family = AF_INET;
        legacy.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        legacy.sin_port = htons(static_cast<uint16_t>(server->tracking_communication_server()->port()));
        if (every_output && ::connect(_legacy, reinterpret_cast<sockaddr*>(&legacy), sizeof legacy) != 0)
            return;
        ::setsockopt(_legacy, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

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

        // Subscriptions and the legacy client's acceptance travel on other threads; frames that arrive show they have.
        std::string received;
        bool legacy_received = false;
        for (int i = 0; i < SETUP_FRAMES && (received.empty() || !legacy_received); ++i) {
            send_road();
            zmq::message_t message;
            if (received.empty() && subscriber.recv(message, zmq::recv_flags::none)) {
                ser::Update decoded;
                if (decoded.ParseFromArray(message.data(), static_cast<int>(message.size()))
                    && decoded.type() == ser::UpdateType_TRACKING) {
                    received = message.to_string();
                    update = decoded;
                }
            }
            char buffer[4096];
            legacy_received = !every_output || legacy_received || ::recv(_legacy, buffer, sizeof buffer, MSG_DONTWAIT) > 0;
        }
        bool bare_ready = false;
        for (int i = 0; i < 1000 && !received.empty() && !bare_ready; ++i) {
            send_bare();
            zmq::message_t message;
            bare_ready = bare_subscriber.recv(message, zmq::recv_flags::none).has_value();
        }
        _next_frame = SETUP_FRAMES;
        ready = !received.empty() && legacy_received && bare_ready;
    }
    ~Road()
    {
        subscriber.close();
        bare_subscriber.close();
        bare.close();
        if (server)
            server->stop();
        server.reset();
        if (_legacy >= 0)
            ::close(_legacy);
        if (_udp >= 0)
            ::close(_udp);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    void send_road()
    {
        server->send_update(_frames[static_cast<std::size_t>(_next_frame)]);
        _next_frame = std::min<long>(_next_frame + 1, static_cast<long>(_frames.size()) - 1);
    }
    void send_bare()
    {
        update.SerializeToString(&_bytes);
        zmq_send(bare.handle(), _bytes.data(), _bytes.size(), ZMQ_DONTWAIT);
    }
    void drain_udp() const
    {
        char buffer[512];
        (void)::recv(_udp, buffer, sizeof buffer, 0);
    }
    void drain_legacy() const
    {
        char buffer[4096];
        (void)::recv(_legacy, buffer, sizeof buffer, 0);
    }

    static constexpr int SETUP_FRAMES = 2000;

    std::unique_ptr<TrackingResultServer> server;
    zmq::context_t context;        // the readers', as a client has its own
    zmq::context_t bare_context;   // the bare publisher's, as the server's stream has its own
    zmq::socket_t subscriber{context, zmq::socket_type::sub};
    zmq::socket_t bare{bare_context, zmq::socket_type::pub};
    zmq::socket_t bare_subscriber{context, zmq::socket_type::sub};
    ser::Update update;   // one frame's update as the server sent it
    bool ready = false;

private:
    std::string _folder;
    std::vector<TrackingInfo> _frames;
    long _next_frame = 0;
    std::string _bytes;
    int _udp = -1;
    int _legacy = -1;
};

struct Measured {
    double road_ns = 0;   // per frame
    double bare_ns = 0;
    double allocations_per_frame = 0;
    double bare_allocations_per_frame = 0;
};

std::optional<Measured> _measure(benchmark::State& state, bool every_output)
{
    Road road(every_output);
    if (!road.ready) {
        g_within_budget = false;
        state.SkipWithError("the readers never received a frame");
        return std::nullopt;
    }
    double road_ns = 0;
    double bare_ns = 0;
    long road_allocations = 0;
    long bare_allocations = 0;
    {
        const Drain subscriber(road.subscriber);
        const Drain bare_subscriber(road.bare_subscriber);
        const Drain udp([&] { road.drain_udp(); });
        const Drain legacy([&] { road.drain_legacy(); });
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            road.send_road();
            road.send_bare();
        }
        for (auto _ : state) {
            t_counting = true;
            const long before_road = g_allocations.load();
            road_ns += ns_per_call([&] { road.send_road(); }, CALLS_PER_ITERATION);
            const long before_bare = g_allocations.load();
            bare_ns += ns_per_call([&] { road.send_bare(); }, CALLS_PER_ITERATION);
            t_counting = false;
            road_allocations += before_bare - before_road;
            bare_allocations += g_allocations.load() - before_bare;
        }
    }
    const double frames = static_cast<double>(state.iterations()) * CALLS_PER_ITERATION;
    Measured measured;
    measured.road_ns = road_ns / static_cast<double>(state.iterations());
    measured.bare_ns = bare_ns / static_cast<double>(state.iterations());
    measured.allocations_per_frame = static_cast<double>(road_allocations) / frames;
    measured.bare_allocations_per_frame = static_cast<double>(bare_allocations) / frames;
    state.counters["road_ns"] = measured.road_ns;
    state.counters["bare_ns"] = measured.bare_ns;
    state.counters["ratio"] = measured.road_ns / measured.bare_ns;
    state.counters["allocs_per_frame"] = measured.allocations_per_frame;
    state.counters["bare_allocs_per_frame"] = measured.bare_allocations_per_frame;
    return measured;
}

void BM_WholeRoadAgainstBareSerialiseAndSend(benchmark::State& state)
{
    const auto measured = _measure(state, true);
    if (!measured)
        return;
    const double ratio = measured->road_ns / measured->bare_ns;
    std::printf("whole road %.0f ns per frame, bare serialise + send %.0f ns: ratio %.2f (budget %.1f); "
                "allocations per frame %.2f (budget %.0f), bare %.2f\n",
                measured->road_ns, measured->bare_ns, ratio, BUDGET_RATIO, measured->allocations_per_frame,
                BUDGET_ALLOCATIONS_PER_FRAME, measured->bare_allocations_per_frame);
    if (ratio > BUDGET_RATIO || measured->allocations_per_frame > BUDGET_ALLOCATIONS_PER_FRAME) {
        g_within_budget = false;
        state.SkipWithError("whole road over budget");
    }
}
BENCHMARK(BM_WholeRoadAgainstBareSerialiseAndSend)->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);

// Not judged: shows how much of the road the SDK clients' stream takes by itself.
void BM_SdkStreamAloneAgainstBareSerialiseAndSend(benchmark::State& state)
{
    if (const auto measured = _measure(state, false))
        std::printf("SDK stream alone %.0f ns per frame, bare %.0f ns: ratio %.2f; allocations per frame %.2f\n",
                    measured->road_ns, measured->bare_ns, measured->road_ns / measured->bare_ns,
                    measured->allocations_per_frame);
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
