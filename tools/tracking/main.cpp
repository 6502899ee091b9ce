// Runs a tracking manager on the synthetic camera or phone and prints one JSON line per tracking result,
// calibration report and phone connection change, each with the steady seconds since start.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <stdexcept>
#include <thread>

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include <corvane/network/network_tracker.h>
#include <corvane/oculith/synthetic_truth.h>
#include <corvane/streaming/camera.h>

#include "Common/Backend/tracking_manager.h"
#include "tools/tool_args/EndOnSignal.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

constexpr char PHONE_HOST[] = "127.0.0.1";

struct Options
{
    bool phone = false;
    int frames = 30;
    double rate_hz = 30.0;
    std::optional<CalibrationNPointMode> calibration;
    std::optional<double> phone_silent_after_sec;
    double linger_sec = 0.0;   // keeps watching after the last frame
    std::optional<std::string> calibration_file;   // none: a file of this run's own
    int screens = 1;             // tracking screens of the probe's size, side by side
    int gaze_screen = 0;         // the screen the synthetic face looks at from gaze_screen_from_frame on
    int gaze_screen_from_frame = 0;
};

// A run's own calibration file, in a scratch folder that goes with the run: no run loads what another saved.
class ScratchCalibrationFile
{
public:
    ScratchCalibrationFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tracking_probe-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder for the calibration");
        _folder = pattern;
        end_on_signal::Cleanup::instance().add_scratch(_folder);
    }
    ~ScratchCalibrationFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        end_on_signal::Cleanup::instance().forget_scratch(_folder);
    }
    ScratchCalibrationFile(const ScratchCalibrationFile&) = delete;
    ScratchCalibrationFile& operator=(const ScratchCalibrationFile&) = delete;

    std::string path() const { return (_folder / "calibration.json").string(); }

private:
    std::filesystem::path _folder;
};

int usage()
{
    std::fprintf(stderr, "usage: tracking_probe [--device camera|phone] [--frames N] [--rate HZ]\n"
                         "                      [--calibrate one|five|nine] [--phone-silent-after SEC]"
                         " [--linger SEC]\n"
                         "                      [--calibration-file PATH] [--screens N]"
                         " [--gaze-screen S[@FRAME]]\n");
    return 2;
}

