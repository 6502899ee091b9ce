#include <atomic>
#include <condition_variable>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/LoadScaledWait.h"

using namespace updater_test;
namespace fs = std::filesystem;

namespace {

class RunnerTest : public UpdaterTest
{
protected:
    // A helper script that runs `body` under /bin/sh.
    std::vector<std::string> helper(const std::string& body)
    {
        const auto path = _scratch.write_file("helper-" + std::to_string(++_count) + ".sh", "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
        return {path.string()};
    }
    TestController controller{config("?sv=1&sig=TOPSECRET")};

private:
    int _count = 0;
};

struct OutcomeCase {
    const char* name;
    std::string body;
    bool streaming;
    std::string event;   // on success
    std::string message;
    bool shutdown;
    std::string details_event;   // "" : no details
};

class RunnerOutcomeTest : public RunnerTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RunnerOutcomeTest, ExitZeroGivesTheDecisiveEvent)
{
    const auto& c = GetParam();
    std::vector<std::string> seen;
    auto callback = c.streaming ? SoftwareUpdateController::EventCallback([&](const UpdateJson& e) {
        seen.push_back(e["event"].get<std::string>());
    })
                                : nullptr;
    const auto result = controller._run_native_updater(helper(c.body), std::nullopt, callback);
    EXPECT_TRUE(result.started());
    EXPECT_EQ(result.event(), c.event);
    EXPECT_EQ(result.message(), c.message);
    EXPECT_EQ(result.application_shutdown_requested(), c.shutdown);
    if (c.details_event.empty())
        EXPECT_EQ(result.details(), std::nullopt);
    else
        EXPECT_EQ((*result.details())["event"], c.details_event);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerOutcomeTest, ::testing::Values(
    OutcomeCase{"NoOutput", "exit 0\n", false, "finished", "Update process finished.", false, ""},
    OutcomeCase{"SkippedThenFinished",
                "echo '{\"event\": \"skipped\"}'\necho '{\"event\": \"update_cycle_finished\"}'\n", true, "skipped",
                "Update was not installed.", false, "update_cycle_finished"},
    OutcomeCase{"ShutdownWins", "echo '{\"event\": \"shutdown_requested\"}'\necho '{\"event\": \"no_update\"}'\n", false,
                "shutdown_requested", "Update installer started. Closing Orvel...", true, "no_update"},
    OutcomeCase{"LastEventOtherwise",
                "echo '{\"event\":\"started\"}'\necho '{\"event\":\"download_progress\",\"percent\":\"5\"}'\n"
                "echo '{\"event\":\"background_update_staged\",\"version\":\"9\"}'\n",
                true, "background_update_staged", "Update process finished.", false, "background_update_staged"},
    OutcomeCase{"EventOnStandardError", "echo '{\"event\": \"dismissed\"}' >&2\n", true, "dismissed",
                "Update was not installed.", false, "dismissed"},
    OutcomeCase{"NotEventsAreOnlyLogged",
                "echo '{\"event\": \"\"}'\necho '{\"x\": 1}'\necho '[1]'\necho 7\necho '\"t\"'\necho plain\n", false,
                "finished", "Update process finished.", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::string body;
    std::string text;
    SoftwareUpdateFailureKind kind;
};

class RunnerFailureTest : public RunnerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunnerFailureTest, NonZeroExitGivesTheDetail)
{
    try {
        controller._run_native_updater(helper(GetParam().body));
        FAIL() << "no failure";
    } catch (const updater::SoftwareUpdaterError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().text);
        EXPECT_EQ(error.failure_kind, GetParam().kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerFailureTest, ::testing::Values(
    FailureCase{"DownloadError", "echo '{\"event\": \"download_failed\", \"error\": \"net ?sv=1&sig=TOPSECRET\", \"error_kind\": \"download\"}'\nexit 3\n",
                "Native updater exited with code 3: net <redacted-sas-token>", SoftwareUpdateFailureKind::DOWNLOAD},
    FailureCase{"EarlierErrorWins", "echo '{\"event\": \"a\", \"error\": \"first\", \"error_kind\": \"download\"}'\n"
                "echo '{\"event\": \"b\", \"error\": \"\"}'\nexit 3\n",
                "Native updater exited with code 3: first", SoftwareUpdateFailureKind::DOWNLOAD},
    FailureCase{"OtherCaseKind", "echo '{\"event\": \"a\", \"error\": \"e\", \"error_kind\": \"Download\"}'\nexit 3\n",
                "Native updater exited with code 3: e", SoftwareUpdateFailureKind::GENERAL},
    FailureCase{"UsageLine", "echo 'Usage: helper probe   ' >&2\nexit 1\n", "Native updater exited with code 1: Usage: helper probe",
                SoftwareUpdateFailureKind::GENERAL},
    FailureCase{"NoOutput", "exit 1\n", "Native updater exited with code 1: No diagnostics were produced",
                SoftwareUpdateFailureKind::GENERAL},
    FailureCase{"BlankLastLine", "echo x\necho ''\nexit 2\n", "Native updater exited with code 2: ",
                SoftwareUpdateFailureKind::GENERAL},
    FailureCase{"Signal", "kill -KILL $$\n", "Native updater exited with code -9: No diagnostics were produced",
                SoftwareUpdateFailureKind::GENERAL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, LinesEndAtLineFeedsCarriageReturnsAndBoth)
{
    std::vector<std::string> lines;
    const auto result = controller._run_native_updater(
        helper("printf 'a\\rb\\r\\nc\\nd'\n"), std::nullopt, [](const UpdateJson&) {},
        [&](std::string_view line) -> std::optional<UpdateJson> {
            lines.emplace_back(line);
            return std::nullopt;
        });
    EXPECT_EQ(lines, (std::vector<std::string>{"a\n", "b\n", "c\n", "d"}));
    EXPECT_EQ(result.event(), "finished");
}

TEST_F(RunnerTest, NullLineReachesTheTextParser)
{
    const auto result = controller._run_native_updater(helper("echo null\n"), std::nullopt, nullptr,
                                                       [](std::string_view line) -> std::optional<UpdateJson> {
                                                           if (line.substr(0, 4) != "null")
                                                               return std::nullopt;
                                                           return UpdateJson::object({{"event", "from_text"}});
                                                       });
    EXPECT_EQ(result.event(), "from_text");
}

TEST_F(RunnerTest, TokenIsRedactedInLogsButKeptInEvents)
{
    std::optional<UpdateJson> event;
    controller._run_native_updater(
        helper("echo '{\"event\": \"started\", \"feed_url\": \"https://h/a?sv=1&sig=TOPSECRET\"}'\n"
               "echo 'warning ?sv=1&sig=TOPSECRET' >&2\n"
               "echo '{\"event\": \"download_progress\", \"percent\": 3}'\n"),
        std::nullopt, [&](const UpdateJson& e) {
            if (e["event"] == "started")
                event = e;
        });
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["feed_url"], "https://h/a?sv=1&sig=TOPSECRET");
    EXPECT_EQ(log.text().find("TOPSECRET"), std::string::npos) << log.text();
    EXPECT_EQ(log.count("(WARNING"), 1) << log.text();
    EXPECT_EQ(log.count("Software updater helper: warning <redacted-sas-token>"), 1) << log.text();
    EXPECT_EQ(log.count("download_progress"), 0) << log.text();
}

TEST_F(RunnerTest, EnvironmentIsTheWholeEnvironment)
{
    std::optional<UpdateJson> event;
    controller._run_native_updater(helper("echo \"{\\\"event\\\": \\\"env\\\", \\\"v\\\": \\\"$ONLY$HOME\\\"}\"\n"),
                                   SoftwareUpdateController::Environment{{"ONLY", "x"}},
                                   [&](const UpdateJson& e) { event = e; });
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["v"], "x");
}

TEST_F(RunnerTest, MissingProgramRaisesTheSystemError)
{
    EXPECT_THROW(controller._run_native_updater({(home() / "absent").string()}), std::system_error);
}

// Runs the helper on its own thread; the test thread plays the GUI thread that stops the controller.
class StoppedRun
{
public:
    StoppedRun(TestController& controller, std::vector<std::string> command)
        : _thread([this, &controller, command] {
              try {
                  controller._run_native_updater(command, std::nullopt, [this](const UpdateJson&) {
                      std::lock_guard held(_lock);
                      _ready = true;
                      _changed.notify_all();
                  });
                  _outcome = "returned";
              } catch (const updater::SoftwareUpdaterShutdown&) {
                  _outcome = "shutdown";
              } catch (const std::exception& error) {
                  _outcome = error.what();
              }
          })
    {
    }
    ~StoppedRun()
    {
        if (_thread.joinable())
            _thread.join();
    }
    bool wait_ready()
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(30)), [this] { return _ready; });
    }
    std::string outcome()
    {
        _thread.join();
        return _outcome;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _ready = false;
    std::string _outcome;
    std::thread _thread;
};

TEST_F(RunnerTest, StopDuringARunEndsItWithShutdown)
{
    StoppedRun run(controller, helper("echo '{\"event\": \"ready\"}'\nexec sleep 60\n"));
    ASSERT_TRUE(run.wait_ready());
    controller.stop();
    EXPECT_EQ(run.outcome(), "shutdown");
    EXPECT_THROW(controller._run_native_updater(helper("exit 0\n")), updater::SoftwareUpdaterShutdown);
}

// The quit waits in stop(): a helper that ignores the request is killed at its 2 s deadline.
TEST_F(RunnerTest, HelperIgnoringTerminationIsKilledAtTheStopDeadline)
{
    StoppedRun run(controller, helper("trap '' TERM\necho '{\"event\": \"ready\"}'\nwhile :; do sleep 1; done\n"));
    ASSERT_TRUE(run.wait_ready());
    const auto started = std::chrono::steady_clock::now();
    controller.stop();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, updater::STOP_WAIT_SEC - std::chrono::milliseconds(100));
    EXPECT_LT(waited, updater::HELPER_TERMINATION_GRACE_SEC);
    EXPECT_EQ(run.outcome(), "shutdown");
    EXPECT_EQ(log.count("Software updater helper ignored the termination request; killing it:"), 1) << log.text();
}

