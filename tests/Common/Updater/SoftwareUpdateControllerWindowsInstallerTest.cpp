#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

const std::string NS = "https://orvel.example/xml-namespaces/updrift";
const std::string KEY = "winkey-base64";

// Records its command line (one argument a line, the program first) and prints the events of its mode.
const std::string FAKE_HELPER = R"(#!/bin/sh
printf '%s\n' "$0" "$@" > "$ORVEL_FAKE_WIN_LOG"
case "$1" in
  stage-update)
    echo '{"event": "download_progress", "percent": 50, "bytes": 5, "total_bytes": 10}'
    if [ -n "$ORVEL_FAKE_WIN_NO_PATH" ]; then echo '{"event": "staged"}'; exit 0; fi
    echo '{"event": "staged", "installer_path": "/state/staged/Orvel-Setup.exe"}' ;;
  schedule-staged-install) echo '{"event": "install_scheduled"}' ;;
esac
)";

std::string _appcast(const std::string& enclosure_attributes)
{
    return "<rss xmlns:u=\"" + NS + "\"><channel><item><u:version>53113</u:version>"
           "<u:shortVersionString>2.7.0</u:shortVersionString><enclosure " + enclosure_attributes
           + "/></item></channel></rss>";
}

UpdateCheckResult _check(UpdateJson entry = UpdateJson::object({{"appcast", "windows/appcast.xml"}}))
{
    entry["build_id"] = "53113";
    return UpdateCheckResult("stable", "53112", "53113", "2.7.0", {}, {}, {}, true, {}, entry);
}

// A Windows package folder with the fake helper and its runtime files, and the key in the application information.
class WindowsInstallerTest : public UpdaterTest
{
protected:
    WindowsInstallerTest()
    {
        Info::reset_for_testing();
        Info::initialize({{"BUILD_ID", QString("53112")},
                          {"version", QString("2.6.3")},
                          {"UPDATE_METADATA_PUBLIC_KEY_BASE64", QString::fromStdString(test_public_key())},
                          {"WINUPDRIFT_PUBLIC_ED_KEY", QString::fromStdString(KEY)}});
        helper_dir = home() / "app/win_updater";
        const auto helper = _scratch.write_file("app/win_updater/OrvelWinUpdriftUpdater.exe", FAKE_HELPER);
        fs::permissions(helper, fs::perms::owner_all);
        _scratch.write_file("app/win_updater/WinUpdrift.dll", "dll");
        _scratch.write_file("app/win_updater/winupdrift-tool.exe", "tool");
    }

    std::unique_ptr<TestController> controller(const std::string& token = {},
                                               PackageTree::RuntimePackageKind kind = PackageTree::RuntimePackageKind::WindowsFrozenDist,
                                               std::optional<std::string> env_key = std::nullopt)
    {
        auto out = std::make_unique<TestController>(config(token), nullptr, state_dir(), "en_US",
                                                    home() / "app/OrvelEyeTracker.exe");
        out->set_system_name_for_testing("Windows");
        PackageTree::PackageContext context;
        context.system_name = "Windows";
        context.frozen = kind != PackageTree::RuntimePackageKind::Source;
        context.executable = home() / "app/OrvelEyeTracker.exe";
        context.resolved_executable = context.executable;
        context.kind = kind;
        context.environment = [env_key](const std::string& name) {
            return name == "ORVEL_WINUPDRIFT_PUBLIC_ED_KEY" ? env_key : std::nullopt;
        };
        out->set_package_context_for_testing(context);
        return out;
    }
    std::vector<std::string> helper_arguments() const
    {
        std::vector<std::string> out;
        std::istringstream in(ScratchFolder::read_file(home() / "helper.log"));
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    std::vector<fs::path> handoff_folders() const
    {
        std::vector<fs::path> out;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(state_dir() / "windows-updater-runtime", ignored))
            out.push_back(entry.path());
        return out;
    }

    fs::path helper_dir;
    ScopedEnv log_env{"ORVEL_FAKE_WIN_LOG", (home() / "helper.log").string()};
};

