// The program's quit while a camera's thread never comes back from a frame's delivery, as a webcam driver held in a
// call: the quit waits for it and frees nothing it uses, yet the process ends. Alone, a signal ends it at the quit's
// bound with the freeze report and a line naming what the quit waited for; a second signal ends it at once.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Common/Utils/OS/QuitDeadline.h"
#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/Hushlens/GUI/ProgramWorld.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* HELD_CAMERA = "SYN-HELD-0001";

class MainWindowHeldCameraQuitTest : public ProgramRunsTest
{
protected:
    void SetUp() override
    {
        ProgramRunsTest::SetUp();
        // Thirty frames reach the tracker, then the camera's thread is held in the next one's delivery.
        const fs::path scenario = _scratch.write_file(
            "held_camera.json", std::string(R"({"devices": [{"guid": ")") + HELD_CAMERA
                                    + R"(", "friendly_name": "Held Webcam", "hang_after_frames": 30}]})");
        world = make_program_world(_scratch, home(), ORVEL_OCULITH_SDK_ROOT);
        world["CORVANE_STREAMING_SCENARIO"] = scenario.string();
        const ChildResult stored = run_in_world(world, ORVEL_PROBE,
                                                {"user-settings", "--user-folder", user_folder().string(),
                                                 "--analytics-id", "held-camera", "--set", "CameraUid",
                                                 std::string("\"") + HELD_CAMERA + "\"", "--set", "MainScreenUid",
                                                 "\"Main\"", "--set", "StartTrackerAtAppLaunch", "true"});
        ASSERT_EQ(stored.exit_code, 0) << stored.err;
    }

    // Started, and its camera's thread held.
    pid_t start_held()
    {
        const pid_t pid = start(world);
        EXPECT_GT(pid, 0);
        const bool held = pid > 0
                          && wait_for_text_of_program((user_folder() / "streaming.log").string(), "hangs for good",
                                                      pid, 90s);
        EXPECT_TRUE(held) << log() << ScratchFolder::read_file(user_folder() / "streaming.log");
        return held ? pid : -1;
    }

    EnvironmentChanges world;
};

TEST_F(MainWindowHeldCameraQuitTest, ASignalEndsTheQuitAtItsBoundWithTheFreezeReportAndTheClaimGoesWithIt)
{
    // The bound, shortened for the test, is still far beyond what the quit's own bounded waits take.
    const long bound_sec = std::min<long>(static_cast<long>(quit_deadline::TIMEOUT_SEC), load_scaled(5s).count() / 1000);
    world[quit_deadline::TIMEOUT_VARIABLE] = std::to_string(bound_sec);
    const pid_t pid = start_held();
    ASSERT_GT(pid, 0);

    EXPECT_EQ(end_with(pid, SIGTERM), quit_deadline::EXIT_STATUS) << log();
    const std::string text = log();
    EXPECT_TRUE(in_order(text, {"MainWindow._onQuit: start",
                                "QuitDeadline: the quit has not finished within " + std::to_string(bound_sec)
                                    + ".0 s; it waits for the main window's teardown; ending the process with status "
                                    + std::to_string(quit_deadline::EXIT_STATUS),
                                "UI frozen (ANR) in the quit at ", "QuitDeadline: the GUI thread's stack:",
                                "remove_listener"}))
        << text;
    EXPECT_EQ(occurrences(text, "QuitDeadline: the quit has not finished"), 1u) << text;

    // The next start is not refused by a claim the ended one still holds.
    fs::rename(user_folder() / "log.txt", user_folder() / "first_run_log.txt");
    const pid_t next = start(world);
    ASSERT_GT(next, 0);
    EXPECT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", next)) << log();
}

// A start made while the quit hangs at the program's own bound waits for it: once the old one has ended with its
// report, the start runs as the instance.
TEST_F(MainWindowHeldCameraQuitTest, AStartDuringAHungQuitRunsOnceTheOldOneHasEnded)
{
    const pid_t first = start_held();
    ASSERT_GT(first, 0);
    ::kill(first, SIGTERM);
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "MainWindow._onQuit: start", first))
        << log();
    fs::rename(user_folder() / "log.txt", user_folder() / "first_run_log.txt");
    std::this_thread::sleep_for(1s);   // the case's moment in the quit, not a wait
    const pid_t second = start(world);
    ASSERT_GT(second, 0);

    const auto longest_quit = std::chrono::seconds(static_cast<long>(quit_deadline::LONGEST_QUIT_SEC));
    const std::optional<Ended> ended = next_end(longest_quit + 30s);
    ASSERT_TRUE(ended.has_value()) << log();
    EXPECT_EQ(ended->pid, first) << log();
    EXPECT_EQ(ended->status, quit_deadline::EXIT_STATUS) << log();
    EXPECT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", second)) << log();
    EXPECT_FALSE(next_end(0ms).has_value()) << "the second start ended\n" << log();
    EXPECT_EQ(occurrences(log(), "the hand-over failed"), 0u) << log();
}

struct SecondSignalCase {
    const char* name;
    int signal_number;
    const char* line;
};

class MainWindowHeldCameraSecondSignalTest : public MainWindowHeldCameraQuitTest,
                                             public ::testing::WithParamInterface<SecondSignalCase>
{
};

// The quit's bound is the program's own here: only the second signal can end it this soon.
TEST_P(MainWindowHeldCameraSecondSignalTest, EndsTheQuitAtOnceWithOneLine)
{
    pid_t pid = -1;
    {
        const SighupDefault defaults;
        pid = start_held();
    }
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    // The quit order has passed the camera's one-second wait for the held delivery and waits in the teardown.
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "MainWindow._onQuit: done", pid))
        << log();

    EXPECT_EQ(end_with(pid, GetParam().signal_number), 128 + GetParam().signal_number) << log();
    const std::string text = log();
    EXPECT_EQ(occurrences(text, GetParam().line), 1u) << text;
    EXPECT_EQ(occurrences(text, "QuitDeadline:"), 0u) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowHeldCameraSecondSignalTest, ::testing::Values(
    SecondSignalCase{"Sigterm", SIGTERM, "OrvelEyeTracker: SIGTERM during the quit; ending at once"},
    SecondSignalCase{"Sigint", SIGINT, "OrvelEyeTracker: SIGINT during the quit; ending at once"},
    SecondSignalCase{"Sighup", SIGHUP, "OrvelEyeTracker: SIGHUP during the quit; ending at once"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
