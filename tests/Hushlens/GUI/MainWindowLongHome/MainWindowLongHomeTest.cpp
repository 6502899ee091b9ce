// The program under a home of 200 characters, whose user folder cannot hold a socket address: it keeps running, a
// second start hands over to it with status 0, and a game that reads the contract file receives tracking.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ProgramWorld.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class MainWindowLongHomeTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(long_home.string().size(), 200u);
        fs::create_directories(user_folder());
        _scratch.write_file(fs::relative(user_folder() / "config.ini", home()).string(),
                            "[Debug]\nStartup = Standard\nExecution = Standard\n");
        environment = make_program_world(_scratch, long_home, ORVEL_OCULITH_SDK_ROOT);
    }
    void TearDown() override
    {
        if (_first > 0) {
            ::kill(_first, SIGKILL);
            wait_for_exit(_first, 10s);
        }
    }

    fs::path user_folder() const { return long_home / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }

    bool log_shows(const std::string& part) const
    {
        return wait_for_text_of_program((user_folder() / "log.txt").string(), part, _first);
    }

    // Whether the first start still runs; an end is left for wait_for_exit to collect.
    bool running() const { return still_running(_first); }

    ChildResult run(const std::string& program, const std::vector<std::string>& arguments) const
    {
        return run_in_world(environment, program, arguments);
    }

    const fs::path long_home = home() / ("h" + std::string(200 - home().string().size() - 2, 'h'));
    EnvironmentChanges environment;
    pid_t _first = -1;
};

TEST_F(MainWindowLongHomeTest, TheProgramRunsOnASecondStartHandsOverAndAGameReceivesTracking)
{
    // The synthetic webcam on the one screen, tracking from the start.
    const ChildResult stored = run(ORVEL_PROBE, {"user-settings", "--user-folder", user_folder().string(),
                                                 "--analytics-id", "long-home", "--set", "CameraUid",
                                                 "\"SYN-WEBCAM-0001\"", "--set", "MainScreenUid", "\"Main\"", "--set",
                                                 "StartTrackerAtAppLaunch", "true"});
    ASSERT_EQ(stored.exit_code, 0) << stored.err;

    _first = spawn_program(ORVEL_PROGRAM, {}, environment);
    ASSERT_GT(_first, 0);
    ASSERT_TRUE(log_shows("TrackingResultServer.start_listening_api_requests: done creating controller")) << log();
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();

    // A game finds the program through the contract file and its stream.
    const std::string seconds = std::to_string(load_scaled(8s).count() / 1000);
    const ChildResult game = run(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "stream", "--seconds", seconds, "--start"});
    ASSERT_EQ(game.exit_code, 0) << game.out << game.err;
    EXPECT_NE(game.out.find("status 1 at "), std::string::npos) << game.out << "\n" << log();
    EXPECT_NE(game.out.find("summary status 1 "), std::string::npos) << game.out;
    ASSERT_TRUE(running()) << log();

    // A second start finds the first and ends with status 0; the first runs on.
    const ChildResult second = run(ORVEL_PROGRAM, {"--minimized"});
    EXPECT_EQ(second.exit_code, 0) << second.err;
    EXPECT_TRUE(running()) << log();
    const std::string text = log();
    EXPECT_EQ(text.find("Unhandled error"), std::string::npos) << text;
    EXPECT_EQ(text.find("File name too long"), std::string::npos) << text;

    ::kill(_first, SIGTERM);
    EXPECT_EQ(wait_for_exit(_first, load_scaled(60s)), 0) << log();
    _first = -1;
}

}   // namespace
}   // namespace orvel_test
