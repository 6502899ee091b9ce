#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Common/Utils/OS/process_environment.h"
#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/LoadScaledWait.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

using Env = updater::Environment;

struct RelaunchEnvironmentCase {
    const char* name;
    Env given;
    Env expected;
};

class RelaunchEnvironmentTest : public ::testing::TestWithParam<RelaunchEnvironmentCase> {};

TEST_P(RelaunchEnvironmentTest, LeavesTheOldMountBehind)
{
    EXPECT_EQ(updater::_linux_appimage_relaunch_environment(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RelaunchEnvironmentTest, ::testing::Values(
    RelaunchEnvironmentCase{"MountEntriesLeaveThePath",
        {{"APPDIR", "/tmp/.mount_a1"}, {"PATH", "/tmp/.mount_a1/usr/bin:/usr/local/bin:/usr/bin"}},
        {{"PATH", "/usr/local/bin:/usr/bin"}}},
    RelaunchEnvironmentCase{"PlainTextPrefixDropsALongerMountName",
        {{"APPDIR", "/tmp/.mount_a1"}, {"PATH", "/tmp/.mount_a12/bin:/usr/bin"}}, {{"PATH", "/usr/bin"}}},
    RelaunchEnvironmentCase{"OnlyMountEntriesLeaveAnEmptyVariable",
        {{"LD_LIBRARY_PATH", "/tmp/.mount_a1/usr/lib:/tmp/.mount_a1/lib"}, {"APPDIR", "/tmp/.mount_a1"}},
        {{"LD_LIBRARY_PATH", ""}}},
    RelaunchEnvironmentCase{"EmptyEntriesSurvive",
        {{"APPDIR", "/tmp/.mount_a1"}, {"PATH", ":/tmp/.mount_a1/bin::/usr/bin:"}}, {{"PATH", "::/usr/bin:"}}},
    RelaunchEnvironmentCase{"PluginPathIsFiltered",
        {{"APPDIR", "/tmp/.mount_a1"}, {"QT_PLUGIN_PATH", "/tmp/.mount_a1/usr/plugins:/opt/qt/plugins"}},
        {{"QT_PLUGIN_PATH", "/opt/qt/plugins"}}},
    RelaunchEnvironmentCase{"OtherVariablesPassInOrder",
        {{"HOME", "/home/u"}, {"APPIMAGE", "/home/u/Orvel.AppImage"}, {"APPDIR", "/tmp/.mount_a1"},
         {"XDG_DATA_DIRS", "/tmp/.mount_a1/usr/share"}, {"LANG", "C"}},
        {{"HOME", "/home/u"}, {"XDG_DATA_DIRS", "/tmp/.mount_a1/usr/share"}, {"LANG", "C"}}},
    RelaunchEnvironmentCase{"CertificateInsideTheMountIsRemoved",
        {{"APPDIR", "/tmp/.mount_a1"}, {"SSL_CERT_FILE", "/tmp/.mount_a1/etc/ssl/cert.pem"}}, {}},
    RelaunchEnvironmentCase{"CertificateOfASiblingMountIsKept",
        {{"APPDIR", "/tmp/.mount_a1"}, {"SSL_CERT_FILE", "/tmp/.mount_a12/cert.pem"}},
        {{"SSL_CERT_FILE", "/tmp/.mount_a12/cert.pem"}}},
    RelaunchEnvironmentCase{"CertificateElsewhereIsKept",
        {{"APPDIR", "/tmp/.mount_a1"}, {"SSL_CERT_FILE", "/etc/ssl/certs/ca-certificates.crt"}},
        {{"SSL_CERT_FILE", "/etc/ssl/certs/ca-certificates.crt"}}},
    RelaunchEnvironmentCase{"WithoutAppDirNothingIsFiltered",
        {{"APPIMAGE", "/a/Orvel.AppImage"}, {"PATH", "/tmp/.mount_a1/bin:/usr/bin"}, {"LD_LIBRARY_PATH", "/tmp/.mount_a1"},
         {"QT_PLUGIN_PATH", "/tmp/.mount_a1/p"}, {"SSL_CERT_FILE", "/tmp/.mount_a1/cert.pem"}},
        {{"PATH", "/tmp/.mount_a1/bin:/usr/bin"}, {"LD_LIBRARY_PATH", "/tmp/.mount_a1"},
         {"QT_PLUGIN_PATH", "/tmp/.mount_a1/p"}, {"SSL_CERT_FILE", "/tmp/.mount_a1/cert.pem"}}},
    RelaunchEnvironmentCase{"EmptyAppDirFiltersNothing",
        {{"APPDIR", ""}, {"PATH", "/tmp/.mount_a1/bin:/usr/bin"}, {"SSL_CERT_FILE", "/x/cert.pem"}},
        {{"PATH", "/tmp/.mount_a1/bin:/usr/bin"}, {"SSL_CERT_FILE", "/x/cert.pem"}}},
    RelaunchEnvironmentCase{"EmptyPathStaysEmpty", {{"APPDIR", "/tmp/.mount_a1"}, {"PATH", ""}}, {{"PATH", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RelaunchCommandTest, IsTheWaitingShellWithPidAndAppImage)
{
    const std::vector<std::string> expected{"/bin/sh", "-c",
        R"(while kill -0 "$1" 2>/dev/null; do sleep 0.2; done; exec "$2")", "orvel-appimage-relaunch", "4242",
        "/home/u/My Apps/Orvel.AppImage"};
    EXPECT_EQ(updater::_linux_appimage_relaunch_command(4242, "/home/u/My Apps/Orvel.AppImage"), expected);
}

// Every running process whose arguments are exactly `argv`.
struct ProcessStat {
    pid_t parent = 0;
    pid_t session = 0;
};

// The parent and session ids, fields 4 and 6 of /proc/<pid>/stat (after the parenthesised name).
ProcessStat _stat_of(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string state;
    ProcessStat stat;
    pid_t group = 0;
    fields >> state >> stat.parent >> group >> stat.session;
    return stat;
}

// The processes running exactly these arguments. A shell's fork that has not yet run its command (the sleep of
// a waiting loop) carries the shell's arguments for a moment: a match whose parent matches is passed over.
std::vector<pid_t> _processes_with_arguments(const std::vector<std::string>& argv)
{
    std::string wanted;
    for (const auto& argument : argv)
        wanted += argument + '\0';
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str() == wanted)
            found.push_back(std::stoi(name));
    }
    std::vector<pid_t> outermost;
    for (const pid_t pid : found) {
        if (std::find(found.begin(), found.end(), _stat_of(pid).parent) == found.end())
            outermost.push_back(pid);
    }
    return outermost;
}

std::map<std::string, std::string> _descriptors_of(pid_t pid)
{
    std::map<std::string, std::string> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
        out[entry.path().filename().string()] = fs::read_symlink(entry.path(), error).string();
    return out;
}

// Reads from a descriptor until `end` has arrived; what came by the time limit otherwise.
std::string _read_until(int fd, const std::string& end, int limit_ms)
{
    std::string text;
    const auto deadline
        = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::milliseconds(limit_ms));
    while (text.find(end) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

class LinuxRelaunchTest : public UpdaterTest
{
protected:
    // The record a stage of the AppImage at `appimage` leaves.
    static StagedUpdate staged(const fs::path& appimage)
    {
        return StagedUpdate("stable", "53113", "2.7.0", "Linux", UpdateJson::object(), appimage.string(), "", "",
                            updater::_file_identity_json(appimage));
    }

    TestController controller{config(), nullptr, state_dir()};
};

// The record is of apps/Orvel.AppImage; another copy, apps/Other.AppImage, shares the state folder.
struct LaunchCase {
    const char* name;
    std::optional<std::string> appimage;   // under the home
    std::string outcome;   // the event, or the failure text
};

class LinuxLaunchWithoutRelaunchTest : public LinuxRelaunchTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LinuxLaunchWithoutRelaunchTest, StartsNothing)
{
    const fs::path staged_appimage = _scratch.write_file("apps/Orvel.AppImage", "NEW BUILD");
    _scratch.write_file("apps/Other.AppImage", "OLD BUILD");
    const std::optional<std::string> path = GetParam().appimage && !GetParam().appimage->empty()
                                                ? std::optional<std::string>((home() / *GetParam().appimage).string())
                                                : GetParam().appimage;
    ScopedEnv appimage("APPIMAGE", path);
    std::string outcome;
    try {
        const UpdateApplyResult result = controller._launch_linux_staged_update(staged(staged_appimage), false);
        EXPECT_EQ(result, UpdateApplyResult(true, "The update is ready for the next launch.", "staged_install_scheduled",
                                            false));
        outcome = result.event();
    } catch (const std::exception& error) {
        outcome = error.what();
    }
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_TRUE(_processes_with_arguments(updater::_linux_appimage_relaunch_command(getpid(), path.value_or("")))
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LinuxLaunchWithoutRelaunchTest, ::testing::Values(
    LaunchCase{"ReadyForTheNextLaunch", std::string("apps/Orvel.AppImage"), "staged_install_scheduled"},
    LaunchCase{"NoAppImage", std::nullopt, "Linux AppImage update requires running from an AppImage."},
    LaunchCase{"EmptyAppImage", std::string(), "Linux AppImage update requires running from an AppImage."},
    LaunchCase{"OtherAppImage", std::string("apps/Other.AppImage"), "The prepared update is no longer available."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxRelaunchTest, RelaunchWithoutAppImageFailsBeforeStartingAnything)
{
    ScopedEnv appimage("APPIMAGE", std::nullopt);
    const StagedUpdate record = staged(_scratch.write_file("apps/Orvel.AppImage", "NEW BUILD"));
    EXPECT_THROW(
        {
            try {
                controller._launch_linux_staged_update(record, true);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Linux AppImage update requires running from an AppImage.");
                throw;
            }
        },
        std::runtime_error);
}

// A child process plays the application: it asks for the relaunch, reports the result and ends when told to.
// The fake AppImage reports its arguments and environment through a FIFO. The application had turned off the
// session bus it was given; the new one gets the bus as given, to judge for itself.
TEST_F(LinuxRelaunchTest, UpdatedAppImageStartsOnceTheApplicationHasEnded)
{
    const fs::path report = home() / "report.fifo";
    ASSERT_EQ(mkfifo(report.c_str(), 0600), 0);
    const fs::path appimage = _scratch.write_file("My Apps/Orvel.AppImage",
        "#!/bin/sh\n{ printf 'arguments=%s\\n' \"$#\"; env; echo end-of-report; } > \"$ORVEL_RELAUNCH_REPORT\"\n");
    fs::permissions(appimage, fs::perms::owner_all);
    const std::string mount = "/tmp/.mount_orvel_relaunch_test";
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ScopedEnv appimage_env("APPIMAGE", appimage.string());
    ScopedEnv appdir_env("APPDIR", mount);
    ScopedEnv path_env("PATH", mount + "/usr/bin:" + path);
    ScopedEnv library_env("LD_LIBRARY_PATH", mount + "/usr/lib");
    ScopedEnv report_env("ORVEL_RELAUNCH_REPORT", report.string());
    const StagedUpdate record = staged(appimage);
    const std::string given_bus = "unix:path=/tmp/orvel-relaunch-test-bus";
    ScopedEnv bus_env("DBUS_SESSION_BUS_ADDRESS", given_bus);

    // Our own writer keeps the FIFO from signalling an end between writers.
    const int report_in = open(report.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int report_keep = open(report.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(report_in, 0);
    ASSERT_GE(report_keep, 0);
    int result_pipe[2], release_pipe[2];
    ASSERT_EQ(pipe(result_pipe), 0);   // without close-on-exec: the shell must not inherit them
    ASSERT_EQ(pipe(release_pipe), 0);

    const pid_t application = fork();
    ASSERT_GE(application, 0);
    if (application == 0) {
        close(result_pipe[0]);
        close(release_pipe[1]);
        std::string line;
        try {
            process_environment::set("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
            const UpdateApplyResult result = controller._launch_linux_staged_update(record, true);
            line = std::string(result.started() ? "1|" : "0|") + result.message() + "|" + result.event() + "|"
                   + (result.application_shutdown_requested() ? "1" : "0") + "\n";
        } catch (const std::exception& error) {
            line = std::string("error|") + error.what() + "\n";
        }
        (void)!write(result_pipe[1], line.data(), line.size());
        close(result_pipe[1]);
        char ignored;
        (void)!read(release_pipe[0], &ignored, 1);
        _exit(0);
    }
    close(result_pipe[1]);
    close(release_pipe[0]);
    const std::string result_line = _read_until(result_pipe[0], "\n", 10000);
    close(result_pipe[0]);
    EXPECT_EQ(result_line, "1|Update installed. Restarting Orvel...|restart_requested|1\n");

    const auto shells =
        _processes_with_arguments(updater::_linux_appimage_relaunch_command(application, appimage.string()));
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(_stat_of(shells[0]).session, shells[0]);
    const std::map<std::string, std::string> null_streams{{"0", "/dev/null"}, {"1", "/dev/null"}, {"2", "/dev/null"}};
    EXPECT_EQ(_descriptors_of(shells[0]), null_streams);

    // The application still runs: the shell keeps waiting.
    EXPECT_EQ(_read_until(report_in, "end-of-report", 500), "");

    close(release_pipe[1]);
    int status = 0;
    ASSERT_EQ(waitpid(application, &status, 0), application);
    const std::string started = _read_until(report_in, "end-of-report\n", 10000);
    close(report_in);
    close(report_keep);
    ASSERT_NE(started.find("end-of-report"), std::string::npos) << started;
    EXPECT_NE(started.find("arguments=0\n"), std::string::npos) << started;
    EXPECT_NE(started.find("\nPATH=" + path + "\n"), std::string::npos) << started;
    EXPECT_NE(started.find("\nLD_LIBRARY_PATH=\n"), std::string::npos) << started;
    EXPECT_NE(started.find("\nDBUS_SESSION_BUS_ADDRESS=" + given_bus + "\n"), std::string::npos) << started;
    EXPECT_EQ(started.find("APPIMAGE="), std::string::npos) << started;
    EXPECT_EQ(started.find("APPDIR="), std::string::npos) << started;
}

}   // namespace
