#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <cerrno>
#include <linux/videodev2.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "FakeV4l2System.h"
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/logs.h"
#include "corvane/streaming/streaming.h"

#include "tests/support/LoadScaledWait.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/RefusedThreads.h"

namespace {

using namespace corvane::streaming;
using namespace std::chrono_literals;
using orvel_test::FakeV4l2Format;
using orvel_test::FakeV4l2Node;
using orvel_test::FakeV4l2System;
using corvane::streaming::testing::SyntheticCameras;

// Waits on what the layer's threads report, without sleeping.
class Recorder : public DevicesConnectionStatusListener, public DeviceListener
{
public:
    void on_devices_list_updated(const std::vector<DeviceDescriptor>& descriptors) override
    {
        _add([&] { lists.push_back(descriptors); });
    }
    void on_device_connection(const DeviceDescriptor& descriptor) override
    {
        _add([&] { events.push_back("plugged " + descriptor.friendly_name); });
    }
    void on_device_disconnection(const DeviceDescriptor& descriptor) override
    {
        _add([&] { events.push_back("unplugged " + descriptor.friendly_name); });
    }
    void on_frame_ready(Device&, const DeviceFrame& frame) override
    {
        _add([&] {
            images.push_back(frame.get_texture_image2d());
            timestamps.push_back(frame.get_timestamp());
            orientations.push_back(frame.get_data_orientation());
        });
    }
    void on_runtime_device_failure(Device&, DeviceFailureType failure) override
    {
        _add([&] { failures.push_back(failure); });
    }

    bool wait_for(const std::function<bool()>& done)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(5s), done);
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::vector<DeviceDescriptor>> lists;
    std::vector<std::string> events;
    std::vector<corvane::oculith_utils::Image2d> images;
    std::vector<double> timestamps;
    std::vector<corvane::oculith::DataOrientation> orientations;
    std::vector<DeviceFailureType> failures;

private:
    void _add(const std::function<void()>& change)
    {
        {
            std::lock_guard held(lock);
            change();
        }
        changed.notify_all();
    }
};

// The first camera of `camera_context`, started in 64x48 at 30 frames a second with `listener` registered; null, with
// the failure said, where a step fails.
std::shared_ptr<Device> started_first_camera(Context& camera_context, DeviceListener& listener)
{
    if (!camera_context.start_driver(Driver::V4L2_WEBCAM)) {
        ADD_FAILURE() << "the webcam driver did not start";
        return nullptr;
    }
    auto device = camera_context.create_device(camera_context.list_devices().at(0));
    if (device == nullptr) {
        ADD_FAILURE() << "no device for the first camera";
        return nullptr;
    }
    DeviceSettings settings;
    settings.format = "64x48@30";
    device->apply_settings(settings);
    device->register_listener(&listener);
    if (!device->connect() || !device->start()) {
        ADD_FAILURE() << "the first camera did not start";
        return nullptr;
    }
    return device;
}

FakeV4l2Node webcam(const std::string& path = "/dev/video0", const std::string& serial = "SN-0042")
{
    FakeV4l2Node node;
    node.path = path;
    node.formats = {{V4L2_PIX_FMT_MJPEG, {{1280, 720}, {64, 48}}, {30}},
                    {V4L2_PIX_FMT_YUYV, {{64, 48}, {32, 24}}, {30, 15}}};
    node.sysfs = {{"serial", serial}, {"idVendor", "046d"}, {"idProduct", "0825"}, {"index", "0"}};
    return node;
}

FakeV4l2Node metadata_node(const std::string& path)
{
    FakeV4l2Node node = webcam(path);
    node.device_caps = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
    node.sysfs["index"] = "1";
    return node;
}

std::vector<std::uint8_t> yuyv_halves(int width, int height, std::uint8_t left_y, std::uint8_t right_y)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t luma = x < width / 2 ? left_y : right_y;
            bytes.insert(bytes.end(), {luma, 128, luma, 128});
        }
    }
    return bytes;
}

std::size_t count_lines_with(const std::string& a, const std::string& b)
{
    std::size_t count = 0;
    for (const auto& line : corvane::streaming::testing::logged_lines())
        count += line.find(a) != std::string::npos && line.find(b) != std::string::npos ? 1 : 0;
    return count;
}

class V4l2WebcamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = std::make_shared<FakeV4l2System>();
    }

    Context& context()
    {
        if (!_context) {
            _context = std::make_unique<Context>(system);
            _context->register_listener(&recorder);
        }
        return *_context;
    }

    // A started camera of the first listed node, with the recorder as its listener.
    std::shared_ptr<Device> started_camera(const std::string& format, bool mirror = false)
    {
        EXPECT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
        const auto devices = context().list_devices();
        EXPECT_FALSE(devices.empty());
        if (devices.empty())
            return nullptr;
        auto device = context().create_device(devices.front());
        EXPECT_NE(device, nullptr);
        DeviceSettings settings;
        settings.format = format;
        settings.mirror = mirror;
        settings.exclusive_control = true;
        device->apply_settings(settings);
        device->register_listener(&recorder);
        EXPECT_TRUE(device->connect());
        EXPECT_TRUE(device->start());
        return device;
    }

    void TearDown() override
    {
        if (_context)
            _context->unregister_listener(&recorder);
    }

    std::shared_ptr<FakeV4l2System> system;
    Recorder recorder;

private:
    std::unique_ptr<Context> _context;
};

TEST_F(V4l2WebcamsTest, ListsCaptureNodesWithTheirCardNameAndSkipsMetadataNodes)
{
    system->plug(webcam("/dev/video0"));
    system->plug(metadata_node("/dev/video1"));
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    const auto devices = context().list_devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].driver, Driver::V4L2_WEBCAM);
    EXPECT_EQ(devices[0].friendly_name, "HD Webcam");
    EXPECT_EQ(devices[0].device_id, 0);
    // The listing of a started driver arrives before start_driver returns.
    std::lock_guard held(recorder.lock);
    ASSERT_FALSE(recorder.lists.empty());
    EXPECT_EQ(recorder.lists.back(), devices);
}

