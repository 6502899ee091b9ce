#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/streaming/file_source.h"
#include "corvane/streaming/logs.h"
#include "corvane/streaming/streaming.h"
#include "corvane/streaming/video_decoder_module.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::streaming;

const std::string CLIP = std::string(OPENCV_SAMPLE_DATA) + "/Megamind.avi";

bool _is_mapped(const std::string& file)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(file) != std::string::npos)
            return true;
    }
    return false;
}

bool _module_is_mapped() { return _is_mapped(CORVANE_VIDEO_DECODER_MODULE_FILE); }

TEST(VideoDecoderModuleTest, LoadsOnlyWhenTheFirstVideoFileOpens)
{
    // In a process of its own: other cases of this program may have loaded the module already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool mapped_at_start = _module_is_mapped();
            const auto clip = VideoFileSource::open(CLIP);
            std::exit(!mapped_at_start && clip && clip->next(false, false) && _module_is_mapped() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

struct BrokenModuleCase {
    const char* name;
    const char* content;   // null: no file at all
    const char* reason = "";
    std::size_t cut_to = 0;   // not 0: the real module's first bytes instead of `content`, as an unfinished copy
};

class VideoDecoderModuleFailureTest : public ::testing::TestWithParam<BrokenModuleCase>
{
protected:
    void TearDown() override { corvane::streaming::testing::use_video_decoder_module(""); }

    orvel_test::ScratchFolder scratch;
};

TEST_P(VideoDecoderModuleFailureTest, VideoFilesFailWithTheReasonAndTheLogSaysItOnce)
{
    const auto module = GetParam().cut_to != 0
        ? scratch.write_file("decoder.so", orvel_test::ScratchFolder::read_file(ORVEL_TEST_VIDEO_DECODER_MODULE)
                                               .substr(0, GetParam().cut_to))
        : GetParam().content != nullptr ? scratch.write_file("decoder.so", GetParam().content)
                                        : scratch / "decoder.so";
    corvane::streaming::testing::use_video_decoder_module(module.string());
    std::string why;
    EXPECT_FALSE(VideoFileSource::open(CLIP, &why));
    EXPECT_NE(why.find("the video decoder module cannot be loaded"), std::string::npos) << why;
    EXPECT_NE(why.find(module.string() + ": " + GetParam().reason), std::string::npos) << why;
    std::string again;
    EXPECT_FALSE(VideoFileSource::open(CLIP, &again));
    EXPECT_EQ(again, why);
    int logged = 0;
    for (const auto& line : corvane::streaming::testing::logged_lines())
        logged += line.find("VideoDecoderModule.load: " + why) != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);

    // A file webcam is still listed from its file's header; its start fails as a camera does, naming the reason.
    const auto scenario = scratch.write_file("scenario.json", "{\"frames\": \"manual\", \"devices\": [{\"guid\": "
                                                              "\"FILE-1\", \"source\": {\"file\": \"" + CLIP + "\"}}]}");
    Context context(scenario);
    EXPECT_TRUE(context.problems().empty());
    ASSERT_TRUE(context.start_driver(Driver::V4L2_WEBCAM));
    auto device = context.create_device(context.list_devices().at(0));
    struct Failures : DeviceListener {
        void on_frame_ready(Device&, const DeviceFrame&) override {}
        void on_runtime_device_failure(Device&, DeviceFailureType failure) override { seen.push_back(failure); }
        std::vector<DeviceFailureType> seen;
    } failures;
    device->register_listener(&failures);
    ASSERT_TRUE(device->connect());
    ASSERT_TRUE(device->start());
    corvane::streaming::testing::SyntheticCameras(context).pump("FILE-1", 3);
    EXPECT_EQ(failures.seen, (std::vector<DeviceFailureType>{DeviceFailureType::STREAM_ERROR}));
    int said = 0;
    for (const auto& line : corvane::streaming::testing::logged_lines())
        said += line.find("of FILE-1 cannot be read: " + why) != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    device->disconnect();
    device->unregister_listener(&failures);

    corvane::streaming::testing::use_video_decoder_module("");
    EXPECT_TRUE(VideoFileSource::open(CLIP));
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoDecoderModuleFailureTest, ::testing::Values(
    BrokenModuleCase{"Missing", nullptr},
    BrokenModuleCase{"NotALibrary", "not a shared object"},
    BrokenModuleCase{"CutShortInItsCode", nullptr, "the file is cut short", 10000}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedModuleCase {
    const char* name;
    const char* fault;   // of the fixture module refused_decoder_<fault>
};

class VideoDecoderModuleRefusedTest : public ::testing::TestWithParam<RefusedModuleCase>
{
protected:
    void TearDown() override { corvane::streaming::testing::use_video_decoder_module(""); }
};

TEST_P(VideoDecoderModuleRefusedTest, ARefusedModuleIsUnloadedAndNamedInTheReason)
{
    const std::string module = std::string(REFUSED_DECODER_FOLDER) + "/librefused_decoder_" + GetParam().fault + ".so";
    corvane::streaming::testing::use_video_decoder_module(module);
    std::string why;
    EXPECT_FALSE(VideoFileSource::open(CLIP, &why));
    EXPECT_NE(why.find(module + ": not a video decoder module of this version"), std::string::npos) << why;
    EXPECT_FALSE(_is_mapped(module));

    corvane::streaming::testing::use_video_decoder_module("");
    EXPECT_TRUE(VideoFileSource::open(CLIP));
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoDecoderModuleRefusedTest, ::testing::Values(
    RefusedModuleCase{"ShorterTable", "short_table"},
    RefusedModuleCase{"TableWithoutAFunction", "no_functions"},
    RefusedModuleCase{"NoTable", "no_table"},
    RefusedModuleCase{"NoEntry", "no_entry"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
