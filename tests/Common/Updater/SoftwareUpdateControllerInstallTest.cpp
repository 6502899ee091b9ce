#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

const char* const STAGED_LINUX = R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux"})";
const char* const STAGED_LINUX_BETA = R"({"channel_id": "beta", "build_id": "53113", "platform": "Linux"})";

class InstallTest : public UpdaterTest
{
protected:
    InstallTest() { recorder.attach(controller); }

    void stage(const char* record) { _scratch.write_file("updates/staged-update.json", record); }

    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
    ScopedEnv appimage{"APPIMAGE", (home() / "Orvel.AppImage").string()};
};

// A second request of any kind while an installation hands the update over: a stage would rewrite the staged
// record beside it and a second installation would hand the same update over twice.
struct SecondRequestCase {
    const char* name;
    std::function<void(SoftwareUpdateController&)> request;
    const char* logged;
};

class SecondRequestTest : public InstallTest, public ::testing::WithParamInterface<SecondRequestCase> {};

TEST_P(SecondRequestTest, SecondRequestWhileTheFirstRunsIsOnlyLogged)
{
    stage(STAGED_LINUX);
    controller.install_staged_update(false);
    GetParam().request(controller);
    EXPECT_EQ(log.count(GetParam().logged), 1) << log.text();
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.applies.size(), 2u);
    EXPECT_TRUE(recorder.stages.empty());
    EXPECT_TRUE(recorder.checks.empty());
    EXPECT_EQ(recorder.applies[0], UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED));
    EXPECT_EQ(recorder.applies[1],
              UpdateApplyStatus(SoftwareUpdateOperationPhase::FINISHED,
                                UpdateApplyResult(true, "The update is ready for the next launch.",
                                                  "staged_install_scheduled", false)));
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
    SecondRequestCase{"Check", [](SoftwareUpdateController& c) { c.check_now("stable"); },
                      "Software update check skipped: another update operation is in progress; channel= stable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallTest, InstallerFailureIsReportedAndKeepsTheStagedFile)
{
    stage(STAGED_LINUX);
    ScopedEnv no_appimage("APPIMAGE", std::nullopt);
    controller.install_staged_update(true);
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    EXPECT_EQ(recorder.applies[0].phase(), SoftwareUpdateOperationPhase::STARTED);
    EXPECT_EQ(recorder.applies[1], UpdateApplyStatus(SoftwareUpdateOperationPhase::FAILED, std::nullopt,
                                                     "Linux AppImage update requires running from an AppImage."));
    EXPECT_EQ(log.count("Software updater worker failed: Linux AppImage update requires running from an AppImage."), 1)
        << log.text();
    EXPECT_EQ(recorder.shutdown_requests, 0);
    EXPECT_TRUE(fs::exists(state_dir() / "staged-update.json"));
}

// The relaunch shell waits for this test program to end and then runs /bin/true, which ends at once.
TEST_F(InstallTest, FinishedComesBeforeTheShutdownRequest)
{
    stage(STAGED_LINUX);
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

// Without APPIMAGE the Linux hand-over fails, so an attempted hand-over at quit shows as its warning.
TEST_P(QuitInstallTest, HandsOverOnlyAnUnscheduledUpdateOfTheAutomaticChannel)
{
    const auto& c = GetParam();
    stage(c.staged);
    controller.configure_automatic_updates(c.automatic, "stable");
    if (c.installed_before) {
        controller.install_staged_update(false);
        ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    }
    ScopedEnv no_appimage("APPIMAGE", std::nullopt);
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule the staged software update during shutdown: Linux AppImage update requires "
                        "running from an AppImage."),
              c.warnings)
        << log.text();
    EXPECT_EQ(recorder.applies.size(), c.installed_before ? 2u : 0u);
    EXPECT_EQ(recorder.shutdown_requests, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitInstallTest, ::testing::Values(
    QuitCase{"Attempted", true, STAGED_LINUX, false, 1},
    QuitCase{"AutomaticUpdatesOff", false, STAGED_LINUX, false, 0},
    QuitCase{"OtherChannel", true, STAGED_LINUX_BETA, false, 0},
    QuitCase{"AfterAStartedInstallation", true, STAGED_LINUX, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallTest, QuitHandsOverOnce)
{
    stage(STAGED_LINUX);
    controller.configure_automatic_updates(true, "stable");
    controller.prepare_staged_update_for_quit();   // succeeds: ready for the next launch
    ScopedEnv no_appimage("APPIMAGE", std::nullopt);
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule"), 0) << log.text();
    EXPECT_TRUE(recorder.applies.empty());
}

}   // namespace