TEST_F(V4l2WebcamsTest, ADevWithoutVideoNodesListsNoneBeforeStartDriverReturnsAndStillSeesAPlug)
{
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    {
        std::lock_guard held(recorder.lock);
        ASSERT_EQ(recorder.lists.size(), 1u);
        EXPECT_TRUE(recorder.lists.front().empty());
    }
    system->plug(webcam("/dev/video0"));
    EXPECT_TRUE(recorder.wait_for([&] { return recorder.lists.size() == 2 && recorder.lists.back().size() == 1; }));
}

TEST_F(V4l2WebcamsTest, ListsNothingBeforeItsDriverStartsAndNoSyntheticWebcam)
{
    system->plug(webcam());
    EXPECT_TRUE(context().list_devices().empty());
    ASSERT_TRUE(context().start_driver(Driver::NETWORK_DEVICE));
    for (const auto& device : context().list_devices())
        EXPECT_EQ(device.driver, Driver::NETWORK_DEVICE);
}

// Listing sizes and rates is optional for a driver: one that cannot gives the size or rate the node is set to
// (800x600 at `current_rate` here; a nominal 30 where it says no rate either).
TEST_F(V4l2WebcamsTest, FormatsAreTheDecodableSizesAndRatesInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<FakeV4l2Format> formats;
        int size_listing_error;
        int current_rate;
        std::vector<std::string> expected;
    };
    const std::uint32_t yuyv = V4L2_PIX_FMT_YUYV;
    const Case cases[] = {
        {"listed", {webcam().formats[0], webcam().formats[1], {v4l2_fourcc('H', '2', '6', '4'), {{1920, 1080}}, {30}}},
         0, 15, {"32x24@15", "32x24@30", "64x48@15", "64x48@30", "1280x720@30"}},
        {"no rate listing", {{yuyv, {{640, 480}, {1280, 720}}, {}}}, 0, 15, {"640x480@15", "1280x720@15"}},
        {"no rate listing nor current rate", {{yuyv, {{640, 480}}, {}}}, 0, 0, {"640x480@30"}},
        {"no size listing", {{yuyv, {{640, 480}}, {15, 30}}}, ENOTTY, 15, {"800x600@15", "800x600@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.formats = c.formats;
        node.size_listing_error = c.size_listing_error;
        node.current_pixel_format = yuyv;
        node.current_size = {800, 600};
        node.current_rate = c.current_rate;
        system->plug(node);
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        const auto devices = camera_context.list_devices();
        EXPECT_EQ(devices.size(), 1u);
        if (devices.size() != 1)
            continue;
        EXPECT_EQ(camera_context.list_compatible_resolution_and_fps_formats_for_device(devices[0]), c.expected);
        EXPECT_EQ(camera_context.create_device(devices[0])->list_compatible_resolution_and_fps_formats(), c.expected);
    }
}

TEST_F(V4l2WebcamsTest, GuidSurvivesReplugOnAnotherNodeAndTellsCamerasApart)
{
    system->plug(webcam("/dev/video0", "SN-A"));
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    const std::string first = context().list_devices().at(0).guid;
    EXPECT_NE(first.find("usb-0000:00:14.0-1"), std::string::npos);
    EXPECT_NE(first.find("SN-A"), std::string::npos);

    system->unplug("/dev/video0");
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().empty(); }));
    system->plug(webcam("/dev/video3", "SN-A"));
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 1; }));
    EXPECT_EQ(context().list_devices().at(0).guid, first);
    EXPECT_EQ(context().list_devices().at(0).device_id, 3);

    FakeV4l2Node no_serial = webcam("/dev/video4", "");
    no_serial.bus_info = "usb-0000:00:14.0-2";
    system->plug(no_serial);
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 2; }));
    const std::string second = context().list_devices().at(1).guid;
    EXPECT_NE(second, first);
    EXPECT_NE(second.find("046d:0825"), std::string::npos);
}

TEST_F(V4l2WebcamsTest, HotPlugInAndOutReportsThroughTheContextListener)
{
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    system->plug(webcam());
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 1; }));
    system->unplug("/dev/video0");
    ASSERT_TRUE(recorder.wait_for([&] { return recorder.lists.back().empty(); }));
    std::lock_guard held(recorder.lock);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"plugged HD Webcam", "unplugged HD Webcam"}));
}

TEST_F(V4l2WebcamsTest, StoppedDriverListsNothingAndSeesNoPlug)
{
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    context().stop_driver(Driver::V4L2_WEBCAM);
    system->plug(webcam());
    EXPECT_TRUE(context().list_devices().empty());
    context().stop_driver(Driver::V4L2_WEBCAM);   // harmless again
}

TEST_F(V4l2WebcamsTest, CapturesYuyvFramesAsRgbWithTheDriversTimestamp)
{
    system->plug(webcam());
    auto device = started_camera("64x48@30");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->is_streaming());
    const auto calls = system->calls("/dev/video0");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "S_FMT 64x48 YUYV"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "S_PARM 30"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "S_PRIORITY " + std::to_string(V4L2_PRIORITY_RECORD)), calls.end());

    ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 16, 235), 1234.5));
    ASSERT_TRUE(recorder.wait_for([&] { return recorder.images.size() == 1; }));
    std::lock_guard held(recorder.lock);
    const auto& image = recorder.images[0];
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    EXPECT_EQ(image.pixel_format, corvane::oculith_utils::PixelFormat::R8G8B8_UINT);
    EXPECT_EQ(image.bytes[0], 0);                    // left: black
    EXPECT_EQ(image.bytes[(64 - 1) * 3], 255);       // right: white
    EXPECT_DOUBLE_EQ(recorder.timestamps[0], 1234.5);
    EXPECT_FALSE(corvane::oculith::decode_synthetic_truth(image.bytes));
}

