#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
#include "corvane/streaming/logs.h"
#include "corvane/streaming/streaming.h"
#include "corvane/streaming/video_file_header.h"
#include "tests/support/LoadScaledWait.h"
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

    std::shared_ptr<Device> started(DeviceListener& recorder, bool mirror = false)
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
        ASSERT_TRUE(recorder.arrived.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(10)), [&] { return !recorder.arrivals.empty(); }));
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

TEST_F(FileWebcamTest, UnreadableFileLeavesItsCameraOutAndNamesItself)
{
    auto& context = context_for("{\"file\": \"missing.avi\"}");
    ASSERT_EQ(context.problems().size(), 1u);
    EXPECT_NE(context.problems()[0].find((_scratch / "missing.avi").string()), std::string::npos) << context.problems()[0];
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    for (const auto& device : context.list_devices())
        EXPECT_NE(device.guid, "FILE-1");
    for (const std::string bad : {"{\"loop\": true}", "{\"file\": \"a.avi\", \"fps\": 0}", "{\"file\": \"a.avi\", \"speed\": 2}",
                              "{\"file\": \"a.avi\", \"rotation\": 45}"}) {
        EXPECT_EQ(context_for(bad).problems().size(), 1u) << bad;
    }
}

// Frames and failures as a working device's listener meets them, with a wait for each.
struct PlaybackWatcher : DeviceListener
{
    void on_frame_ready(Device&, const DeviceFrame&) override
    {
        {
            std::lock_guard held(lock);
            ++frames;
        }
        changed.notify_all();
    }
    void on_runtime_device_failure(Device&, DeviceFailureType failure) override
    {
        {
            std::lock_guard held(lock);
            failures.push_back(failure);
        }
        changed.notify_all();
    }

    // Woken by each frame and failure, and now and then for what the device counts without calling (its tries).
    template <typename Condition>
    bool wait_for(Condition condition, std::chrono::milliseconds idle = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(idle);
        std::unique_lock held(lock);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            changed.wait_for(held, std::chrono::milliseconds(50));
        }
        return true;
    }

    std::mutex lock;
    std::condition_variable changed;
    int frames = 0;
    std::vector<DeviceFailureType> failures;
};

int _lines_with(const std::string& part)
{
    const auto lines = corvane::streaming::testing::logged_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The clip of a playing file webcam goes bad in each way a user's file can; the device says so once, looks at the
// file at most once a second without handing the same bad file to the decoders again, and plays when it is back.
TEST_F(FileWebcamTest, AFileThatGoesBadWhilePlayingIsReportedOnceTriedEverySecondAndPlaysWhenBack)
{
    namespace fs = std::filesystem;
    struct Fault {
        std::string name;
        std::function<void(const fs::path&)> apply;
    };
    const std::vector<Fault> faults = {
        {"removed", [](const fs::path& clip) { fs::remove(clip); }},
        {"truncated", [](const fs::path& clip) { fs::resize_file(clip, 64); }},
        {"renamed away", [](const fs::path& clip) { fs::rename(clip, clip.string() + ".old"); }},
        {"overwritten", [](const fs::path& clip) { std::ofstream(clip, std::ios::trunc) << "not a video any more"; }},
    };
    for (const Fault& fault : faults) {
        const auto clip = write_counting_clip(_scratch, 3);
        context_for("{\"file\": \"counting.avi\", \"loop\": true, \"fps\": 30}", "realtime");
        PlaybackWatcher watcher;
        auto device = started(watcher);
        ASSERT_TRUE(watcher.wait_for([&] { return watcher.frames >= 4; })) << fault.name;   // it loops

        const std::string said_bad = "'" + clip.string() + "' of FILE-1 cannot be read";
        const std::string said_back = "'" + clip.string() + "' of FILE-1 can be read again";
        const int bad_before = _lines_with(said_bad);
        const int back_before = _lines_with(said_back);
        fault.apply(clip);
        ASSERT_TRUE(watcher.wait_for([&] { return !watcher.failures.empty(); })) << fault.name << ": not reported";
        const auto failed_at = std::chrono::steady_clock::now();
        const int tries_then = _cameras->file_tries("FILE-1");
        const int opens_then = corvane::streaming::testing::video_file_opens();
        ASSERT_TRUE(watcher.wait_for([&] { return _cameras->file_tries("FILE-1") >= tries_then + 2; },
                                     std::chrono::seconds(15)))
            << fault.name;
        const double waited_sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - failed_at).count();
        const int tries = _cameras->file_tries("FILE-1") - tries_then;
        EXPECT_LE(tries, static_cast<int>(waited_sec) + 1) << fault.name << ": " << tries << " tries in " << waited_sec << " s";
        EXPECT_EQ(corvane::streaming::testing::video_file_opens(), opens_then) << fault.name << ": the same bad file reopened";
        {
            std::lock_guard held(watcher.lock);
            EXPECT_EQ(watcher.failures, (std::vector<DeviceFailureType>{DeviceFailureType::STREAM_ERROR})) << fault.name;
        }
        EXPECT_EQ(_lines_with(said_bad), bad_before + 1) << fault.name;
        EXPECT_TRUE(device->is_streaming()) << fault.name;

        write_counting_clip(_scratch, 3);
        int frames_back = 0;
        {
            std::lock_guard held(watcher.lock);
            frames_back = watcher.frames;
        }
        EXPECT_TRUE(watcher.wait_for([&] { return watcher.frames >= frames_back + 3; })) << fault.name << ": not back";
        EXPECT_EQ(_lines_with(said_back), back_before + 1) << fault.name;
        device->disconnect();
        device->unregister_listener(&watcher);
        std::lock_guard held(watcher.lock);
        EXPECT_EQ(watcher.failures.size(), 1u) << fault.name;
        _cameras.reset();
        _context.reset();
        fs::remove(clip.string() + ".old");
    }
}

