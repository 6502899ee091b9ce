// Budgets of the client service's per-frame publishing, as ratios against bare ZeroMQ measured in the same run:
// the same serialised bytes on a bare CurveZMQ PUB socket with the controller's options, over ipc in a scratch
// folder (HOME moves there too, for the contract file).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <zmq.hpp>

#include "bench/support/BenchTiming.h"
#include "bench/support/CurveClient.h"
#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "corvane/network/client_service/orvel_eye_tracker_controller.h"

namespace {

namespace net = corvane::network;
namespace ser = corvane::serialization;
using Clock = std::chrono::steady_clock;
using orvel_bench::ns_per_call;
using orvel_bench::percentile;

constexpr int PUBLISH_CALLS = 1000;
constexpr int LATENCY_FRAMES = 1000;
constexpr double FRAME_RATE_HZ = 60.0;

using orvel_bench::Drain;
using orvel_bench::KeyPair;

// A frame as the road hands it over: one tracked person, every state valid, parameters by fingerprint only.
struct Frame {
    Frame()
    {
        event.timestamp = 12.5;
        event.people.resize(1);
        auto& info = event.people[0].tracking_info;
        info.head_pose.is_lost = false;
        info.head_pose.transform = corvane::oculith::AffineTransform3D(corvane::oculith::get_rotation_matrix_in_y(0.2),
                                                                       corvane::oculith::Vector3D{0.01, 0.02, 0.6});
        info.unified_screen_gaze = {640, 360, 640, 360, corvane::oculith::TrackingConfidence::HIGH, false};
        filtered.timestamp_in_seconds = 12.5;
        filtered.head_tracking_pose_component.yaw_in_radians = 0.2f;
        filtered.eye_tracking_pose_component.yaw_in_radians = 0.1f;
        hud.timestamp_in_seconds = 12.5;
        hud.looking_at_viewport_top_left = 0.5f;
        foveated.timestamp_in_seconds = 12.5;
        foveated.normalized_foveation_center = {0.5, 0.5};
        foveated.normalized_radii = {0.3f, 0.4f, 0.5f, 0.6f};
        input = net::SimGameCameraMapAndFilter::Input::from_freetrack_ordered_head_rotation_angles(
            {0.0f, 0.0f, 0.2f}, {0.01f, 0.02f, 0.0f}, {0.0f, 0.1f}, 12.5);
        hash = net::SimGameCameraMapAndFilter::compute_params_hash(params);
    }
    bool send(net::OrvelEyeTrackerController& controller) const
    {
        return controller.send_message_to_listener(event, filtered, hud, foveated, input, params, hash, 1, false, false);
    }