// A driver may set another size than the one asked for (a camera that lists sizes it does not deliver): the camera's
// model is that of the pictures it sends, also after a change of format while it streams.
TEST_F(V4l2WebcamsTest, CameraModelHasTheSizeTheDriverSet)
{
    struct Case
    {
        const char* name;
        std::optional<std::pair<int, int>> set_size, set_size_after_change;
        std::pair<int, int> size, size_after_change;
    };
    const Case cases[] = {
        {"the sizes asked for", std::nullopt, std::nullopt, {64, 48}, {32, 24}},
        {"other sizes", std::pair{32, 24}, std::pair{16, 12}, {32, 24}, {16, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.set_size = c.set_size;
        system->plug(node);
        Context camera_context(system);
        Recorder events;
        auto device = started_first_camera(camera_context, events);
        ASSERT_NE(device, nullptr);
        std::vector<std::pair<int, int>> models;
        for (const auto& [width, height] : {c.size, c.size_after_change}) {
            if (models.size() == 1) {
                node.set_size = c.set_size_after_change;
                system->change(node);
                DeviceSettings settings;
                settings.format = "32x24@15";
                device->apply_settings(settings);
                const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
                const auto stream_starts = [&] {
                    const auto calls = system->calls("/dev/video0");
                    return std::count(calls.begin(), calls.end(), "STREAMON");
                };
                while (stream_starts() < 2 && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(5ms);
                ASSERT_EQ(stream_starts(), 2);
            }
            ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(width, height, 128, 128), 1.0));
            ASSERT_TRUE(events.wait_for([&] { return events.images.size() == models.size() + 1; }));
            const auto camera = device->get_texture_camera();
            ASSERT_TRUE(camera);
            models.emplace_back(camera->resolution.width, camera->resolution.height);
        }
        device->disconnect();
        device->unregister_listener(&events);
        EXPECT_EQ(models, (std::vector<std::pair<int, int>>{c.size, c.size_after_change}));
        std::lock_guard held(events.lock);
        ASSERT_EQ(events.images.size(), 2u);
        EXPECT_EQ(std::pair(events.images[0].width, events.images[0].height), c.size);
        EXPECT_EQ(std::pair(events.images[1].width, events.images[1].height), c.size_after_change);
    }
}

TEST_F(V4l2WebcamsTest, FramesSayHowATurnedSensorLies)
{
    using corvane::oculith::DataOrientation;
    struct Case
    {
        std::optional<int> sensor_rotation;
        DataOrientation orientation;
    };
    for (const Case& c : {Case{std::nullopt, DataOrientation::NORMAL}, Case{0, DataOrientation::NORMAL},
                          Case{90, DataOrientation::ROTATED_90}, Case{180, DataOrientation::ROTATED_180},
                          Case{270, DataOrientation::ROTATED_270}}) {
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.sensor_rotation = c.sensor_rotation;
        system->plug(node);
        Context camera_context(system);
        Recorder frames;
        auto device = started_first_camera(camera_context, frames);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 16, 235), 1.0));
        ASSERT_TRUE(frames.wait_for([&] { return frames.orientations.size() == 1; }));
        {
            std::lock_guard held(frames.lock);
            EXPECT_EQ(frames.orientations[0], c.orientation) << c.sensor_rotation.value_or(-1);
            EXPECT_EQ(frames.images[0].width, 64);   // the picture comes as the sensor gives it
        }
        device->disconnect();
        device->unregister_listener(&frames);
    }
}

TEST_F(V4l2WebcamsTest, MirrorFlipsLeftAndRightAlsoWhileStreaming)
{
    system->plug(webcam());
    auto device = started_camera("64x48@30", true);
    ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 16, 235), 1.0));
    ASSERT_TRUE(recorder.wait_for([&] { return recorder.images.size() == 1; }));
    DeviceSettings settings = device->get_settings();
    settings.mirror = false;
    device->apply_settings(settings);
    ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 16, 235), 2.0));
    ASSERT_TRUE(recorder.wait_for([&] { return recorder.images.size() == 2; }));
    std::lock_guard held(recorder.lock);
    EXPECT_EQ(recorder.images[0].bytes[0], 255);
    EXPECT_EQ(recorder.images[1].bytes[0], 0);
}

TEST_F(V4l2WebcamsTest, CapturesMjpegFrames)
{
    system->plug(webcam());
    auto device = started_camera("1280x720@30");
    const auto calls = system->calls("/dev/video0");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "S_FMT 1280x720 MJPG"), calls.end());
    const cv::Mat red(720, 1280, CV_8UC3, cv::Scalar(0, 0, 255));   // BGR
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(cv::imencode(".jpg", red, jpeg));
    ASSERT_TRUE(system->deliver("/dev/video0", {0x00, 0x01}, 1.0));   // a broken picture is dropped
    const std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    ASSERT_TRUE(system->deliver("/dev/video0", cut, 1.5));   // and so is half a picture
    ASSERT_TRUE(system->deliver("/dev/video0", jpeg, 2.0));
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.images.empty(); }));
    std::lock_guard held(recorder.lock);
    ASSERT_EQ(recorder.images.size(), 1u);
    const auto& image = recorder.images[0];
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const std::size_t middle = (360 * 1280 + 640) * 3;
    EXPECT_GT(image.bytes[middle], 240);
    EXPECT_LT(image.bytes[middle + 1], 15);
    EXPECT_LT(image.bytes[middle + 2], 15);
    EXPECT_DOUBLE_EQ(recorder.timestamps[0], 2.0);
}

