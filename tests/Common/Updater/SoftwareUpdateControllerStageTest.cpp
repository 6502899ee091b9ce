#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
namespace fs = std::filesystem;

namespace {

const std::string CHANNELS = "/orvel/channels.json";

class StageTest : public UpdaterTest
{
protected:
    StageTest()
    {
        UpdateJson entry = linux_entry("53113");
        entry["release_notes"] = orvel_json::parse(R"({"locales": {"en_US": "notes.html"}})");
        feed.put_signed(CHANNELS, channels_document(entry, "plan9"));
        feed.put("/orvel/notes.html", "<p>notes</p>");
        controller.set_system_name_for_testing("Plan9");
        recorder.attach(controller);
    }
    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
};

TEST_F(StageTest, UnknownSystemFailsAfterTheCheckAndKeepsTheNotes)
{
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[0], UpdateStageStatus(SoftwareUpdateOperationPhase::STARTED, "stable"));
    EXPECT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(recorder.stages[1].error(), "Unsupported updater platform: Plan9");
    EXPECT_EQ(recorder.stages[1].failure_kind(), SoftwareUpdateFailureKind::GENERAL);
    EXPECT_TRUE(fs::exists(state_dir() / "pending-release-notes.html"));
    EXPECT_EQ(controller.last_check_result(), std::nullopt);   // the staging's own check is not kept
    EXPECT_TRUE(recorder.checks.empty());
}

TEST_F(StageTest, StartedCarriesTheLastCheckOfTheSameChannel)
{
    controller.check_now("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[0].check_result(), controller.last_check_result());
}

TEST_F(StageTest, NoNewerBuildFailsWithTheUpToDateText)
{
    feed.put_signed(CHANNELS, channels_document(linux_entry("53112"), "plan9"));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[1].error(), "Up to date: 2.6.3 (build 53112)");
}

TEST_F(StageTest, RequestsDuringAStagingMergeIntoOneSlot)
{
    controller.stage_update("stable", false);
    controller.stage_update("stable", true);
    controller.stage_update("beta", false);
    controller.stage_update("stable", false);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 4; }));
    EXPECT_EQ(recorder.stages[2].phase(), SoftwareUpdateOperationPhase::STARTED);
    EXPECT_EQ(recorder.stages[2].channel_id(), "stable");
    EXPECT_TRUE(recorder.stages[2].background());
    EXPECT_TRUE(recorder.stages[3].background());
    controller.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.stages.size(), 4u);
}

TEST_F(StageTest, FailureKeepsAnEarlierStagedUpdate)
{
    const std::string earlier = R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux"})";
    _scratch.write_file("updates/staged-update.json", earlier);
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(state_dir() / "staged-update.json"), earlier);
}

struct PlatformCase {
    const char* name;
    std::string system;
    std::string error;
};

class StagePlatformTest : public UpdaterTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(StagePlatformTest, StagingTakesTheBranchOfTheSystem)
{
    const std::string system = GetParam().system;
    feed.put_signed(CHANNELS, channels_document(linux_entry("53113"), updater::_platform_metadata_key(system)));
    TestController controller(config(), nullptr, state_dir());
    controller.set_system_name_for_testing(system);
    Recorder recorder;
    recorder.attach(controller);
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[1].error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, StagePlatformTest, ::testing::Values(
                             PlatformCase{"Darwin", "Darwin", "macOS update metadata has no appcast URL."},
                             PlatformCase{"Windows", "Windows", "Windows update metadata has no appcast URL."}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProgressCase {
    const char* name;
    std::string payload;
    bool emitted;
    std::int64_t percent;
    std::int64_t bytes;
    std::int64_t total;
};

class StageProgressTest : public StageTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(StageProgressTest, ClampsOrDropsTheEvent)
{
    controller._on_native_update_stage_event("stable", orvel_json::parse(GetParam().payload));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.progress.size(), GetParam().emitted ? 1u : 0u);
    if (GetParam().emitted) {
        EXPECT_EQ(recorder.progress[0],
                  UpdateStageProgressStatus("stable", GetParam().percent, GetParam().bytes, GetParam().total));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StageProgressTest, ::testing::Values(
    ProgressCase{"Plain", R"({"event": "download_progress", "percent": 42, "bytes": 10, "total_bytes": 20})", true, 42, 10, 20},
    ProgressCase{"Above100", R"({"event": "download_progress", "percent": 150})", true, 100, 0, 0},
    ProgressCase{"Negative", R"({"event": "download_progress", "percent": -5, "bytes": -1})", true, 0, 0, 0},
    ProgressCase{"Fraction", R"({"event": "download_progress", "percent": 42.9})", true, 42, 0, 0},
    ProgressCase{"Text", R"({"event": "download_progress", "percent": " 42 ", "bytes": "7"})", true, 42, 7, 0},
    ProgressCase{"Boolean", R"({"event": "download_progress", "percent": true})", true, 1, 0, 0},
    ProgressCase{"NullDropped", R"({"event": "download_progress", "percent": null})", false, 0, 0, 0},
    ProgressCase{"FractionTextDropped", R"({"event": "download_progress", "percent": "42.5"})", false, 0, 0, 0},
    ProgressCase{"OtherEventIgnored", R"({"event": "started", "percent": 5})", false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
