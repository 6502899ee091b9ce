// The program with a scratch HOME: what a fresh start logs, how SIGTERM ends it, and a camera layer without drivers.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Utils/OS/private_folder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DBusAddress.h"
#include "tests/support/DesktopEntryLaunch.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SilentUnixListener.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;

class MainWindowBlackBoxTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        fs::create_directories(user_folder());
        _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini", "[Debug]\nExecution = Standard\n");
    }

    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }

    // Starts the program; answers its process id.
    pid_t start(const std::map<std::string, std::string>& environment = {})
    {
        std::map<std::string, std::string> values = {{"HOME", home().string()},
                                                     {"QT_QPA_PLATFORM", "offscreen"},
                                                     {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT}};
        for (const auto& [name, value] : environment)
            values[name] = value;
        EnvironmentChanges changes;
        for (const auto& [name, value] : values)
            changes[name] = value;
        return spawn_program(ORVEL_PROGRAM, {}, changes);
    }

    // The exit status, or -1 when it had to be killed after 60 s.
    static int wait_for_end(pid_t pid) { return wait_for_exit(pid); }

    // Runs the probe's settings command on the user folder; answers its standard output.
    std::string probe_settings(const std::vector<std::string>& arguments) const
    {
        std::string command = std::string("'") + ORVEL_PROBE + "' user-settings --user-folder '"
            + user_folder().string() + "' --analytics-id black-box";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        command = "HOME='" + home().string() + "' " + command + " 2>/dev/null";
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                output.append(buffer, n);
            ::pclose(pipe);
        }
        return output;
    }

    bool log_shows(const std::string& part) const { return file_shows(user_folder() / "log.txt", part); }
    static bool file_shows(const fs::path& file, const std::string& part)
    {
        return ScratchFolder::file_shows(file, part);
    }
};

// Its tests run the program with the tracker on, which binds the result server's fixed legacy port: they hold the
// lock of the other tests that do (CMakeLists.txt).
class MainWindowBlackBoxTrackingTest : public MainWindowBlackBoxTest
{
protected:
    // Starts the program to track at launch with the scenario's camera `guid` (named `name`) stored, on one named
    // screen: without EDID its name is its id, so the stored main screen is there and the camera is tried.
    pid_t start_tracking(const std::string& scenario, const std::string& guid, const std::string& name)
    {
        _scratch.write_file("one_screen.json", R"({"screens": [{"name": "Main", "x": 0, "y": 0, "width": 1920,
            "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        probe_settings({"--set", "CameraUid", "\"" + guid + "\"", "--set", "Camera Name", "\"" + name + "\"", "--set",
                        "MainScreenUid", "\"Main\"", "--set", "StartTrackerAtAppLaunch", "true"});
        return start({{"CORVANE_STREAMING_SCENARIO", (home() / scenario).string()},
                      {"QT_QPA_PLATFORM", orvel_test::offscreen_with_screens(home() / "one_screen.json")}});
    }
};

TEST_F(MainWindowBlackBoxTest, AFreshStartShowsTheQuickSetupAndSigtermQuitsInOrder)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(started) << log();
    EXPECT_TRUE(in_order(log(), {"get_current_screens_configuration: 3", "get_current_screens_configuration: 4",
                                  "MainWindow._init_app_as_access_has_been_granted_and_show: start",
                                  "MainWindow._init_app_as_access_has_been_granted_and_show: done",
                                  "UI watchdog started"}))
        << log();
    EXPECT_TRUE(in_order(log(), {"UI watchdog started", "MainWindow._onQuit: start",
                                  "MainWindow._onQuit: terminating BackendManager", "BackendManager: terminating",
                                  "MainWindow._onQuit: quit instance", "MainWindow._onQuit: done",
                                  "App session duration: ", "--------------------------------------------------------"}))
        << log();
}

// A bus that takes the connection and never answers (a stopped daemon, a silent proxy): the start goes on without it
// once its bound has passed, says so, and SIGTERM still ends the program at once.
struct SilentBusCase {
    const char* name;
    const char* variable;
    const char* line;
};