// EIO at dequeue, and an error at poll, come from a driver's fatal error that keeps the node as well as from an unplug
// just before the node leaves. Taken for an unplug while the node stays, no unplug event ever follows and the camera
// stays dead unsaid.
TEST_F(V4l2WebcamsTest, ADequeueErrorIsAnUnplugOnlyWhenTheNodeLeaves)
{
    struct Case
    {
        const char* name;
        int error;
        bool node_leaves;
        DeviceFailureType expected;
        bool poll_error = false;
    };
    const Case cases[] = {
        {"EIO, the node stays", EIO, false, DeviceFailureType::STREAM_ERROR},
        {"EIO, the node leaves soon after", EIO, true, DeviceFailureType::DISCONNECTION},
        {"EINVAL, the node stays", EINVAL, false, DeviceFailureType::STREAM_ERROR},
        {"an error at poll and EIO, the node stays", EIO, false, DeviceFailureType::STREAM_ERROR, true},
        {"an error at poll and EIO, the node leaves soon after", EIO, true, DeviceFailureType::DISCONNECTION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.dequeue_error = c.error;
        node.poll_error = c.poll_error;
        system->plug(node);
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        auto device = camera_context.create_device(camera_context.list_devices().at(0));
        ASSERT_NE(device, nullptr);
        Recorder events;
        DeviceSettings settings;
        settings.format = "64x48@30";
        device->apply_settings(settings);
        device->register_listener(&events);
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 128, 128), 1.0));
        if (c.node_leaves) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            system->unplug("/dev/video0");
        }
        ASSERT_TRUE(events.wait_for([&] { return !events.failures.empty(); }));
        {
            std::lock_guard held(events.lock);
            EXPECT_EQ(events.failures, (std::vector<DeviceFailureType>{c.expected}));
        }
        EXPECT_FALSE(device->is_streaming());
        if (!c.node_leaves) {
            // The driver recovers: the camera streams again when asked to.
            system->change(webcam());
            ASSERT_TRUE(device->start());
            ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 128, 128), 2.0));
            ASSERT_TRUE(events.wait_for([&] { return events.images.size() == 1; }));
        }
        device->disconnect();
    }
}

TEST_F(V4l2WebcamsTest, NodeVanishingWhileStreamingReportsOneDisconnection)
{
    system->plug(webcam());
    auto device = started_camera("64x48@30");
    ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 128, 128), 1.0));
    ASSERT_TRUE(recorder.wait_for([&] { return recorder.images.size() == 1; }));
    system->unplug("/dev/video0");
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.failures.empty(); }));
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().empty(); }));
    EXPECT_FALSE(device->is_streaming());
    EXPECT_FALSE(device->is_connected());
    device->disconnect();
    std::lock_guard held(recorder.lock);
    EXPECT_EQ(recorder.failures, (std::vector<DeviceFailureType>{DeviceFailureType::DISCONNECTION}));
}

// A node that stays open but stops filling buffers (a hub reset that kept the node, a virtual camera whose producer
// froze) gives no error of its own: only the silence shows it. A first frame or a dark scene's exposure may take a
// second or two; five seconds without a frame are a stream error, reported once until frames come again.
TEST_F(V4l2WebcamsTest, NodeThatGoesSilentWhileStreamingIsReportedAsAStreamError)
{
    struct Case
    {
        const char* name;
        // "frame": one is delivered; "<n>s": the clock moves on n seconds; "held": it moves on 6 s while a frame
        // waits in its buffer
        std::vector<std::string> steps;
        std::size_t reports;
    };
    const Case cases[] = {
        {"silent from the start", {"6s"}, 1},
        {"silent after frames", {"frame", "frame", "6s"}, 1},
        {"silent for long", {"frame", "6s", "6s", "6s"}, 1},
        {"silent, frames again, silent again", {"frame", "6s", "frame", "6s"}, 2},
        {"a first frame slow to come", {"4s", "frame"}, 0},
        {"slow but steady", {"frame", "3s", "frame", "3s", "frame", "3s", "frame"}, 0},
        {"the program held while frames wait", {"frame", "held", "held"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        system->plug(webcam());
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        auto device = camera_context.create_device(camera_context.list_devices().at(0));
        ASSERT_NE(device, nullptr);
        Recorder events;
        DeviceSettings settings;
        settings.format = "64x48@30";
        device->apply_settings(settings);
        device->register_listener(&events);
        log_line(corvane::logging::LogSeverity::INFO, std::string("case: ") + c.name);   // the lines kept roll over
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        std::size_t frames = 0;
        const auto frame = [&] {
            ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 128, 128), 1.0));
            ++frames;
            ASSERT_TRUE(events.wait_for([&] { return events.images.size() == frames; }));
        };
        for (const std::string& step : c.steps) {
            if (step == "frame") {
                frame();
            } else if (step == "held") {
                ASSERT_TRUE(system->deliver_after("/dev/video0", yuyv_halves(64, 48, 128, 128), 1.0, 6s));
                ++frames;
                ASSERT_TRUE(events.wait_for([&] { return events.images.size() == frames; }));
            } else
                system->pass_time(std::chrono::seconds(std::stoi(step)));
        }
        frame();   // the camera has looked at the clock for every step before this frame
        EXPECT_TRUE(device->is_streaming());
        device->disconnect();
        device->unregister_listener(&events);
        std::lock_guard held(events.lock);
        EXPECT_EQ(events.failures, std::vector<DeviceFailureType>(c.reports, DeviceFailureType::STREAM_ERROR));
        const auto lines = corvane::streaming::testing::logged_lines();
        const auto since = std::find_if(lines.rbegin(), lines.rend(), [&](const std::string& line) {
                               return line.find(std::string("case: ") + c.name) != std::string::npos;
                           }).base();
        EXPECT_EQ(std::count_if(since, lines.end(),
                                [](const std::string& line) {
                                    return line.find("/dev/video0 (HD Webcam) has sent no frame for 5 seconds")
                                           != std::string::npos;
                                }),
                  static_cast<std::ptrdiff_t>(c.reports));
    }
}


