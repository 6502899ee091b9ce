// backend_core_probe [--seconds S]: builds the backend manager over the real components and their stand-ins
// (default scenario) with a scratch user folder, activates the phone-video and webcam drivers, previews the
// synthetic camera for S seconds (default 1), releases it and terminates. Prints one JSON line on stdout; log
// lines, start-up lines included, go to stderr.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/backend_manager.h"

namespace {

const char* preview_result_text(PreviewRequestFailureReason reason)
{
    switch (reason) {
    case PreviewRequestFailureReason::Unavailable: return "Unavailable";
    case PreviewRequestFailureReason::NeedNetworkTrackerConfiguration: return "NeedNetworkTrackerConfiguration";
    case PreviewRequestFailureReason::Success: return "Success";
    }
    return "?";
}

}   // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double seconds = 1.0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seconds")
            seconds = std::atof(argv[i + 1]);
    QGuiApplication application(argc, argv);
    QTemporaryDir user_folder;
    if (!user_folder.isValid()) {
        std::fputs("backend_core_probe: no scratch folder\n", stderr);
        return 1;
    }
    // stdout carries the one JSON line.
    Logger::set_output_fd_for_testing(STDERR_FILENO);
    Logger::ENABLE_DEBUG_LOG = true;
    Logger::ENABLE_DEBUG_STARTUP_LOG = true;

    nlohmann::json report;
    {
        BackendManager manager(TrackingProfile::DESKTOP, (user_folder.path() + "/calibration.bin").toStdString(), 0);
        std::atomic<int> preview_frames{0};
        nlohmann::json published = nlohmann::json::array();
        QObject::connect(&manager, &BackendManager::PreviewDeviceHasNewFrame, &manager,
                         [&preview_frames](const DeviceFramePtr&) { preview_frames.fetch_add(1); }, Qt::DirectConnection);
        QObject::connect(&manager, &BackendManager::DevicesHaveUpdated, &manager, [&published](const DevicesInfo& devices) {
            published = nlohmann::json::array();
            for (const DeviceInfo& device : devices.list())
                published.push_back({{"guid", device.descriptor().guid},
                                     {"friendly_name", device.descriptor().friendly_name},
                                     {"driver", corvane::streaming::driver_member_name(device.descriptor().driver)}});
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
        QTimer::singleShot(static_cast<int>(seconds * 1000), &application, &QCoreApplication::quit);
        application.exec();
        report["preview_released"] = manager.request_data_for_consumer(BackendDataConsumer::VideoPreviewFeed, false);
        report["preview_frames"] = preview_frames.load();
        manager.terminate();
        QCoreApplication::processEvents();
        report["devices"] = published;
    }
    Logger::set_output_fd_for_testing(-1);
    std::printf("%s\n", report.dump().c_str());
    return 0;
}