TEST_F(WindowsInstallerTest, StagingResolvesTheEnclosureAndDefaultsTheArguments)
{
    feed.put_signed("/orvel/windows/appcast.xml", _appcast("url=\"Orvel-53113.exe\" u:edSignature=\"SIG\""));
    auto windows = controller("?sv=1&sig=S");
    Recorder recorder;
    recorder.attach(*windows);
    const auto staged = windows->_stage_windows_update(_check());
    EXPECT_EQ(staged, std::make_tuple(std::string("/state/staged/Orvel-Setup.exe"), std::string("SIG"), std::string("/quiet")));
    const std::vector<std::string> expected{(helper_dir / "OrvelWinUpdriftUpdater.exe").string(), "stage-update",
        "--download-url", feed.base() + "/windows/Orvel-53113.exe?sv=1&sig=S", "--public-ed-key", KEY,
        "--ed-signature", "SIG", "--staging-directory", (state_dir() / "staged").string(), "--build-version", "53113",
        "--expected-length", "0"};
    EXPECT_EQ(helper_arguments(), expected);
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.progress.size(), 1u);
    EXPECT_EQ(recorder.progress[0].percent(), 50);
}

TEST_F(WindowsInstallerTest, AbsoluteUrlWithTheTokenAndEmptyArgumentsStayAsTheyAre)
{
    feed.put_signed("/orvel/windows/appcast.xml",
                    _appcast("url=\"https://cdn.example/Orvel.exe?sv=1&amp;sig=S\" length=\"42\" u:edSignature=\"SIG\" "
                             "u:installerArguments=\"\""));
    const auto staged = controller("sv=1&sig=S")->_stage_windows_update(_check());
    EXPECT_EQ(std::get<2>(staged), "");
    const auto arguments = helper_arguments();
    ASSERT_EQ(arguments.size(), 14u);
    EXPECT_EQ(arguments[3], "https://cdn.example/Orvel.exe?sv=1&sig=S");
    EXPECT_EQ(arguments[13], "42");
}

struct StageFailureCase {
    const char* name;
    std::string enclosure;   // "" : no appcast member in the entry
    bool with_helper;
    bool with_installer_path;
    std::string error;
};

class WindowsStageFailureTest : public WindowsInstallerTest, public ::testing::WithParamInterface<StageFailureCase> {};

