#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/ScratchLocale.h"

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
                                                     "The prepared update is no longer available.", "stable"));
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

// A fixed wall clock the test moves by hand.
class ClockedScheduleTest : public ScheduleTest
{
protected:
    ClockedScheduleTest()
    {
        controller.set_wall_clock_for_testing([this] { return now; });
    }
    static constexpr double INTERVAL_SEC = 1440 * 60;
    double now = 2000000000.5;
};

TEST_F(ClockedScheduleTest, TimersAreArmedOnceWithTheirIntervals)
{
    controller.configure_automatic_updates(false, "");
    const QTimer& startup = controller._startup_timer();
    const QTimer& periodic = controller._periodic_timer();
    EXPECT_TRUE(startup.isActive());
    EXPECT_TRUE(startup.isSingleShot());
    EXPECT_EQ(startup.interval(), 30000);
    EXPECT_TRUE(periodic.isActive());
    EXPECT_FALSE(periodic.isSingleShot());
    EXPECT_EQ(periodic.interval(), 86400000);
    EXPECT_EQ(controller.periodic_check_interval_ms(), 86400000);

    ASSERT_TRUE(wait_until([&] { return periodic.remainingTime() < 86400000 - 20; }));
    const int periodic_left = periodic.remainingTime();
    controller.configure_automatic_updates(true, "beta");
    EXPECT_LE(periodic.remainingTime(), periodic_left);   // not restarted
    EXPECT_EQ(log.count("Software update scheduling started"), 1);

    // The start-up check takes the channel of that moment and needs no due time.
    _scratch.write_file("updates/update-check-state.json", "{\"beta\": " + std::to_string(now) + "}");
    controller._check_once_after_startup();
    EXPECT_EQ(log.count("Running initial software update check after startup: channel= beta"), 1) << log.text();
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    EXPECT_TRUE(recorder.checks[0].background());
}

TEST_F(ClockedScheduleTest, StartupCheckWithoutAutomaticUpdatesOnlyReports)
{
    feed.put_signed("/orvel/channels.json", channels_document(linux_entry("53113")));
    controller.configure_automatic_updates(false, "");
    controller._check_once_after_startup();
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    ASSERT_TRUE(recorder.checks[1].result());
    EXPECT_TRUE(recorder.checks[1].result()->update_available());
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.stages.empty());
}

struct ClockedDueCase {
    const char* name;
    std::string stored;   // the "stable" member's JSON text; "" : no member
    double age_seconds;   // added to the stored number's slot "@"
    bool due;
    const char* locale = nullptr;   // the user's, as Qt sets it; the C library's own without one
};

class ClockedDueTest : public ClockedScheduleTest, public ::testing::WithParamInterface<ClockedDueCase> {};

TEST_P(ClockedDueTest, DueFromOneFullIntervalOn)
{
    const auto& c = GetParam();
    std::string member = c.stored;
    if (const auto at = member.find('@'); at != std::string::npos) {
        char number[64];
        std::snprintf(number, sizeof number, "%.1f", now - c.age_seconds);
        member.replace(at, 1, number);
    }
    _scratch.write_file("updates/update-check-state.json",
                        member.empty() ? std::string("{\"beta\": 1}") : "{\"stable\": " + member + "}");
    std::optional<orvel_test::ScratchLocale> locale;
    if (c.locale != nullptr && locale.emplace(c.locale).failure())
        GTEST_SKIP() << *locale->failure();
    EXPECT_EQ(controller._automatic_check_is_due("stable"), c.due);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockedDueTest, ::testing::Values(
    ClockedDueCase{"ExactlyOneInterval", "@", 86400, true},
    ClockedDueCase{"OneSecondYounger", "@", 86399, false},
    ClockedDueCase{"TextOneSecondYounger", "\"@\"", 86399, false},
    ClockedDueCase{"TextExactlyOneInterval", "\" @ \"", 86400, true},
    ClockedDueCase{"TextWithLetters", "\"@s\"", 10, true},
    ClockedDueCase{"TextOneSecondYoungerUnderADecimalComma", "\"@\"", 86399, false, "de_DE"},
    ClockedDueCase{"InTheFuture", "@", -86000, false},
    ClockedDueCase{"Boolean", "true", 0, true},
    ClockedDueCase{"Null", "null", 0, true},
    ClockedDueCase{"NoMember", "", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockedScheduleTest, SuccessfulCheckOfAnyChannelRestartsThePeriodicTimer)
{
    _scratch.write_file("updates/update-check-state.json", "{\"stable\": 5}");
    controller._record_successful_check("beta");   // before scheduling: the timer stays stopped
    EXPECT_FALSE(controller._periodic_timer().isActive());
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "update-check-state.json"),
              "{\n  \"stable\": 5,\n  \"beta\": 2000000000.5\n}\n");

    controller.configure_automatic_updates(true, "stable");
    const QTimer& periodic = controller._periodic_timer();
    ASSERT_TRUE(wait_until([&] { return periodic.remainingTime() < 86400000 - 500; }));
    controller._record_successful_check("beta");
    EXPECT_GE(periodic.remainingTime(), 86400000 - 250);
    EXPECT_TRUE(controller._automatic_check_is_due("stable"));

    // A check of the automatic channel: the next tick, one interval later, finds it due again.
    controller._record_successful_check("stable");
    now += INTERVAL_SEC - 1;
    controller._check_automatically_if_due();
    EXPECT_EQ(log.count("Scheduled software update check is due"), 0);
    now += 1;
    controller._check_automatically_if_due();
    EXPECT_EQ(log.count("Scheduled software update check is due: channel= stable"), 1) << log.text();
    ASSERT_FALSE(recorder.checks.empty());
    EXPECT_TRUE(recorder.checks[0].background());
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
}

