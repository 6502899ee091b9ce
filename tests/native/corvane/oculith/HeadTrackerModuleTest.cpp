#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/engine.h"
#include "corvane/oculith/head_tracker/head_tracker_api.h"
#include "corvane/oculith/logs.h"
#include "corvane/oculith/synthetic_truth.h"
#include "corvane/streaming/camera.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::oculith;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;
namespace engine_testing = corvane::oculith::testing;

bool _module_is_mapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(CORVANE_HEAD_TRACKER_MODULE_FILE) != std::string::npos)
            return true;
    }
    return false;
}

std::shared_ptr<SinglePersonTracker> _single()
{
    return OculithContext().create_single_person_tracker(corvane::streaming::make_synthetic_kz_camera(64, 48), nullptr,
                                                         TrackingProfile::DESKTOP, {}, true, std::nullopt);
}

struct CountingListener : TrackerListener
{
    void on_track_ready(const TrackingEvent&) override
    {
        std::lock_guard held(lock);
        ++events;
    }
    std::mutex lock;
    int events = 0;
};

// One truth frame and one without a truth block (a black picture: no face) through a new tracker.
int _events_of_two_frames()
{
    auto tracker = _single();
    CountingListener listener;
    tracker->register_tracker_listener(&listener);
    Image2d truth_frame = Image2d::create(64, 48, PixelFormat::R8G8B8_UINT);
    encode_synthetic_truth(SyntheticTruth{}, truth_frame.bytes);
    tracker->process_frame(truth_frame, 0.0, DataOrientation::NORMAL, {});
    tracker->process_frame(Image2d::create(64, 48, PixelFormat::R8G8B8_UINT), 1.0 / 30, DataOrientation::NORMAL, {});
    tracker->wait_idle();
    tracker->unregister_tracker_listener();
    std::lock_guard held(listener.lock);
    return listener.events;
}

TEST(HeadTrackerModuleTest, LoadsWhenTheFirstTrackerIsMadeAndTracks)
{
    // In a process of its own: other cases of this program may have loaded the module already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool mapped_at_start = _module_is_mapped();
            OculithContext context;
            const bool mapped_with_a_context = _module_is_mapped();
            const int events = _events_of_two_frames();
            std::exit(!mapped_at_start && !mapped_with_a_context && _module_is_mapped() && events == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

struct BrokenModuleCase {
    const char* name;
    const char* file;     // relative: written into the scratch folder with `content`
    const char* content;  // null: no file written
    const char* reason;
    std::size_t cut_to = 0;  // not 0: the real module's first bytes instead of `content`, as an unfinished copy
};

class HeadTrackerModuleFailureTest : public ::testing::TestWithParam<BrokenModuleCase>
{
protected:
    void SetUp() override
    {
        engine_testing::EngineProbe::reset();
        engine_testing::reset_core_log_lines();
    }
    void TearDown() override
    {
        engine_testing::use_head_tracker_module("");
        engine_testing::EngineProbe::reset();
    }

    std::string module_file()
    {
        const std::string file = GetParam().file;
        if (!file.empty() && file.front() == '/')
            return file;
        if (GetParam().cut_to != 0)
            return scratch.write_file(file, orvel_test::ScratchFolder::read_file(ORVEL_TEST_HEAD_TRACKER_MODULE)
                                                .substr(0, GetParam().cut_to))
                .string();
        return GetParam().content != nullptr ? scratch.write_file(file, GetParam().content).string()
                                             : (scratch / file).string();
    }

    orvel_test::ScratchFolder scratch;
};

// A module that cannot be had fails each tracker's creation with its reason, says so once in the engine's log and
// crashes nothing; the usual module is loaded again once it is named.
TEST_P(HeadTrackerModuleFailureTest, TrackerCreationFailsWithTheReasonAndTheLogSaysItOnce)
{
    const std::string file = module_file();
    engine_testing::use_head_tracker_module(file);
    std::string why;
    try {
        _single();
        ADD_FAILURE() << "created";
    } catch (const std::runtime_error& error) {
        why = error.what();
    }
    EXPECT_EQ(why.rfind("the tracking engine cannot be loaded: " + file + ": ", 0), 0u) << why;
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
    try {
        OculithContext().create_multi_person_tracker(corvane::streaming::make_synthetic_kz_camera(64, 48), nullptr, 2,
                                                     TrackingProfile::DESKTOP, {}, false, std::nullopt);
        ADD_FAILURE() << "created";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), why);
    }
    int logged = 0;
    for (const auto& line : engine_testing::core_log_lines())
        logged += line.find("oculith: " + why) != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(engine_testing::EngineProbe::creations().size(), 2u);   // asked for, as a failed start is

    engine_testing::use_head_tracker_module("");
    EXPECT_EQ(_events_of_two_frames(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadTrackerModuleFailureTest, ::testing::Values(
    BrokenModuleCase{"NoSuchFile", "libcorvane_head_tracker.so", nullptr, "no such file"},
    BrokenModuleCase{"NotALibrary", "libcorvane_head_tracker.so", "not a shared object", "file too short"},
    BrokenModuleCase{"CutShortInItsCode", "libcorvane_head_tracker.so", nullptr, "the file is cut short", 10000},
    BrokenModuleCase{"LacksTheEntry", ORVEL_TEST_MODULE_WITHOUT_ENTRY, nullptr,
                     "not a head tracker module of this version"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
