// A start of the program with seeded settings logs the power mode, the camera and screen hand-over, the hotkey
// registration and the filtering, in the order the start applies them; with a recording journal named, the privacy view
// and the window switcher are built and recorded.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

// The one screen of the offscreen layout; without display data its name is its id.
constexpr char OFFSCREEN_SCREEN_UID[] = "StartupScreen";

class MainWindowStartupLogTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        fs::create_directories(user_folder());
        _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini", "[Debug]\nExecution = Standard\n");
    }
    void TearDown() override
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }

    void seed(const std::vector<std::pair<std::string, std::string>>& values) const
    {
        std::string command = std::string("HOME='") + home().string() + "' '" + ORVEL_PROBE
            + "' user-settings --user-folder '" + user_folder().string() + "' --analytics-id start-up";
        for (const auto& [key, json] : values)
            command += " --set '" + key + "' '" + json + "'";
        ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
    }

    void start(const std::map<std::string, std::string>& extra = {})
    {
        std::map<std::string, std::string> values = { { "HOME", home().string() },
            { "QT_QPA_PLATFORM", orvel_test::offscreen_with_screens(ORVEL_SCREEN_LAYOUT) },
            { "OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT } };
        for (const auto& [name, value] : extra)
            values[name] = value;
        EnvironmentChanges changes;
        for (const auto& [name, value] : values)
            changes[name] = value;
        _pid = spawn_program(ORVEL_PROGRAM, {}, changes);
        ASSERT_GT(_pid, 0);
    }

    // Waits for the line, then ends the program with SIGTERM; answers whether the line came and the program ended.
    bool run_until(const std::string& part)
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(60));
        bool seen = false;
        while (!(seen = log().find(part) != std::string::npos) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the log file
        ::kill(_pid, SIGTERM);
        const bool ended = wait_for_exit(_pid) != -1;
        _pid = -1;   // reaped either way
        return seen && ended;
    }

    pid_t _pid = -1;
};

TEST_F(MainWindowStartupLogTest, TheStartLogsThePowerModeFilteringHotkeysAndTheHandOver)
{
    seed({ { "CameraUid", "\"SYN-WEBCAM-0001\"" }, { "Camera Name", "\"Synthetic Webcam\"" },
        { "MainScreenUid", std::string("\"") + OFFSCREEN_SCREEN_UID + "\"" }, { "Power Mode", "3" },
        { "HeadTrackingFilteringAmount", "50" }, { "GazeFilteringAmount", "35" } });
    start();
    ASSERT_TRUE(run_until("UI watchdog started")) << log();
    // The stand-in camera is listed but not yet open when the backend is made, so the hand-over at start is refused
    // and said so with the stored names; the accepted form is the information line of the appliers' own tests.
    EXPECT_TRUE(in_order(log(),
        { "- User selected power mode set to:  3\n",
            std::string("MainWindow._updateSelectedCameraAndScreenInBackendManager: user selected devices could not be "
                        "set:  camera: Synthetic Webcam ; camera_uid: SYN-WEBCAM-0001 ; screen_uid: ")
                + OFFSCREEN_SCREEN_UID + "\n",
            "MainWindow._updateHotkeys: start", "MainWindow._updateHotkeys: done",
            "_updateFiltering: head:0.5, gaze:0.35\n", "MainWindow._updateFiltering: done" }))
        << log();
    // No module on this platform: the privacy view and the window switcher are absent.
    EXPECT_NE(log().find("Graphics effects disabled (Proton or import failure). Privacy guard and window switcher are NOOP."),
        std::string::npos);
}

TEST_F(MainWindowStartupLogTest, ANamedJournalRecordsThePrivacyViewAndTheWindowSwitcher)
{
    seed({ { "CameraUid", "\"SYN-WEBCAM-0001\"" }, { "Camera Name", "\"Synthetic Webcam\"" },
        { "MainScreenUid", std::string("\"") + OFFSCREEN_SCREEN_UID + "\"" }, { "Effect Diameter", "30" } });
    const fs::path journal = home() / "effects.jsonl";
    start({ { "CORVANE_GRAPHICS_EFFECTS_RECORD", journal.string() } });
    ASSERT_TRUE(run_until("UI watchdog started")) << log();
    const std::string recorded = ScratchFolder::read_file(journal);
    EXPECT_TRUE(in_order(recorded,
        { R"({"object": "WindowSwitchingGazeEffect#1", "call": "new", "args": []})",
            R"({"object": "DesktopOverlayGazeEffect#1", "call": "new", "args": [)",
            R"({"object": "DesktopOverlayGazeEffect#1", "call": "stop", "args": []})",
            R"({"object": "DesktopOverlayGazeEffect#1", "call": "set_ellipse_view", "args": [288, 288]})",
            R"({"object": "WindowSwitchingGazeEffect#1", "call": "update_screen", "args": [[)" }))
        << recorded;
    EXPECT_EQ(log().find("Graphics effects disabled"), std::string::npos);
}

}   // namespace
}   // namespace orvel_test
