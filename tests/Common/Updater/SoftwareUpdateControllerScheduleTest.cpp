#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

class ScheduleTest : public UpdaterTest
{
protected:
    ScheduleTest() { recorder.attach(controller); }
    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
};

TEST_F(ScheduleTest, FirstConfigurationStartsTheScheduleOnce)
{
    controller.configure_automatic_updates(false, "");
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "last-run.json"),
              "{\n  \"build_id\": \"53112\",\n  \"channel_id\": \"stable\"\n}\n");
    controller.configure_automatic_updates(true, "beta");
    EXPECT_EQ((*controller._read_state_json("last-run.json"))["channel_id"], "beta");
    EXPECT_EQ(log.count("Software update scheduling started: channel= stable  interval_minutes= 1440 "
                        " initial_delay_seconds= 30  automatic_downloads= False"),
              1)
        << log.text();
    EXPECT_EQ(log.count("Software update scheduling started"), 1);
}

struct DowngradeCase {
    const char* name;
    std::string last_run;   // "" : no file
    std::string channel;
    bool detected;
};

class DowngradeTest : public ScheduleTest, public ::testing::WithParamInterface<DowngradeCase> {};

TEST_P(DowngradeTest, ComparesWithTheLastRunOfTheSameChannel)
{
    if (!GetParam().last_run.empty())
        _scratch.write_file("updates/last-run.json", GetParam().last_run);
    EXPECT_EQ(controller.detect_manual_downgrade(GetParam().channel), GetParam().detected);
    EXPECT_EQ(controller.manual_downgrade_detected_for_current_run(), GetParam().detected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DowngradeTest, ::testing::Values(
    DowngradeCase{"HigherBuildSameChannel", R"({"build_id": "53200", "channel_id": "stable"})", "stable", true},
    DowngradeCase{"OtherChannel", R"({"build_id": "53200", "channel_id": "stable"})", "beta", false},
    DowngradeCase{"SameBuild", R"({"build_id": "53112", "channel_id": "stable"})", "stable", false},
    DowngradeCase{"NoFile", "", "stable", false},
    DowngradeCase{"NoChannelStored", R"({"build_id": "53200"})", "stable", false},
    DowngradeCase{"EmptyArgument", R"({"build_id": "53200", "channel_id": ""})", "", false},
    DowngradeCase{"NonNumericBuild", R"({"build_id": "x", "channel_id": "stable"})", "stable", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleTest, AutomaticUpdatesPrepareAnUpdateOfTheirChannel)
{
    feed.put_signed("/orvel/channels.json", channels_document(linux_entry("53113"), "plan9"));
    controller.set_system_name_for_testing("Plan9");
    controller.configure_automatic_updates(true, "stable");
    controller.check_now("stable", true);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.checks.back().phase(), SoftwareUpdateOperationPhase::FINISHED);
    EXPECT_TRUE(recorder.checks.back().background());
    EXPECT_TRUE(recorder.stages[0].background());
    EXPECT_EQ(recorder.stages[0].check_result(), controller.last_check_result());
    EXPECT_EQ(log.count("Automatically preparing available software update: channel= stable"), 1);
}

TEST_F(ScheduleTest, InstallWithoutAStagedUpdateOnlyFails)
{
    controller.install_staged_update();
    ASSERT_EQ(recorder.applies.size(), 1u);
    EXPECT_EQ(recorder.applies[0], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "The prepared update is no longer available."));
}

TEST_F(ScheduleTest, MacosInstallAtQuitIsLeftToTheFramework)
{
    _scratch.write_file("updates/staged-update.json", R"({"channel_id": "stable", "build_id": "53113", "platform": "Darwin"})");
    controller.install_staged_update(false);
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    const auto& result = recorder.applies[1].result();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->started());
    EXPECT_EQ(result->event(), "staged_install_on_quit");
    EXPECT_EQ(recorder.shutdown_requests, 0);
    controller.configure_automatic_updates(true, "stable");
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule"), 0);
}

TEST_F(ScheduleTest, UnknownStagedPlatformFailsAtQuitWithAWarning)
{
    _scratch.write_file("updates/staged-update.json", R"({"channel_id": "stable", "build_id": "53113", "platform": "BeOS"})");
    controller.configure_automatic_updates(true, "stable");
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule the staged software update during shutdown: Unsupported updater platform: BeOS"), 1)
        << log.text();
}

}   // namespace
