// backend_core_probe [--seconds S]: builds the backend manager over the real components and their stand-ins
// (the cameras CORVANE_STREAMING_SCENARIO names, else the machine's) with a scratch user folder, activates the
// phone-video and webcam drivers, previews the first webcam for S seconds (default 1), releases it and terminates.
// backend_core_probe backend-heart [--seconds S] [--home DIR]: the tracking heart without a GUI. HOME becomes DIR
// (default a fresh scratch folder); the result server listens on the user folder's comms1 and comms2 (its legacy
// socket on a port the system chooses) for S seconds while the webcam is tracked; a client subscribed to
// the stream counts what it receives, and a client asking for tracking is answered as the main window would. The
// user folder is named on stderr at the start, so another client can connect.
// Both print one JSON line on stdout; log lines, start-up lines included, go to stderr.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"
#include "client_runtime/framework/logger.h"
#include "tests/support/comms/ClientCommsSubscriber.h"
#include "tests/support/heart/BackendHeartRun.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

// A day is far more than any run needs and keeps the timer's milliseconds within an int.
constexpr double MAX_SECONDS = 86400.0;

int usage()
{
    std::fputs("usage: backend_core_probe [--seconds S]\n"
               "       backend_core_probe backend-heart [--seconds S] [--home DIR]\n",
               stderr);
    return 2;
}

const char* preview_result_text(PreviewRequestFailureReason reason)
{
    switch (reason) {
    case PreviewRequestFailureReason::Unavailable: return "Unavailable";
    case PreviewRequestFailureReason::NeedNetworkTrackerConfiguration: return "NeedNetworkTrackerConfiguration";
    case PreviewRequestFailureReason::Success: return "Success";
    }
    return "?";
}

const char* usage_text(DeviceUsage usage)
{
    switch (usage) {
    case DeviceUsage::DevicesClosed: return "DevicesClosed";
    case DeviceUsage::DevicesOpen: return "DevicesOpen";
    case DeviceUsage::DevicesOpenAndUsedForTracking: return "DevicesOpenAndUsedForTracking";
    case DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure: return "DevicesClosedAfterWorkingDevicesStartFailure";
    }
    return "?";
}

void run_event_loop(double seconds)
{
    QTimer::singleShot(static_cast<int>(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

nlohmann::json run_preview(const QTemporaryDir& scratch, double seconds)
{
    nlohmann::json report;
    BackendManager manager(TrackingProfile::DESKTOP, (scratch.path() + "/calibration.bin").toStdString(), 0);
    std::atomic<int> preview_frames{0};
    nlohmann::json published = nlohmann::json::array();
    QObject::connect(&manager, &BackendManager::PreviewDeviceHasNewFrame, &manager,
                     [&preview_frames](const DeviceFramePtr&) { preview_frames.fetch_add(1); }, Qt::DirectConnection);
    QObject::connect(&manager, &BackendManager::DevicesHaveUpdated, &manager, [&published](const DevicesInfo& devices) {
        published = nlohmann::json::array();
        for (const DeviceInfo& device : devices.list())
            published.push_back({{"guid", device.descriptor().guid},
                                 {"device_id", device.descriptor().device_id},
                                 {"friendly_name", device.descriptor().friendly_name},
                                 {"driver", corvane::streaming::driver_member_name(device.descriptor().driver)},
                                 {"formats", device.formats()}});
    });
    report["activation"] = manager.activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM});
    QCoreApplication::processEvents();

    // The camera the GUI would offer: the first webcam of the published list.
    std::string camera_guid;
    for (const nlohmann::json& device : published)
        if (device["driver"] == "V4L2_WEBCAM" && camera_guid.empty())
            camera_guid = device["guid"].get<std::string>();
    const PreviewRequestFailureReason preview = manager.set_webcam_for_previewing(
        DeviceConfig(camera_guid, "Synthetic webcam", false, "", false, NetworkConnectionMode::USB, ""));
    report["preview_camera"] = camera_guid;
    report["preview"] = preview_result_text(preview);
    report["preview_started"] = manager.request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, true);
    run_event_loop(seconds);
    report["preview_released"] = manager.request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, false);
    report["preview_frames"] = preview_frames.load();
    manager.terminate();
    QCoreApplication::processEvents();
    report["devices"] = published;
    return report;
}