// Buffers that keep coming but never hold a picture (a virtual camera whose producer writes another format than it
// set, a USB camera that cuts every transfer short) show no picture and raise no silence: five seconds of them are
// a stream error too, reported once until a picture comes again.
TEST_F(V4l2WebcamsTest, NodeWhoseBuffersNeverHoldAPictureIsReportedAsAStreamError)
{
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(cv::imencode(".jpg", cv::Mat(720, 1280, CV_8UC3, cv::Scalar(0, 0, 255)), jpeg));
    const std::vector<std::uint8_t> cut_jpeg(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    const std::vector<std::uint8_t> yuyv = yuyv_halves(64, 48, 128, 128);
    const std::vector<std::uint8_t> short_yuyv(yuyv.begin(),
                                               yuyv.begin() + static_cast<std::ptrdiff_t>(yuyv.size() / 2));
    struct Case
    {
        const char* name;
        const char* format;
        std::vector<std::uint8_t> good;
        std::vector<std::uint8_t> bad;
        // "good", "bad": a buffer; "flagged": the bad one, flagged as damaged; "<step> late": it comes after the
        // clock moved on 6 s, "<step> 3s": after 3 s
        std::vector<std::string> steps;
        std::size_t reports;
    };
    const Case cases[] = {
        {"garbage instead of MJPEG", "1280x720@30", jpeg, std::vector<std::uint8_t>(500, 0xAB),
         {"bad", "bad late", "bad late"}, 1},
        {"MJPEG cut short", "1280x720@30", jpeg, cut_jpeg, {"good", "bad late", "bad late"}, 1},
        {"YUYV shorter than its picture", "64x48@30", yuyv, short_yuyv, {"bad late", "bad late"}, 1},
        {"empty buffers", "64x48@30", yuyv, {}, {"bad", "bad late"}, 1},
        {"whole pictures the driver flags as damaged", "64x48@30", yuyv, yuyv, {"flagged", "flagged late"}, 1},
        {"pictures again, then garbage again", "64x48@30", yuyv, short_yuyv,
         {"bad", "bad late", "good", "bad", "bad late"}, 2},
        {"the program held, then garbage", "64x48@30", yuyv, short_yuyv, {"good", "bad late", "bad late"}, 1},
        {"the program held, then one broken picture", "64x48@30", yuyv, short_yuyv, {"good", "bad late", "good"}, 0},
        {"garbage, then silence", "64x48@30", yuyv, short_yuyv, {"bad late", "6s", "bad"}, 1},
        {"silence, then garbage", "64x48@30", yuyv, short_yuyv, {"6s", "bad", "bad 3s"}, 1},
        {"some pictures among the garbage", "64x48@30", yuyv, short_yuyv,
         {"bad 3s", "good 3s", "bad 3s", "good 3s", "bad 3s"}, 0},
        {"one broken picture after a pause", "64x48@30", yuyv, short_yuyv, {"good", "bad 3s", "good"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        system->plug(webcam());
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        auto device = camera_context.create_device(camera_context.list_devices().at(0));
        ASSERT_NE(device, nullptr);
        Recorder events;
        DeviceSettings settings;
        settings.format = c.format;
        device->apply_settings(settings);
        device->register_listener(&events);
        log_line(corvane::logging::LogSeverity::INFO, std::string("case: ") + c.name);
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        std::size_t pictures = 0;
        for (const std::string& step : c.steps) {
            if (step == "6s") {
                system->pass_time(6s);
                continue;
            }
            const bool good = step.rfind("good", 0) == 0;
            const auto late = step.ends_with(" late") ? 6000ms : step.ends_with(" 3s") ? 3000ms : 0ms;
            const std::uint32_t flags = step.rfind("flagged", 0) == 0 ? V4L2_BUF_FLAG_ERROR : 0;
            ASSERT_TRUE(system->deliver_after("/dev/video0", good ? c.good : c.bad, 1.0, late, flags));
            if (good) {
                ++pictures;
                ASSERT_TRUE(events.wait_for([&] { return events.images.size() == pictures; }));
            }
            ASSERT_TRUE(system->wait_buffers_back("/dev/video0"));   // seen at the time it came
        }
        ASSERT_TRUE(system->deliver("/dev/video0", c.good, 2.0));   // every buffer before it has been looked at
        ++pictures;
        ASSERT_TRUE(events.wait_for([&] { return events.images.size() == pictures; }));
        EXPECT_TRUE(device->is_streaming());
        device->disconnect();
        device->unregister_listener(&events);
        std::lock_guard held(events.lock);
        EXPECT_EQ(events.failures, std::vector<DeviceFailureType>(c.reports, DeviceFailureType::STREAM_ERROR));
        const auto lines = corvane::streaming::testing::logged_lines();
        const auto since = std::find_if(lines.rbegin(), lines.rend(), [&](const std::string& line) {
                               return line.find(std::string("case: ") + c.name) != std::string::npos;
                           }).base();
        const auto count = [&](const char* text) {
            return std::count_if(since, lines.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_EQ(count("/dev/video0 (HD Webcam) has sent no frame"), static_cast<std::ptrdiff_t>(c.reports));
        EXPECT_EQ(count("a frame did not decode"), 1);
    }
}
// Stopping a camera reported silent, or reported for buffers without a picture, leaves it open, so starting it again
// is what can bring a stuck driver back.
TEST_F(V4l2WebcamsTest, StartOfASilentCameraStartsItsStreamAfresh)
{
    const std::vector<std::uint8_t> yuyv = yuyv_halves(64, 48, 128, 128);
    const std::vector<std::uint8_t> cut(yuyv.begin(), yuyv.begin() + static_cast<std::ptrdiff_t>(yuyv.size() / 2));
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "buffers without a picture");
        system = std::make_shared<FakeV4l2System>();
        system->plug(webcam());
        Context camera_context(system);
        Recorder events;
        auto device = started_first_camera(camera_context, events);
        ASSERT_NE(device, nullptr);
        const auto stream_starts = [&] {
            const auto calls = system->calls("/dev/video0");
            return std::count(calls.begin(), calls.end(), "STREAMON");
        };
        EXPECT_TRUE(device->start());   // streaming and not silent: nothing to do
        EXPECT_EQ(stream_starts(), 1);
        if (silent)
            system->pass_time(6s);
        else {
            ASSERT_TRUE(system->deliver("/dev/video0", cut, 1.0));
            ASSERT_TRUE(system->wait_buffers_back("/dev/video0"));
            ASSERT_TRUE(system->deliver_after("/dev/video0", cut, 1.0, 6s));
        }
        ASSERT_TRUE(events.wait_for([&] { return events.failures.size() == 1; }));

        EXPECT_TRUE(device->start());
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(5s);
        while (stream_starts() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        ASSERT_EQ(stream_starts(), 2);
        ASSERT_TRUE(system->deliver("/dev/video0", yuyv, 1.0));
        EXPECT_TRUE(events.wait_for([&] { return events.images.size() == 1; }));
        EXPECT_TRUE(device->is_streaming());
        device->disconnect();
        device->unregister_listener(&events);
        std::lock_guard held(events.lock);
        EXPECT_EQ(events.failures, (std::vector<DeviceFailureType>{DeviceFailureType::STREAM_ERROR}));
    }
}

TEST_F(V4l2WebcamsTest, DisconnectReleasesTheNode)
{
    system->plug(webcam());
    auto device = started_camera("64x48@30");
    EXPECT_TRUE(device->start());   // already streaming: true, no effect
    device->disconnect();
    device->disconnect();
    EXPECT_FALSE(device->is_connected());
    EXPECT_EQ(system->open_descriptors(), 0);
    const auto calls = system->calls("/dev/video0");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "STREAMON"), 1);
    EXPECT_EQ(calls.back(), "REQBUFS 0");
}

// Under exclusive control a format the node does not list is the user's mistake; in shared access the format is
// another application's, and the node streams as it is set (or as an empty format would, when that cannot be read).
TEST_F(V4l2WebcamsTest, UnlistedFormatStartsAndReportsUnsupportedFormatOnlyUnderExclusiveControl)
{
    struct Case
    {
        const char* format;
        bool exclusive;
        std::uint32_t node_format;   // the node's own, as another application set it
        std::pair<int, int> node_size;
        std::pair<int, int> streamed;   // the frames' size; none: the failure below
        std::optional<DeviceFailureType> failure;
    };
    const std::uint32_t h264 = v4l2_fourcc('H', '2', '6', '4');
    const auto unsupported = DeviceFailureType::UNSUPPORTED_FORMAT;
    for (const Case& c : {Case{"4000x3000@30", true, V4L2_PIX_FMT_YUYV, {64, 48}, {}, unsupported},
                          Case{"Externally controlled", false, V4L2_PIX_FMT_YUYV, {64, 48}, {64, 48}, std::nullopt},
                          Case{"Externally controlled", false, h264, {1920, 1080}, {32, 24}, std::nullopt}}) {
        SCOPED_TRACE(std::string(c.format) + (c.exclusive ? " exclusive" : " shared"));
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.current_pixel_format = c.node_format;
        node.current_size = c.node_size;
        system->plug(node);
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        auto device = camera_context.create_device(camera_context.list_devices().at(0));
        ASSERT_NE(device, nullptr);
        Recorder camera;
        DeviceSettings settings;
        settings.format = c.format;
        settings.exclusive_control = c.exclusive;
        device->apply_settings(settings);
        device->register_listener(&camera);
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        if (c.failure) {
            ASSERT_TRUE(camera.wait_for([&] { return !camera.failures.empty(); }));
            std::lock_guard held(camera.lock);
            EXPECT_EQ(camera.failures, (std::vector<DeviceFailureType>{*c.failure}));
        } else {
            const auto [width, height] = c.streamed;
            const auto calls = system->calls("/dev/video0");
            EXPECT_NE(std::find(calls.begin(), calls.end(),
                                "S_FMT " + std::to_string(width) + "x" + std::to_string(height) + " YUYV"),
                      calls.end());
            ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(width, height, 16, 235), 1.0));
            ASSERT_TRUE(camera.wait_for([&] { return camera.images.size() == 1; }));
            std::lock_guard held(camera.lock);
            EXPECT_TRUE(camera.failures.empty());
            EXPECT_EQ(camera.images[0].width, width);
            EXPECT_EQ(camera.images[0].height, height);
        }
        device->disconnect();
        device->unregister_listener(&camera);
    }
}

