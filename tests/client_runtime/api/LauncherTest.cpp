#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/api/system_name.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
namespace fs = std::filesystem;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;

namespace {

std::atomic<int> g_fork_prepare_calls{0};

void _count_fork_prepare()
{
    g_fork_prepare_calls.fetch_add(1);
}

// A contract written by the test into its own folder (ORV_COMMS_FILE), a fake opener and a report file.
class LauncherTest : public orvel_test::ScratchHomeTest {
public:
    LauncherTest()
        : _folder(_scratch.path() / "app"),
          _contract(_folder / "orv_comms.json"),
          _report(_scratch.path() / "report.json"),
          _comms("ORV_COMMS_FILE", _contract.string()),
          _report_env("ORV_LAUNCH_REPORT", _report.string())
    {
        fs::create_directories(_folder);
        testing_api::set_system_name("Linux");
        testing_api::set_opener(ORV_LAUNCH_TEST_APP);
    }
    ~LauncherTest() override
    {
        testing_api::set_system_name(std::nullopt);
        testing_api::set_opener(std::nullopt);
        testing_api::set_contract_owner(std::nullopt);
    }

    void write_contract(const std::vector<SdkLaunchMethod>& methods)
    {
        SdkContract contract;
        contract.comms1_endpoint = "/c1";
        contract.comms1_alt_endpoint = "tcp://127.0.0.1:1";
        contract.comms2_endpoint = "/c2";
        contract.comms2_alt_endpoint = "tcp://127.0.0.1:2";
        contract.launch_methods = methods;
        _scratch.write_file("app/orv_comms.json", serialize_sdk_contract(contract));
        ::chmod(_contract.c_str(), 0600);
    }

    fs::path marker() const { return _folder / "client_marker.bin"; }

    // The launched program reports once it runs; the launcher itself does not wait for it.
    std::optional<nlohmann::json> wait_for_report() const
    {
        const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(_report))
                return nlohmann::json::parse(ScratchFolder::read_file(_report));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    fs::path executable(const std::string& name, mode_t mode)
    {
        const fs::path path = _scratch.path() / name;
        _scratch.write_file(name, ScratchFolder::read_file(ORV_LAUNCH_TEST_APP));
        ::chmod(path.c_str(), mode);
        return path;
    }

    fs::path _folder;
    fs::path _contract;
    fs::path _report;
    ScopedEnv _comms;
    ScopedEnv _report_env;
};

}   // namespace

struct TargetCase {
    const char* name;
    const char* system;
    std::function<SdkLaunchMethod(LauncherTest&)> method;
    bool launched;
    std::function<std::vector<std::string>(const SdkLaunchMethod&)> want_argv;
};

class LauncherTargetCaseTest : public LauncherTest, public ::testing::WithParamInterface<TargetCase> {};

SdkLaunchMethod uri(const char* target)
{
    return {SdkLaunchMethodKind::URI, target, {}};
}

std::vector<std::string> opener_and_target(const SdkLaunchMethod& m)
{
    return {ORV_LAUNCH_TEST_APP, m.target};
}

std::vector<std::string> target_and_argv(const SdkLaunchMethod& m)
{
    std::vector<std::string> argv = {m.target};
    argv.insert(argv.end(), m.argv.begin(), m.argv.end());
    return argv;
}

