// The application side of the client soak (developer tool, not shipped): a TrackingResultServer listening for
// clients in a scratch HOME, fed tracking records at a fixed rate through send_update as the engine would feed
// it, with malformed and truncated messages mixed into its stream. Head pose translation x carries the frame
// number, y and z fixed values, so a client can tell a frame it was sent from anything else.
//
//   client_soak_server [--rate HZ] [--malformed-every N]
// The endpoints and the contract go to the application's user folder under HOME, where the clients look. Reports
// on descriptor 3 (standard output carries the product's log): "ready" once clients can connect; on SIGUSR1 the
// publish-time figures so far, which then start afresh; on SIGTERM those figures, then it ends.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/Backend/tracking_result_server.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "client_runtime/serialization/updates.pb.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

namespace oculith = corvane::oculith;
namespace ser = corvane::serialization;
using Clock = std::chrono::steady_clock;

constexpr int REPORT_FD = 3;

std::atomic<bool> g_stop{false};
std::atomic<bool> g_report{false};

void _on_signal(int signal_number)
{
    if (signal_number == SIGTERM || signal_number == SIGINT)
        g_stop.store(true);
    else
        g_report.store(true);
}

// One main screen, so the road computes gaze input as in the application instead of logging its absence.
std::shared_ptr<const ScreenInfos> _one_screen()
{
    oculith::ScreenConfig config;
    config.resolution = {1920, 1080};
    const std::vector<OculithScreenConfig> tracking{OculithScreenConfig(OculithScreenDescription("S", "Soak"), config)};
    return std::make_shared<const ScreenInfos>(tracking, std::vector<corvane::oculith_utils::Screen>{},
                                               QList<QPointer<QScreen>>{}, std::nullopt, 0, -1, 0, -1,
                                               std::vector<int>{}, std::vector<int>{}, std::vector<int>{},
                                               std::vector<int>{}, AffineTransform3D(), ScreenLayoutsMm{},
                                               QList<QRect>{}, QList<QRect>{});
}

TrackingInfo _frame(std::int64_t number, double timestamp)
{
    oculith::TrackingEvent event;
    event.frame_index = number;
    event.timestamp = timestamp;
    oculith::TrackedPerson person;
    person.tracking_info.head_pose.is_lost = false;
    person.tracking_info.head_pose.transform.translation = {static_cast<double>(number), 0.25, 0.6};
    oculith::ScreenGazeInfo gaze;
    gaze.x_unclipped = 960.0;
    gaze.y_unclipped = 540.0;
    gaze.is_lost = false;
    person.tracking_info.screen_gaze = {gaze};
    person.tracking_info.unified_screen_gaze.x_unclipped = gaze.x_unclipped;
    person.tracking_info.unified_screen_gaze.y_unclipped = gaze.y_unclipped;
    person.tracking_info.unified_screen_gaze.is_lost = false;
    event.people.push_back(person);
    return TrackingInfo(0, {}, event, 0);
}

void _print_figures(std::FILE* report, const char* label, std::vector<double>& publish_us, std::uint64_t malformed)
{
    double p50 = 0.0;
    double p99 = 0.0;
    if (!publish_us.empty()) {
        std::sort(publish_us.begin(), publish_us.end());
        p50 = publish_us[publish_us.size() / 2];
        p99 = publish_us[std::min(publish_us.size() - 1, publish_us.size() * 99 / 100)];
    }
    std::fprintf(report, "publish %s frames %zu p50_us %.1f p99_us %.1f malformed %llu\n", label, publish_us.size(),
                 p50, p99, static_cast<unsigned long long>(malformed));
    std::fflush(report);
    publish_us.clear();
}

// Messages no client may take for tracking: a frame cut inside its nested fields, a wrong wire type, nothing,
// and a good part followed by garbage (a message is taken whole or not at all).
void _publish_malformed(ClientServiceController& controller, std::uint64_t kind, std::int64_t number)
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

int _run_tool(int argc, char** argv)
{
    double rate = 60.0;
    std::uint64_t malformed_every = 30;
    bool bad = argc % 2 == 0;
    for (int i = 1; i + 1 < argc && !bad; i += 2) {
        if (std::strcmp(argv[i], "--rate") == 0) {
            const auto given = tool_args::number(argv[i + 1], 1e-3, 10000.0);
            bad = !given;
            rate = given.value_or(rate);
        } else if (std::strcmp(argv[i], "--malformed-every") == 0) {
            const auto given = tool_args::whole(argv[i + 1], 0, LLONG_MAX);
            bad = !given;
            malformed_every = static_cast<std::uint64_t>(given.value_or(0));
        } else {
            bad = true;
        }
    }
    std::FILE* report = bad ? nullptr : ::fdopen(REPORT_FD, "w");
    if (report == nullptr) {
        std::fprintf(stderr, "usage: client_soak_server [--rate HZ] [--malformed-every N] 3>REPORT\n");
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = _on_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGTERM, SIGINT, SIGUSR1})
        ::sigaction(signal_number, &action, nullptr);

    if (!UserFolderManager::setName("Orvel Eye Zevarez")) {
        std::fprintf(stderr, "client_soak_server: no user folder\n");
        return 1;
    }
    // The controller the server makes and owns, reached for the malformed frames, which only its stream carries.
    ClientServiceController* controller = nullptr;
    // Port 0: the legacy result socket takes a port the system chooses, never the fixed one.
    TrackingResultServer server(
        _one_screen(), [](int) { return std::string(8, '\0'); }, 0, std::nullopt, std::nullopt,
        [&controller](const std::string& request_endpoint, const std::string& tracking_endpoint,
                      const std::vector<corvane::network::SdkLaunchMethod>& launch_methods,
                      const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants,
                      ClientServiceController::Callbacks callbacks) {
            auto made = ClientServiceController::default_factory()(request_endpoint, tracking_endpoint, launch_methods,
                                                                   runtime_variants, std::move(callbacks));
            controller = made.get();
            return made;
        });
    server.start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
    server.start();
    if (!controller) {
        std::fprintf(stderr, "client_soak_server: no client service\n");
        return 1;
    }
    std::fprintf(report, "ready\n");
    std::fflush(report);

    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point start = Clock::now();
    std::vector<double> publish_us;
    std::uint64_t malformed = 0;
    std::int64_t number = 0;
    for (Clock::time_point next = start; !g_stop.load(); next += period) {
        std::this_thread::sleep_until(next);
        if (g_report.exchange(false))
            _print_figures(report, "idle", publish_us, malformed);
        ++number;
        const TrackingInfo frame = _frame(number, std::chrono::duration<double>(Clock::now() - start).count());
        const Clock::time_point before = Clock::now();
        server.send_update(frame);
        publish_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        if (malformed_every > 0 && number % malformed_every == 0)
            _publish_malformed(*controller, malformed++, number);
    }
    _print_figures(report, "loaded", publish_us, malformed);
    server.stop();
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("client_soak_server", _run_tool(argc, argv));
}
