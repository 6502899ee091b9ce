#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/LoadScaledWait.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// The child of this thread that runs `program`, or -1.
pid_t _child_running(const std::string& program)
{
    std::ifstream children("/proc/thread-self/children");
    pid_t pid = 0;
    while (children >> pid) {
        std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
        std::string first;
        std::getline(cmdline, first, '\0');
        if (first == program)
            return pid;
    }
    return -1;
}

const std::string NS = "https://orvel.example/xml-namespaces/updrift";

std::string _appcast(const std::string& items, const std::string& extra_channel = {})
{
    return "<?xml version=\"1.0\"?>\n<rss xmlns:u=\"" + NS + "\">" + extra_channel + "<channel>" + items
           + "</channel></rss>\n";
}

std::string _item(const std::string& version, const std::string& display, bool enclosure = true)
{
    return "<item><u:version>" + version + "</u:version><u:shortVersionString>" + display + "</u:shortVersionString>"
           + (enclosure ? "<enclosure url=\"Orvel-" + version + ".zip\" length=\"10\" u:edSignature=\"SIG\"/>" : "")
           + "</item>";
}

UpdateCheckResult _check(const std::string& build, const std::string& version, UpdateJson entry = UpdateJson::object())
{
    if (entry.empty())
        entry["appcast"] = "macos/appcast.xml";
    entry["build_id"] = build;
    return UpdateCheckResult("stable", "53112", build, version, {}, {}, {}, true, {}, entry);
}

struct AppcastCase {
    const char* name;
    std::string document;
    std::string build;
    std::string version;
    std::string outcome;   // the enclosure's url, or the failure text
};

class AppcastCheckTest : public ::testing::TestWithParam<AppcastCase> {};