TEST_P(LauncherTargetCaseTest, LaunchesOnlyQualifyingTargets)
{
    testing_api::set_system_name(GetParam().system);
    const SdkLaunchMethod method = GetParam().method(*this);
    write_contract({method});
    EXPECT_EQ(try_launching_orvel_app(), GetParam().launched);
    EXPECT_EQ(fs::exists(marker()), GetParam().launched);
    if (!GetParam().launched) {
        EXPECT_FALSE(fs::exists(_report));
        return;
    }
    const auto report = wait_for_report();
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)["argv"].get<std::vector<std::string>>(), GetParam().want_argv(method));
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherTargetCaseTest, ::testing::Values(
    TargetCase{"SteamRun", "Linux", [](auto&) { return uri("steam://run/620"); }, true, opener_and_target},
    TargetCase{"SteamRunWithoutGame", "Linux", [](auto&) { return uri("steam://run/"); }, false, {}},
    TargetCase{"SteamRunWithoutAnOpener", "Linux",
               [](auto&) {
                   testing_api::set_opener("/nonexistent/xdg-open");
                   return uri("steam://run/620");
               },
               false, {}},
    TargetCase{"SteamRunWithAFolderAsTheOpener", "Linux",
               [](LauncherTest& t) {
                   testing_api::set_opener(t._folder.string());
                   return uri("steam://run/620");
               },
               false, {}},
    TargetCase{"SteamRunWithAnOpenerThatIsNoProgram", "Linux",
               [](LauncherTest& t) {
                   testing_api::set_opener(t.executable("xdg-open", 0644).string());
                   return uri("steam://run/620");
               },
               false, {}},
    TargetCase{"SteamRunNotDigits", "Linux", [](auto&) { return uri("steam://run/1a"); }, false, {}},
    TargetCase{"SteamOtherCommand", "Linux", [](auto&) { return uri("steam://install/620"); }, false, {}},
    TargetCase{"OwnScheme", "Linux", [](auto&) { return uri("orveleyetracker:x"); }, true, opener_and_target},
    TargetCase{"OwnSchemeAnyCase", "Linux", [](auto&) { return uri("OrvelEyeTracker://start"); }, true,
               opener_and_target},
    TargetCase{"OwnSchemeWithBlank", "Linux", [](auto&) { return uri("orveleyetracker:x y"); }, false, {}},
    TargetCase{"OwnSchemeWithControl", "Linux", [](auto&) { return uri("orveleyetracker:x\n"); }, false, {}},
    TargetCase{"FileUri", "Linux", [](auto&) { return uri("file:///x"); }, false, {}},
    TargetCase{"HttpUri", "Linux", [](auto&) { return uri("http://x"); }, false, {}},
    TargetCase{"NoColon", "Linux", [](auto&) { return uri("orveleyetracker"); }, false, {}},
    TargetCase{"ColonFirst", "Linux", [](auto&) { return uri(":orveleyetracker"); }, false, {}},
    TargetCase{"DigitFirst", "Linux", [](auto&) { return uri("1orveleyetracker:x"); }, false, {}},
    TargetCase{"BlankBeforeColon", "Linux", [](auto&) { return uri("orvel eyetracker:x"); }, false, {}},
    TargetCase{"DashFirst", "Linux", [](auto&) { return uri("-orveleyetracker:x"); }, false, {}},
    TargetCase{"Executable", "Linux",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, t.executable("tracker", 0755).string(),
                                          {"--minimized"}};
               },
               true, target_and_argv},
    TargetCase{"RelativeExecutable", "Linux",
               [](auto&) { return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, "bin/app", {}}; }, false, {}},
    TargetCase{"WorldWritableExecutable", "Linux",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, t.executable("tracker", 0757).string(), {}};
               },
               false, {}},
    TargetCase{"NotExecutable", "Linux",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, t.executable("tracker", 0644).string(), {}};
               },
               false, {}},
    TargetCase{"MissingExecutable", "Linux",
               [](auto&) { return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, "/nonexistent/app", {}}; }, false,
               {}},
    TargetCase{"FolderAsExecutable", "Linux",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, t._folder.string(), {}};
               },
               false, {}},
    TargetCase{"BundleOnLinux", "Linux",
               [](LauncherTest& t) {
                   fs::create_directories(t._folder / "A.app");
                   return SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE, (t._folder / "A.app").string(), {}};
               },
               false, {}},
    TargetCase{"DarwinBundle", "Darwin",
               [](LauncherTest& t) {
                   fs::create_directories(t._folder / "Orvel Eye Zevarez.app");
                   return SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE,
                                          (t._folder / "Orvel Eye Zevarez.app").string(), {"ignored"}};
               },
               true, opener_and_target},
    TargetCase{"DarwinFolderNotBundle", "Darwin",
               [](LauncherTest& t) {
                   fs::create_directories(t._folder / "Orvel");
                   return SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE, (t._folder / "Orvel").string(), {}};
               },
               false, {}},
    TargetCase{"DarwinMissingBundle", "Darwin",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE, (t._folder / "Missing.app").string(), {}};
               },
               false, {}},
    TargetCase{"DarwinBundleWithSlash", "Darwin",
               [](LauncherTest& t) {
                   fs::create_directories(t._folder / "B.app");
                   return SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE, (t._folder / "B.app").string() + "/", {}};
               },
               false, {}},
    TargetCase{"DarwinExecutable", "Darwin",
               [](LauncherTest& t) {
                   return SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, t.executable("tracker", 0755).string(), {}};
               },
               false, {}},
    TargetCase{"DarwinUri", "Darwin", [](auto&) { return uri("steam://run/620"); }, true, opener_and_target}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, NoContractLaunchesNothing)
{
    EXPECT_FALSE(try_launching_orvel_app());
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(LauncherTest, PassesOverRefusedMethodsToTheNextOne)
{
    write_contract({uri("http://x"), {SdkLaunchMethodKind::EXECUTABLE, "/nonexistent", {}}, uri("orveleyetracker:go")});
    EXPECT_TRUE(try_launching_orvel_app());
    const auto report = wait_for_report();
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)["argv"][1], "orveleyetracker:go");
}

struct TrustCase {
    const char* name;
    std::function<void(LauncherTest&)> spoil;
};
class LauncherTrustTest : public LauncherTest, public ::testing::WithParamInterface<TrustCase> {};

