#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include "Common/Utils/Json.h"
#include "Common/Utils/Template/Obfuscation.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_json::Value;

namespace {

constexpr int START_TIMEOUT_MS = 60000;

constexpr const char* FLAGS[] = {"HotkeysConvertedFromV_2_4_5", "InGameCameraProfileConvertedFromV_2_4_5",
                                 "HotkeysConvertedFromV_2_5_2", "InGameCameraProfileConvertedFromV_2_5_2",
                                 "InGameCameraProfileIdConvertedFromV_2_5_5"};

struct ReleaseCase {
    const char* name;
    const char* fixture_file;
    const char* converted_profile;   // file name in profiles/ImmersiveCamera, or nullptr
};

class MigrationStartTest : public orvel_test::ScratchHomeTest, public ::testing::WithParamInterface<ReleaseCase>
{
protected:
    fs::path user_folder() const { return home() / ".local" / "share" / "Orvel Eye Zevarez"; }
    fs::path settings_path() const { return user_folder() / "settings.bin"; }
    fs::path profiles_dir() const { return user_folder() / "profiles" / "ImmersiveCamera"; }

    static Value fixture(const std::string& name)
    {
        return orvel_json::parse(orvel_test::ScratchFolder::read_file(fs::path(SETTINGS_MIGRATION_FIXTURES) / name));
    }

    std::optional<Value> settings() const
    {
        try {
            return orvel_json::parse(
                Obfuscation::deobfuscate_bytes_to_str(orvel_test::ScratchFolder::read_file(settings_path())));
        } catch (const std::exception&) {
            return std::nullopt;   // not there yet, or being replaced
        }
    }

    bool all_flags_set() const
    {
        const std::optional<Value> values = settings();
        if (!values)
            return false;
        for (const char* flag : FLAGS) {
            if (!values->contains(flag) || (*values)[flag] != true)
                return false;
        }
        return true;
    }

    std::map<std::string, std::string> profile_files() const
    {
        std::map<std::string, std::string> files;
        if (fs::is_directory(profiles_dir())) {
            for (const auto& entry : fs::directory_iterator(profiles_dir()))
                files[entry.path().filename().string()] = orvel_test::ScratchFolder::read_file(entry.path());
        }
        return files;
    }

    // Starts the application offscreen, waits until `ready` holds, then ends it with SIGTERM; answers its status.
    int run_application_until(const std::function<bool()>& ready)
    {
        QProcess application;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT);
        application.setProcessEnvironment(environment);
        application.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        application.setStandardOutputFile(QProcess::nullDevice());
        application.start(ORVEL_APPLICATION_PATH, {});
        EXPECT_TRUE(application.waitForStarted());
        QElapsedTimer elapsed;
        elapsed.start();
        bool reached = false;
        while (application.state() == QProcess::Running
            && elapsed.elapsed() < orvel_test::load_scaled_ms(START_TIMEOUT_MS)) {
            if (ready()) {
                reached = true;
                break;
            }
            application.waitForFinished(50);
        }
        EXPECT_TRUE(reached) << "the application did not get there; log.txt:\n"
                             << orvel_test::ScratchFolder::read_file(user_folder() / "log.txt");
        application.terminate();
        if (!application.waitForFinished(orvel_test::load_scaled_ms(30000))) {
            application.kill();
            application.waitForFinished();
        }
        return application.exitStatus() == QProcess::NormalExit ? application.exitCode() : -1;
    }

    // The main window is built and the event loop runs: the start-up line of config.ini's "Startup = Standard".
    bool started() const
    {
        std::error_code ignored;
        if (!fs::exists(user_folder() / "log.txt", ignored))
            return false;
        return orvel_test::ScratchFolder::read_file(user_folder() / "log.txt").find(MAIN_WINDOW_READY_LINE)
               != std::string::npos;
    }

    static constexpr char MAIN_WINDOW_READY_LINE[] = "Running application...";
};

TEST_P(MigrationStartTest, KeepsTheLegacyKeysConvertsOnceAndASecondStartChangesNoProfileFile)
{
    const Value original = fixture(GetParam().fixture_file);
    fs::create_directories(user_folder());
    _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini", "[Debug]\nStartup = Standard\n");
    _scratch.write_file(".local/share/Orvel Eye Zevarez/settings.bin",
                        Obfuscation::obfuscate_str_to_bytes(orvel_json::dump(original)));

    const auto converted = [this] {
        return started() && all_flags_set()
               && (GetParam().converted_profile == nullptr || fs::exists(profiles_dir() / GetParam().converted_profile));
    };
    EXPECT_EQ(run_application_until(converted), 0);

    const Value values = *settings();
    for (const auto& [key, value] : original.items()) {
        if (key == "GamingHeadTrackingOutputHeadFilter" || key == "AppVersion")
            continue;
        ASSERT_TRUE(values.contains(key)) << key;
        EXPECT_EQ(values[key], value) << key;
        EXPECT_EQ(orvel_json::kind_of(values[key]), orvel_json::kind_of(value)) << key;
    }
    EXPECT_FALSE(values.contains("GamingHeadTrackingOutputHeadFilter"));
    const std::string name = GetParam().name;
    if (name == "Release252") {
        EXPECT_EQ(values["HotkeyToggleTrackerActionHotkeys"][0]["native_code"], 5767170);
        EXPECT_EQ(values["HotkeyQuickRecalibrationActionHotkeys"][0]["native_code"], 4390913);
    }
    if (name == "Release255") {
        EXPECT_EQ(values["InGameCameraCurrentProfileIdV2"], orvel_json::parse(R"({"source": 2, "id": "Default Profile"})"));
    }

    const std::map<std::string, std::string> files = profile_files();
    if (GetParam().converted_profile != nullptr) {
        EXPECT_EQ(files.size(), 1u);
    }
    if (GetParam().converted_profile != nullptr)
        EXPECT_TRUE(files.contains(GetParam().converted_profile));
    else
        EXPECT_TRUE(files.empty());
    if (name == "Release245") {
        const Value profile = orvel_json::parse(files.at(GetParam().converted_profile));
        EXPECT_EQ(profile["basic_settings"]["eye_tracking_responsiveness"], 35);
        EXPECT_EQ(profile["advanced_settings"]["head_yaw"]["abs_max_input"], 62.4);
    }
    if (name == "Release252") {
        const Value profile = orvel_json::parse(files.at(GetParam().converted_profile));
        EXPECT_EQ(profile["basic_settings"]["head_tracking_sensitivity"], 114);
        EXPECT_EQ(profile["basic_settings"]["eye_tracking_sensitivity"], 28);
        EXPECT_EQ(profile["advanced_settings"]["head_roll"]["max_output"], 30.0);
    }

    // Second start: the same settings file, nothing converts again.
    fs::remove(user_folder() / "log.txt");
    EXPECT_EQ(run_application_until([this] { return started(); }), 0);
    EXPECT_EQ(profile_files(), files);
}

INSTANTIATE_TEST_SUITE_P(Cases, MigrationStartTest, ::testing::Values(
    ReleaseCase{"Release245", "settings-2.4.5.json", "Your Settings for Opentrack.json"},
    ReleaseCase{"Release252", "settings-2.5.2.json", "Your Open Beta Settings.json"},
    ReleaseCase{"Release255", "settings-2.5.5.json", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
