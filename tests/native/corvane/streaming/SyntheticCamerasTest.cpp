#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/logs.h"
#include "corvane/streaming/scenario.h"
#include "corvane/streaming/streaming.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::streaming;

const std::string WEBCAM = "SYN-WEBCAM-0001";

struct RecordingContextListener : DevicesConnectionStatusListener
{
    void on_devices_list_updated(const std::vector<DeviceDescriptor>& descriptors) override
    {
        std::lock_guard held(lock);
        lists.push_back(descriptors);
        threads.push_back(std::this_thread::get_id());
    }
    void on_device_connection(const DeviceDescriptor& descriptor) override
    {
        std::lock_guard held(lock);
        events.push_back("connected " + descriptor.guid);
    }
    void on_device_disconnection(const DeviceDescriptor& descriptor) override
    {
        std::lock_guard held(lock);
        events.push_back("disconnected " + descriptor.guid);
    }

    std::mutex lock;
    std::vector<std::vector<DeviceDescriptor>> lists;
    std::vector<std::thread::id> threads;
    std::vector<std::string> events;
};

struct RecordingDeviceListener : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame& frame) override
    {
        std::lock_guard held(lock);
        timestamps.push_back(frame.get_timestamp());
        const auto truth = corvane::oculith::decode_synthetic_truth(frame.get_texture_image2d().bytes);
        indices.push_back(truth ? static_cast<int>(truth->frame_index) : -1);
        sizes.emplace_back(frame.get_texture_image2d().width, frame.get_texture_image2d().height);
        has_camera.push_back(frame.get_texture_camera().has_value());
        if (throw_from_listener)
            throw std::runtime_error("listener broke");
    }
    void on_runtime_device_failure(Device&, DeviceFailureType failure) override
    {
        std::lock_guard held(lock);
        failures.push_back(failure);
    }

    std::mutex lock;
    std::vector<double> timestamps;
    std::vector<int> indices;
    std::vector<std::pair<int, int>> sizes;
    std::vector<bool> has_camera;
    std::vector<DeviceFailureType> failures;
    bool throw_from_listener = false;
};

class SyntheticCamerasTest : public ::testing::Test
{
protected:
    Context& context_for(const std::string& scenario)
    {
        const auto file = _scratch.write_file("scenario.json", scenario);
        _context = std::make_unique<Context>(file);
        _cameras = std::make_unique<corvane::streaming::testing::SyntheticCameras>(*_context);
        return *_context;
    }

    std::shared_ptr<Device> started_webcam(RecordingDeviceListener& listener, const std::string& format = "640x480@30")
    {
        _context->start_driver(Driver::V4L2_WEBCAM);
        auto device = _context->create_device(_context->list_devices().front());
        device->register_listener(&listener);
        DeviceSettings settings;
        settings.format = format;
        device->apply_settings(settings);
        EXPECT_TRUE(device->connect());
        EXPECT_TRUE(device->start());
        return device;
    }

    orvel_test::ScratchFolder _scratch;
    std::unique_ptr<Context> _context;
    std::unique_ptr<corvane::streaming::testing::SyntheticCameras> _cameras;
};

TEST_F(SyntheticCamerasTest, StartedDriverListsBeforeStartReturnsOnTheContextThread)
{
    auto& context = context_for("{\"frames\": \"manual\"}");
    RecordingContextListener listener;
    context.register_listener(&listener);
    EXPECT_TRUE(context.list_devices().empty());   // drivers not started yet
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    {
        std::lock_guard held(listener.lock);
        ASSERT_EQ(listener.lists.size(), 1u);
        ASSERT_EQ(listener.lists[0].size(), 1u);
        EXPECT_EQ(listener.lists[0][0].guid, WEBCAM);
        EXPECT_NE(listener.threads[0], std::this_thread::get_id());
    }
    EXPECT_FALSE(context.start_driver(Driver::REALSENSE));   // not in the scenario
    context.unregister_listener(&listener);
}