TEST_P(LauncherTrustTest, UntrustedContractLaunchesNothing)
{
    write_contract({uri("orveleyetracker:x")});
    GetParam().spoil(*this);
    EXPECT_FALSE(try_launching_orvel_app());
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_FALSE(fs::exists(_report));
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherTrustTest, ::testing::Values(
    TrustCase{"OwnedByAnotherUser", [](LauncherTest&) { testing_api::set_contract_owner(::geteuid() + 1); }},
    TrustCase{"WritableByGroup", [](LauncherTest& t) { ::chmod(t._contract.c_str(), 0660); }},
    TrustCase{"WritableByOthers", [](LauncherTest& t) { ::chmod(t._contract.c_str(), 0602); }},
    TrustCase{"ReachedThroughLink",
              [](LauncherTest& t) {
                  fs::rename(t._contract, t._folder / "real.json");
                  fs::create_symlink(t._folder / "real.json", t._contract);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, LaunchedProgramGetsExactArgumentsAndIsDetached)
{
    static const int registered = pthread_atfork(_count_fork_prepare, nullptr, nullptr);
    ASSERT_EQ(registered, 0);
    g_fork_prepare_calls = 0;
    const fs::path app = executable("tracker", 0755);
    const std::vector<std::string> args = {"two words", "$(id)", "", "--flag", "'quoted'"};
    write_contract({{SdkLaunchMethodKind::EXECUTABLE, app.string(), args}});
    ASSERT_TRUE(try_launching_orvel_app());
    const auto report = wait_for_report();
    ASSERT_TRUE(report);
    std::vector<std::string> want = {app.string()};
    want.insert(want.end(), args.begin(), args.end());
    EXPECT_EQ((*report)["argv"].get<std::vector<std::string>>(), want);
    EXPECT_EQ((*report)["fds"].get<std::vector<int>>(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ((*report)["sid"], (*report)["pid"]);
    EXPECT_NE((*report)["ppid"].get<int>(), ::getpid());
    EXPECT_NE((*report)["sid"].get<int>(), ::getsid(0));
    EXPECT_EQ(g_fork_prepare_calls.load(), 0);
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);   // no child left for the game to reap
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(LauncherTest, MarkerIsRenewedEmptyWithNewerTime)
{
    _scratch.write_file("app/client_marker.bin", "old content");
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(marker(), old_time);
    write_contract({uri("orveleyetracker:x")});
    ASSERT_TRUE(try_launching_orvel_app());
    EXPECT_EQ(fs::file_size(marker()), 0u);
    EXPECT_GT(fs::last_write_time(marker()), old_time);
    EXPECT_FALSE(fs::exists(fs::path(_scratch.path() / ".local/share/Orvel Eye Zevarez/client_marker.bin")));
    ASSERT_TRUE(wait_for_report());
}

TEST_F(LauncherTest, MarkerLinkIsLeftAlone)
{
    const fs::path victim = _scratch.write_file("victim.txt", "precious");
    fs::create_symlink(victim, marker());
    write_contract({uri("orveleyetracker:x")});
    EXPECT_TRUE(try_launching_orvel_app());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(marker())));
    EXPECT_EQ(ScratchFolder::read_file(victim), "precious");
    ASSERT_TRUE(wait_for_report());
}

TEST_F(LauncherTest, MarkerInMissingFolderIsNotWrittenAndFolderNotCreated)
{
    ScopedEnv comms("ORV_COMMS_FILE", (_scratch.path() / "missing/orv_comms.json").string());
    create_client_auto_launch_marker_file();
    EXPECT_FALSE(fs::exists(_scratch.path() / "missing"));
}

TEST_F(LauncherTest, MarkerGoesToUserFolderWithoutOverride)
{
    ScopedEnv comms("ORV_COMMS_FILE", std::nullopt);
    const fs::path user = home() / ".local/share/Orvel Eye Zevarez";
    fs::create_directories(user);
    create_client_auto_launch_marker_file();
    EXPECT_TRUE(fs::exists(user / "client_marker.bin"));
    EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1);
}

TEST_F(LauncherTest, FailedSpawnIsLoggedAndReportsFalse)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(launch_detached_posix("/nonexistent/starter", {}, {}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Failed to launch Orvel Eye Zevarez (fork). errno: 2"), std::string::npos) << out;
}

// The opener's own start is not waited for (setsid answers before its exec): one that is not there is said at once.
TEST_F(LauncherTest, AnOpenerThatIsNotThereIsNamedAndNoStart)
{
    testing_api::set_opener("/nonexistent/xdg-open");
    write_contract({uri("orveleyetracker:go")});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(try_launching_orvel_app());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Failed to launch Orvel Eye Zevarez: the opener /nonexistent/xdg-open cannot be run: No such "
                       "file or directory"),
              std::string::npos)
        << out;
}

TEST_F(LauncherTest, StarterExitStatusDecides)
{
    EXPECT_TRUE(launch_detached_posix("/bin/true", {}, {}));
    EXPECT_FALSE(launch_detached_posix("/bin/false", {}, {}));
}

TEST(ProcessQueriesTest, ExecutablePathThroughLinkIsResolved)
{
    ScratchFolder folder;
    const fs::path link = folder.path() / "linked-app";
    fs::create_symlink(ORV_LAUNCH_TEST_APP, link);
    const auto result = orvel_test::run_child(link.string(), {"exe-path"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(fs::path(result.out), fs::canonical(ORV_LAUNCH_TEST_APP));
    EXPECT_EQ(get_current_process_id(), ::getpid());
}