TEST_P(AppcastCheckTest, AcceptsOnlyTheSignedRelease)
{
    const auto& c = GetParam();
    std::string outcome;
    try {
        outcome = updater::_validated_appcast_enclosure(c.document, _check(c.build, c.version)).attributes.at("url");
    } catch (const std::exception& error) {
        outcome = error.what();
    }
    EXPECT_EQ(outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppcastCheckTest, ::testing::Values(
    AppcastCase{"Fits", _appcast(_item("1234", "2.1.0")), "1234", "2.1.0", "Orvel-1234.zip"},
    AppcastCase{"OtherBuild", _appcast(_item("1233", "2.1.0")), "1234", "2.1.0",
                "Update appcast release 2.1.0+1233 does not match signed metadata 2.1.0+1234"},
    AppcastCase{"EmptyExpectedVersion", _appcast("<item><u:version>1234</u:version><enclosure url=\"e\"/></item>"),
                "1234", "", "e"},
    AppcastCase{"VersionOutsideTheNamespace",
                _appcast("<item><version>1234</version><u:shortVersionString>2.1.0</u:shortVersionString>"
                         "<enclosure url=\"e\"/></item>"),
                "1234", "2.1.0", "Update appcast release 2.1.0+ does not match signed metadata 2.1.0+1234"},
    AppcastCase{"BlankAroundTheBuild", _appcast(_item(" 1234", "2.1.0")), "1234", "2.1.0",
                "Update appcast release 2.1.0+ 1234 does not match signed metadata 2.1.0+1234"},
    AppcastCase{"SecondChannel", _appcast(_item("1234", "2.1.0"), "<channel><title>empty</title></channel>"), "1234",
                "2.1.0", "Orvel-1234.zip"},
    AppcastCase{"FirstItemCounts", _appcast(_item("1235", "2.2.0") + _item("1234", "2.1.0")), "1234", "2.1.0",
                "Update appcast release 2.2.0+1235 does not match signed metadata 2.1.0+1234"},
    AppcastCase{"NoEnclosure", _appcast(_item("1234", "2.1.0", false)), "1234", "2.1.0",
                "Update appcast item does not contain an enclosure"},
    AppcastCase{"VersionBeforeEnclosure", _appcast(_item("1", "1.0", false)), "1234", "2.1.0",
                "Update appcast release 1.0+1 does not match signed metadata 2.1.0+1234"},
    AppcastCase{"NoItem", _appcast(""), "1234", "2.1.0", "Update appcast does not contain an item"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppcastCheckTest, NamespacedInstallerAttributesAreKept)
{
    const auto enclosure = updater::_validated_appcast_enclosure(_appcast(_item("1234", "2.1.0")), _check("1234", "2.1.0"));
    EXPECT_EQ(enclosure.attributes.at(NS + " edSignature"), "SIG");
    EXPECT_EQ(enclosure.attributes.at("length"), "10");
}

// A fake Orvel.app around the real helper, the scenario it plays, and a Darwin package context.
class MacosInstallerTest : public UpdaterTest
{
protected:
    MacosInstallerTest()
    {
        executables = home() / "Applications/Orvel.app/Contents/MacOS";
        fs::create_directories(executables);
        fs::copy_file(UPDRIFT_HELPER, executables / "OrvelUpdriftUpdater");
        controller.set_system_name_for_testing("Darwin");
        controller.set_package_context_for_testing(context(executables / "OrvelEyeTracker"));
    }

    static PackageTree::PackageContext context(const fs::path& executable)
    {
        PackageTree::PackageContext out;
        out.system_name = "Darwin";
        out.frozen = true;
        out.executable = executable;
        out.resolved_executable = executable;
        out.environment = [](const std::string&) { return std::optional<std::string>(); };
        out.kind = PackageTree::RuntimePackageKind::MacOSAppBundle;
        return out;
    }
    void scenario(const std::string& steps)
    {
        _scratch.write_file("scenario.json", "{\"steps\": " + steps + "}");
    }
    StagedUpdate staged() const
    {
        return StagedUpdate("stable", "53113", "2.7.0", "Darwin", UpdateJson::object({{"appcast", "macos/appcast.xml"}}));
    }
    std::string install_failure()
    {
        try {
            controller._launch_macos_staged_update(staged());
        } catch (const std::exception& error) {
            return error.what();
        }
        return "installed";
    }
    std::vector<fs::path> handoff_files(const fs::path& folder) const
    {
        std::vector<fs::path> out;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            if (entry.path().filename().string().rfind("updrift-install-handoff-", 0) == 0)
                out.push_back(entry.path());
        return out;
    }

    fs::path executables;
    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
    ScopedEnv scenario_env{"ORVEL_UPDRIFT_FRAMEWORK_SCENARIO", (home() / "scenario.json").string()};
};

TEST_F(MacosInstallerTest, StagingDownloadsTheSignedBuildInTheBackground)
{
    recorder.attach(controller);
    feed.put_signed("/orvel/macos/appcast.xml", _appcast(_item("53113", "2.7.0")));
    scenario(R"([{"step": "update_found", "version": "53113", "display_version": "2.7.0"},
                 {"step": "download", "total": 100, "blocks": [50, 50]},
                 {"step": "ready_to_install"}, {"step": "cycle_finished"}])");
    controller._stage_macos_update(_check("53113", "2.7.0"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back().percent(), 100);
}

TEST_F(MacosInstallerTest, StagingWithoutAStagedBuildFails)
{
    feed.put_signed("/orvel/macos/appcast.xml", _appcast(_item("53113", "2.7.0")));
    scenario(R"([{"step": "no_update"}, {"step": "cycle_finished"}])");
    try {
        controller._stage_macos_update(_check("53113", "2.7.0"));
        FAIL() << "staged";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Updrift staged build '' instead of expected build '53113'");
    }
}

TEST_F(MacosInstallerTest, StagingChecksRunInOrder)
{
    auto failure = [&](const UpdateCheckResult& check) {
        try {
            controller._stage_macos_update(check);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("staged");
    };
    fs::remove(executables / "OrvelUpdriftUpdater");
    EXPECT_EQ(failure(_check("53113", "2.7.0", UpdateJson::object({{"x", 1}}))), "macOS update metadata has no appcast URL.");
    EXPECT_TRUE(feed.targets().empty());
    feed.put_signed("/orvel/macos/appcast.xml", _appcast(_item("53113", "2.7.0")));
    EXPECT_EQ(failure(_check("53113", "2.7.0")), "Updrift helper is not available in this build.");
    fs::copy_file(UPDRIFT_HELPER, executables / "OrvelUpdriftUpdater");
    // Outside a bundle: the development helper is found, the bundle is not.
    fs::create_directories(home() / "sdk/macos_updater");
    fs::copy_file(UPDRIFT_HELPER, home() / "sdk/macos_updater/OrvelUpdriftUpdater");
    auto development = context(home() / "build/OrvelEyeTracker");
    const std::string sdk = (home() / "sdk").string();
    development.environment = [sdk](const std::string& name) {
        return name == "OCULITH_SDK_ROOT" ? std::optional<std::string>(sdk) : std::nullopt;
    };
    EXPECT_EQ(updater::_macos_updater_helper_path(development), home() / "sdk/macos_updater/OrvelUpdriftUpdater");
    controller.set_package_context_for_testing(development);
    EXPECT_EQ(failure(_check("53113", "2.7.0")), "Orvel must run from an installed macOS application bundle to update.");
}

TEST_F(MacosInstallerTest, BundleSuffixIsCaseSensitive)
{
    const fs::path upper = home() / "Orvel.APP/Contents/MacOS";
    fs::create_directories(upper);
    EXPECT_FALSE(updater::_macos_application_bundle_path(context(upper / "OrvelEyeTracker")));
    EXPECT_EQ(updater::_macos_application_bundle_path(context(executables / "OrvelEyeTracker")),
              home() / "Applications/Orvel.app");
}

TEST_F(MacosInstallerTest, HandOffEndsTheWaitAndAsksToQuit)
{
    scenario(R"([{"step": "update_found", "version": "53113", "display_version": "2.7.0"},
                 {"step": "ready_to_install"}, {"step": "cycle_finished"}])");
    const UpdateApplyResult result = controller._launch_macos_staged_update(staged());
    EXPECT_EQ(result, UpdateApplyResult(true, "Update installer started. Closing Orvel...", "staged_install_started", true));
    EXPECT_TRUE(handoff_files(state_dir()).empty());
}

TEST_F(MacosInstallerTest, RequestedInstallationFinishesThenAsksToQuit)
{
    recorder.attach(controller);
    _scratch.write_file("updates/staged-update.json",
                        R"({"channel_id": "stable", "build_id": "53113", "platform": "Darwin", "platform_entry": {"appcast": "macos/appcast.xml"}})");
    scenario(R"([{"step": "update_found", "version": "53113", "display_version": "2.7.0"},
                 {"step": "ready_to_install"}, {"step": "cycle_finished"}])");
    controller.install_staged_update(true);
    ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
    ASSERT_TRUE(recorder.applies[1].result()) << recorder.applies[1].error();
    EXPECT_EQ(recorder.applies[1].result()->event(), "staged_install_started");
    EXPECT_EQ(recorder.shutdown_requests, 1);
    // Handed over in this run: nothing more at quit.
    controller.configure_automatic_updates(true, "stable");
    fs::remove(executables / "OrvelUpdriftUpdater");
    controller.prepare_staged_update_for_quit();
    EXPECT_EQ(log.count("Unable to schedule"), 0) << log.text();
}

TEST_F(MacosInstallerTest, HelperEndingBeforeTheHandOffFails)
{
    scenario(R"([{"step": "cycle_finished", "error": "no network"}])");
    EXPECT_EQ(install_failure(), "Updrift updater exited before installation handoff with code 3");
    EXPECT_TRUE(handoff_files(state_dir()).empty());
}

TEST_F(MacosInstallerTest, NoHandOffWithinThirtySecondsTimesOut)
{
    scenario(R"([{"step": "wait", "ms": 60000}])");
    auto now = std::chrono::steady_clock::now();
    int calls = 0;
    controller.set_steady_clock_for_testing([&] {
        ++calls;
        return now + std::chrono::seconds(calls == 1 ? 0 : 30);
    });
    EXPECT_EQ(install_failure(), "Updrift updater did not become ready to install the staged update");
    EXPECT_TRUE(handoff_files(state_dir()).empty());
}

// The helper that is given up on may be stopped (Ctrl-Z, kill -STOP, a debugger): it still ends then, instead of being
// left stopped with the request to end pending.
TEST_F(MacosInstallerTest, AStoppedHelperGivenUpOnEnds)
{
    scenario(R"([{"step": "wait", "ms": 60000}])");
    const std::string program = (executables / "OrvelUpdriftUpdater").string();
    auto now = std::chrono::steady_clock::now();
    int calls = 0;
    pid_t helper = -1;
    controller.set_steady_clock_for_testing([&] {
        if (++calls == 2) {
            helper = _child_running(program);
            if (helper > 0 && ::kill(helper, SIGSTOP) == 0) {
                siginfo_t info{};
                ::waitid(P_PID, static_cast<id_t>(helper), &info, WSTOPPED | WNOWAIT);
            }
        }
        return now + std::chrono::seconds(calls == 1 ? 0 : 30);
    });
    EXPECT_EQ(install_failure(), "Updrift updater did not become ready to install the staged update");
    ASSERT_GT(helper, 0);
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, helper, 0));
    ASSERT_GE(ended, 0);
    pollfd polled{ended, POLLIN, 0};
    EXPECT_EQ(::poll(&polled, 1, orvel_test::load_scaled_ms(20000)), 1);
    ::close(ended);
    ::kill(helper, SIGKILL);
    ::waitpid(helper, nullptr, 0);
}