// A day of waiting is far more than any run needs.
constexpr double MAX_SECONDS = 86400.0;

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    bool bad = false;
    const auto whole = [&bad](const char* text, long long low, long long high) {
        const auto value = tool_args::whole(text, low, high);
        bad = bad || !value;
        return static_cast<int>(value.value_or(low));
    };
    const auto number = [&bad](const char* text, double low, double high) {
        const auto value = tool_args::number(text, low, high);
        bad = bad || !value;
        return value.value_or(low);
    };
    for (int i = 1; i < argc && !bad; ++i) {
        const std::string option = argv[i];
        const bool has_value = i + 1 < argc;
        if (option == "--device" && has_value) {
            const std::string value = argv[++i];
            if (value != "camera" && value != "phone")
                return std::nullopt;
            options.phone = value == "phone";
        } else if (option == "--frames" && has_value) {
            options.frames = whole(argv[++i], 0, 1'000'000'000);
        } else if (option == "--rate" && has_value) {
            options.rate_hz = number(argv[++i], 1e-3, 10000.0);
        } else if (option == "--calibrate" && has_value) {
            const std::string value = argv[++i];
            if (value == "one")
                options.calibration = CalibrationNPointMode::OnePoint;
            else if (value == "five")
                options.calibration = CalibrationNPointMode::FivePoint;
            else if (value == "nine")
                options.calibration = CalibrationNPointMode::NinePoint;
            else
                return std::nullopt;
        } else if (option == "--phone-silent-after" && has_value) {
            options.phone_silent_after_sec = number(argv[++i], 0.0, MAX_SECONDS);
        } else if (option == "--calibration-file" && has_value) {
            options.calibration_file = argv[++i];
        } else if (option == "--screens" && has_value) {
            options.screens = whole(argv[++i], 1, 16);
        } else if (option == "--gaze-screen" && has_value) {
            const std::string value = argv[++i];
            const auto at = value.find('@');
            options.gaze_screen = whole(value.substr(0, at).c_str(), 0, 15);
            if (at != std::string::npos)
                options.gaze_screen_from_frame = whole(value.substr(at + 1).c_str(), 0, 1'000'000'000);
        } else if (option == "--linger" && has_value) {
            options.linger_sec = number(argv[++i], 0.0, MAX_SECONDS);
        } else {
            return std::nullopt;
        }
    }
    if (bad || options.gaze_screen >= options.screens)
        return std::nullopt;
    return options;
}

const char* status_name(CalibrationStatus status)
{
    switch (status) {
    case CalibrationStatus::ShowPoint: return "ShowPoint";
    case CalibrationStatus::CalibrationPointAddFailed: return "CalibrationPointAddFailed";
    case CalibrationStatus::CalibrationFailed: return "CalibrationFailed";
    case CalibrationStatus::CalibrationSucceeded: return "CalibrationSucceeded";
    }
    return "Unknown";
}

const char* reason_name(CalibrationFailureReason reason)
{
    switch (reason) {
    case CalibrationFailureReason::Unknown: return "Unknown";
    case CalibrationFailureReason::PersonLost: return "PersonLost";
    case CalibrationFailureReason::MainScreenChanged: return "MainScreenChanged";
    case CalibrationFailureReason::CameraDisconnected: return "CameraDisconnected";
    case CalibrationFailureReason::MirroredWebcam: return "MirroredWebcam";
    }
    return "Unknown";
}

class Printer
{
public:
    void print(nlohmann::json line)
    {
        line["t"] = TrackingManager::steady_seconds() - _start;
        const std::string text = line.dump();
        std::lock_guard held(_lock);
        std::fputs((text + "\n").c_str(), stdout);
        std::fflush(stdout);
    }

private:
    std::mutex _lock;
    const double _start = TrackingManager::steady_seconds();
};

int _run_tool(int argc, char** argv)
{
    const auto options = parse(argc, argv);
    if (!options)
        return usage();
    end_on_signal::Cleanup::instance().install("tracking_probe");

    Printer printer;
    std::atomic<bool> confirm_wanted{false};
    std::mutex target_lock;
    std::optional<std::pair<int, int>> target;
    const auto on_result = [&](const TrackingInfo& info) {
        nlohmann::json line{{"kind", "result"},
                            {"timestamp", info.tracking_event().timestamp},
                            {"main_screen_idx", info.main_screen_idx()},
                            {"screen_being_looked_at_idx", info.screen_being_looked_at_idx()}};
        if (!info.tracking_event().people.empty()) {
            const auto& unified = info.tracking_event().people.front().tracking_info.unified_screen_gaze;
            line["unified_gaze"] = {{"x", unified.x}, {"y", unified.y}, {"is_lost", unified.is_lost}};
        }
        printer.print(std::move(line));
    };
    // Runs where the change happened, perhaps under the manager's lock: only notes what the loop should do.
    const auto on_calibration = [&](const CalibrationInfo& info) {
        const auto& input = info.calibration_data().screen_calibration_input();
        nlohmann::json line{{"kind", "calibration"},
                            {"status", status_name(info.status())},
                            {"target", {{"screen", input.screen_id()}, {"u", input.u()}, {"v", input.v()}}}};
        if (info.failure_reason())
            line["reason"] = reason_name(*info.failure_reason());
        printer.print(std::move(line));
        if (info.status() == CalibrationStatus::ShowPoint || info.status() == CalibrationStatus::CalibrationPointAddFailed) {
            std::lock_guard held(target_lock);
            target = std::make_pair(input.u(), input.v());
            confirm_wanted = true;
        }
    };
    const auto on_connection = [&](bool connected) {
        printer.print({{"kind", "connection"}, {"connected", connected}});
    };

    namespace phones = corvane::network::testing;
    if (options->phone)
        phones::SimulatedPhones::add_phone({PHONE_HOST});

    std::optional<ScratchCalibrationFile> scratch_calibration;
    try {
        if (!options->calibration_file)
            scratch_calibration.emplace();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tracking_probe: %s\n", error.what());
        return 1;
    }
    const std::string calibration_file =
        options->calibration_file ? *options->calibration_file : scratch_calibration->path();
    TrackingManager manager(calibration_file, TrackingProfile::DESKTOP, on_result, on_calibration, on_connection);
    std::vector<OculithScreenConfig> screen_list;
    QList<QRect> os_geometries;
    std::vector<int> secondary;
    for (int i = 0; i < options->screens; ++i) {
        screen_list.emplace_back(OculithScreenDescription("probe-" + std::to_string(i), "Probe screen " + std::to_string(i)),
                                 corvane::oculith::ScreenConfig{{1920, 1080}, 0.53, 0.30, AffineTransform3D(), 1920 * i, 0});
        os_geometries.append(QRect(1920 * i, 0, 1920, 1080));
        if (i > 0)
            secondary.push_back(i);
    }
    auto screens = std::make_shared<const ScreenInfos>(
        screen_list, std::vector<corvane::oculith_utils::Screen>{}, QList<QPointer<QScreen>>{}, std::nullopt, 0,
        std::nullopt, std::nullopt, std::nullopt, secondary, std::vector<int>{}, std::vector<int>{},
        std::vector<int>{}, std::nullopt, ScreenLayoutsMm{}, os_geometries, QList<QRect>{});
    KzCameras cameras;
    cameras.texture_cam = corvane::streaming::make_synthetic_kz_camera(64, 48);

    try {
        if (options->phone) {
            manager.initialize_tracking(DummyDeviceForRemoteTracker(NetworkTrackerConfig(PHONE_HOST, 8888, 8889, 8890)),
                                        screens);
            manager.enable_tracking_events_in_case_of_network_tracker(true);
        } else {
            manager.initialize_tracking(cameras, screens);
        }
        if (options->calibration && manager.start_or_reset_calibration(*options->calibration))
            manager.attempt_advance_calibration();   // shows the first point; the loop confirms it

        const auto period = std::chrono::duration<double>(1.0 / options->rate_hz);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < options->frames; ++i) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period * i));
            if (confirm_wanted.exchange(false))
                manager.attempt_advance_calibration();
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (options->phone) {
                if (!options->phone_silent_after_sec || elapsed < *options->phone_silent_after_sec)
                    phones::SimulatedPhones::pump_results(PHONE_HOST, 1);
                continue;
            }
            corvane::oculith::SyntheticTruth truth;
            truth.frame_index = static_cast<std::uint32_t>(i);
            truth.z = 0.6;
            truth.gaze_screen = i >= options->gaze_screen_from_frame ? options->gaze_screen : 0;
            {
                std::lock_guard held(target_lock);
                truth.u = static_cast<float>(target ? target->first : 960);
                truth.v = static_cast<float>(target ? target->second : 540);
            }
            auto texture = corvane::oculith_utils::Image2d::create(64, 48, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
            corvane::oculith::encode_synthetic_truth(truth, texture.bytes);
            const corvane::streaming::DeviceFrame frame(texture, std::nullopt, i / options->rate_hz, std::nullopt,
                                                        std::nullopt);
            manager.track(&frame, cameras);
        }
        if (options->linger_sec > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(options->linger_sec));
        corvane::oculith::testing::EngineProbe::wait_idle();
        manager.stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tracking_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("tracking_probe", _run_tool(argc, argv));
}