TEST_F(FileWebcamTest, AClipThatDoesNotLoopSaysOnceThatItEnded)
{
    write_counting_clip(_scratch, 3);
    for (const std::string frames : {"manual", "realtime"}) {
        const int said_before = _lines_with("counting.avi' of FILE-1 ended after 3 pictures; it does not loop");
        context_for("{\"file\": \"counting.avi\", \"loop\": false, \"fps\": 30}", frames);
        PlaybackWatcher watcher;
        auto device = started(watcher);
        if (frames == "manual")
            _cameras->pump("FILE-1", 10);
        EXPECT_TRUE(watcher.wait_for([&] { return watcher.frames == 3; })) << frames;
        if (frames == "realtime") {
            // Waits for the end to be said; a clip that kept reading would say it again.
            const bool said = watcher.wait_for([&] {
                return _lines_with("counting.avi' of FILE-1 ended after 3 pictures") > said_before;
            });
            EXPECT_TRUE(said);
        }
        _cameras->wait_idle();
        EXPECT_EQ(_lines_with("counting.avi' of FILE-1 ended after 3 pictures; it does not loop"), said_before + 1) << frames;
        std::lock_guard held(watcher.lock);
        EXPECT_EQ(watcher.frames, 3) << frames;
        EXPECT_TRUE(watcher.failures.empty()) << frames;
    }
}

bool _decoder_module_loaded()
{
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find(CORVANE_VIDEO_DECODER_MODULE_FILE) != std::string::npos;
}

// The first window waits for the listing: the file webcam is listed from the scenario and the file's header, and the
// decoder module is loaded, and the file opened, only on the device's own thread once it starts.
TEST_F(FileWebcamTest, ListingAFileWebcamLoadsNoDecoderAndStartingOpensItOnTheDevicesThread)
{
    if (_decoder_module_loaded())
        GTEST_SKIP() << "the decoder module was loaded by an earlier test of this process";
    const int opens_before = corvane::streaming::testing::video_file_opens();
    auto& context = context_for("{\"file\": \"" + CLIP + "\", \"fps\": 30}");
    ASSERT_TRUE(context.problems().empty());
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    const auto devices = context.list_devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(context.list_compatible_resolution_and_fps_formats_for_device(devices[0]),
              (std::vector<std::string>{"720x528@30"}));
    FrameRecorder recorder;
    auto device = started(recorder);
    EXPECT_EQ(device->get_texture_camera()->resolution, (KzResolution{720, 528}));
    EXPECT_FALSE(_decoder_module_loaded());
    EXPECT_EQ(corvane::streaming::testing::video_file_opens(), opens_before);
    _cameras->pump("FILE-1", 1);
    EXPECT_TRUE(_decoder_module_loaded());
    EXPECT_EQ(corvane::streaming::testing::video_file_opens(), opens_before + 1);
    std::lock_guard held(recorder.lock);
    ASSERT_EQ(recorder.images.size(), 1u);
    EXPECT_EQ(recorder.images[0].width, 720);
}

// A file whose header reads but whose pictures do not is listed; its start is reported as a failing camera.
TEST_F(FileWebcamTest, AFileWithAGoodHeaderAndNoPicturesIsReportedWhenItStarts)
{
    // The sample clip's headers (its first list), then no stream but filler.
    std::ifstream clip(CLIP, std::ios::binary);
    std::string head(0x2286, '\0');
    clip.read(head.data(), static_cast<std::streamsize>(head.size()));
    _scratch.write_file("cut.avi", head + std::string(8192, 'x'));
    auto& context = context_for("{\"file\": \"cut.avi\"}");
    ASSERT_TRUE(context.problems().empty()) << context.problems()[0];
    PlaybackWatcher watcher;
    auto device = started(watcher);
    _cameras->pump("FILE-1", 5);
    std::lock_guard held(watcher.lock);
    EXPECT_EQ(watcher.frames, 0);
    EXPECT_EQ(watcher.failures, (std::vector<DeviceFailureType>{DeviceFailureType::STREAM_ERROR}));
}

TEST(VideoFileHeaderTest, ReadsTheSizeOfAnAviAndNothingElse)
{
    const std::string clip = std::string(OPENCV_SAMPLE_DATA) + "/Megamind.avi";
    EXPECT_EQ(picture_size_of_file(clip), (PictureSize{720, 528}));
    orvel_test::ScratchFolder scratch;
    EXPECT_EQ(picture_size_of_file(write_counting_clip(scratch, 2).string()), (PictureSize{64, 48}));
    EXPECT_FALSE(picture_size_of_file(STILL));
    EXPECT_FALSE(picture_size_of_file((scratch / "absent.avi").string()));
    std::ifstream in(clip, std::ios::binary);
    std::string head(16384, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.data());
    // A header cut short says nothing; of a main header and a stream format that disagree, the stream's holds.
    EXPECT_FALSE(picture_size_from_header(bytes, 40));
    EXPECT_FALSE(picture_size_from_header(bytes, 0xb4));
    std::string wrong = head;
    wrong[0x40] = '\0';
    wrong[0x41] = '\x01';   // the main header says 256 wide
    EXPECT_EQ(picture_size_from_header(reinterpret_cast<const std::uint8_t*>(wrong.data()), wrong.size()),
              (PictureSize{720, 528}));
    wrong = head;
    wrong[0xb0] = wrong[0xb1] = '\0';   // the stream format's width zero: the main header's size
    EXPECT_EQ(picture_size_from_header(reinterpret_cast<const std::uint8_t*>(wrong.data()), wrong.size()),
              (PictureSize{720, 528}));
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