struct HandoffCase {
    const char* name;
    std::string content;
    std::string outcome;
};

class MacosHandoffContentTest : public MacosInstallerTest, public ::testing::WithParamInterface<HandoffCase>
{
protected:
    // A scripted helper writes the given hand-off file and records where it lay and that folder's mode.
    void fake_helper(const std::string& content)
    {
        const fs::path helper = executables / "OrvelUpdriftUpdater";
        fs::remove(helper);
        _scratch.write_file("Applications/Orvel.app/Contents/MacOS/OrvelUpdriftUpdater",
                            "#!/bin/sh\nfor last; do :; done\n"
                            "printf '%s\\n' \"$last\" \"$(stat -c %a \"$(dirname \"$last\")\")\" > \""
                                + (home() / "helper.log").string() + "\"\nprintf '%s' '" + content
                                + "' > \"$last\"\n");
        fs::permissions(helper, fs::perms::owner_all);
    }
};

TEST_P(MacosHandoffContentTest, AcceptsOnlyTheReadyEvent)
{
    fake_helper(GetParam().content);
    EXPECT_EQ(install_failure(), GetParam().outcome);
    EXPECT_TRUE(handoff_files(state_dir()).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MacosHandoffContentTest, ::testing::Values(
    HandoffCase{"ExtraMembers", R"({"event":"install_handoff_ready","extra":1})", "installed"},
    HandoffCase{"OtherEvent", R"({"event":"ready"})", "Updrift updater produced an invalid installation handoff"},
    HandoffCase{"NotAnObject", R"(["install_handoff_ready"])", "Updrift updater produced an invalid installation handoff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacosHandoffContentTest, WithoutAStateFolderTheHandOffLiesInAPrivateFolder)
{
    const fs::path temporary = home() / "tmp";
    fs::create_directories(temporary);
    ScopedEnv tmpdir("TMPDIR", temporary.string());
    fake_helper(R"({"event":"install_handoff_ready"})");
    TestController stateless(config(), nullptr, std::nullopt);
    stateless.set_package_context_for_testing(context(executables / "OrvelEyeTracker"));
    EXPECT_TRUE(stateless._launch_macos_staged_update(staged()).started());
    const std::string log_text = ScratchFolder::read_file(home() / "helper.log");
    const fs::path handoff = log_text.substr(0, log_text.find('\n'));
    EXPECT_EQ(handoff.parent_path().parent_path(), temporary);
    EXPECT_EQ(handoff.parent_path().filename().string().rfind("orvel-updrift-handoff-", 0), 0u) << handoff;
    EXPECT_EQ(log_text.substr(log_text.find('\n') + 1), "700\n");
    EXPECT_FALSE(fs::exists(handoff.parent_path()));
}

// What the helper was started with: its arguments, one a line, and the appcast address it found in its environment.
struct HelperStartCase {
    const char* name;
    bool install;              // the detached installation rather than the background staging
    const char* sas_token;     // the feed's access token from config.ini, as written there
};

class MacosHelperStartTest : public MacosInstallerTest, public ::testing::WithParamInterface<HelperStartCase>
{
protected:
    // The real helper behind a script that writes down how it was started.
    void recording_helper()
    {
        const fs::path real = home() / "real-helper";
        fs::rename(executables / "OrvelUpdriftUpdater", real);
        const fs::path script = executables / "OrvelUpdriftUpdater";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (home() / "argv.txt").string()
                              << "'\nprintf '%s' \"${ORVEL_UPDRIFT_APPCAST_URL-}\" > '"
                              << (home() / "env.txt").string() << "'\nexec '" << real.string() << "' \"$@\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }
};

TEST_P(MacosHelperStartTest, FeedTokenNeverShowsInTheHelpersCommandLine)
{
    const HelperStartCase& c = GetParam();
    recording_helper();
    feed.put_signed("/orvel/macos/appcast.xml", _appcast(_item("53113", "2.7.0")));
    scenario(R"([{"step": "update_found", "version": "53113", "display_version": "2.7.0"},
                 {"step": "download", "total": 100, "blocks": [100]},
                 {"step": "ready_to_install"}, {"step": "cycle_finished"}])");
    TestController tokened(config(c.sas_token), nullptr, state_dir());
    tokened.set_system_name_for_testing("Darwin");
    tokened.set_package_context_for_testing(context(executables / "OrvelEyeTracker"));
    if (c.install)
        ASSERT_TRUE(tokened._launch_macos_staged_update(staged()).started());
    else
        tokened._stage_macos_update(_check("53113", "2.7.0"));
    ASSERT_TRUE(wait_until([&] { return fs::exists(home() / "env.txt"); }));

    const std::string appcast = feed.base() + "/macos/appcast.xml";
    const std::string argv = ScratchFolder::read_file(home() / "argv.txt");
    const std::string env = ScratchFolder::read_file(home() / "env.txt");
    // Any account on the machine can read another's command line; only the owner its environment.
    EXPECT_EQ(argv.find("sig="), std::string::npos) << argv;
    EXPECT_EQ(argv.find("--appcast-url"), std::string::npos) << argv;
    EXPECT_EQ(env, appcast + "?sv=2027-01-01&sig=SeCrEt%2Bsig");
    EXPECT_NE(argv.find("--application-bundle\n" + (home() / "Applications/Orvel.app").string() + "\n"),
              std::string::npos) << argv;
}

INSTANTIATE_TEST_SUITE_P(Cases, MacosHelperStartTest, ::testing::Values(
    HelperStartCase{"StagingWithToken", false, "sv=2027-01-01&sig=SeCrEt%2Bsig"},
    HelperStartCase{"InstallationWithToken", true, "?sv=2027-01-01&sig=SeCrEt%2Bsig"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
