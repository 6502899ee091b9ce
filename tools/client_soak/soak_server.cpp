// The application side of the client soak (developer tool, not shipped): the network stand-in's controller
// serving the request channel and the tracking stream in a scratch folder, fed frames at a fixed rate, with
// malformed and truncated messages mixed into the stream. Head pose translation x carries the frame number, y and
// z fixed values, so a client can tell a frame it was sent from anything else.
//
//   client_soak_server --folder DIR [--rate HZ] [--malformed-every N]
// The contract goes to the per-user folder under HOME. Prints "ready" once it is in place; on SIGUSR1 prints the
// publish-time figures so far and starts them afresh; on SIGTERM prints them and ends.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "client_runtime/serialization/updates.pb.h"
#include "corvane/network/client_service/orvel_eye_tracker_controller.h"

namespace {

namespace fs = std::filesystem;
namespace net = corvane::network;
namespace oculith = corvane::oculith;
namespace ser = corvane::serialization;
using Clock = std::chrono::steady_clock;

std::atomic<bool> g_stop{false};
std::atomic<bool> g_report{false};

void _on_signal(int signal_number)
{
    if (signal_number == SIGTERM || signal_number == SIGINT)
        g_stop.store(true);
    else
        g_report.store(true);
}

oculith::TrackingEvent _frame(std::int64_t number, double timestamp)
{
    oculith::TrackingEvent event;
    event.frame_index = number;
    event.timestamp = timestamp;
    oculith::TrackedPerson person;
    person.tracking_info.head_pose.is_lost = false;
    person.tracking_info.head_pose.transform.translation = {static_cast<double>(number), 0.25, 0.6};
    event.people.push_back(person);
    return event;
}

void _print_figures(const char* label, std::vector<double>& publish_us, std::uint64_t malformed)
{
    double p50 = 0.0;
    double p99 = 0.0;
    if (!publish_us.empty()) {
        std::sort(publish_us.begin(), publish_us.end());
        p50 = publish_us[publish_us.size() / 2];
        p99 = publish_us[std::min(publish_us.size() - 1, publish_us.size() * 99 / 100)];
    }
    std::printf("publish %s frames %zu p50_us %.1f p99_us %.1f malformed %llu\n", label, publish_us.size(), p50, p99,
                static_cast<unsigned long long>(malformed));
    std::fflush(stdout);
    publish_us.clear();
}

// Messages no client may take for tracking: a frame cut inside its nested fields, a wrong wire type, nothing,
// and a good part followed by garbage (a message is taken whole or not at all).
void _publish_malformed(net::OrvelEyeTrackerController& controller, std::uint64_t kind, std::int64_t number)
{
    ser::Update update;
    update.set_type(ser::UpdateType_TRACKING);
    ser::UserState* user = update.mutable_tracking_update()->add_people()->mutable_user_state();
    user->set_is_valid(true);
    ser::Vector3D* translation = user->mutable_head_pose()->mutable_transform()->mutable_translation();
    translation->set_x(static_cast<float>(number) + 0.5f);   // a frame number no good frame carries
    translation->set_y(-1.0f);
    const std::string good = update.SerializeAsString();
    switch (kind % 4) {
    case 0:
        controller.publish_raw_for_testing({good.substr(0, good.size() - 1)});
        break;
    case 1:
        controller.publish_raw_for_testing({std::string("\xff\xff\xff\xff\x0f garbage", 13)});
        break;
    case 2:
        controller.publish_raw_for_testing({std::string()});
        break;
    default:
        controller.publish_raw_for_testing({good, std::string("\x0b\x0c", 2)});
        break;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    fs::path folder;
    double rate = 60.0;
    std::uint64_t malformed_every = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--folder") == 0)
            folder = argv[i + 1];
        else if (std::strcmp(argv[i], "--rate") == 0)
            rate = std::stod(argv[i + 1]);
        else if (std::strcmp(argv[i], "--malformed-every") == 0)
            malformed_every = std::stoull(argv[i + 1]);
    }
    if (folder.empty() || rate <= 0.0) {
        std::fprintf(stderr, "usage: client_soak_server --folder DIR [--rate HZ] [--malformed-every N]\n");
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = _on_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGTERM, SIGINT, SIGUSR1})
        ::sigaction(signal_number, &action, nullptr);

    net::OrvelEyeTrackerController controller(
        "ipc://" + (folder / "comms1").string(), "ipc://" + (folder / "comms2").string(), {}, {},
        [](const std::string&) { return true; }, [](bool) { return true; },
        [](const net::OrvelEyeTrackerViewportGeometry&) {}, [] { return net::SimGameCameraParamsSnapshot{}; },
        [](std::uint32_t) { return std::string(); });
    std::printf("ready\n");
    std::fflush(stdout);

    const net::SimGameCameraState filtered;
    const net::GameImmersiveHUDState hud;
    const net::FoveatedRenderingState foveated;
    const auto input = net::sentinel_sim_game_camera_map_and_filter_input();
    const net::SimGameCameraMapAndFilter::Params params{};
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point start = Clock::now();
    std::vector<double> publish_us;
    std::uint64_t malformed = 0;
    std::int64_t number = 0;
    for (Clock::time_point next = start; !g_stop.load(); next += period) {
        std::this_thread::sleep_until(next);
        if (g_report.exchange(false))
            _print_figures("idle", publish_us, malformed);
        ++number;
        const oculith::TrackingEvent frame = _frame(number, std::chrono::duration<double>(Clock::now() - start).count());
        const Clock::time_point before = Clock::now();
        controller.send_message_to_listener(frame, filtered, hud, foveated, input, params, 0, 0, false, false);
        publish_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        if (malformed_every > 0 && number % malformed_every == 0)
            _publish_malformed(controller, malformed++, number);
    }
    _print_figures("loaded", publish_us, malformed);
    return 0;
}