class MainWindowBlackBoxSilentBusTest : public MainWindowBlackBoxTest,
                                        public ::testing::WithParamInterface<SilentBusCase>
{
};

TEST_P(MainWindowBlackBoxSilentBusTest, HoldsTheStartOnlyForItsBound)
{
    const SilentUnixListener silent((home() / "silent_bus").string());
    const std::string address = dbus_unix_path_address((home() / "silent_bus").string());
    const pid_t pid = start({{GetParam().variable, address}});
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(started) << log();
    EXPECT_NE(log().find(GetParam().line + address + " took the connection"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowBlackBoxSilentBusTest,
    ::testing::Values(SilentBusCase { "TheSystemBus", "DBUS_SYSTEM_BUS_ADDRESS",
                          "WindowsOSNotificationsManager: the system bus is not used: the bus at " },
        SilentBusCase { "TheSessionBus", "DBUS_SESSION_BUS_ADDRESS", "App: the session bus is not used: the bus at " }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowBlackBoxTest, AClientServiceThatCannotBindSaysWhyOnceAndTheProgramRunsOn)
{
    // A folder that is not empty where the request socket belongs: it cannot be removed, so nothing binds there. The
    // user folder is passed over for that, so the short folder the endpoints would go to next holds one too; a
    // runtime folder that is not private is not tried.
    _scratch.write_file(".local/share/Orvel Eye Zevarez/comms1/kept.txt", "someone's file");
    const fs::path short_base = "/tmp/orvel-eye-tracker-" + std::to_string(::geteuid());
    if (!fs::exists(short_base)) {
        fs::create_directory(short_base);
        fs::permissions(short_base, fs::perms::owner_all);
    }
    const fs::path next = short_base / ("orvel-" + fnv1a_hex(user_folder().generic_string()));
    fs::create_directories(next / "comms1");
    fs::permissions(next, fs::perms::owner_all);
    std::ofstream(next / "comms1/kept.txt") << "someone's file";
    struct RemoveAtEnd
    {
        fs::path folder;
        ~RemoveAtEnd() { fs::remove_all(folder); }
    } remove_next{next};
    fs::create_directories(home() / "shared-run");
    fs::permissions(home() / "shared-run", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read
                                              | fs::perms::group_exec | fs::perms::others_exec);
    const pid_t pid = start({{"XDG_RUNTIME_DIR", (home() / "shared-run").string()}});
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    const bool reported = started && log_shows("the client service did not start, games cannot connect: ");
    const bool deferred_start_done
        = reported && log_shows("OrvelWebcamMainWindow._init_functionality: done starting listening");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(started) << log();
    ASSERT_TRUE(reported) << log();
    EXPECT_TRUE(deferred_start_done) << log();
    const std::string text = log();
    const auto first = text.find("the client service did not start");
    EXPECT_EQ(text.find("the client service did not start", first + 1), std::string::npos) << "said once\n" << text;
    EXPECT_EQ(text.find("Unhandled error"), std::string::npos) << text;
    EXPECT_TRUE(in_order(text, {"the client service did not start", "MainWindow._onQuit: start",
                                "MainWindow._onQuit: done", "App session duration: "}))
        << text;
    EXPECT_EQ(ScratchFolder::read_file(user_folder() / "comms1/kept.txt"), "someone's file");
}

TEST_F(MainWindowBlackBoxTest, WithoutTheWebcamDriverTheStartEndsWithTheErrorAndStatusZero)
{
    const pid_t pid = start({{"CORVANE_STREAMING_SCENARIO", ORVEL_NO_DRIVERS_SCENARIO}});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    EXPECT_TRUE(in_order(log(), {"(ERROR ", ") Unable to enable drivers.\n", "(ERROR ", ") Quitting the app.\n",
                                  "MainWindow._onQuit: start", "MainWindow._onQuit: terminating BackendManager",
                                  "MainWindow._onQuit: done", "App session duration: "}))
        << log();
    EXPECT_EQ(log().find("Running application..."), std::string::npos) << log();
}

TEST_F(MainWindowBlackBoxTest, AFirstStartStoresTheFirstCurrentProfileAndMakesTheProfilesFolder)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    const bool started = log_shows("UI watchdog started");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(started) << log();
    EXPECT_TRUE(fs::is_directory(user_folder() / "profiles" / "ImmersiveCamera"));
    const std::string stored
        = probe_settings({"--get", "InGameCameraCurrentProfileIdV2", "--get", "ImmersiveCameraDefaultSettingsSetOnceV2"});
    EXPECT_NE(stored.find("Default Profile"), std::string::npos) << stored;
    EXPECT_NE(stored.find("MEMORY"), std::string::npos) << stored;
    EXPECT_NE(stored.find("true"), std::string::npos) << stored;
}

TEST_F(MainWindowBlackBoxTest, AStartWithTheMainScreenGoneRaisesThePopupAndSigtermStillQuits)
{
    probe_settings({"--set", "CameraUid", "\"SYN-WEBCAM-0001\"", "--set", "MainScreenUid", "\"no-such-screen\"",
                    "--set", "StartTrackerAtAppLaunch", "true"});
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    const bool shown
        = log_shows("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: showing the popup");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(shown) << log();
    EXPECT_TRUE(in_order(log(), {"BackendManager.request_data_for_consumer: failed",
                                  "MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: "
                                  "showing the popup",
                                  "MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: done",
                                  "MainWindow._onQuit: start", "MainWindow._onQuit: done", "App session duration: "}))
        << log();
}

TEST_F(MainWindowBlackBoxTest, AFirstStartStoresTheSyntheticWebcamAndAppliesTheScreens)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    const bool stored = log_shows("MainWindow._onSaveModifiedSettings: done");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(stored) << log();
    const std::string settings = probe_settings(
        {"--get", "CameraUid", "--get", "Camera Name", "--get", "CameraExclusiveControl", "--get", "CameraFormat"});
    EXPECT_TRUE(in_order(settings, {"\"SYN-WEBCAM-0001\"", "\"Synthetic Webcam\"", "true"})) << settings;
    EXPECT_TRUE(settings.find("\"640x480@30\"") != std::string::npos
                || settings.find("\"1280x720@30\"") != std::string::npos
                || settings.find("\"1280x720@60\"") != std::string::npos)
        << settings;
    const std::string prefix = "MainWindow._updateToCurrentScreenConfiguration: ";
    EXPECT_TRUE(in_order(log(), {prefix + "Rejecting as current config is", prefix + "GazeOverlay",
                                  prefix + "PrivacyGuard", prefix + "WindowSwitcher", prefix + "MouseJumpManager",
                                  prefix + "MultiScreenPointerWidget", prefix + "SinglePointCalibration",
                                  prefix + "SettingsDialog", prefix + "_updateConfigurationRequiredInfo",
                                  prefix + "done"}))
        << log();
}

TEST_F(MainWindowBlackBoxTest, AmongSeveralCamerasTheOneWithMostFormatsIsStored)
{
    _scratch.write_file("cameras.json", R"({"drivers": ["NETWORK_DEVICE", "V4L2_WEBCAM"], "devices": [
        {"guid": "CAM-TWO", "friendly_name": "Two Formats", "formats": ["640x480@30", "1280x720@30"]},
        {"guid": "CAM-THREE", "friendly_name": "Three Formats", "formats": ["640x480@30", "1280x720@30", "1920x1080@30"]},
        {"guid": "CAM-THREE-B", "friendly_name": "Three Later", "formats": ["640x480@30", "800x600@30", "1024x768@30"]}]})");
    const pid_t pid = start({{"CORVANE_STREAMING_SCENARIO", (home() / "cameras.json").string()}});
    ASSERT_GT(pid, 0);
    const bool stored = log_shows("MainWindow._onSaveModifiedSettings: done");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(stored) << log();
    const std::string settings = probe_settings({"--get", "CameraUid", "--get", "Camera Name"});
    EXPECT_TRUE(in_order(settings, {"\"CAM-THREE\"", "\"Three Formats\""})) << settings;
}

