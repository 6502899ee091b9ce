#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// A system this build has no installer for: its hand-over fails.
const char* const STAGED_ELSEWHERE = R"({"channel_id": "stable", "build_id": "53113", "platform": "BeOS"})";
const char* const STAGED_ELSEWHERE_BETA = R"({"channel_id": "beta", "build_id": "53113", "platform": "BeOS"})";

class InstallTest : public UpdaterTest
{
protected:
    InstallTest() { recorder.attach(controller); }

    void stage(const std::string& record) { _scratch.write_file("updates/staged-update.json", record); }
    // The record a stage of the running AppImage leaves.
    std::string staged_linux() { return staged_linux_record(_scratch.write_file("Orvel.AppImage", "NEW BUILD")); }

    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
    ScopedEnv appimage{"APPIMAGE", (home() / "Orvel.AppImage").string()};
};

// A second request while an installation hands the update over: a stage would rewrite the staged record beside it
// and a second installation would hand the same update over twice. A scheduled check waits for the schedule's next
// turn (a user's runs after the installation: BusyCheckTest).
struct SecondRequestCase {
    const char* name;
    std::function<void(SoftwareUpdateController&)> request;
    const char* logged;
};

class SecondRequestTest : public InstallTest, public ::testing::WithParamInterface<SecondRequestCase> {};

