// The program running on an X server of the test's own that ends before any signal reaches the program, as at a
// logout: Qt ends the process from within its event loop, and the client service's endpoints and the program's
// children go with it all the same.
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The processes `pid` started that still run, by the kernel's record of each of its threads.
std::vector<pid_t> _children(pid_t pid)
{
    std::vector<pid_t> children;
    std::error_code ignored;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream listed(task.path() / "children");
        for (pid_t child = 0; listed >> child;)
            children.push_back(child);
    }
    return children;
}

bool _process_exists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

class MainWindowDisplayGoneTest : public ProgramRunsTest
{
protected:
    void SetUp() override
    {
        ProgramRunsTest::SetUp();
        const ChildResult found = run_child("/bin/sh", {"-c", "command -v Xvfb >/dev/null || printf Xvfb"});
        if (!found.out.empty())
            GTEST_SKIP() << "not installed: " << found.out;
        _x = std::make_unique<XvfbServer>(screen());
        ASSERT_TRUE(_x->running()) << "Xvfb did not start";
        _world = environment(home());
        _world["QT_QPA_PLATFORM"] = "xcb";
        _world["DISPLAY"] = _x->display;
        _world["CORVANE_STREAMING_SCENARIO"] = ORVEL_SYNTHETIC_WEBCAM_SCENARIO;
        // Nothing outside the test is reached: analytics and the tracker files go to a closed local port.
        _world["ORVEL_ANALYTICS_API_HOST"] = "http://127.0.0.1:9";
        _world["ORVEL_OPENTRACK_RAW_BASE_URL"] = "http://127.0.0.1:9/";
    }

    bool endpoints_exist() const
    {
        return fs::exists(fs::symlink_status(user_folder() / "comms1"))
               && fs::exists(fs::symlink_status(user_folder() / "comms2"));
    }
    bool listening(pid_t pid) const
    {
        const auto deadline = std::chrono::steady_clock::now() + load_scaled(60s);
        while (!(endpoints_exist() && log().find("UI watchdog started") != std::string::npos)) {
            if (std::chrono::steady_clock::now() > deadline || !still_running(pid))
                return false;
            std::this_thread::sleep_for(50ms);   // polling the user folder and the log
        }
        return true;
    }

    virtual const char* screen() const { return "1920x1080x24"; }

    std::unique_ptr<XvfbServer> _x;
    EnvironmentChanges _world;
};

TEST_F(MainWindowDisplayGoneTest, TheEndpointsAndTheChildrenGoWithTheXServer)
{
    const pid_t pid = start(_world);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(listening(pid)) << log();
    const std::vector<pid_t> children = _children(pid);

    _x->end();
    const std::optional<Ended> ended = next_end(30s);
    ASSERT_TRUE(ended.has_value()) << log();
    EXPECT_EQ(ended->status, 1) << "Qt's own end, not a crash: " << log();
    EXPECT_TRUE(in_order(log(), {"UI watchdog started", "MainWindow._onDisplayGone: the display is gone",
                                  "BackendManager: terminating", "MainWindow._onDisplayGone: done"}))
        << log();
    EXPECT_EQ(log().find("MainWindow._onQuit: start"), std::string::npos) << log();
    EXPECT_FALSE(fs::exists(fs::symlink_status(user_folder() / "comms1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(user_folder() / "comms2")));
    for (const pid_t child : children)
        EXPECT_FALSE(_process_exists(child)) << "child " << child << " outlived the program";
}

// A display of fewer bits per pixel than Qt draws on (a VNC server started with "-depth 8"): the start ends with
// a line naming the depth, where a shadowed widget's first paint would end it with a crash.
struct DisplayDepthCase {
    const char* name;
    const char* screen;
    bool refused;
};

void PrintTo(const DisplayDepthCase& row, std::ostream* os) { *os << row.name; }

class MainWindowDisplayDepthTest : public MainWindowDisplayGoneTest,
                                   public ::testing::WithParamInterface<DisplayDepthCase>
{
protected:
    const char* screen() const override { return GetParam().screen; }
};

TEST_P(MainWindowDisplayDepthTest, AStartOnADisplayQtCannotDrawOnEndsNamingItsDepth)
{
    const DisplayDepthCase& c = GetParam();
    const pid_t pid = start(_world);
    ASSERT_GT(pid, 0);
    if (!c.refused) {
        ASSERT_TRUE(listening(pid)) << log();
        EXPECT_EQ(end_with(pid, SIGTERM), 0) << log();
        EXPECT_FALSE(log_shows("bits per pixel")) << log();
        return;
    }
    const std::optional<Ended> ended = next_end(30s);
    ASSERT_TRUE(ended.has_value()) << log();
    EXPECT_EQ(ended->status, 1) << log();
    EXPECT_TRUE(log_shows("the display has 8 bits per pixel; the program needs a display of 15, 16 or 24 bits"))
        << log();
}

INSTANTIATE_TEST_SUITE_P(Depths, MainWindowDisplayDepthTest, ::testing::Values(
    DisplayDepthCase{"EightBits", "1920x1080x8", true},
    DisplayDepthCase{"FifteenBits", "1920x1080x15", false},
    DisplayDepthCase{"SixteenBits", "1920x1080x16", false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