TEST_F(SyntheticCamerasTest, ManualFramesCarryTimestampsAndTruthIndices)
{
    context_for("{\"frames\": \"manual\"}");
    RecordingDeviceListener listener;
    auto device = started_webcam(listener);
    _cameras->pump(WEBCAM, 3);
    std::lock_guard held(listener.lock);
    EXPECT_EQ(listener.timestamps, (std::vector<double>{0.0, 1.0 / 30, 2.0 / 30}));
    EXPECT_EQ(listener.indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(listener.sizes[0], std::make_pair(640, 480));
    EXPECT_EQ(device->get_texture_camera()->intrinsics.fx, 0.9 * 640);
    EXPECT_EQ(device->get_texture_camera()->intrinsics.cx, 319.5);
}

TEST_F(SyntheticCamerasTest, FramesShowATestPictureAndKeepTheirTruthBlock)
{
    context_for("{\"frames\": \"manual\"}");
    struct PictureListener : RecordingDeviceListener {
        void on_frame_ready(Device& device, const DeviceFrame& frame) override
        {
            RecordingDeviceListener::on_frame_ready(device, frame);
            std::lock_guard held(lock);
            picture = frame.get_texture_image2d().bytes;
        }
        std::vector<std::uint8_t> picture;
    } listener;
    auto device = started_webcam(listener);
    _cameras->pump(WEBCAM, 1);
    std::lock_guard held(listener.lock);
    EXPECT_EQ(listener.indices, (std::vector<int>{0}));
    ASSERT_EQ(listener.picture.size(), 640u * 480u * 3u);
    const auto lit = std::count_if(listener.picture.begin() + 64, listener.picture.end(), [](auto b) { return b > 40; });
    EXPECT_GT(lit, static_cast<long>(listener.picture.size() / 2));   // not a black picture
}

TEST(ScenarioTest, WithoutAScenarioNoSyntheticWebcamIsListed)
{
    const auto hardware = hardware_scenario();
    EXPECT_TRUE(hardware.devices.empty());
    EXPECT_TRUE(hardware.v4l2_webcams);
    EXPECT_EQ(hardware.drivers, default_scenario().drivers);
    orvel_test::ScopedEnv env("CORVANE_STREAMING_SCENARIO", std::nullopt);
    Context context;
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    for (const auto& device : context.list_devices())
        EXPECT_NE(device.guid, WEBCAM);   // the host's own webcams may be listed
    context.stop_driver(Driver::V4L2_WEBCAM);
}

TEST(ScenarioTest, FileWebcamSourceKeys)
{
    const auto scenario = scenario_from_json(
        R"({"devices": [{"guid": "F", "source": {"file": "/clips/a.avi", "loop": false, "fps": 15}}, {"guid": "S"}]})");
    ASSERT_EQ(scenario.devices.size(), 2u);
    EXPECT_EQ(scenario.devices[0].source, (FileSource{"/clips/a.avi", false, 15}));
    EXPECT_TRUE(scenario.devices[0].formats.empty());   // the file's own size, found when the layer opens it
    EXPECT_FALSE(scenario.devices[1].source);
    EXPECT_EQ(scenario.devices[1].formats, (std::vector<std::string>{"640x480@30"}));
}

TEST_F(SyntheticCamerasTest, AppliedFormatSetsResolutionAndRate)
{
    context_for("{\"frames\": \"manual\"}");
    RecordingDeviceListener listener;
    auto device = started_webcam(listener, "1280x720@60");
    _cameras->pump(WEBCAM, 2);
    std::lock_guard held(listener.lock);
    EXPECT_EQ(listener.sizes[0], std::make_pair(1280, 720));
    EXPECT_EQ(listener.timestamps[1], 1.0 / 60);
}

// A listener that takes a while over each frame: frames still come at the format's rate, as a webcam's do.
struct SlowDeviceListener : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame&) override
    {
        std::this_thread::sleep_for(WORK);   // stands for the work a frame's consumers do
        {
            std::lock_guard held(lock);
            arrivals.push_back(std::chrono::steady_clock::now());
        }
        arrived.notify_all();
    }
    void on_runtime_device_failure(Device&, DeviceFailureType) override {}

    static constexpr auto WORK = std::chrono::milliseconds(15);
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
};

TEST_F(SyntheticCamerasTest, RealtimeFramesKeepTheirRateWhileListenersWork)
{
    auto& context = context_for("{\"frames\": \"realtime\"}");
    SlowDeviceListener listener;
    context.start_driver(Driver::V4L2_WEBCAM);
    auto device = context.create_device(context.list_devices().front());
    device->register_listener(&listener);
    ASSERT_TRUE(device->connect());
    ASSERT_TRUE(device->start());
    constexpr std::size_t FRAMES = 21;
    std::unique_lock held(listener.lock);
    ASSERT_TRUE(listener.arrived.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(20)),
                                          [&] { return listener.arrivals.size() >= FRAMES; }));
    const double mean_ms =
        std::chrono::duration<double, std::milli>(listener.arrivals[FRAMES - 1] - listener.arrivals[0]).count()
        / (FRAMES - 1);
    held.unlock();
    device->disconnect();
    _cameras->wait_idle();
    device->unregister_listener(&listener);
    // 30 fps: 33.3 ms apart; a period that waited after each frame's work would be 48 ms or more.
    EXPECT_LT(mean_ms, 41.0);
    EXPECT_GT(mean_ms, 30.0);
}

