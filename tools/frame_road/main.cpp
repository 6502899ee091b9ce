// Test tool, not shipped: runs the frame road without a GUI (camera layer, connection manager, engine adapter)
// and prints one JSON line per tracking result. Nothing printed reads a clock, so runs are byte-identical.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <corvane/oculith/engine.h>
#include <corvane/streaming/streaming.h>

#include "Common/Backend/camera_utils.h"
#include "Common/Backend/connection_manager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Corvane/Core/engine_utils/oculith_tracker.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

struct Options {
    std::optional<std::string> scenario;
    int frames = 30;
    std::optional<std::pair<int, int>> calibrate;
    std::optional<std::string> save;
    std::optional<std::string> load;
};

int _usage()
{
    std::fprintf(stderr, "usage: frame_road_probe [--scenario FILE] [--frames N] [--calibrate U,V] [--save PATH] [--load PATH]\n");
    return 2;
}

std::optional<Options> _parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (name == "--scenario") {
            options.scenario = value;
        } else if (name == "--frames") {
            const auto frames = tool_args::whole(value, 0, 9'999'999);
            if (!frames)
                return std::nullopt;
            options.frames = static_cast<int>(*frames);
        } else if (name == "--calibrate") {
            const auto comma = value.find(',');
            constexpr long long MOST = 9'999'999;
            const auto u = tool_args::whole(value.substr(0, comma), -MOST, MOST);
            const auto v
                = comma == std::string::npos ? std::nullopt : tool_args::whole(value.substr(comma + 1), -MOST, MOST);
            if (!u || !v)
                return std::nullopt;
            options.calibrate = std::make_pair(static_cast<int>(*u), static_cast<int>(*v));
        } else if (name == "--save") {
            options.save = value;
        } else if (name == "--load") {
            options.load = value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

class ResultPrinter : public TrackerListener
{
public:
    void on_track_ready(const corvane::oculith::TrackingEvent& event) override   // the engine's reporting thread
    {
        std::string line = "{\"n\": " + std::to_string(_count++) + ", \"t\": " + py_text::float_repr(event.timestamp);
        if (event.people.empty()) {
            line += ", \"lost\": true, \"gaze\": null, \"head\": null}";
        } else {
            const auto& info = event.people.front().tracking_info;
            const auto& head = info.head_pose.transform.translation;
            line += std::string(", \"lost\": ") + (info.head_pose.is_lost ? "true" : "false");
            if (info.screen_gaze.empty())
                line += ", \"gaze\": null";
            else
                line += ", \"gaze\": [" + py_text::float_repr(info.screen_gaze[0].x) + ", "
                        + py_text::float_repr(info.screen_gaze[0].y) + "]";
            line += ", \"head\": [" + py_text::float_repr(head.x) + ", " + py_text::float_repr(head.y) + ", "
                    + py_text::float_repr(head.z) + "]}";
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    int _count = 0;
};

[[noreturn]] void _fail(const std::string& message)
{
    throw std::runtime_error(message);
}

int _run(const Options& options)
{
    auto context = options.scenario ? std::make_unique<Context>(*options.scenario) : std::make_unique<Context>();
    // A probe run on a scenario it cannot fully use measures nothing.
    if (!context->problems().empty())
        _fail(context->problems().front());
    corvane::streaming::testing::SyntheticCameras cameras(*context);
    cameras.set_frame_mode(corvane::streaming::testing::FrameMode::MANUAL);

    std::mutex lock;   // guards tracker and frame_number for the camera thread
    OculithTracker* tracker = nullptr;
    int frame_number = 0;
    std::optional<std::string> frame_error;
    ConnectionManager::Callbacks callbacks{
        .devices_updated_cb = [](const std::vector<DeviceInfo>&) {},
        .connection_cb = [](const DeviceInfo&) {},
        .new_frame_cb = [&](const KzCameras&, const DeviceFrame& frame) {
            std::lock_guard held(lock);
            if (tracker == nullptr)
                return;
            std::optional<ScreenCalibrationInput> point;
            if (options.calibrate && frame_number <= 4)
                point = ScreenCalibrationInput(0, 0, options.calibrate->first, options.calibrate->second);
            try {
                tracker->submit_data_to_tracker(&frame, point, point.has_value() && frame_number == 4);
            } catch (const std::exception& error) {
                frame_error = error.what();
            }
        },
        .failure_cb = [](const DeviceInfo&, DeviceFailureType) {},
        .disconnection_cb = [](const DeviceInfo&) {},
        .independent_device_new_frame_cb = [](const DeviceFrame&) {},
        .independent_device_failure_cb = [](const DeviceInfo&, DeviceFailureType) {},
        .independent_device_disconnection_cb = [](const DeviceInfo&) {},
    };
    ConnectionManager manager(callbacks, nullptr, context.get());
    const auto supported = manager.get_supported_drivers();
    for (const Driver wanted : {Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}) {
        if (std::none_of(supported.begin(), supported.end(), [&](const auto& info) { return info.driver() == wanted; }))
            _fail("camera driver not supported: " + record_text(wanted));
    }
    if (!manager.activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}))
        _fail("camera drivers did not start");
    std::optional<DeviceInfo> webcam;
    for (const auto& info : manager.get_available_devices()) {
        if (info.descriptor().driver == Driver::V4L2_WEBCAM) {
            webcam = info;
            break;
        }
    }
    if (!webcam)
        _fail("no webcam available");
    const DeviceConfig config(webcam->descriptor().guid, webcam->descriptor().friendly_name, false,
                              get_preferred_camera_format(webcam->formats()), false, NetworkConnectionMode::USB, "");
    if (!manager.set_working_devices({config}, AffineTransform3D()) || !manager.start_working_devices())
        _fail("the webcam did not start");
    const auto params = manager.get_working_device_camera_params();
    if (params.empty() || !params[0])
        _fail("the webcam has no camera models");

    const std::vector<OculithScreenConfig> screens = {OculithScreenConfig(
        OculithScreenDescription("0", "Screen 0"),
        corvane::oculith::ScreenConfig{{1920, 1080}, 0.53, 0.30, AffineTransform3D()})};
    OculithTracker adapter(*params[0], screens, 1, true);
    ResultPrinter printer;
    adapter.set_tracking_listener(&printer);
    if (options.load && !adapter.load_calibration(*options.load))
        _fail("cannot load the calibration " + *options.load);
    {
        std::lock_guard held(lock);
        tracker = &adapter;
    }
    for (int i = 0; i < options.frames; ++i) {
        {
            std::lock_guard held(lock);
            frame_number = i;
        }
        cameras.pump(webcam->descriptor().guid, 1);
        corvane::oculith::testing::EngineProbe::wait_idle();
        std::lock_guard held(lock);
        if (frame_error)
            _fail("frame " + std::to_string(i) + ": " + *frame_error);
    }
    {
        std::lock_guard held(lock);
        tracker = nullptr;
    }
    if (options.save && !adapter.save_calibration(*options.save))
        _fail("nothing to save");
    manager.stop_working_devices();
    manager.deactivate_drivers();
    return 0;
}

int _run_tool(int argc, char* argv[])
{
    // Standard output holds only result lines; the log's lines carry wall-clock stamps and go beside them.
    Logger::set_output_fd_for_testing(STDERR_FILENO);
    const auto options = _parse(argc, argv);
    if (!options)
        return _usage();
    try {
        return _run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "frame_road_probe: %s\n", error.what());
        return 1;
    }
}

}   // namespace

int main(int argc, char* argv[])
{
    return tool_args::checked_output_status("frame_road_probe", _run_tool(argc, argv));
}
