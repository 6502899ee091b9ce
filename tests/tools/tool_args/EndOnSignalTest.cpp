#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The processes a running tool has started and not yet reaped, from every one of its threads.
std::vector<pid_t> _children_of(pid_t pid)
{
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream listed(task.path() / "children");
        pid_t child = 0;
        while (listed >> child)
            children.push_back(child);
    }
    return children;
}

bool _runs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const auto state_at = line.rfind(')');
    return state_at != std::string::npos && state_at + 2 < line.size() && line[state_at + 2] != 'Z';
}

bool _empty(const std::filesystem::path& folder)
{
    return std::filesystem::is_empty(folder);
}

// A tool signalled in the middle of its work, once its scratch folder and `children` processes exist.
struct SignalledToolCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::size_t children;
    int signal_number;
};

void PrintTo(const SignalledToolCase& tool, std::ostream* out)
{
    *out << tool.name;
}

class ToolSignalledMidWorkTest : public ::testing::TestWithParam<SignalledToolCase>
{
protected:
    void TearDown() override
    {
        for (const pid_t pid : _left_running)
            ::kill(pid, SIGKILL);
    }
    std::vector<pid_t> _left_running;
};

TEST_P(ToolSignalledMidWorkTest, StopsItsChildrenRemovesItsScratchAndEndsAsTheSignalSays)
{
    const SignalledToolCase& tool = GetParam();
    const orvel_test::ScratchFolder scratch;
    const std::filesystem::path temporary = scratch.path() / "tmp";
    std::filesystem::create_directories(temporary);
    const pid_t pid = orvel_test::spawn_program(tool.program, tool.arguments,
        { { "TMPDIR", temporary.string() }, { "HOME", scratch.path().string() }, { "QT_QPA_PLATFORM", "offscreen" } });
    ASSERT_GT(pid, 0);

    std::vector<pid_t> children;
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(30));
    while (std::chrono::steady_clock::now() < deadline && orvel_test::still_running(pid)) {
        children = _children_of(pid);
        if (!_empty(temporary) && children.size() >= tool.children)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling for the tool's work to begin
    }
    ASSERT_FALSE(_empty(temporary)) << "the tool made no scratch folder";
    ASSERT_GE(children.size(), tool.children);

    ::kill(pid, tool.signal_number);
    const int status = orvel_test::wait_for_exit(pid, std::chrono::seconds(30));

    EXPECT_EQ(status, 128 + tool.signal_number);
    for (const pid_t child : children) {
        EXPECT_FALSE(_runs(child)) << "child " << child << " outlived the tool";
        if (_runs(child))
            _left_running.push_back(child);
    }
    std::ostringstream left;
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        left << entry.path().filename().string() << " ";
    EXPECT_TRUE(_empty(temporary)) << "left behind: " << left.str();
}

std::vector<std::string> _soak(int clients)
{
    return { "--library", CLIENT_RUNTIME_LIBRARY, "--server", CLIENT_SOAK_SERVER, "--clients", std::to_string(clients),
        "--seconds", "120", "--restarts", "0", "--idle-seconds", "0.5", "--spread-seconds", "0.5" };
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolSignalledMidWorkTest,
    ::testing::Values(SignalledToolCase { "SoakTerm", CLIENT_SOAK, _soak(2), 3, SIGTERM },
        SignalledToolCase { "SoakInterrupt", CLIENT_SOAK, _soak(2), 3, SIGINT },
        SignalledToolCase { "SoakHangUp", CLIENT_SOAK, _soak(1), 2, SIGHUP },
        SignalledToolCase { "SoakServerOnly", CLIENT_SOAK, _soak(1), 1, SIGTERM },
        SignalledToolCase { "SettingsTortureTerm", SETTINGS_TORTURE, { "--rounds", "1000000" }, 1, SIGTERM },
        SignalledToolCase {
            "WriterTortureHangUp", WRITER_TORTURE, { "--mode", "profile", "--rounds", "1000000" }, 1, SIGHUP },
        SignalledToolCase { "TrackingTerm", TRACKING_PROBE, { "--frames", "1000000" }, 0, SIGTERM },
        SignalledToolCase { "TrackingInterrupt", TRACKING_PROBE, { "--frames", "1000000" }, 0, SIGINT }),
    [](const ::testing::TestParamInfo<SignalledToolCase>& info) { return info.param.name; });

}   // namespace