// A helper stopped in mid-update (Ctrl-Z, kill -STOP, a debugger) is asked to end like a running one: it cleans up
// at the stop instead of being killed at the deadline with its request still pending.
TEST_F(RunnerTest, AStoppedHelperEndsAtTheStopWithItsOwnCleanUp)
{
    const fs::path pid_file = home() / "helper.pid";
    const fs::path cleaned = home() / "cleaned";
    StoppedRun run(controller, helper("trap 'touch \"" + cleaned.string() + "\"; exit 1' TERM\necho $$ > \""
                                      + pid_file.string() + "\"\necho '{\"event\": \"ready\"}'\nkill -STOP $$\n"
                                      "while :; do sleep 1; done\n"));
    ASSERT_TRUE(run.wait_ready());
    std::string pid;
    std::ifstream(pid_file) >> pid;
    ASSERT_FALSE(pid.empty());
    // Polling the helper's state, not synchronising threads: it stops itself right after its line.
    const auto bound = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
    std::string state;
    while (state != "T" && std::chrono::steady_clock::now() < bound) {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string pid_field, name;
        stat >> pid_field >> name >> state;
        if (state != "T")
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(state, "T");
    controller.stop();
    EXPECT_EQ(run.outcome(), "shutdown");
    EXPECT_TRUE(fs::exists(cleaned));
    EXPECT_EQ(log.count("Software updater helper ignored the termination request; killing it:"), 0) << log.text();
}

}   // namespace