TEST_P(SecondRequestTest, SecondRequestWhileTheFirstRunsIsOnlyLogged)
{
    stage(staged_linux());
    controller.install_staged_update(false);
    GetParam().request(controller);
    EXPECT_EQ(log.count(GetParam().logged), 1) << log.text();
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.applies.size(), 2u);
    EXPECT_TRUE(recorder.stages.empty());
    EXPECT_TRUE(recorder.checks.empty());
    EXPECT_EQ(recorder.applies[0],
              UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED, std::nullopt, {}, "stable"));
    EXPECT_EQ(recorder.applies[1],
              UpdateApplyStatus(SoftwareUpdateOperationPhase::FINISHED,
                                UpdateApplyResult(true, "The update is ready for the next launch.",
                                                  "staged_install_scheduled", false),
                                {}, "stable"));
    EXPECT_EQ(recorder.shutdown_requests, 0);
    // Finished: the same staged update may be handed over again.
    controller.install_staged_update(false);
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 4; }));
    EXPECT_TRUE(fs::exists(state_dir() / "staged-update.json"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondRequestTest, ::testing::Values(
    SecondRequestCase{"Install", [](SoftwareUpdateController& c) { c.install_staged_update(false); },
                      "Software update installation skipped: another installation is in progress."},
    SecondRequestCase{"Stage", [](SoftwareUpdateController& c) { c.stage_update("stable"); },
                      "Software update preparation skipped: an installation is in progress; channel= stable"},
    SecondRequestCase{"ScheduledCheck", [](SoftwareUpdateController& c) { c.check_now("stable", true); },
                      "Software update check skipped: another update operation is in progress; channel= stable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallTest, InstallerFailureIsReportedAndKeepsTheStagedFile)
{
    stage(STAGED_ELSEWHERE);
    controller.install_staged_update(true);
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    EXPECT_EQ(recorder.applies[0].phase(), SoftwareUpdateOperationPhase::STARTED);
    EXPECT_EQ(recorder.applies[1], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "Unsupported updater platform: BeOS", "stable"));
    EXPECT_EQ(log.count("Software updater worker failed: Unsupported updater platform: BeOS"), 1) << log.text();
    EXPECT_EQ(recorder.shutdown_requests, 0);
    EXPECT_TRUE(fs::exists(state_dir() / "staged-update.json"));
}

// A second AppImage sharing the state folder, or the old build put back over the staged one, would restart still old.
TEST_F(InstallTest, AnotherAppImagesStageIsNotInstalled)
{
    stage(staged_linux());
    ScopedEnv other("APPIMAGE", _scratch.write_file("Other.AppImage", "OLD BUILD").string());
    controller.install_staged_update(false);
    ASSERT_TRUE(wait_until([&] { return !recorder.applies.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.applies.size(), 1u);
    EXPECT_EQ(recorder.applies[0], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "The prepared update is no longer available.", "stable"));
    EXPECT_TRUE(fs::exists(state_dir() / "staged-update.json"));
}

// The page tells the reports of its own channel's installation from those of a channel it has left by this one:
// the staged record's, though the configured channel changes while the installation runs.
TEST_F(InstallTest, TheStatusesCarryTheChannelOfTheUpdateInstalled)
{
    controller.configure_automatic_updates(false, "beta");
    stage(STAGED_ELSEWHERE_BETA);
    controller.install_staged_update(true);
    controller.configure_automatic_updates(false, "stable");
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    EXPECT_EQ(recorder.applies[0], UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED, std::nullopt, {}, "beta"));
    EXPECT_EQ(recorder.applies[1], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "Unsupported updater platform: BeOS", "beta"));
    EXPECT_EQ(to_json(recorder.applies[1])["channel_id"], "beta");

    // Nothing is staged for the channel now configured: its installation fails at once, as that channel's.
    controller.install_staged_update(true);
    ASSERT_EQ(recorder.applies.size(), 3u);
    EXPECT_EQ(recorder.applies[2], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "The prepared update is no longer available.", "stable"));
}

// The relaunch shell waits for this test program to end and then runs /bin/true, which ends at once.
TEST_F(InstallTest, FinishedComesBeforeTheShutdownRequest)
{
    stage(staged_linux_record("/bin/true"));
    ScopedEnv harmless("APPIMAGE", std::string("/bin/true"));
    std::vector<std::string> order;
    QObject context;
    QObject::connect(&controller, &SoftwareUpdateController::updateApplyStatusChanged, &context,
                     [&order](const UpdateApplyStatus& status) {
                         order.push_back(status.phase() == SoftwareUpdateOperationPhase::FINISHED ? "finished" : "other");
                     });
    QObject::connect(&controller, &SoftwareUpdateController::applicationShutdownRequested, &context,
                     [&order] { order.push_back("shutdown"); });
    controller.install_staged_update(true);
    ASSERT_TRUE(wait_until([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"other", "finished", "shutdown"}));
    ASSERT_TRUE(recorder.applies[1].result());
    EXPECT_EQ(recorder.applies[1].result()->event(), "restart_requested");
}

struct QuitCase {
    const char* name;
    bool automatic;
    const char* staged;
    bool installed_before;   // a started installation earlier in the run
    int warnings;
};

class QuitInstallTest : public InstallTest, public ::testing::WithParamInterface<QuitCase> {};

// The hand-over of a record of a system without an installer fails, so an attempted hand-over at quit shows as its
// warning. The installation earlier in the run hands over the running AppImage's stage.
TEST_P(QuitInstallTest, HandsOverOnlyAnUnscheduledUpdateOfTheAutomaticChannel)
{
    const auto& c = GetParam();
    controller.configure_automatic_updates(c.automatic, "stable");
    if (c.installed_before) {
        stage(staged_linux());
        controller.install_staged_update(false);
        ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    }
    stage(c.staged);
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule the staged software update during shutdown: Unsupported updater platform: "
                        "BeOS"),
              c.warnings)
        << log.text();
    EXPECT_EQ(recorder.applies.size(), c.installed_before ? 2u : 0u);
    EXPECT_EQ(recorder.shutdown_requests, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitInstallTest, ::testing::Values(
    QuitCase{"Attempted", true, STAGED_ELSEWHERE, false, 1},
    QuitCase{"AutomaticUpdatesOff", false, STAGED_ELSEWHERE, false, 0},
    QuitCase{"OtherChannel", true, STAGED_ELSEWHERE_BETA, false, 0},
    QuitCase{"AfterAStartedInstallation", true, STAGED_ELSEWHERE, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallTest, QuitHandsOverOnce)
{
    stage(staged_linux());
    controller.configure_automatic_updates(true, "stable");
    controller.prepare_staged_update_for_quit();   // succeeds: ready for the next launch
    stage(STAGED_ELSEWHERE);
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule"), 0) << log.text();
    EXPECT_TRUE(recorder.applies.empty());
}

}   // namespace