TEST_P(WindowsStageFailureTest, FailsWithTheFirstMissingPiece)
{
    const auto& c = GetParam();
    if (!c.with_helper)
        fs::remove_all(helper_dir);
    feed.put_signed("/orvel/windows/appcast.xml", _appcast(c.enclosure));
    ScopedEnv no_path("ORVEL_FAKE_WIN_NO_PATH", c.with_installer_path ? std::nullopt : std::optional<std::string>("1"));
    const auto entry = c.enclosure.empty() ? UpdateJson::object({{"x", 1}}) : UpdateJson::object({{"appcast", "windows/appcast.xml"}});
    try {
        controller()->_stage_windows_update(_check(entry));
        FAIL() << "staged";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsStageFailureTest, ::testing::Values(
    StageFailureCase{"NoAppcastBeforeNoHelper", "", false, true, "Windows update metadata has no appcast URL."},
    StageFailureCase{"NoHelper", "url=\"a.exe\" u:edSignature=\"S\"", false, true, "WinUpdrift helper is not available in this build."},
    StageFailureCase{"SignatureWithoutNamespace", "url=\"a.exe\" edSignature=\"S\"", true, true, "Windows update metadata is incomplete."},
    StageFailureCase{"NoUrl", "u:edSignature=\"S\"", true, true, "Windows update metadata is incomplete."},
    StageFailureCase{"NoInstallerPath", "url=\"a.exe\" u:edSignature=\"S\"", true, false, "The prepared update is no longer available."}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScheduleCase {
    const char* name;
    bool relaunch;
    std::string installer_arguments;
    std::string passed_arguments;
};

class WindowsScheduleTest : public WindowsInstallerTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(WindowsScheduleTest, RunsTheHandOffCopy)
{
    const auto& c = GetParam();
    const StagedUpdate staged("stable", "53113", "2.7.0", "Windows", UpdateJson::object(), "C:/staged/Orvel-Setup.exe",
                              "SIG", c.installer_arguments);
    const UpdateApplyResult result = controller()->_schedule_windows_staged_update(staged, c.relaunch);
    EXPECT_TRUE(result.started());
    EXPECT_EQ(result.message(), "Update installer started. Closing Orvel...");
    EXPECT_EQ(result.application_shutdown_requested(), c.relaunch);
    const auto folders = handoff_folders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].filename().string().rfind("handoff-", 0), 0u);
    EXPECT_EQ(fs::status(folders[0]).permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<std::string> expected{(folders[0] / "OrvelWinUpdriftUpdater.exe").string(), "schedule-staged-install",
        "--staged-installer", "C:/staged/Orvel-Setup.exe", "--application-process-id", std::to_string(getpid()),
        "--public-ed-key", KEY, "--ed-signature", "SIG", "--installer-arguments", c.passed_arguments, "--handoff-log",
        (state_dir() / "windows-update-handoff.log").string()};
    if (c.relaunch)
        expected.insert(expected.end(), {"--application-executable", (home() / "app/OrvelEyeTracker.exe").string(),
                                         "--relaunch-application"});
    EXPECT_EQ(helper_arguments(), expected);
    EXPECT_EQ(ScratchFolder::read_file(folders[0] / "WinUpdrift.dll"), "dll");
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsScheduleTest, ::testing::Values(
    ScheduleCase{"RelaunchWithOwnArguments", true, "/S /norestart", "/S /norestart"},
    ScheduleCase{"AtQuitWithQuietDefault", false, "", "/quiet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsInstallerTest, EveryScheduleMakesItsOwnHandOffFolderUntilTheNextStart)
{
    auto windows = controller();
    const StagedUpdate staged("stable", "53113", "2.7.0", "Windows", UpdateJson::object(), "C:/i.exe", "SIG", "");
    windows->_schedule_windows_staged_update(staged, false);
    windows->_schedule_windows_staged_update(staged, false);
    EXPECT_EQ(handoff_folders().size(), 2u);
    const fs::path elsewhere = home() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, state_dir() / "windows-updater-runtime/handoff-link");
    _scratch.write_file("updates/windows-updater-runtime/handoff-notes.txt", "notes");
    controller();   // the next start
    const auto left = handoff_folders();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename(), "handoff-notes.txt");
    EXPECT_TRUE(fs::exists(elsewhere));
}

// "Relaunch now" and then a quit while its helper still runs: the running installation is the hand-off. The quit
// waits for it within the stop's bound, and hands the update over itself only where it ended without.
struct QuitDuringAnInstallationCase {
    const char* name;
    std::string helper_end;   // what the fake helper does once it has logged its arguments
    std::vector<std::string> runs;   // each helper run, relaunching or not
    bool skipped;
};

class QuitDuringAnInstallationTest : public WindowsInstallerTest,
                                     public ::testing::WithParamInterface<QuitDuringAnInstallationCase> {};

TEST_P(QuitDuringAnInstallationTest, HandsTheUpdateOverOnce)
{
    const auto helper = _scratch.write_file("app/win_updater/OrvelWinUpdriftUpdater.exe",
                                            "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$ORVEL_FAKE_WIN_LOG\"\n"
                                                + GetParam().helper_end);
    fs::permissions(helper, fs::perms::owner_all);
    UpdateJson staged = UpdateJson::object();
    staged["channel_id"] = "stable";
    staged["build_id"] = "53113";
    staged["platform"] = "Windows";
    staged["artifact_path"] = _scratch.write_file("updates/staged/Orvel-Setup.exe", "installer").string();
    staged["ed_signature"] = "SIG";
    _scratch.write_file("updates/staged-update.json", staged.dump());
    auto windows = controller();
    windows->configure_automatic_updates(true, "stable");
    windows->install_staged_update(true);
    ASSERT_TRUE(wait_until([&] { return fs::exists(home() / "helper.log"); }));
    windows->prepare_staged_update_for_quit();
    windows->stop();
    std::vector<std::string> runs;
    for (const std::string& run : helper_arguments())
        runs.push_back(run.find("--relaunch-application") != std::string::npos ? "relaunching" : "not relaunching");
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(log.count("Software update hand-off at quit skipped: an installation is in progress."),
              GetParam().skipped ? 1 : 0)
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDuringAnInstallationTest, ::testing::Values(
    QuitDuringAnInstallationCase{"ItSchedulesTheUpdate", "sleep 1\necho '{\"event\": \"install_scheduled\"}'\n",
                                 {"relaunching"}, false},
    QuitDuringAnInstallationCase{"ItEndsWithoutScheduling", "sleep 1\nexit 4\n",
                                 {"relaunching", "not relaunching"},
                                 false},
    QuitDuringAnInstallationCase{"ItOutlastsTheBound", "echo '{\"event\": \"install_scheduled\"}'\nexec sleep 30\n",
                                 {"relaunching"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsInstallerTest, IncompleteRuntimeCreatesNothing)
{
    fs::remove(helper_dir / "WinUpdrift.dll");
    fs::remove(helper_dir / "winupdrift-tool.exe");
    const StagedUpdate staged("stable", "53113", "2.7.0", "Windows", UpdateJson::object(), "C:/i.exe", "SIG", "");
    try {
        controller()->_schedule_windows_staged_update(staged, true);
        FAIL() << "scheduled";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Windows updater runtime is incomplete: WinUpdrift.dll, winupdrift-tool.exe");
    }
    EXPECT_FALSE(fs::exists(state_dir() / "windows-updater-runtime"));
}

struct KeyCase {
    const char* name;
    PackageTree::RuntimePackageKind kind;
    std::string info_key;
    std::optional<std::string> env_key;
    std::string key;
};

class WindowsKeyTest : public WindowsInstallerTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowsKeyTest, EnvironmentKeyOnlyForASourceRunWithoutABuiltInKey)
{
    const auto& c = GetParam();
    Info::reset_for_testing();
    Info::initialize({{"BUILD_ID", QString("53112")}, {"WINUPDRIFT_PUBLIC_ED_KEY", QString::fromStdString(c.info_key)}});
    EXPECT_EQ(controller({}, c.kind, c.env_key)->_windows_public_ed_key(), c.key);
}

using Kind = PackageTree::RuntimePackageKind;
INSTANTIATE_TEST_SUITE_P(Cases, WindowsKeyTest, ::testing::Values(
    KeyCase{"SourceTakesTheVariable", Kind::Source, "", std::string("env-key"), "env-key"},
    KeyCase{"SourceWithoutVariable", Kind::Source, "", std::nullopt, ""},
    KeyCase{"SourcePrefersTheBuiltInKey", Kind::Source, "built-in", std::string("env-key"), "built-in"},
    KeyCase{"WindowsPackageIgnoresTheVariable", Kind::WindowsFrozenDist, "", std::string("env-key"), ""},
    KeyCase{"AppImageIgnoresTheVariable", Kind::LinuxAppImage, "", std::string("env-key"), ""},
    KeyCase{"SteamDepotIgnoresTheVariable", Kind::LinuxSteamDepot, "", std::string("env-key"), ""},
    KeyCase{"MacBundleIgnoresTheVariable", Kind::MacOSAppBundle, "", std::string("env-key"), ""},
    KeyCase{"PackageKeepsItsKey", Kind::WindowsFrozenDist, "built-in", std::string("env-key"), "built-in"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsInstallerTest, MissingKeyStopsStaging)
{
    Info::reset_for_testing();
    Info::initialize({{"BUILD_ID", QString("53112")}});
    try {
        controller({}, Kind::Source)->_stage_windows_update(_check());
        FAIL() << "staged";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "WinUpdrift public key is missing from this build.");
    }
}

}   // namespace
