// A stand-in for the application that the launcher starts: it reports what it was started with, or, with
// "serve --seconds N", runs the application side of the client channels for that long.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <dirent.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "corvane/network/client_service/orvel_eye_tracker_controller.h"

namespace {

nlohmann::json _open_descriptors()
{
    nlohmann::json fds = nlohmann::json::array();
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr)
        return fds;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != own)
            fds.push_back(fd);
    }
    ::closedir(dir);
    return fds;
}

// Runs the application side for a while: the client service stand-in serving the library, with frames at 60 Hz.
int _serve(double seconds)
{
    namespace net = corvane::network;
    const std::filesystem::path folder = corvane::orvel_eye_tracker::get_orvel_local_app_data_dir();
    if (folder.empty())
        return 2;
    net::SimGameCameraMapAndFilter::Params params;
    params.head_roll_map = {2.0f, 0.1f, 1.1f, 2.0f, 1.0f};
    const uint32_t hash = net::SimGameCameraMapAndFilter::compute_params_hash(params);
    net::OrvelEyeTrackerController controller(
        "ipc://" + (folder / "comms1").string(), "ipc://" + (folder / "comms2").string(), folder, {}, {},
        [](const std::string&) { return true; }, [](bool) { return true; }, nullptr,
        [params, hash] { return net::SimGameCameraParamsSnapshot{params, hash, 1}; },
        [](uint32_t) { return std::string(8, '\0'); });
    corvane::oculith::TrackingEvent event;
    event.people.emplace_back();
    event.people[0].tracking_info.head_pose.is_lost = false;
    event.people[0].tracking_info.head_pose.transform.translation = {0.0, 0.0, 0.6};
    net::SimGameCameraState filtered;
    filtered.eye_tracking_pose_component.yaw_in_radians = 0.25f;
    filtered.head_tracking_pose_component.roll_in_radians = 1.0f;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds); ++frame) {
        event.timestamp = frame / 60.0;
        filtered.timestamp_in_seconds = event.timestamp;
        const auto input = net::SimGameCameraMapAndFilter::Input::from_freetrack_ordered_head_rotation_angles(
            {0.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.25f}, event.timestamp);
        controller.send_message_to_listener(event, filtered, net::GameImmersiveHUDState{}, net::FoveatedRenderingState{},
                                            input, params, hash, 1, true, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "serve" && std::string(argv[2]) == "--seconds")
        return _serve(std::atof(argv[3]));
    if (argc == 2 && std::string(argv[1]) == "exe-path") {
        std::cout << corvane::orvel_eye_tracker::get_current_process_executable_path().string();
        return 0;
    }
    const char* report = std::getenv("ORV_LAUNCH_REPORT");
    if (report == nullptr || *report == '\0')
        return 2;
    nlohmann::json out;
    out["argv"] = nlohmann::json::array();
    for (int i = 0; i < argc; ++i)
        out["argv"].push_back(argv[i]);
    out["fds"] = _open_descriptors();
    out["pid"] = ::getpid();
    out["sid"] = ::getsid(0);
    out["ppid"] = ::getppid();
    // Written whole, then renamed, so the test never reads half a report.
    const std::string temporary = std::string(report) + ".part";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << out.dump();
    }
    std::filesystem::rename(temporary, report);
    return 0;
}