    corvane::oculith::TrackingEvent event;
    net::SimGameCameraState filtered;
    net::GameImmersiveHUDState hud;
    net::FoveatedRenderingState foveated;
    net::SimGameCameraMapAndFilter::Input input;
    net::SimGameCameraMapAndFilter::Params params;
    uint32_t hash = 0;
};

// The controller with one CurveZMQ subscriber, and beside it a bare PUB socket with the same options and one
// subscriber of its own.
class Publishers
{
public:
    Publishers()
    {
        char folder_template[] = "/tmp/orvb-XXXXXX";
        _folder = ::mkdtemp(folder_template);
        ::setenv("HOME", _folder.c_str(), 1);
        controller = std::make_unique<net::OrvelEyeTrackerController>(
            "ipc://" + _folder + "/c1", "ipc://" + _folder + "/c2", _folder, std::vector<net::SdkLaunchMethod>{},
            std::vector<net::SdkRuntimeVariant>{}, nullptr, nullptr, nullptr, nullptr, nullptr);
        _connect(controller_subscriber, orvel_bench::handshake_stream_key(context, "ipc://" + _folder + "/c1"),
                 "ipc://" + _folder + "/c2");

        const KeyPair bare_server;
        bare.set(zmq::sockopt::linger, 0);
        bare.set(zmq::sockopt::sndhwm, 4);   // as the controller's stream
        bare.set(zmq::sockopt::curve_server, true);
        bare.set(zmq::sockopt::curve_secretkey, bare_server.secret_key);
        bare.bind("ipc://" + _folder + "/bare");
        _connect(bare_subscriber, bare_server.public_key, "ipc://" + _folder + "/bare");

        // Subscriptions travel to the publishers; a frame that made it through both ways shows they have.
        const Frame frame;
        for (int i = 0; i < 1000 && bytes.empty(); ++i) {
            frame.send(*controller);
            zmq::message_t message;
            if (controller_subscriber.recv(message, zmq::recv_flags::none))
                bytes = message.to_string();
        }
        bool bare_ready = false;
        for (int i = 0; i < 1000 && !bare_ready; ++i) {
            bare_send();
            zmq::message_t message;
            bare_ready = bare_subscriber.recv(message, zmq::recv_flags::none).has_value();
        }
        ready = !bytes.empty() && bare_ready;
    }
    ~Publishers()
    {
        controller_subscriber.close();
        bare_subscriber.close();
        bare.close();
        controller.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    bool bare_send()
    {
        return zmq_send(bare.handle(), bytes.data(), bytes.size(), ZMQ_DONTWAIT) == static_cast<int>(bytes.size());
    }

    std::unique_ptr<net::OrvelEyeTrackerController> controller;
    zmq::context_t context;        // the subscribers', as a client has its own
    zmq::context_t bare_context;   // the bare publisher's, as the controller has its own
    zmq::socket_t controller_subscriber{context, zmq::socket_type::sub};
    zmq::socket_t bare{bare_context, zmq::socket_type::pub};
    zmq::socket_t bare_subscriber{context, zmq::socket_type::sub};
    std::string bytes;   // one frame as the controller serialised it
    bool ready = false;

private:
    void _connect(zmq::socket_t& subscriber, const std::string& server_key, const std::string& endpoint)
    {
        orvel_bench::set_client_keys(subscriber, server_key);
        subscriber.set(zmq::sockopt::rcvtimeo, 1000);
        subscriber.set(zmq::sockopt::subscribe, "");
        subscriber.connect(endpoint);
    }

    std::string _folder;
};

void BM_PublishPathAgainstBareSend(benchmark::State& state)
{
    Publishers publishers;
    if (!publishers.ready) {
        state.SkipWithError("the subscribers never received a frame");
        return;
    }
    const Frame frame;
    double publish_ns = 0;
    double bare_ns = 0;
    {
        const Drain controller_drain(publishers.controller_subscriber);
        const Drain bare_drain(publishers.bare_subscriber);
        for (auto _ : state) {
            publish_ns += ns_per_call([&] { frame.send(*publishers.controller); }, PUBLISH_CALLS);
            bare_ns += ns_per_call([&] { publishers.bare_send(); }, PUBLISH_CALLS);
        }
    }
    const double ratio = publish_ns / bare_ns;
    state.counters["publish_ns"] = publish_ns / static_cast<double>(state.iterations());
    state.counters["bare_send_ns"] = bare_ns / static_cast<double>(state.iterations());
    state.counters["ratio"] = ratio;
    state.counters["frame_bytes"] = static_cast<double>(publishers.bytes.size());
    if (ratio > 20.0) {
        std::fprintf(stderr, "publish %.0f ns, bare send %.0f ns\n", publish_ns / static_cast<double>(state.iterations()),
                     bare_ns / static_cast<double>(state.iterations()));
        state.SkipWithError("publish path over budget: more than 20x a bare send of the same bytes");
    }
}
BENCHMARK(BM_PublishPathAgainstBareSend)->Iterations(50)->Unit(benchmark::kMillisecond);

// Publish-to-receive over ipc at the camera's pace, one frame through each path per tick; which goes first
// alternates, so neither always finds the threads awake.
void BM_PublishToReceiveLatencyAgainstBareZeroMq(benchmark::State& state)
{
    Publishers publishers;
    if (!publishers.ready) {
        state.SkipWithError("the subscribers never received a frame");
        return;
    }
    const Frame frame;
    std::vector<double> controller_us;
    std::vector<double> bare_us;
    int lost = 0;
    for (auto _ : state) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FRAME_RATE_HZ));
        auto tick = Clock::now();
        for (int i = 0; i < LATENCY_FRAMES; ++i) {
            std::this_thread::sleep_until(tick += period);
            const auto timed = [&](auto&& send, zmq::socket_t& subscriber, std::vector<double>& into) {
                zmq::message_t message;
                const auto start = Clock::now();
                send();
                if (subscriber.recv(message, zmq::recv_flags::none))
                    into.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                else
                    ++lost;
            };
            const auto through_controller = [&] {
                timed([&] { frame.send(*publishers.controller); }, publishers.controller_subscriber, controller_us);
            };
            const auto bare = [&] { timed([&] { publishers.bare_send(); }, publishers.bare_subscriber, bare_us); };
            if (i % 2 == 0) {
                through_controller();
                bare();
            } else {
                bare();
                through_controller();
            }
        }
    }
    if (controller_us.empty() || bare_us.empty()) {
        state.SkipWithError("no frame arrived");
        return;
    }
    const double p50 = percentile(controller_us, 0.50);
    const double p99 = percentile(controller_us, 0.99);
    const double bare_p50 = percentile(bare_us, 0.50);
    const double bare_p99 = percentile(bare_us, 0.99);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = p99;
    state.counters["bare_p50_us"] = bare_p50;
    state.counters["bare_p99_us"] = bare_p99;
    state.counters["p50_ratio"] = p50 / bare_p50;
    state.counters["p99_ratio"] = p99 / bare_p99;
    state.counters["lost"] = lost;
    if (lost != 0 || p50 / bare_p50 > 1.5 || p99 / bare_p99 > 2.0)
        std::fprintf(stderr, "p50 %.1f us (bare %.1f), p99 %.1f us (bare %.1f), lost %d\n", p50, bare_p50, p99, bare_p99,
                     lost);
    if (lost != 0)
        state.SkipWithError("frames lost at 60 Hz");
    else if (p50 / bare_p50 > 1.5 || p99 / bare_p99 > 2.0)
        state.SkipWithError("latency over budget: p50 more than 1.5x or p99 more than 2x bare ZeroMQ");
}
BENCHMARK(BM_PublishToReceiveLatencyAgainstBareZeroMq)->Iterations(1)->Unit(benchmark::kSecond);

}   // namespace