TEST_F(MainWindowBlackBoxTrackingTest, AConfiguredCameraThatFailsToStartAsksForTheReconfiguration)
{
    _scratch.write_file("failing.json", R"({"drivers": ["NETWORK_DEVICE", "V4L2_WEBCAM"], "devices": [
        {"guid": "CAM-FAILS", "friendly_name": "Failing Camera", "formats": ["640x480@30"], "start": "fail"}]})");
    const pid_t pid = start_tracking("failing.json", "CAM-FAILS", "Failing Camera");
    ASSERT_GT(pid, 0);
    const bool needed = log_shows("MainWindow._onDeviceUsageChanged: the reconfiguration menu is needed");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    EXPECT_TRUE(needed) << log();
}

// A camera scenario the program cannot use, as a user may leave one: the program starts and keeps running with the
// cameras the file describes well (none when none is left), and says once, on standard error and in the log, which
// file is wrong and how.
TEST_F(MainWindowBlackBoxTest, ABadCameraScenarioIsSaidOnceAndTheProgramRunsWithTheOtherCameras)
{
    fs::create_directories(home() / "scenario_folder.json");
    _scratch.write_file("broken.json", "{\"devices\": [");
    _scratch.write_file("fps_overflow.json", R"({"devices": [{"guid": "GOOD-CAM", "friendly_name": "Good Camera"},
        {"guid": "FILE-CAM", "source": {"file": "/usr/share/doc/opencv-doc/examples/data/Megamind.avi",
         "fps": 4294967326}}]})");
    struct Case {
        std::string file;
        std::string said;
    };
    for (const Case& c : {Case{"scenario_folder.json", "is a directory"}, Case{"broken.json", "not valid JSON"},
                          Case{"absent.json", "no such file"},
                          Case{"fps_overflow.json", "device 'FILE-CAM' is left out: bad value of 'fps'"}}) {
        const fs::path scenario = home() / c.file;
        const fs::path errors = home() / (c.file + ".stderr");
        fs::remove(user_folder() / "log.txt");
        EnvironmentChanges changes = {{"HOME", home().string()}, {"QT_QPA_PLATFORM", "offscreen"},
                                      {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT},
                                      {"CORVANE_STREAMING_SCENARIO", scenario.string()}};
        const pid_t pid = spawn_program("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", ORVEL_PROGRAM, errors.string()}, changes);
        ASSERT_GT(pid, 0);
        const bool running = log_shows("UI watchdog started");
        const bool alive = ::kill(pid, 0) == 0;
        ::kill(pid, SIGTERM);
        EXPECT_EQ(wait_for_end(pid), 0) << c.file << log();
        EXPECT_TRUE(running && alive) << c.file << log();
        const std::string line = "camera scenario " + scenario.string() + ": ";
        const std::string text = log();
        EXPECT_EQ(occurrences(text, line), 1u) << c.file << text;
        EXPECT_NE(text.find(line), std::string::npos) << text;
        if (text.find(line) != std::string::npos) {
            EXPECT_EQ(text.compare(text.find(line) + line.size(), c.said.size(), c.said), 0) << text;
        }
        const std::string said = ScratchFolder::read_file(errors);
        EXPECT_NE(said.find(line + c.said), std::string::npos) << c.file << ": " << said;
        EXPECT_EQ(text.find("Unhandled error"), std::string::npos) << text;
    }
}

