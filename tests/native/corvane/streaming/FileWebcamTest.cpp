#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/file_source.h"
#include "corvane/streaming/streaming.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::streaming;
using corvane::oculith_utils::Image2d;

const std::string CLIP = std::string(OPENCV_SAMPLE_DATA) + "/Megamind.avi";
const std::string STILL = std::string(OPENCV_SAMPLE_DATA) + "/messi5.jpg";

struct FrameRecorder : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame& frame) override
    {
        std::lock_guard held(lock);
        images.push_back(frame.get_texture_image2d());
        orientations.push_back(frame.get_data_orientation());
        buffers.push_back(frame.get_texture_image2d().bytes.data());
    }
    void on_runtime_device_failure(Device&, DeviceFailureType) override {}

    std::mutex lock;
    std::vector<Image2d> images;
    std::vector<corvane::oculith::DataOrientation> orientations;
    std::vector<const std::uint8_t*> buffers;   // where each frame's picture lay while it was delivered
};

// A few-frame MJPEG clip whose frame k is a flat grey of 40 * k, written into the scratch folder.
std::filesystem::path write_counting_clip(const orvel_test::ScratchFolder& scratch, int frames)
{
    const auto file = scratch / "counting.avi";
    cv::VideoWriter writer(file.string(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10, cv::Size(64, 48));
    for (int k = 0; k < frames; ++k)
        writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar::all(40 * k)));
    return file;
}

class FileWebcamTest : public ::testing::Test
{
protected:
    Context& context_for(const std::string& source_json, const std::string& frames = "manual")
    {
        const auto file = _scratch.write_file(
            "scenario.json", "{\"frames\": \"" + frames + "\", \"devices\": [{\"guid\": \"FILE-1\", \"friendly_name\": "
                             "\"Clip\", \"source\": " + source_json + "}]}");
        _context = std::make_unique<Context>(file);
        _cameras = std::make_unique<corvane::streaming::testing::SyntheticCameras>(*_context);
        return *_context;
    }

    std::shared_ptr<Device> started(FrameRecorder& recorder, bool mirror = false)
    {
        _context->start_driver(Driver::V4L2_WEBCAM);
        auto device = _context->create_device(_context->list_devices().at(0));
        device->register_listener(&recorder);
        DeviceSettings settings;
        settings.mirror = mirror;
        device->apply_settings(settings);
        EXPECT_TRUE(device->connect());
        EXPECT_TRUE(device->start());
        return device;
    }

    orvel_test::ScratchFolder _scratch;
    std::unique_ptr<Context> _context;
    std::unique_ptr<corvane::streaming::testing::SyntheticCameras> _cameras;
};

TEST_F(FileWebcamTest, ListsTheFilesSizeAtItsRateAndPlaysItsPictures)
{
    auto& context = context_for("{\"file\": \"" + CLIP + "\", \"fps\": 25}");
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    const auto devices = context.list_devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].friendly_name, "Clip");
    EXPECT_EQ(context.list_compatible_resolution_and_fps_formats_for_device(devices[0]),
              (std::vector<std::string>{"720x528@25"}));
    FrameRecorder recorder;
    auto device = started(recorder);
    _cameras->pump("FILE-1", 60);
    std::lock_guard held(recorder.lock);
    ASSERT_EQ(recorder.images.size(), 60u);
    for (const auto& image : recorder.images) {
        EXPECT_EQ(image.width, 720);
        EXPECT_EQ(image.height, 528);
        EXPECT_TRUE(image.has_consistent_size());
        EXPECT_FALSE(corvane::oculith::decode_synthetic_truth(image.bytes));   // the engine must look
    }
    // The clip fades in from black.
    const auto& last = recorder.images.back().bytes;
    EXPECT_GT(std::count_if(last.begin(), last.end(), [](auto b) { return b > 40; }), static_cast<long>(last.size() / 4));
    EXPECT_NE(recorder.images[58].bytes, recorder.images[59].bytes);
}

