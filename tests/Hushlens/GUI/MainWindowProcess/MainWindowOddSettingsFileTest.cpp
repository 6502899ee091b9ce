// The program running on an X server of the test's own while something other than a regular file is put at the
// user folder's settings.bin: a setting the user changes then (by its hotkey) is saved at once, in an owner-only
// regular file in that place, the program still takes a second start's show request and quits at SIGTERM with
// status 0, and the next start reads the change.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/OddFiles.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr const char* PRIVACY_VIEW = "Privacy View Enabled";
constexpr const char* PRIVACY_VIEW_HOTKEYS = "HotkeyTogglePrivacyViewActionHotkeys";
// The binding Alt+M has by default; the privacy view, which has none, takes it over.
constexpr const char* BINDING_LENT = "HotkeyMouseWarpingActionHotkeys";

// What stands at settings.bin, or at the name its save is written at before the rename.
struct OddSettingsCase {
    OddFile kind;
    bool at_temporary = false;
};

class MainWindowOddSettingsFileTest : public ProgramRunsTest, public ::testing::WithParamInterface<OddSettingsCase>
{
protected:
    void SetUp() override
    {
        ProgramRunsTest::SetUp();
        const ChildResult found = run_child("/bin/sh", {"-c", "for p in Xvfb xdotool; do command -v $p >/dev/null "
                                                              "|| printf '%s ' $p; done"});
        if (!found.out.empty())
            GTEST_SKIP() << "not installed: " << found.out;
        ASSERT_TRUE(_x.running()) << "Xvfb did not start";
        _world = environment(home());
        _world["QT_QPA_PLATFORM"] = "xcb";
        _world["DISPLAY"] = _x.display;
        // A returning user's start: signed in, camera and screen chosen, so no quick setup holds the hotkeys back.
        _world["CORVANE_USER_AUTH_SCENARIO"] =
            _scratch.write_file("user_auth.json", R"({"current_user": {"email": "returning.user@example.invalid"}})")
                .string();
        _world["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
        // Nothing outside the test is reached: analytics and the tracker files go to a closed local port.
        _world["ORVEL_ANALYTICS_API_HOST"] = "http://127.0.0.1:9";
        _world["ORVEL_OPENTRACK_RAW_BASE_URL"] = "http://127.0.0.1:9/";
    }

    fs::path settings_path() const { return user_folder() / "settings.bin"; }

    // The probe's reading of the store, with `sets` (pairs of a key and a JSON value) applied first.
    Json settings(const std::vector<std::string>& sets, const std::vector<std::string>& gets) const
    {
        std::vector<std::string> arguments{"user-settings", "--user-folder", user_folder().string(),
                                           "--analytics-id", "odd-settings"};
        for (std::size_t i = 0; i + 1 < sets.size(); i += 2)
            arguments.insert(arguments.end(), {"--set", sets[i], sets[i + 1]});
        for (const std::string& key : gets)
            arguments.insert(arguments.end(), {"--get", key});
        ChildOptions options;
        options.environment = _world;
        const ChildResult read = run_child(ORVEL_PROBE, arguments, options);
        EXPECT_EQ(read.exit_code, 0) << read.err;
        return read.exit_code == 0 ? Json::parse(read.out) : Json();
    }

    // A configured, signed-in user whose privacy view has the hotkey Alt+M.
    void configure_with_a_privacy_view_hotkey()
    {
        Json lent = settings({}, {BINDING_LENT});
        ASSERT_TRUE(lent.is_object()) << lent.dump();
        const std::string binding = lent["values"][BINDING_LENT]["HotkeyActionHotkeys"].dump();
        // Xvfb's one screen is named "screen".
        settings({PRIVACY_VIEW_HOTKEYS, binding, BINDING_LENT, "[]", "CameraUid", "\"SYN-WEBCAM-0001\"",
                  "MainScreenUid", "\"screen\"", "KeepSignedIn", "true"},
                 {});
        Json bound = settings({}, {PRIVACY_VIEW_HOTKEYS, PRIVACY_VIEW});
        ASSERT_EQ(bound["values"][PRIVACY_VIEW_HOTKEYS]["HotkeyActionHotkeys"].dump(), binding);
        ASSERT_EQ(bound["values"][PRIVACY_VIEW], Json(false));
    }

    // The `run`th start's loop runs and its hotkeys are registered, by the lines it logs after its first one (the log
    // keeps every run's lines; a start that hands over logs none of them).
    bool settled(pid_t pid, std::size_t run) const
    {
        const auto deadline = std::chrono::steady_clock::now() + load_scaled(60s);
        while (std::chrono::steady_clock::now() < deadline && still_running(pid)) {
            const std::string text = log();
            std::size_t from = 0;
            for (std::size_t seen = 0; seen < run && from != std::string::npos; ++seen)
                from = text.find("App.run start", seen == 0 ? 0 : from + 1);
            if (from != std::string::npos && text.find("MainWindow._updateHotkeys: done", from) != std::string::npos
                && text.find("UI watchdog started", from) != std::string::npos)
                return true;
            std::this_thread::sleep_for(50ms);   // polling the program's log
        }
        return false;
    }

    // Waits until something else than `before` stands at settings.bin: a file of its own put there by a save.
    bool replaced(ino_t before) const
    {
        const auto deadline = std::chrono::steady_clock::now() + load_scaled(10s);
        while (std::chrono::steady_clock::now() < deadline) {
            struct stat info {};
            if (::lstat(settings_path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_ino != before)
                return true;
            std::this_thread::sleep_for(50ms);   // polling the folder the program writes in
        }
        return false;
    }

    ino_t inode() const
    {
        struct stat info {};
        return ::lstat(settings_path().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    XvfbServer _x{"1920x1080x24"};
    EnvironmentChanges _world;
};

TEST_P(MainWindowOddSettingsFileTest, AChangeIsSavedInItsPlaceAndTheProgramStillAnswers)
{
    ASSERT_NO_FATAL_FAILURE(configure_with_a_privacy_view_hotkey());
    // A run before, so that the start of the one under test has nothing of its own to save.
    const pid_t before = start(_world);
    ASSERT_GT(before, 0);
    ASSERT_TRUE(settled(before, 1)) << log();
    ASSERT_EQ(end_with(before, SIGTERM), 0) << log();

    const pid_t first = start(_world);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(settled(first, 2)) << log();
    // The hotkey reaches it: the privacy view goes on and is saved.
    const ino_t stored = inode();
    ASSERT_EQ(_x.run("xdotool key alt+m"), 0);
    ASSERT_TRUE(replaced(stored)) << log();
    // A press within 50 ms of the last release counts as a bounce of it: the next one comes as a user's would.
    std::this_thread::sleep_for(250ms);

    // Made beside and renamed into place, so that the file is never missing meanwhile. The privacy view goes off.
    const fs::path temporary = settings_path().string() + ".tmp";
    struct stat info {};
    ASSERT_EQ(::stat(settings_path().c_str(), &info), 0);
    const mode_t own_bits = info.st_mode & 07777;
    const fs::path odd = settings_path().string() + ".odd";
    make_odd_file(odd, GetParam().kind);
    fs::rename(odd, GetParam().at_temporary ? temporary : settings_path());
    const ino_t odd_or_stored = inode();
    ASSERT_EQ(_x.run("xdotool key alt+m"), 0);
    ASSERT_TRUE(replaced(odd_or_stored)) << log();
    ASSERT_EQ(::stat(settings_path().c_str(), &info), 0);
    if (GetParam().at_temporary)
        EXPECT_EQ(info.st_mode & 07777, own_bits) << "the file's own bits";
    else
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "bits from no regular file";
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));

    // The GUI thread answers: a second start's show request is taken, and that start ends with status 0.
    ChildOptions second;
    second.environment = _world;
    second.timeout = 30s;
    const ChildResult handed_over = run_child(ORVEL_PROGRAM, {}, second);
    EXPECT_EQ(handed_over.exit_code, 0) << handed_over.err << log();
    EXPECT_TRUE(still_running(first)) << log();

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(end_with(first, SIGTERM), 0) << log();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, load_scaled(10s)) << log();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings_path())));
    EXPECT_EQ(settings({}, {PRIVACY_VIEW})["values"][PRIVACY_VIEW], Json(false));

    // The next start runs on the saved file.
    const pid_t next = start(_world);
    ASSERT_GT(next, 0);
    EXPECT_TRUE(settled(next, 3)) << log();
    EXPECT_EQ(end_with(next, SIGTERM), 0) << log();
    EXPECT_EQ(settings({}, {PRIVACY_VIEW})["values"][PRIVACY_VIEW], Json(false));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MainWindowOddSettingsFileTest,
                         ::testing::Values(OddSettingsCase{OddFile::Fifo}, OddSettingsCase{OddFile::FifoLink},
                                           OddSettingsCase{OddFile::Socket}, OddSettingsCase{OddFile::DeviceLink},
                                           OddSettingsCase{OddFile::Fifo, true},
                                           OddSettingsCase{OddFile::DeviceLink, true}),
                         [](const auto& info) {
                             return std::string(info.param.at_temporary ? "AtTheTemporaryName" : "")
                                  + odd_file_name(info.param.kind);
                         });

}   // namespace
}   // namespace orvel_test
