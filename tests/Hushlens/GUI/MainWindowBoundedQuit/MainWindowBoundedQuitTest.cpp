// The program's quit while something it waits for never answers: a wine command of the start-up prefix pass and
// the update feed's check. Each quit ends within 3 s with status 0 and the quit's log lines written.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto QUIT_LIMIT = std::chrono::seconds(3);

bool _wait_until(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + orvel_test::load_scaled(limit);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the child's files
    }
    return true;
}

class MainWindowBoundedQuitTest : public ScratchHomeTest
{
protected:
    void SetUp() override
    {
        fs::create_directories(user_folder());
        config_ini("[Debug]\nExecution = Standard\n[General]\nAnonymousAppUsageForAnalytics = false\n");
        // The stand-in wine and wineserver first on the search path, and nothing of the host's Wine.
        fs::create_directories(home() / "winebin");
        for (const char* name : {"wine", "wineserver"}) {
            fs::copy_file(ORVEL_FAKE_WINE, home() / "winebin" / name);
            fs::permissions(home() / "winebin" / name, fs::perms(0755));
        }
    }
    ~MainWindowBoundedQuitTest() override
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }
    void config_ini(const std::string& text) { _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini", text); }
    std::string search_path() const { return (home() / "winebin").string() + ":/usr/bin:/bin"; }

    void start()
    {
        _pid = spawn_program(ORVEL_PROGRAM, {},
                             {{"HOME", home().string()},
                              {"PATH", search_path()},
                              {"QT_QPA_PLATFORM", "offscreen"},
                              {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT},
                              {"WINEPREFIX", std::nullopt}});
        ASSERT_GT(_pid, 0);
    }

    // Sends SIGTERM and waits (60 s at most) for the end; hands back the exit status and how long the quit took.
    std::pair<int, Clock::duration> quit()
    {
        const auto asked = Clock::now();
        ::kill(_pid, SIGTERM);
        const int status = wait_for_exit(_pid);
        _pid = -1;
        return {status, Clock::now() - asked};
    }

    void expect_a_whole_quit(const std::pair<int, Clock::duration>& outcome)
    {
        EXPECT_EQ(outcome.first, 0) << log();
        EXPECT_LT(outcome.second, QUIT_LIMIT)
            << std::chrono::duration_cast<std::chrono::milliseconds>(outcome.second).count() << " ms\n" << log();
        const std::string text = log();
        for (const char* line : {"MainWindow._onQuit: done", "App session duration: "})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        EXPECT_TRUE(fs::exists(user_folder() / "settings.bin")) << log();
    }

    pid_t _pid = -1;
};

// The signal comes while the start-up still builds the window; the install-scope worker's 2 s count from it.
TEST_F(MainWindowBoundedQuitTest, AQuitWhileAWineCommandHangsEndsWithinThreeSeconds)
{
    // ~/.wine with a wiring the user asked for in an earlier run, so the start-up pass runs wine on it.
    const fs::path prefix = home() / ".wine";
    fs::create_directories(prefix / "drive_c");
    _scratch.write_file(".wine/user.reg", "WINE REGISTRY Version 2\n");
    ChildOptions options;
    options.environment = {{"HOME", home().string()}, {"PATH", search_path()}, {"WINEPREFIX", std::nullopt}};
    const ChildResult recorded = run_child(ORVEL_PROBE, {"wine", "intent", "--prefix", prefix.string(), "--source",
                                                         "vanilla-wine", "--mode", "COMPATIBILITY"},
                                           options);
    ASSERT_EQ(recorded.exit_code, 0) << recorded.out << recorded.err;
    const ChildResult runner = run_child(ORVEL_PROBE, {"wine", "runner", "--prefix", prefix.string(), "--source",
                                                       "vanilla-wine", "--runner", (home() / "winebin" / "wine").string()},
                                         options);
    ASSERT_EQ(runner.exit_code, 0) << runner.out << runner.err;
    _scratch.write_file(".wine/fake_wine_control.json", R"({"hang": true})");

    start();
    ASSERT_TRUE(_wait_until([&] { return !ScratchFolder::read_file(prefix / "helper.pid").empty(); },
                            std::chrono::seconds(90)))
        << log();
    const pid_t helper = std::stoi(ScratchFolder::read_file(prefix / "helper.pid"));
    expect_a_whole_quit(quit());
    // The hung command goes with its helpers: nothing of it outlives the program.
    EXPECT_TRUE(_wait_until([&] { return ::kill(helper, 0) != 0; }, std::chrono::seconds(10)));
}

TEST_F(MainWindowBoundedQuitTest, AQuitWhileTheUpdateFeedNeverAnswersEndsWithinThreeSeconds)
{
    LocalHttpServer feed([](const HttpRequest&) {
        HttpResponse silent;
        silent.never_answer = true;
        return silent;
    });
    config_ini("[Debug]\nExecution = Standard\n[General]\nAnonymousAppUsageForAnalytics = false\n[Updates]\nFeedBaseUrl = "
               + feed.url("/feed") + "\n");
    start();
    // The first automatic check comes 30 s after the start.
    ASSERT_TRUE(feed.wait_for_requests(1, 90000)) << log();
    expect_a_whole_quit(quit());
}

}   // namespace
}   // namespace orvel_test