TEST_F(V4l2WebcamsTest, NodeTheUserMayNotOpenIsLeftOutAndLoggedOnce)
{
    const std::size_t before = count_lines_with("/dev/video7", "permission denied");
    FakeV4l2Node denied = webcam("/dev/video7");
    denied.open_error = EACCES;
    system->plug(denied);
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    EXPECT_TRUE(context().list_devices().empty());
    system->plug(webcam("/dev/video0"));   // a rescan meets the denied node again
    ASSERT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 1; }));
    EXPECT_EQ(count_lines_with("/dev/video7", "permission denied") - before, 1u);
}

// A virtual camera offers capture only once its producer starts, which makes no event in /dev: the driver looks at
// such a node again now and then, and says once, not at every rescan, why it is left out meanwhile.
TEST_F(V4l2WebcamsTest, VirtualCameraIsListedOnceItsProducerStarts)
{
    struct Case
    {
        const char* name;
        std::uint32_t device_caps;   // before the producer starts
        bool formats;                // before the producer starts
        std::size_t left_out_lines;
    };
    for (const Case& c : {Case{"no formats", 0, false, 1},
                          Case{"output only", V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING, true, 0}}) {
        SCOPED_TRACE(c.name);
        system = std::make_shared<FakeV4l2System>();
        const std::size_t before = count_lines_with("/dev/video10", "offers no MJPEG or YUYV format");
        FakeV4l2Node started = webcam("/dev/video10", "");
        started.card = "Virtual Camera";
        started.bus_info = "platform:v4l2loopback-000";
        FakeV4l2Node waiting = started;
        waiting.device_caps = c.device_caps;
        if (!c.formats)
            waiting.formats.clear();
        system->plug(waiting);
        Recorder listings;
        Context camera_context(system);
        camera_context.register_listener(&listings);
        SyntheticCameras(camera_context).set_v4l2_recheck_interval(5ms);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        EXPECT_TRUE(camera_context.list_devices().empty());
        system->plug(webcam("/dev/video0"));   // a rescan meets the waiting node again
        ASSERT_TRUE(listings.wait_for([&] { return !listings.lists.empty() && listings.lists.back().size() == 1; }));
        system->change(started);
        EXPECT_TRUE(listings.wait_for([&] { return listings.lists.back().size() == 2; }));
        EXPECT_EQ(count_lines_with("/dev/video10", "offers no MJPEG or YUYV format") - before, c.left_out_lines);
        camera_context.stop_driver(Driver::V4L2_WEBCAM);
        camera_context.unregister_listener(&listings);
        std::lock_guard held(listings.lock);
        EXPECT_EQ(listings.events, (std::vector<std::string>{"plugged HD Webcam", "plugged Virtual Camera"}));
    }
}