nlohmann::json run_heart(double seconds)
{
    nlohmann::json report;
    const std::string user_folder = orvel_test::BackendHeartRun::prepare_user_folder();
    if (user_folder.empty()) {
        report["error"] = "no user folder";
        return report;
    }
    // The transport refuses longer socket paths; TMPDIR or --home decide the length.
    if (("ipc://" + user_folder + "/comms1").size() >= 107) {
        report["error"] = "user folder path too long for its endpoints: " + user_folder;
        return report;
    }
    std::fprintf(stderr, "backend-heart: user folder %s\n", user_folder.c_str());
    report["user_folder"] = user_folder;
    orvel_test::BackendHeartRun heart;
    report["drivers"] = heart.activate_drivers();
    // Set before the camera runs: its models are not known yet (camera_apply below, with the camera running).
    report["camera_apply_before_tracking"] = heart.apply_synthetic_camera();
    report["legacy_socket"] = heart.start_result_server();
    orvel_test::ClientCommsSubscriber subscriber(user_folder, "backend-heart probe");
    report["session"] = orvel_test::BackendHeartRun::process_events_until(
        [&subscriber] { return subscriber.session_established(); }, std::chrono::seconds(10));
    report["tracker_requested"] = heart.set_tracker_requested(true);
    report["camera_apply"] = heart.apply_synthetic_camera();
    run_event_loop(seconds);
    report["tracker_released"] = heart.set_tracker_requested(false);
    heart.terminate();
    subscriber.stop();
    QCoreApplication::processEvents();

    report["results"] = heart.result_count();
    report["subscriber_updates"] = subscriber.tracking_update_count();
    nlohmann::json usages = nlohmann::json::array();
    for (DeviceUsage usage : heart.usages())
        usages.push_back(usage_text(usage));
    report["usages"] = usages;
    const std::vector<std::string> guids = heart.published_guids();
    report["last_device_guid"] = guids.empty() ? nlohmann::json(nullptr) : nlohmann::json(guids.back());
    report["client_requests"] = heart.client_requests();
    report["subscriber_errors"] = subscriber.errors();
    report["terminated"] = heart.terminated();
    const std::filesystem::path folder(user_folder);
    report["endpoints_removed"] = !std::filesystem::exists(folder / "comms1") && !std::filesystem::exists(folder / "comms2");
    return report;
}

int _run_tool(int argc, char** argv)
try {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double seconds = 1.0;
    const bool heart = argc > 1 && std::string(argv[1]) == "backend-heart";
    std::string home;
    for (int i = heart ? 2 : 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char* value = argv[++i];
        if (arg == "--seconds") {
            const auto given = tool_args::number(value, 0.0, MAX_SECONDS);
            if (!given)
                return usage();
            seconds = *given;
        } else if (arg == "--home" && heart) {
            home = value;
        } else {
            return usage();
        }
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fputs("backend_core_probe: no scratch folder\n", stderr);
        return 1;
    }
    if (heart) {
        // The user folder and the contract file follow HOME; a scratch one keeps a real user folder untouched.
        ::setenv("HOME", home.empty() ? scratch.path().toLocal8Bit().constData() : home.c_str(), 1);
    }
    // stdout carries the one JSON line: whatever else writes there (the client library's log) goes to stderr.
    const int report_fd = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    QGuiApplication application(argc, argv);
    // The heart's log is kept in a file so its error lines can be counted; it reaches stderr at the end.
    const std::string log_path = (scratch.path() + "/probe-log.txt").toStdString();
    const int log_fd = heart ? ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    Logger::set_output_fd_for_testing(log_fd >= 0 ? log_fd : STDERR_FILENO);
    Logger::ENABLE_DEBUG_LOG = true;
    Logger::ENABLE_DEBUG_STARTUP_LOG = true;
    auto library_log = std::make_shared<std::ostringstream>();
    corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", library_log, corvane::framework::log::ERROR);

    nlohmann::json report = heart ? run_heart(seconds) : run_preview(scratch, seconds);

    Logger::set_output_fd_for_testing(STDERR_FILENO);
    nlohmann::json errors = nlohmann::json::array();
    if (log_fd >= 0) {
        ::close(log_fd);
        std::ifstream log(log_path);
        for (std::string line; std::getline(log, line);) {
            std::fprintf(stderr, "%s\n", line.c_str());
            if (line.rfind("(ERROR", 0) == 0)
                errors.push_back(line);
        }
    }
    std::istringstream library_lines(library_log->str());
    for (std::string line; std::getline(library_lines, line);) {
        std::fprintf(stderr, "%s\n", line.c_str());
        errors.push_back(line);
    }
    if (heart)
        report["errors"] = errors;
    // A path, a camera's name or a log line need not be UTF-8: their bytes are replaced, the line still goes out.
    const std::string line = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const bool written = tool_args::write_report("backend_core_probe", report_fd, line);
    return written && !report.contains("error") ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "backend_core_probe: %s\n", error.what());
    return 1;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("backend_core_probe", _run_tool(argc, argv));
}