// Counts the calls that come while the device is not open to it: a call that starts, or is still under way,
// once the closing call has returned.
struct ClosingWatchListener : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame&) override { _called(); }
    void on_runtime_device_failure(Device&, DeviceFailureType) override { _called(); }

    void _called()
    {
        if (!open)
            ++late;
        {
            std::lock_guard held(lock);
            ++calls;
        }
        arrived.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));   // a slow consumer
        if (!open)
            ++late;
    }

    std::atomic<bool> open{false};
    std::atomic<int> late{0};
    std::mutex lock;
    std::condition_variable arrived;
    int calls = 0;
};

struct ClosingCase
{
    const char* name;
    // Ends the device's stream: once it returns, no listener may be called.
    std::function<void(Context&, std::shared_ptr<Device>&)> close;
};

void PrintTo(const ClosingCase& closing, std::ostream* out)
{
    *out << closing.name;
}

class SyntheticCamerasClosingTest : public SyntheticCamerasTest, public ::testing::WithParamInterface<ClosingCase>
{
};

TEST_P(SyntheticCamerasClosingTest, NoListenerIsCalledOnceTheClosingCallReturns)
{
    auto& context = context_for("{\"frames\": \"realtime\"}");
    ClosingWatchListener listener;
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    constexpr int CYCLES = 40;
    for (int cycle = 0; cycle < CYCLES; ++cycle) {
        auto device = context.create_device(context.list_devices().front());
        ASSERT_NE(device, nullptr);
        device->register_listener(&listener);
        listener.open = true;
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        _cameras->fail(WEBCAM, DeviceFailureType::STREAM_ERROR);   // a failure under way may be cut, too
        {
            std::unique_lock held(listener.lock);
            const int before = listener.calls;
            // Closes at changing moments of a frame's making and handing over.
            ASSERT_TRUE(listener.arrived.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)),
                                                  [&] { return listener.calls >= before + 1 + cycle % 3; }));
        }
        GetParam().close(context, device);
        listener.open = false;
        if (device)
            device->unregister_listener(&listener);
    }
    _cameras->wait_idle();
    EXPECT_EQ(listener.late.load(), 0);
    std::lock_guard held(listener.lock);
    EXPECT_GE(listener.calls, CYCLES);
}