// A consumer that takes 20 ms over each frame, and when each came on the steady clock.
struct WorkingRecorder : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame&) override
    {
        {
            std::lock_guard held(lock);
            arrivals.push_back(std::chrono::steady_clock::now());
        }
        arrived.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // stands for the tracking of the frame
    }
    void on_runtime_device_failure(Device&, DeviceFailureType) override {}

    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
};

TEST_F(FileWebcamTest, RealtimeClipKeepsItsRateWhileTheConsumerWorks)
{
    context_for("{\"file\": \"" + CLIP + "\", \"fps\": 30}", "realtime");
    _context->start_driver(Driver::V4L2_WEBCAM);
    auto device = _context->create_device(_context->list_devices().at(0));
    WorkingRecorder recorder;
    device->register_listener(&recorder);
    ASSERT_TRUE(device->connect());
    ASSERT_TRUE(device->start());
    constexpr auto WINDOW = std::chrono::seconds(3);
    std::size_t counted = 0;
    {
        std::unique_lock held(recorder.lock);
        ASSERT_TRUE(recorder.arrived.wait_for(held, std::chrono::seconds(10), [&] { return !recorder.arrivals.empty(); }));
        const auto end = recorder.arrivals.front() + WINDOW;
        // Waits on the clock for the window's end, then counts the frames that came in it.
        ASSERT_TRUE(recorder.arrived.wait_for(held, WINDOW + std::chrono::seconds(10),
                                              [&] { return recorder.arrivals.back() >= end; }));
        counted = std::count_if(recorder.arrivals.begin(), recorder.arrivals.end(),
                                [&](const auto& arrival) { return arrival < end; });
    }
    device->disconnect();
    device->unregister_listener(&recorder);
    // 30 a second: 90 in the window. Waiting a period after each frame's work would give about 55.
    EXPECT_GE(counted, 80u);
    EXPECT_LE(counted, 92u);
}

TEST_F(FileWebcamTest, LoopsOrStopsAtTheEndOfTheFile)
{
    const auto clip = write_counting_clip(_scratch, 3);
    for (const bool loop : {true, false}) {
        context_for(std::string("{\"file\": \"counting.avi\", \"loop\": ") + (loop ? "true" : "false") + "}");
        FrameRecorder recorder;
        auto device = started(recorder);
        _cameras->pump("FILE-1", 5);
        std::lock_guard held(recorder.lock);
        std::vector<int> greys;
        for (const auto& image : recorder.images)
            greys.push_back((image.bytes[0] + 20) / 40);
        EXPECT_EQ(greys, loop ? (std::vector<int>{0, 1, 2, 0, 1}) : (std::vector<int>{0, 1, 2})) << "loop " << loop;
    }
}