// The configured webcam plays a clip that is cut to nothing while the program tracks: the program reports it once as
// a camera that fails (the tracker goes off and the reconfiguration popup is asked for) and closes the camera, as
// the tracker's off gives; the clip put back is not played while the tracker is off.
TEST_F(MainWindowBlackBoxTrackingTest, AClipThatGoesBadWhileTrackingIsReportedOnceAndTheCameraIsClosed)
{
    const fs::path clip = home() / "clip.avi";
    fs::copy_file("/usr/share/doc/opencv-doc/examples/data/Megamind.avi", clip);
    _scratch.write_file("clip.json", R"({"drivers": ["NETWORK_DEVICE", "V4L2_WEBCAM"], "devices": [{"guid": "FILE-CAM",
        "friendly_name": "Clip Camera", "source": {"file": "clip.avi", "fps": 30}}]})");
    const pid_t pid = start_tracking("clip.json", "FILE-CAM", "Clip Camera");
    ASSERT_GT(pid, 0);
    const fs::path streaming_log = user_folder() / "streaming.log";
    const bool tracking = log_shows("ConnectionManager: Started working device: FILE-CAM");
    fs::resize_file(clip, 0);
    const bool reported = log_shows("MainWindow._disableTrackingForFeaturesUsageAndLaunchBlockingReconfigurationMenu: showing the popup");
    const bool closed = log_shows("ConnectionManager._stop_working_devices_nolock: Disconnected working device: FILE-CAM");
    fs::copy_file("/usr/share/doc/opencv-doc/examples/data/Megamind.avi", clip, fs::copy_options::overwrite_existing);
    const bool played = ScratchFolder::file_shows(streaming_log, "of FILE-CAM can be read again", std::chrono::seconds(3));
    const bool alive = ::kill(pid, 0) == 0;
    ::kill(pid, SIGTERM);
    EXPECT_EQ(wait_for_end(pid), 0) << log();
    ASSERT_TRUE(tracking) << log();
    EXPECT_TRUE(reported) << log();
    EXPECT_TRUE(closed) << log();
    EXPECT_FALSE(played) << ScratchFolder::read_file(streaming_log);
    EXPECT_TRUE(alive);
    const std::string text = log();
    EXPECT_EQ(occurrences(text, "ConnectionManager: device encountered runtime failure"), 1u) << text;
    const std::string streaming = ScratchFolder::read_file(streaming_log);
    EXPECT_EQ(streaming.find("cannot be read"), streaming.rfind("cannot be read")) << streaming;
}

