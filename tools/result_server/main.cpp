// Test tool, not shipped: a tracking result server fed with a synthetic head and gaze moving on a slow circle, so
// SDK clients, UDP receivers and legacy socket clients can be tried without a camera. The frames are the same on
// every run; they are paced by the wall clock.
//   result_server_probe [--rate HZ] [--frames N] [--udp-port P] [--legacy-port P] [--listen] [--hold SECONDS]
// --legacy-port 0 lets the system choose the port; --udp-port 0 (the default) leaves UDP off; --hold keeps the
// server up after the last frame. The user folder is below $HOME, as for the application.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "Common/Backend/tracking_result_server.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/keys/application_curve_keys.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr double CIRCLE_PERIOD_SEC = 10.0;

struct Options {
    double rate_hz = 60.0;
    long frames = 600;
    int udp_port = 0;
    int legacy_port = TrackingResultServer::DEFAULT_TRACKING_COMMUNICATION_SERVER_PORT;
    bool listen = false;
    double hold_sec = 0.0;
};

int _usage()
{
    std::fprintf(stderr, "usage: result_server_probe [--rate HZ] [--frames N] [--udp-port P] [--legacy-port P] "
                         "[--listen] [--hold SECONDS]\n");
    return 2;
}

std::optional<Options> _parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--listen") {
            options.listen = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const char* value = argv[++i];
        if (name == "--rate" || name == "--hold") {
            const auto number = tool_args::number(value, 1e-3, 65535.0);
            if (!number)
                return std::nullopt;
            (name == "--rate" ? options.rate_hz : options.hold_sec) = *number;
            continue;
        }
        const auto number = tool_args::whole(value, 0, name == "--frames" ? 1'000'000'000 : 65535);
        if (!number)
            return std::nullopt;
        if (name == "--frames")
            options.frames = static_cast<long>(*number);
        else if (name == "--udp-port")
            options.udp_port = static_cast<int>(*number);
        else if (name == "--legacy-port")
            options.legacy_port = static_cast<int>(*number);
        else
            return std::nullopt;
    }
    return options;
}

std::shared_ptr<const ScreenInfos> _one_screen()
{
    corvane::oculith::ScreenConfig config;
    config.resolution = {SCREEN_WIDTH, SCREEN_HEIGHT};
    const OculithScreenConfig screen(OculithScreenDescription("PROBE", "Probe screen"), config);
    return std::make_shared<const ScreenInfos>(
        std::vector<OculithScreenConfig>{screen}, std::vector<corvane::oculith_utils::Screen>{},
        QList<QPointer<QScreen>>{}, std::nullopt, 0, -1, 0, -1, std::vector<int>{}, std::vector<int>{},
        std::vector<int>{}, std::vector<int>{}, AffineTransform3D(), ScreenLayoutsMm{}, QList<QRect>{}, QList<QRect>{});
}

// Frame n: the head turns and shifts on a circle, the gaze circles the screen's centre.
TrackingInfo _synthetic_frame(long n, double rate_hz)
{
    namespace oc = corvane::oculith;
    const double t = static_cast<double>(n) / rate_hz;
    const double a = 2.0 * std::numbers::pi * t / CIRCLE_PERIOD_SEC;
    oc::TrackedPerson person;
    auto& head = person.tracking_info.head_pose;
    head.is_lost = false;
    head.transform = oc::AffineTransform3D(oc::get_rotation_matrix_in_y(0.2 * std::sin(a)) *
                                               oc::get_rotation_matrix_in_x(0.1 * std::cos(a)),
                                           oc::Vector3D{0.05 * std::cos(a), 0.03 * std::sin(a), 0.6});
    person.model.rigid_left_eye_center_in_hcs = {-0.032, 0.0, 0.0};
    person.model.rigid_right_eye_center_in_hcs = {0.032, 0.0, 0.0};
    const double x = SCREEN_WIDTH / 2.0 + 400.0 * std::cos(a);
    const double y = SCREEN_HEIGHT / 2.0 + 300.0 * std::sin(a);
    oc::ScreenGazeInfo gaze{0, x, y, x, y, oc::TrackingConfidence::HIGH, false};
    person.tracking_info.screen_gaze = {gaze};
    person.tracking_info.unified_screen_gaze = {x, y, x, y, oc::TrackingConfidence::HIGH, false};
    oc::TrackingEvent event;
    event.frame_index = n;
    event.timestamp = t;
    event.people = {person};
    return TrackingInfo(0, {}, event, 0);
}

int _run_tool(int argc, char* argv[])
{
    const auto options = _parse(argc, argv);
    if (!options)
        return _usage();
    if (!UserFolderManager::setName("Orvel Eye Zevarez")) {
        std::fprintf(stderr, "result_server_probe: no user folder (is HOME set?)\n");
        return 1;
    }
    try {
        TrackingResultServer server(_one_screen(), [](int) { return std::string(8, '\0'); }, options->legacy_port);
        if (options->udp_port != 0)
            server.set_game_camera_output_configuration(false, true, options->udp_port);
        if (options->listen) {
            server.start_listening_api_requests([](const std::string&) { return true; }, [](bool) { return true; });
            std::printf("contract %s\n", corvane::orvel_eye_tracker::get_sdk_contract_file_path().c_str());
            // The public half only: it is what a client checks the application by.
            std::printf("comms1_public_key %s\n", corvane::orvel_eye_tracker::application_keys::COMMS1_PUBLIC_KEY.c_str());
        }
        server.start();
        if (const auto legacy = server.tracking_communication_server())
            std::printf("legacy_port %d\n", legacy->port());
        else
            std::printf("legacy_port none\n");
        std::printf("ready\n");
        std::fflush(stdout);

        const auto period = std::chrono::duration<double>(1.0 / options->rate_hz);
        const auto start = std::chrono::steady_clock::now();
        for (long n = 0; n < options->frames; ++n) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(n * period));
            server.send_update(_synthetic_frame(n, options->rate_hz));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(options->hold_sec));
        server.stop();
        std::printf("sent %ld\n", options->frames);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "result_server_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}

}   // namespace

int main(int argc, char* argv[])
{
    return tool_args::checked_output_status("result_server_probe", _run_tool(argc, argv));
}
