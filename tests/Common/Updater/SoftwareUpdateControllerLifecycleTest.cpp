#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hushlens/AppPrepare.h"
#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/RefusedThreads.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
namespace fs = std::filesystem;

namespace {

class LifecycleTest : public UpdaterTest {};

TEST_F(LifecycleTest, ConstructionKeepsTheFeedAndTheExecutable)
{
    ConfigIni ini = config();
    ini.update_check_interval_minutes = 1;
    TestController one_minute(ini);
    EXPECT_EQ(one_minute.periodic_check_interval_ms(), 60000);
    EXPECT_EQ(one_minute.application_executable_path(), fs::canonical("/proc/self/exe"));
    ini.update_check_interval_minutes = 35791;
    TestController longest(ini, nullptr, std::nullopt, "en_US", fs::path("/opt/orvel/OrvelEyeTracker"));
    EXPECT_EQ(longest.periodic_check_interval_ms(), 35791 * 60000);
    EXPECT_EQ(longest.application_executable_path(), fs::path("/opt/orvel/OrvelEyeTracker"));
    EXPECT_FALSE(fs::exists(state_dir()));
}

// What config.ini says, as written, against the minutes between automatic checks: the range is 1 to 35791, a
// number beyond it takes the nearer end, anything that is not a whole number the default.
struct IntervalCase {
    const char* name;
    const char* line;   // empty: no such key
    int minutes;
};

class CheckIntervalFromTheFileTest : public UpdaterTest, public ::testing::WithParamInterface<IntervalCase>
{
};

TEST_P(CheckIntervalFromTheFileTest, SetsThePeriodicCheck)
{
    const ConfigIni ini = AppPrepare::config_from_ini_text(
        "[Updates]\nFeedBaseUrl = " + feed.base() + "\n" + GetParam().line + "\n");
    TestController controller(ini);
    EXPECT_EQ(controller.periodic_check_interval_ms(), GetParam().minutes * 60000);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckIntervalFromTheFileTest, ::testing::Values(
    IntervalCase{"Thirty", "CheckIntervalMinutes = 30", 30},
    IntervalCase{"Signed", "CheckIntervalMinutes = +45", 45},
    IntervalCase{"One", "CheckIntervalMinutes = 1", 1},
    IntervalCase{"Zero", "CheckIntervalMinutes = 0", 1},
    IntervalCase{"MinusOne", "CheckIntervalMinutes = -1", 1},
    IntervalCase{"BeyondSixtyFourBitsBelow", "CheckIntervalMinutes = -99999999999999999999", 1},
    IntervalCase{"Largest", "CheckIntervalMinutes = 35791", 35791},
    IntervalCase{"AboveLargest", "CheckIntervalMinutes = 35792", 35791},
    IntervalCase{"BeyondSixtyFourBitsAbove", "CheckIntervalMinutes = 99999999999999999999", 35791},
    IntervalCase{"Fraction", "CheckIntervalMinutes = 1.5", 1440},
    IntervalCase{"Words", "CheckIntervalMinutes = often", 1440},
    IntervalCase{"Empty", "CheckIntervalMinutes =", 1440},
    IntervalCase{"Missing", "", 1440}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ConstructionClearsStaleWindowsHandoffCopies)
{
    _scratch.write_file("updates/windows-updater-runtime/handoff-1/OrvelWinUpdriftUpdater.exe", "x");
    _scratch.write_file("updates/windows-updater-runtime/keep.txt", "x");
    TestController controller(config(), nullptr, state_dir());
    EXPECT_FALSE(fs::exists(state_dir() / "windows-updater-runtime" / "handoff-1"));
    EXPECT_TRUE(fs::exists(state_dir() / "windows-updater-runtime" / "keep.txt"));
}

TEST_F(LifecycleTest, VoidWorkReachesTheSuccessCallback)
{
    TestController controller(config());
    bool succeeded = false;
    controller._start_worker([] {}, [&] { succeeded = true; }, [](const std::string&, SoftwareUpdateFailureKind) {});
    EXPECT_TRUE(wait_until([&] { return succeeded; }));
}

// At the process's thread limit the worker's start fails without a signal: the check fails as a failed worker's does,
// instead of staying in progress for good, and the next check runs.
TEST_F(LifecycleTest, ARefusedWorkerFailsItsCheckAndTheNextCheckRuns)
{
    TestController controller(config());
    Recorder recorder;
    recorder.attach(controller);
    {
        const orvel_test::RefusedThreads refused;
        controller.check_now("stable");
        EXPECT_EQ(refused.refused(), 1);
    }
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    EXPECT_EQ(recorder.checks[1].phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_NE(recorder.checks[1].error().find("worker thread did not start"), std::string::npos);
    EXPECT_EQ(log.count("SoftwareUpdateController: the worker thread did not start"), 1) << log.text();
    controller.check_now("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 4; }));
    EXPECT_EQ(recorder.checks[2].phase(), SoftwareUpdateOperationPhase::STARTED);
    EXPECT_EQ(log.count("SoftwareUpdateController: the worker thread did not start"), 1) << log.text();
}

struct FailureCase {
    const char* name;
    bool known_kind;
    SoftwareUpdateFailureKind kind;
};

class WorkerFailureTest : public LifecycleTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WorkerFailureTest, FailureTextIsSanitizedAndKeepsItsKind)
{
    TestController controller(config("sv=1&sig=SECRETSIG"));
    std::optional<std::pair<std::string, SoftwareUpdateFailureKind>> failure;
    const bool known = GetParam().known_kind;
    const auto kind = GetParam().kind;
    controller._start_worker(
        [known, kind]() -> int {
            const std::string text = "GET https://h/x?sv=1&sig=SECRETSIG failed; other?sig=abc";
            if (known)
                throw updater::SoftwareUpdaterError(text, kind);
            throw std::runtime_error(text);
        },
        [](int) {}, [&](const std::string& message, SoftwareUpdateFailureKind k) { failure.emplace(message, k); });
    ASSERT_TRUE(wait_until([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->first, "GET https://h/x?<redacted-sas-token> failed; other?sig=<redacted-sas-signature>");
    EXPECT_EQ(failure->second, known ? kind : SoftwareUpdateFailureKind::GENERAL);
    EXPECT_EQ(log.count("Software updater worker failed: GET https://h/x?<redacted-sas-token> failed"), 1) << log.text();
    EXPECT_EQ(log.text().find("SECRETSIG"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkerFailureTest, ::testing::Values(
    FailureCase{"PlainError", false, SoftwareUpdateFailureKind::GENERAL},
    FailureCase{"DownloadError", true, SoftwareUpdateFailureKind::DOWNLOAD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ShutdownInWorkReportsNothing)
{
    TestController controller(config());
    bool reported = false;
    bool done = false;
    controller._start_worker([]() -> int { throw updater::SoftwareUpdaterShutdown(); }, [&](int) { reported = true; },
                             [&](const std::string&, SoftwareUpdateFailureKind) { reported = true; });
    controller._start_worker([] {}, [&] { done = true; }, [](const std::string&, SoftwareUpdateFailureKind) {});
    ASSERT_TRUE(wait_until([&] { return done; }));
    controller.stop();
    EXPECT_FALSE(reported);
    EXPECT_EQ(log.text().find("worker failed"), std::string::npos);
}

TEST_F(LifecycleTest, ResultCompletedDuringStopIsDropped)
{
    TestController controller(config());
    std::atomic<bool> release{false};
    bool reported = false;
    controller._start_worker([&] { while (!release.load()) std::this_thread::yield(); return 1; },
                             [&](int) { reported = true; }, [](const std::string&, SoftwareUpdateFailureKind) {});
    release = true;
    controller.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reported);
    controller.stop();   // twice is harmless
}

// The quit waits in stop(): a feed that takes the request and never answers must not hold it for the 20 s idle limit.
TEST_F(LifecycleTest, StopCutsShortACheckWhoseFeedNeverAnswers)
{
    feed.put_silent("/orvel/channels.json");
    TestController controller(config(), nullptr, state_dir());
    Recorder recorder;
    recorder.attach(controller);
    controller.check_now("stable");
    ASSERT_TRUE(feed.wait_for_requests(1));
    const auto started = std::chrono::steady_clock::now();
    controller.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, updater::STOP_WAIT_SEC);
    QCoreApplication::processEvents();
    for (const UpdateCheckStatus& status : recorder.checks)
        EXPECT_EQ(status.phase(), SoftwareUpdateOperationPhase::STARTED);
    EXPECT_EQ(log.text().find("did not stop within"), std::string::npos) << log.text();
}

// A worker in a step that does not look at the stop is left by it, and still runs the controller's code as it ends
// (here the sanitizer of its failure): the controller's end waits for it rather than leave it a freed object.
TEST_F(LifecycleTest, AWorkerLeftByTheStopEndsBeforeTheController)
{
    auto controller = std::make_unique<TestController>(config());
    std::atomic<bool> release{false};
    controller->_start_worker(
        [&]() -> int {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            throw std::runtime_error("late failure");
        },
        [](int) {}, [](const std::string&, SoftwareUpdateFailureKind) {});
    controller->stop();
    ASSERT_EQ(log.count("did not stop within"), 1) << log.text();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        release = true;
    });
    controller.reset();
    EXPECT_EQ(log.count("Software updater worker failed: late failure"), 1) << log.text();
    EXPECT_EQ(log.count("Software updater worker still runs as the updater ends; waiting for it"), 1) << log.text();
    releaser.join();
}

TEST_F(LifecycleTest, OperationsAfterStopEmitNothing)
{
    feed.put_signed("/orvel/channels.json", channels_document(linux_entry("53113")));
    TestController controller(config(), nullptr, state_dir());
    Recorder recorder;
    recorder.attach(controller);
    controller.stop();
    controller.refresh_metadata();
    controller.check_now("stable");
    controller.stage_update("stable");
    controller.install_staged_update();
    controller.configure_automatic_updates(true, "stable");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.metadata.empty() && recorder.checks.empty() && recorder.stages.empty() && recorder.applies.empty());
    EXPECT_TRUE(feed.targets().empty());
    EXPECT_FALSE(fs::exists(state_dir() / "last-run.json"));
    EXPECT_EQ(log.count("Software update check skipped: updater is shutting down."), 1);
}

// ---- checks asked for while a check, a preparation or an installation runs ----

// Writes the signed build into the copy it is given, or fails without one when ORVEL_FAKE_TOOL_MODE is "fail".
const char* const STAGE_TOOL = "#!/bin/sh\n[ \"$ORVEL_FAKE_TOOL_MODE\" = fail ] && exit 4\n"
                               "for last; do :; done\nprintf 'NEW BUILD' > \"$last\"\n";

enum class BusyOperation { CHECK, STAGE, INSTALL };

struct AskedCheck {
    const char* channel;
    bool background;
};

// A user's check (the page's, after a channel switch) runs once the operation ends, the last one asked; one of the
// channel a running check is for is answered by that check. A scheduled one is only skipped, as the schedule tries
// again.
struct BusyCheckCase {
    const char* name;
    BusyOperation operation;
    bool fails;
    std::vector<AskedCheck> asked;
    std::vector<std::string> events;   // from the operation's start
};

void PrintTo(const BusyCheckCase& row, std::ostream* os)
{
    *os << row.name;
}

class BusyCheckTest : public LifecycleTest, public ::testing::WithParamInterface<BusyCheckCase>
{
protected:
    BusyCheckTest()
    {
        const auto tool = _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool", STAGE_TOOL);
        fs::permissions(tool, fs::perms::owner_all);
        UpdateJson entry = linux_entry("53113");
        entry["sha256"] = updater::_file_sha256_hex(_scratch.write_file("new-build", "NEW BUILD"));
        UpdateJson document = orvel_json::parse(channels_document(entry));
        UpdateJson beta = document["channels"][0];
        beta["id"] = "beta";
        document["channels"].push_back(beta);
        if (GetParam().operation == BusyOperation::CHECK && GetParam().fails)
            document["channels"][0]["platforms"].erase("linux");   // the stable check fails, the beta one not
        feed.put_signed("/orvel/channels.json", document.dump(2) + "\n");
        QObject::connect(&controller, &SoftwareUpdateController::updateCheckStatusChanged, &context,
                         [this](const UpdateCheckStatus& s) {
                             events.push_back("check " + phase(s.phase()) + " " + s.channel_id());
                         });
        QObject::connect(&controller, &SoftwareUpdateController::updateStageStatusChanged, &context,
                         [this](const UpdateStageStatus& s) {
                             events.push_back("stage " + phase(s.phase()) + " " + s.channel_id());
                         });
        QObject::connect(&controller, &SoftwareUpdateController::updateApplyStatusChanged, &context,
                         [this](const UpdateApplyStatus& s) {
                             events.push_back("install " + phase(s.phase()) + " " + s.channel_id());
                         });
    }

    static std::string phase(SoftwareUpdateOperationPhase phase)
    {
        switch (phase) {
        case SoftwareUpdateOperationPhase::STARTED:
            return "started";
        case SoftwareUpdateOperationPhase::FINISHED:
            return "finished";
        default:
            return "failed";
        }
    }
    // Every operation started has ended; a check started at an operation's end starts before its report returns.
    bool all_ended() const
    {
        const auto started = std::count_if(events.begin(), events.end(), [](const std::string& event) {
            return event.find(" started") != std::string::npos;
        });
        return started > 0 && 2 * started == static_cast<std::ptrdiff_t>(events.size());
    }

    fs::path appimage = _scratch.write_file("apps/Orvel.AppImage", "OLD BUILD");
    ScopedEnv appimage_env{"APPIMAGE", appimage.string()};
    ScopedEnv appdir_env{"APPDIR", (home() / "appdir").string()};
    ScopedEnv extract_env{"APPIMAGE_EXTRACT_AND_RUN", std::nullopt};
    ScopedEnv mode_env{"ORVEL_FAKE_TOOL_MODE", std::string(GetParam().fails ? "fail" : "write")};
    TestController controller{config(), nullptr, state_dir()};
    QObject context;
    std::vector<std::string> events;
};

TEST_P(BusyCheckTest, AUserCheckRunsOnceWhenTheOperationEnds)
{
    const BusyCheckCase& row = GetParam();
    if (row.operation == BusyOperation::CHECK) {
        controller.check_now("stable");
    } else if (row.operation == BusyOperation::STAGE) {
        controller.stage_update("stable");
    } else {
        // A system this build has no installer for fails the hand-over.
        const std::string unsupported = R"({"channel_id": "stable", "build_id": "53113", "platform": "BeOS"})";
        _scratch.write_file("updates/staged-update.json", row.fails ? unsupported : staged_linux_record(appimage));
        controller.install_staged_update(false);
    }
    for (const AskedCheck& asked : row.asked)
        controller.check_now(asked.channel, asked.background);
    ASSERT_TRUE(wait_until([&] { return all_ended(); }));
    QCoreApplication::processEvents();
    controller.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(events, row.events);
    const std::string skipped = row.operation == BusyOperation::CHECK
                                    ? "Software update check skipped: another check is in progress; channel= "
                                    : "Software update check skipped: another update operation is in progress; "
                                      "channel= ";
    for (const AskedCheck& asked : row.asked)
        if (asked.background) {
            EXPECT_EQ(log.count(skipped + asked.channel), 1) << log.text();
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyCheckTest, ::testing::Values(
    BusyCheckCase{"DuringACheckThatFinishes", BusyOperation::CHECK, false, {{"beta", false}},
                  {"check started stable", "check finished stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"DuringACheckThatFails", BusyOperation::CHECK, true, {{"beta", false}},
                  {"check started stable", "check failed stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"TwiceDuringACheckRunOnce", BusyOperation::CHECK, false, {{"beta", false}, {"beta", false}},
                  {"check started stable", "check finished stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"OfTheRunningChannelDuringACheckIsAnsweredByIt", BusyOperation::CHECK, false, {{"stable", false}},
                  {"check started stable", "check finished stable"}},
    BusyCheckCase{"BackToTheRunningChannelDuringACheckKeepsNone", BusyOperation::CHECK, false,
                  {{"beta", false}, {"stable", false}}, {"check started stable", "check finished stable"}},
    BusyCheckCase{"ScheduledDuringACheckIsOnlySkipped", BusyOperation::CHECK, false, {{"beta", true}},
                  {"check started stable", "check finished stable"}},
    BusyCheckCase{"DuringAStageThatFinishes", BusyOperation::STAGE, false, {{"beta", false}},
                  {"stage started stable", "stage finished stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"DuringAStageThatFails", BusyOperation::STAGE, true, {{"beta", false}},
                  {"stage started stable", "stage failed stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"DuringAnInstallationThatFinishes", BusyOperation::INSTALL, false, {{"beta", false}},
                  {"install started stable", "install finished stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"DuringAnInstallationThatFails", BusyOperation::INSTALL, true, {{"beta", false}},
                  {"install started stable", "install failed stable", "check started beta", "check finished beta"}},
    BusyCheckCase{"ScheduledDuringAStageIsOnlySkipped", BusyOperation::STAGE, false, {{"beta", true}},
                  {"stage started stable", "stage finished stable"}},
    BusyCheckCase{"TwoDuringAStageRunOnceForTheLastChannel", BusyOperation::STAGE, false,
                  {{"beta", false}, {"stable", false}},
                  {"stage started stable", "stage finished stable", "check started stable", "check finished stable"}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