TEST_F(V4l2WebcamsTest, BusyNodeFailsToStartAndIsLoggedOnce)
{
    const std::size_t before = count_lines_with("/dev/video5", "busy");
    FakeV4l2Node busy = webcam("/dev/video5");
    busy.format_error = EBUSY;
    system->plug(busy);
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    auto device = context().create_device(context().list_devices().at(0));
    ASSERT_TRUE(device->connect());
    EXPECT_FALSE(device->start());
    EXPECT_FALSE(device->start());
    EXPECT_FALSE(device->is_streaming());
    EXPECT_EQ(count_lines_with("/dev/video5", "busy") - before, 1u);
    device->disconnect();
    EXPECT_EQ(system->open_descriptors(), 0);
}

// A thread the system refuses (at its thread limit): the start says so in one line and undoes what it set, so the
// caller sees the start as it returned and the next one works.
struct RefusedThreadCase
{
    const char* name;
    const char* warning;   // in the line the refusal logs
    bool started;          // what the refused start returns
};

class V4l2RefusedThreadTest : public V4l2WebcamsTest, public ::testing::WithParamInterface<RefusedThreadCase>
{
protected:
    bool watch_row() const { return std::string(GetParam().name) == "HotplugWatch"; }

    // A connected camera for the camera's row.
    void prepare()
    {
        (void)context();   // its own thread is not the one refused
        if (watch_row())
            return;
        ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
        _device = context().create_device(context().list_devices().at(0));
        DeviceSettings settings;
        settings.format = "64x48@30";
        _device->apply_settings(settings);
        _device->register_listener(&recorder);
        ASSERT_TRUE(_device->connect());
    }

    // The driver's start or the camera's, as the row names.
    bool start() { return watch_row() ? context().start_driver(Driver::V4L2_WEBCAM) : _device->start(); }

    // What the lost thread would have done, asked for again.
    void expect_next_start_works()
    {
        if (watch_row()) {
            EXPECT_EQ(context().list_devices().size(), 1u);   // the start's own listing stands
            context().stop_driver(Driver::V4L2_WEBCAM);
            ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
            system->plug(webcam("/dev/video2", "SN-2"));
            EXPECT_TRUE(
                recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 2; }));
            return;
        }
        EXPECT_FALSE(_device->is_streaming());
        EXPECT_EQ(system->calls("/dev/video0").back(), "REQBUFS 0");   // released until the next start
        ASSERT_TRUE(_device->start());
        EXPECT_TRUE(_device->is_streaming());
        ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 16, 235), 1.0));
        EXPECT_TRUE(recorder.wait_for([&] { return recorder.images.size() == 1; }));
        _device->disconnect();
    }

private:
    std::shared_ptr<Device> _device;
};