// The engine root of a development run, reached through a path that needs every kind of Desktop Entry quoting.
fs::path awkward_link_to_engine_root(const fs::path& folder)
{
    const fs::path link = folder / "engine root \"q\" 'x' $HOME 100% a\\b `id`";
    fs::create_directory_symlink(ORVEL_OCULITH_SDK_ROOT, link);
    return link;
}

TEST_F(MainWindowBlackBoxTest, TheStartAtLoginEntryStartsTheProgramAsTheDesktopWouldWithItsEngineRoot)
{
    const fs::path root = awkward_link_to_engine_root(home());
    const fs::path entry = home() / ".config/autostart/Orvel Eye Zevarez.desktop";
    const pid_t first = start({{"OCULITH_SDK_ROOT", root.string()}});
    ASSERT_GT(first, 0);
    const bool started = log_shows("UI watchdog started");
    ::kill(first, SIGTERM);
    ASSERT_EQ(wait_for_end(first), 0) << log();
    ASSERT_TRUE(started) << log();
    ASSERT_TRUE(fs::exists(entry)) << "Run at Startup is on by default";
    const std::string text = ScratchFolder::read_file(entry);
    EXPECT_NE(text.find("Exec=env "), std::string::npos) << text;
    EXPECT_NE(text.find(" --minimized\n"), std::string::npos) << "a login starts it in the tray\n" << text;

    // At login: the session's own environment, without the engine root the development run was started with.
    fs::remove(user_folder() / "log.txt");
    std::string error;
    const pid_t at_login = launch_desktop_entry(entry.string(),
        {{"OCULITH_SDK_ROOT", std::nullopt}, {"HOME", home().string()}, {"QT_QPA_PLATFORM", "offscreen"}}, error);
    ASSERT_GT(at_login, 0) << error;
    // Up once its watchdog runs; a start that cannot find the root ends before, with status 1.
    int status = 0;
    bool ended_early = false;
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(std::chrono::seconds(60));
    while (log().find("UI watchdog started") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(at_login, &status, WNOHANG) == at_login) {
            ended_early = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the log file
    }
    ASSERT_FALSE(ended_early) << "status " << WEXITSTATUS(status) << "\n" << log();
    const bool started_at_login = log().find("UI watchdog started") != std::string::npos;
    ::kill(at_login, SIGTERM);
    EXPECT_EQ(wait_for_end(at_login), 0) << log();
    EXPECT_TRUE(started_at_login) << log();
}

}   // namespace
}   // namespace orvel_test