INSTANTIATE_TEST_SUITE_P(
    Closings, SyntheticCamerasClosingTest,
    ::testing::Values(ClosingCase{"Disconnect", [](Context&, std::shared_ptr<Device>& device) { device->disconnect(); }},
                      ClosingCase{"DroppedDevice", [](Context&, std::shared_ptr<Device>& device) { device.reset(); }},
                      ClosingCase{"StoppedDriver",
                                  [](Context& context, std::shared_ptr<Device>&) {
                                      context.stop_driver(Driver::V4L2_WEBCAM);
                                      context.start_driver(Driver::V4L2_WEBCAM);
                                  }}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

TEST_F(SyntheticCamerasTest, UnlistedFormatFailsAfterStart)
{
    context_for("{\"frames\": \"manual\"}");
    RecordingDeviceListener listener;
    auto device = started_webcam(listener, "320x240@15");
    _cameras->wait_idle();
    std::lock_guard held(listener.lock);
    EXPECT_EQ(listener.failures, std::vector<DeviceFailureType>{DeviceFailureType::UNSUPPORTED_FORMAT});
}

TEST_F(SyntheticCamerasTest, ListenerErrorsAreCaughtAndRecorded)
{
    context_for("{\"frames\": \"manual\"}");
    RecordingDeviceListener listener;
    listener.throw_from_listener = true;
    auto device = started_webcam(listener);
    _cameras->pump(WEBCAM, 2);
    EXPECT_EQ(_cameras->caught_errors(), (std::vector<std::string>{"listener broke", "listener broke"}));
}

TEST_F(SyntheticCamerasTest, UnplugReportsAndEmptiesFormats)
{
    auto& context = context_for("{\"frames\": \"manual\", \"devices\": [{\"guid\": \"A\", \"formats\": [\"bad\", \"640x480@30\"]}]}");
    RecordingContextListener listener;
    context.register_listener(&listener);
    context.start_driver(Driver::V4L2_WEBCAM);
    const auto descriptor = context.list_devices().front();
    EXPECT_EQ(context.list_compatible_resolution_and_fps_formats_for_device(descriptor),
              (std::vector<std::string>{"bad", "640x480@30"}));   // verbatim, malformed included
    _cameras->unplug("A");
    _cameras->wait_idle();
    EXPECT_TRUE(context.list_compatible_resolution_and_fps_formats_for_device(descriptor).empty());
    EXPECT_EQ(context.create_device(descriptor), nullptr);
    _cameras->plug("A");
    _cameras->wait_idle();
    {
        std::lock_guard held(listener.lock);
        EXPECT_EQ(listener.events, (std::vector<std::string>{"disconnected A", "connected A"}));
        EXPECT_EQ(listener.lists.size(), 3u);
        EXPECT_TRUE(listener.lists[1].empty());
    }
    context.unregister_listener(&listener);
}

// A thread the system refuses (at its thread limit) is said once and costs only the call it came in: the context is
// still made (in the connection manager's construction), a driver start fails, a device is not made, and the next
// call starts what was refused.
struct RefusedThreadCase
{
    const char* name;
    int at_creation;       // threads refused while the context is made
    int at_driver_start;   // ... while the driver starts
    int at_device;         // ... while the device is made
    const char* warning;   // in each line a refusal logs
};

class SyntheticCamerasRefusedThreadTest : public SyntheticCamerasTest,
                                          public ::testing::WithParamInterface<RefusedThreadCase>
{
protected:
    static std::size_t warnings()
    {
        std::size_t count = 0;
        for (const auto& line : corvane::streaming::testing::logged_lines())
            count += line.find(GetParam().warning) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_P(SyntheticCamerasRefusedThreadTest, IsSaidAndTheNextCallStartsIt)
{
    const RefusedThreadCase& row = GetParam();
    const std::size_t before = warnings();
    {
        const orvel_test::RefusedThreads refused(row.at_creation);
        ASSERT_NO_THROW(context_for("{\"frames\": \"manual\"}"));
        EXPECT_EQ(refused.refused(), row.at_creation);
    }
    RecordingContextListener listener;
    _context->register_listener(&listener);
    if (row.at_driver_start > 0) {
        const orvel_test::RefusedThreads refused(row.at_driver_start);
        bool started = true;
        EXPECT_NO_THROW(started = _context->start_driver(Driver::V4L2_WEBCAM));
        EXPECT_FALSE(started);
        EXPECT_TRUE(_context->list_devices().empty());   // not started
    }
    ASSERT_TRUE(_context->start_driver(Driver::V4L2_WEBCAM));
    {
        std::lock_guard held(listener.lock);
        ASSERT_EQ(listener.lists.size(), 1u);   // the listing arrives once the thread runs
    }
    const DeviceDescriptor descriptor = _context->list_devices().at(0);
    if (row.at_device > 0) {
        const orvel_test::RefusedThreads refused(row.at_device);
        std::shared_ptr<Device> lost;
        EXPECT_NO_THROW(lost = _context->create_device(descriptor));
        EXPECT_EQ(lost, nullptr);
        EXPECT_EQ(refused.refused(), row.at_device);
    }
    RecordingDeviceListener frames;
    auto device = _context->create_device(descriptor);
    ASSERT_NE(device, nullptr);
    device->register_listener(&frames);
    ASSERT_TRUE(device->connect());
    ASSERT_TRUE(device->start());
    _cameras->pump(WEBCAM, 1);
    {
        std::lock_guard held(frames.lock);
        EXPECT_EQ(frames.indices, std::vector<int>{0});
    }
    EXPECT_EQ(warnings() - before, static_cast<std::size_t>(row.at_creation + row.at_driver_start + row.at_device));
    _context->unregister_listener(&listener);
}

INSTANTIATE_TEST_SUITE_P(Threads, SyntheticCamerasRefusedThreadTest, ::testing::Values(
    RefusedThreadCase{"ContextThreadAtCreation", 1, 0, 0, "SyntheticLayer: the context thread did not start"},
    RefusedThreadCase{"ContextThreadAtDriverStart", 1, 1, 0, "SyntheticLayer: the context thread did not start"},
    RefusedThreadCase{"DeviceThread", 0, 0, 1,
                      "Context.create_device: SYN-WEBCAM-0001: the device thread did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyntheticCamerasTest, NetworkDeviceListedWhileItsDriverRunsAndNeedsAPhone)
{
    auto& context = context_for("{\"frames\": \"manual\", \"phones\": [{\"host\": \"10.0.0.7\"}]}");
    context.start_driver(Driver::NETWORK_DEVICE);
    const auto list = context.list_devices();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].guid, NETWORK_DEVICE_GUID);
    auto device = context.create_device(list[0]);
    DeviceSettings settings;
    settings.hostname = "127.0.0.1";
    settings.port_number = 8890;
    device->apply_settings(settings);
    EXPECT_FALSE(device->connect());
    settings.hostname = "10.0.0.7";
    device->apply_settings(settings);
    EXPECT_TRUE(device->connect());
    EXPECT_FALSE(device->get_depth_camera());
    corvane::network::testing::SimulatedPhones::reset();
}

TEST(ScenarioTest, DefaultOverrideAndBadKey)
{
    const auto defaults = default_scenario();
    EXPECT_EQ(defaults.drivers, (std::vector<Driver>{Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}));
    ASSERT_EQ(defaults.devices.size(), 1u);
    EXPECT_EQ(defaults.devices[0].descriptor.friendly_name, "Synthetic Webcam");
    EXPECT_EQ(defaults.devices[0].formats, (std::vector<std::string>{"640x480@30", "1280x720@30", "1280x720@60"}));
    EXPECT_TRUE(defaults.realtime_frames);

    const auto scenario = scenario_from_json(
        "{\"drivers\": [\"UNKNOWN\", \"REALSENSE\"], \"listing\": 250, \"engine\": {\"bias_px\": [1, 2]}}");
    EXPECT_EQ(scenario.drivers, (std::vector<Driver>{Driver::UNKNOWN, Driver::REALSENSE}));
    EXPECT_EQ(scenario.listing, Scenario::Listing::DELAYED);
    EXPECT_EQ(scenario.listing_delay_ms, 250);
    EXPECT_EQ(scenario.bias_px[1], 2.0);
    EXPECT_EQ(scenario.devices.size(), 1u);   // missing keys keep their default
    EXPECT_FALSE(scenario.devices[0].hang_after_frames.has_value());
    const auto hanging = scenario_from_json(R"({"devices": [{"guid": "H", "hang_after_frames": 30}]})");
    ASSERT_EQ(hanging.devices.size(), 1u);
    EXPECT_EQ(hanging.devices[0].hang_after_frames, 30);

    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"{\"camera\": 1}", "unknown key 'camera'"},
             {"{\"drivers\": [\"WEBCAM\"]}", "unknown driver 'WEBCAM'"},
             {"{\"listing\": \"soon\"}", "bad value of 'listing'"},
             {"{\"devices\": [{\"guid\": \"A\", \"colour\": true}]}", "unknown key 'colour' in a device"},
             {"[1", "not valid JSON"}}) {
        try {
            scenario_from_json(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(ScenarioTest, ContextFromTheEnvironmentNamesABadFileAndRunsWithoutItsCameras)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("bad.json", "{\"frames\": \"sometimes\"}");
    orvel_test::ScopedEnv env("CORVANE_STREAMING_SCENARIO", file.string());
    Context context;
    ASSERT_EQ(context.problems().size(), 1u);
    EXPECT_NE(context.problems()[0].find(file.string()), std::string::npos) << context.problems()[0];
    EXPECT_NE(context.problems()[0].find("'frames'"), std::string::npos) << context.problems()[0];
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    for (const auto& device : context.list_devices())
        EXPECT_EQ(device.driver, Driver::NETWORK_DEVICE) << device.guid;
}

// Each bad scenario as a user may write it: the context is still made, with one line that names the file and what
// is wrong, and the cameras the file does describe well.
TEST(ScenarioTest, ABadScenarioFileCostsOnlyItsBadCameras)
{
    orvel_test::ScratchFolder scratch;
    const std::string clip = std::string(OPENCV_SAMPLE_DATA) + "/Megamind.avi";
    scratch.write_file("notes.txt", "not a picture");
    std::filesystem::create_directories(scratch / "clips.avi");
    const std::string good = R"({"guid": "GOOD", "formats": ["640x480@30"]})";
    const auto with_bad_device = [&](const std::string& device) {
        return "{\"devices\": [" + good + ", " + device + "]}";
    };
    struct Case {
        std::string name;
        std::optional<std::string> text;   // none: no file of that name
        std::vector<std::string> said;     // in the one problem line, after the file's name
        std::vector<std::string> listed;   // the scenario's cameras left
    };
    const std::vector<Case> cases = {
        {"broken.json", "{\"devices\": [", {"not valid JSON"}, {}},
        {"absent.json", std::nullopt, {"no such file"}, {}},
        {"wrong_member.json", R"({"frames": 3})", {"'frames'"}, {}},
        {"devices_not_a_list.json", R"({"devices": {"guid": "A"}})", {"'devices'"}, {}},
        {"no_guid.json", with_bad_device(R"({"friendly_name": "Nameless"})"), {"device 2", "needs a 'guid'"}, {"GOOD"}},
        {"guid_a_number.json", with_bad_device(R"({"guid": 7})"), {"device 2", "'guid'"}, {"GOOD"}},
        {"no_file.json", with_bad_device(R"({"guid": "F", "source": {"loop": true}})"),
         {"device 'F'", "needs a 'file'"}, {"GOOD"}},
        {"fps_zero.json", with_bad_device(R"({"guid": "F", "source": {"file": "a.avi", "fps": 0}})"),
         {"device 'F'", "'fps'", "out of range"}, {"GOOD"}},
        {"fps_beyond_32_bits.json",
         with_bad_device(R"({"guid": "F", "source": {"file": ")" + clip + R"(", "fps": 4294967326}})"),
         {"device 'F'", "'fps'", "4294967326 is out of range"}, {"GOOD"}},
        {"fps_a_text.json", with_bad_device(R"({"guid": "F", "source": {"file": "a.avi", "fps": "30"}})"),
         {"device 'F'", "'fps'"}, {"GOOD"}},
        {"hang_below_zero.json", with_bad_device(R"({"guid": "F", "hang_after_frames": -1})"),
         {"device 'F'", "'hang_after_frames'", "out of range"}, {"GOOD"}},
        {"hang_a_text.json", with_bad_device(R"({"guid": "F", "hang_after_frames": "soon"})"),
         {"device 'F'", "'hang_after_frames'"}, {"GOOD"}},
        {"loop_a_number.json", with_bad_device(R"({"guid": "F", "source": {"file": "a.avi", "loop": 2}})"),
         {"device 'F'", "'loop'"}, {"GOOD"}},
        {"missing_clip.json", with_bad_device(R"({"guid": "F", "source": {"file": "gone.avi"}})"),
         {"device 'F'", (scratch / "gone.avi").string(), "no such file"}, {"GOOD"}},
        {"clip_a_directory.json", with_bad_device(R"({"guid": "F", "source": {"file": "clips.avi"}})"),
         {"device 'F'", (scratch / "clips.avi").string(), "is a directory"}, {"GOOD"}},
        {"clip_not_a_video.json", with_bad_device(R"({"guid": "F", "source": {"file": "notes.txt"}})"),
         {"device 'F'", (scratch / "notes.txt").string(), "neither a video nor an image"}, {"GOOD"}},
    };
    for (const Case& c : cases) {
        if (c.text)
            scratch.write_file(c.name, *c.text);
        const auto file = scratch / c.name;
        Context context(file);
        const auto problems = context.problems();
        ASSERT_EQ(problems.size(), 1u) << c.name;
        const std::string& line = problems[0];
        EXPECT_EQ(line.rfind("camera scenario " + file.string() + ": ", 0), 0u) << line;
        for (const std::string& part : c.said)
            EXPECT_NE(line.find(part), std::string::npos) << c.name << ": " << line;
        ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
        std::vector<std::string> listed;
        for (const auto& device : context.list_devices()) {
            if (device.driver != Driver::NETWORK_DEVICE)
                listed.push_back(device.guid);
        }
        EXPECT_EQ(listed, c.listed) << c.name;
    }
    // A directory named as the scenario is one, not a missing file.
    Context context(scratch / "clips.avi");
    ASSERT_EQ(context.problems().size(), 1u);
    EXPECT_NE(context.problems()[0].find("is a directory"), std::string::npos) << context.problems()[0];
    // A file that opens but whose read fails (EIO) is one that cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", scratch / "unreadable.json");
    Context unreadable(scratch / "unreadable.json");
    ASSERT_EQ(unreadable.problems().size(), 1u);
    EXPECT_NE(unreadable.problems()[0].find("cannot read"), std::string::npos) << unreadable.problems()[0];
}

}   // namespace