// A wake from a sleep the periodic timer did not count: the check starts if the wall clock says it is due.
enum class BeforeTheWake { Scheduled, NotScheduled, CheckRunning, Stopped };

struct WakeCase {
    const char* name;
    double hours_since_the_last_check;
    BeforeTheWake before;
    bool check_starts;
};

class ClockedWakeTest : public ClockedScheduleTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(ClockedWakeTest, StartsTheCheckThatCameDueWhileAsleep)
{
    const auto& c = GetParam();
    _scratch.write_file("updates/update-check-state.json",
                        "{\"stable\": " + std::to_string(now - c.hours_since_the_last_check * 3600) + "}");
    if (c.before != BeforeTheWake::NotScheduled)
        controller.configure_automatic_updates(true, "stable");
    if (c.before == BeforeTheWake::CheckRunning)
        controller.check_now("stable", true);
    if (c.before == BeforeTheWake::Stopped)
        controller.stop();
    const auto started = [&] {
        return std::count_if(recorder.checks.begin(), recorder.checks.end(),
                             [](const auto& s) { return s.phase() == SoftwareUpdateOperationPhase::STARTED; });
    };
    const auto started_before = started();

    controller.system_resumed();
    EXPECT_EQ(started() - started_before, c.check_starts ? 1 : 0) << log.text();
    if (c.check_starts) {
        EXPECT_EQ(log.count("Scheduled software update check is due: channel= stable"), 1) << log.text();
        EXPECT_TRUE(recorder.checks.back().background());
    }
    // Every check started ends before the controller does.
    ASSERT_TRUE(wait_until([&] { return static_cast<std::size_t>(2 * started()) == recorder.checks.size(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockedWakeTest, ::testing::Values(
    WakeCase{"CheckedADayAndAnHourAgo", 25, BeforeTheWake::Scheduled, true},
    WakeCase{"CheckedTwoHoursAgo", 2, BeforeTheWake::Scheduled, false},
    WakeCase{"BeforeTheScheduleStarts", 25, BeforeTheWake::NotScheduled, false},
    WakeCase{"WhileACheckRuns", 25, BeforeTheWake::CheckRunning, false},
    WakeCase{"AfterTheQuitAsked", 25, BeforeTheWake::Stopped, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockedScheduleTest, NothingIsScheduledAfterStop)
{
    controller.stop();
    controller.configure_automatic_updates(true, "stable");
    controller._check_once_after_startup();
    controller._check_automatically_if_due();
    controller._record_successful_check("stable");
    EXPECT_FALSE(controller._periodic_timer().isActive());
    EXPECT_FALSE(controller._startup_timer().isActive());
    EXPECT_FALSE(fs::exists(state_dir() / "last-run.json"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.checks.empty());
    EXPECT_EQ(log.count("Software update scheduling started"), 0);
}

TEST_F(ClockedScheduleTest, DowngradeAfterTheRunsOwnConfigurationComparesTheBuildWithItself)
{
    _scratch.write_file("updates/last-run.json", R"({"build_id": "53200", "channel_id": "stable"})");
    EXPECT_TRUE(controller.detect_manual_downgrade("stable"));
    controller.configure_automatic_updates(true, "stable");
    EXPECT_TRUE(controller.manual_downgrade_detected_for_current_run());
    EXPECT_FALSE(controller.detect_manual_downgrade("stable"));
    EXPECT_FALSE(controller.manual_downgrade_detected_for_current_run());
}

}   // namespace