// A new picture buffer a frame fragments the heap of a long tracking session; each frame's picture is still its own.
TEST_F(FileWebcamTest, DecodesEveryFrameIntoTheSameBuffer)
{
    write_counting_clip(_scratch, 4);
    context_for("{\"file\": \"counting.avi\", \"loop\": true}");
    FrameRecorder recorder;
    auto device = started(recorder);
    _cameras->pump("FILE-1", 6);
    std::lock_guard held(recorder.lock);
    ASSERT_EQ(recorder.buffers.size(), 6u);
    EXPECT_EQ(std::count(recorder.buffers.begin(), recorder.buffers.end(), recorder.buffers[0]), 6);
    std::vector<int> greys;
    for (const auto& image : recorder.images)
        greys.push_back((image.bytes[0] + 20) / 40);
    EXPECT_EQ(greys, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(FileWebcamTest, StillImageRepeatsAndMirrorFlipsIt)
{
    context_for("{\"file\": \"" + STILL + "\"}");
    FrameRecorder recorder;
    auto device = started(recorder, true);
    _cameras->pump("FILE-1", 2);
    const cv::Mat original = cv::imread(STILL, cv::IMREAD_COLOR);
    std::lock_guard held(recorder.lock);
    ASSERT_EQ(recorder.images.size(), 2u);
    EXPECT_EQ(recorder.images[0], recorder.images[1]);
    const auto& image = recorder.images[0];
    ASSERT_EQ(image.width, original.cols);
    // The first pixel of the mirrored picture is the last of the original's first row, in RGB.
    const cv::Vec3b last = original.at<cv::Vec3b>(0, original.cols - 1);
    EXPECT_EQ(image.bytes[0], last[2]);
    EXPECT_EQ(image.bytes[1], last[1]);
    EXPECT_EQ(image.bytes[2], last[0]);
}

TEST_F(FileWebcamTest, ATurnedCameraDeliversTurnedPicturesAndSaysHowTheyLie)
{
    using corvane::oculith::DataOrientation;
    struct Case
    {
        int degrees;
        DataOrientation orientation;
    };
    const cv::Mat original = cv::imread(STILL, cv::IMREAD_COLOR);
    for (const Case& c : {Case{0, DataOrientation::NORMAL}, Case{90, DataOrientation::ROTATED_90},
                          Case{180, DataOrientation::ROTATED_180}, Case{270, DataOrientation::ROTATED_270}}) {
        auto& context = context_for("{\"file\": \"" + STILL + "\", \"rotation\": " + std::to_string(c.degrees) + "}");
        ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
        const bool quarter = c.degrees % 180 != 0;
        const int width = quarter ? original.rows : original.cols;
        const int height = quarter ? original.cols : original.rows;
        EXPECT_EQ(context.list_compatible_resolution_and_fps_formats_for_device(context.list_devices().at(0)),
                  (std::vector<std::string>{std::to_string(width) + "x" + std::to_string(height) + "@30"}));
        FrameRecorder recorder;
        auto device = started(recorder);
        _cameras->pump("FILE-1", 1);
        std::lock_guard held(recorder.lock);
        ASSERT_EQ(recorder.images.size(), 1u) << c.degrees;
        EXPECT_EQ(recorder.orientations[0], c.orientation);
        const Image2d& image = recorder.images[0];
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        // The picture's top-left pixel came from the corner that turning brings there.
        const cv::Point from = c.degrees == 0     ? cv::Point(0, 0)
                               : c.degrees == 90  ? cv::Point(0, original.rows - 1)
                               : c.degrees == 180 ? cv::Point(original.cols - 1, original.rows - 1)
                                                  : cv::Point(original.cols - 1, 0);
        EXPECT_EQ(image.bytes[0], original.at<cv::Vec3b>(from)[2]) << c.degrees;
        EXPECT_EQ(image.bytes[2], original.at<cv::Vec3b>(from)[0]) << c.degrees;
    }
}

TEST_F(FileWebcamTest, UnreadableFileNamesItselfWhenTheContextIsMade)
{
    try {
        context_for("{\"file\": \"missing.avi\"}");
        FAIL() << "created";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((_scratch / "missing.avi").string()), std::string::npos) << error.what();
    }
    for (const std::string bad : {"{\"loop\": true}", "{\"file\": \"a.avi\", \"fps\": 0}", "{\"file\": \"a.avi\", \"speed\": 2}",
                              "{\"file\": \"a.avi\", \"rotation\": 45}"}) {
        EXPECT_THROW(context_for(bad), std::runtime_error) << bad;
    }
}

TEST(VideoFileSourceTest, OpensVideosAndImagesAndRefusesOtherFiles)
{
    const auto clip = VideoFileSource::open(CLIP);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->width(), 720);
    EXPECT_EQ(clip->height(), 528);
    const auto still = VideoFileSource::open(STILL);
    ASSERT_TRUE(still);
    orvel_test::ScratchFolder scratch;
    EXPECT_FALSE(VideoFileSource::open(scratch.write_file("notes.txt", "not a picture").string()));
    EXPECT_FALSE(VideoFileSource::open((scratch / "absent.avi").string()));
}

}   // namespace
