// The product program through its real start-up path, with analytics sent to a local server and the account
// stand-in following a scenario: it builds the standalone window, runs, and ends on SIGTERM with status 0 after the
// standalone, variant and generic quit steps, in that order.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

// Starts the program, waits (bounded) for its UI watchdog line, then sends SIGTERM and hands back its status.
constexpr char RUN_UNTIL_STARTED_THEN_TERMINATE[] = R"(
"$1" & pid=$!
i=0
while ! grep -q "UI watchdog started" "$2" 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 900 ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -TERM $pid 2>/dev/null
wait $pid
)";

class OrvelWebcamMainWindowStandaloneRunTest : public ScratchHomeTest
{
protected:
    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }
};

TEST_F(OrvelWebcamMainWindowStandaloneRunTest, StartsTheStandaloneWindowAndQuitsInOrderOnSigterm)
{
    LocalHttpServer analytics([](const HttpRequest&) { return HttpResponse{200, "OK", {}, "1"}; });
    fs::create_directories(user_folder());
    _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini",
                        "[Debug]\nExecution = Standard\n[General]\nAnonymousAppUsageForAnalytics = true\n");
    _scratch.write_file("scenario.json", R"({"current_user": null, "statuses": [{"after_ms": 0, "status": "NOT_SIGNED_IN"}]})");

    ChildOptions options;
    options.environment = {{"HOME", home().string()},
                           {"QT_QPA_PLATFORM", "offscreen"},
                           {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT},
                           {"ORVEL_ANALYTICS_API_HOST", "http://127.0.0.1:" + std::to_string(analytics.port())},
                           {"CORVANE_USER_AUTH_SCENARIO", (home() / "scenario.json").string()}};
    options.timeout = std::chrono::seconds(100);
    const ChildResult result = run_child("/bin/sh", {"-c", RUN_UNTIL_STARTED_THEN_TERMINATE, "sh", ORVEL_PROGRAM,
                                                     (user_folder() / "log.txt").string()},
                                         options);
    const std::string text = log();
    ASSERT_FALSE(result.timed_out) << text;
    EXPECT_EQ(result.exit_code, 0) << text;
    ASSERT_NE(text.find("UI watchdog started"), std::string::npos) << text;

    // The standalone steps first (its update settings and controller), then the variant's analytics end, then the
    // generic quit order.
    const auto scheduling = text.find("Software update scheduling started: channel=");
    const auto standalone_quit = text.find("OrvelWebcamMainWindowStandalone._onQuit");
    const auto generic_quit = text.find("MainWindow._onQuit");
    ASSERT_NE(scheduling, std::string::npos) << "the standalone window built its update controller\n" << text;
    ASSERT_NE(standalone_quit, std::string::npos) << text;
    ASSERT_NE(generic_quit, std::string::npos) << text;
    EXPECT_LT(scheduling, standalone_quit) << text;
    EXPECT_LT(standalone_quit, generic_quit) << text;
    EXPECT_NE(text.find("channel= beta"), std::string::npos) << "a fresh start follows beta\n" << text;

    std::string received;
    for (const HttpRequest& request : analytics.requests())
        received += request.method + " " + request.target + "\n" + request.body + "\n";
    const auto app_start = received.find("\"App Start\"");
    const auto app_end = received.find("\"App End\"");
    ASSERT_NE(app_start, std::string::npos) << received;
    ASSERT_NE(app_end, std::string::npos) << received;
    EXPECT_LT(app_start, app_end) << received;
}

}   // namespace
}   // namespace orvel_test