TEST_P(V4l2RefusedThreadTest, IsLoggedUndoneAndTheNextStartWorks)
{
    system->plug(webcam());
    prepare();
    const std::size_t before = count_lines_with(GetParam().warning, "Resource temporarily unavailable");
    {
        const orvel_test::RefusedThreads refused;
        bool started = !GetParam().started;
        EXPECT_NO_THROW(started = start());
        EXPECT_EQ(started, GetParam().started);
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(count_lines_with(GetParam().warning, "Resource temporarily unavailable") - before, 1u);
    expect_next_start_works();
}

INSTANTIATE_TEST_SUITE_P(Threads, V4l2RefusedThreadTest, ::testing::Values(
    RefusedThreadCase{"CaptureThread", "V4l2Camera.start: /dev/video0: the capture thread did not start", false},
    RefusedThreadCase{"HotplugWatch", "V4l2Webcams.start: the /dev watch thread did not start", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its wake descriptor the /dev watch is given up with its reason, so the stop that follows does not wait
// for a watch it could never wake; the cameras listed stay, and the next start watches again.
TEST_F(V4l2WebcamsTest, AWatchWithoutItsWakeDescriptorIsGivenUpAndTheStopReturns)
{
    system->plug(webcam());
    (void)context();
    const char* warning = "V4l2Webcams.start: no wake descriptor for the /dev watch";
    const std::size_t before = count_lines_with(warning, "Too many open files");
    system->refuse_wake_descriptors(EMFILE);
    EXPECT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    system->refuse_wake_descriptors(0);
    ASSERT_EQ(count_lines_with(warning, "Too many open files") - before, 1u);
    EXPECT_EQ(context().list_devices().size(), 1u);
    context().stop_driver(Driver::V4L2_WEBCAM);
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    system->plug(webcam("/dev/video2", "SN-2"));
    EXPECT_TRUE(recorder.wait_for([&] { return !recorder.lists.empty() && recorder.lists.back().size() == 2; }));
}

TEST_F(V4l2WebcamsTest, CreateByDriverTakesTheFirstListedNode)
{
    system->plug(webcam("/dev/video2", "SN-2"));
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    DeviceDescriptor by_driver;
    by_driver.driver = Driver::V4L2_WEBCAM;
    auto device = context().create_device(by_driver);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->get_descriptor(), context().list_devices().at(0));
    DeviceDescriptor unknown;
    unknown.guid = "V4L2:nowhere";
    EXPECT_EQ(context().create_device(unknown), nullptr);
}

// The production context runs through the same layer: what it keeps per camera made and per driver start and stop
// must not grow with a long run (each suspend and resume, preview, camera change).
TEST_F(V4l2WebcamsTest, CamerasMadeAndDriverRestartsKeepTheLayerBounded)
{
    constexpr int CAMERAS = 200;
    constexpr int RESTARTS = 500;
    system->plug(webcam());
    SyntheticCameras cameras(context());
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    const DeviceDescriptor descriptor = context().list_devices().at(0);
    for (int i = 0; i < CAMERAS; ++i)
        ASSERT_NE(context().create_device(descriptor), nullptr);   // dropped at once
    EXPECT_LE(cameras.v4l2_cameras_tracked(), 1u);
    for (int i = 0; i < RESTARTS; ++i) {
        context().stop_driver(Driver::V4L2_WEBCAM);
        ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    }
    auto kept = context().create_device(descriptor);
    EXPECT_EQ(cameras.v4l2_cameras_tracked(), 1u);
    const auto calls = cameras.calls();
    ASSERT_EQ(calls.size(), SyntheticCameras::CALLS_KEPT);
    EXPECT_EQ(calls.back().call, "create_device");
    EXPECT_EQ(calls.back().subject, descriptor.guid);
    EXPECT_EQ(calls[calls.size() - 2].call, "start_driver");
}

// A camera names itself (a USB device's product text): a line that tells of it stays one line, whatever the name
// holds, and sends nothing a terminal would act on. Printable names, UTF-8 ones too, are shown as they are.
const std::vector<orvel_test::OutsideTextRow> CARD_NAME_CASES
    = orvel_test::outside_text_rows("Cam", "HD Webcam C270", "Caméra «Ünï» 正面");

TEST_F(V4l2WebcamsTest, ACardNameWithControlCharactersStaysInsideItsLeftOutLine)
{
    for (std::size_t i = 0; i < std::size(CARD_NAME_CASES); ++i) {
        FakeV4l2Node node = webcam("/dev/video" + std::to_string(20 + i), "SN-" + std::to_string(i));
        node.card = CARD_NAME_CASES[i].text;
        node.formats.clear();   // told of in the log and left out
        system->plug(node);
    }
    ASSERT_TRUE(context().start_driver(Driver::V4L2_WEBCAM));
    const auto lines = corvane::streaming::testing::logged_lines();
    for (std::size_t i = 0; i < std::size(CARD_NAME_CASES); ++i) {
        SCOPED_TRACE(CARD_NAME_CASES[i].shown);
        const std::string expected = "INFO V4l2Webcams.list: /dev/video" + std::to_string(20 + i) + " ("
                                     + CARD_NAME_CASES[i].shown + ") offers no MJPEG or YUYV format; it is left out";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1);
    }
}

TEST_F(V4l2WebcamsTest, ACardNameWithControlCharactersStaysInsideItsSilenceLines)
{
    for (const orvel_test::OutsideTextRow& c : CARD_NAME_CASES) {
        SCOPED_TRACE(c.shown);
        system = std::make_shared<FakeV4l2System>();
        FakeV4l2Node node = webcam();
        node.card = c.text;
        system->plug(node);
        Context camera_context(system);
        ASSERT_TRUE(camera_context.start_driver(Driver::V4L2_WEBCAM));
        auto device = camera_context.create_device(camera_context.list_devices().at(0));
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->get_descriptor().friendly_name, c.text);   // the camera keeps its real name
        Recorder events;
        DeviceSettings settings;
        settings.format = "64x48@30";
        device->apply_settings(settings);
        device->register_listener(&events);
        ASSERT_TRUE(device->connect());
        ASSERT_TRUE(device->start());
        system->pass_time(6s);
        ASSERT_TRUE(system->deliver("/dev/video0", yuyv_halves(64, 48, 128, 128), 1.0));
        ASSERT_TRUE(events.wait_for([&] { return events.images.size() == 1; }));
        device->disconnect();
        device->unregister_listener(&events);
        const auto lines = corvane::streaming::testing::logged_lines();
        const std::string camera = std::string("/dev/video0 (") + c.shown + ")";
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "WARN V4l2Camera: " + camera + " has sent no frame for 5 seconds; a stream error"),
                  lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "INFO V4l2Camera: " + camera + " sends frames again"),
                  lines.end());
    }
}

}   // namespace
