#pragma once
// The program started as a user would, in a scratch home: its processes, their ends and the log they share.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace orvel_test {

// The signals a process ignores, from the kernel's record of it (bit n - 1 for signal n).
inline unsigned long long ignored_signals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0)
            return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
}

// SIGHUP as the test process was started with it is what the program inherits; a run under nohup must not decide
// how the program meets its own hang-up.
class SighupDefault
{
public:
    SighupDefault()
    {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(SIGHUP, &fallback, &_previous);
    }
    ~SighupDefault() { ::sigaction(SIGHUP, &_previous, nullptr); }
    SighupDefault(const SighupDefault&) = delete;
    SighupDefault& operator=(const SighupDefault&) = delete;

private:
    struct sigaction _previous {};
};

class ProgramRunsTest : public ScratchHomeTest
{
protected:
    struct Ended {
        pid_t pid;
        int status;   // the exit status, 128 + the signal's number when a signal ended it
    };

    void SetUp() override
    {
        std::filesystem::create_directories(user_folder());
        _scratch.write_file(".local/share/Orvel Eye Zevarez/config.ini",
                            "[Debug]\nStartup = Standard\nExecution = Standard\n");
    }
    void TearDown() override
    {
        for (const pid_t pid : _running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    std::filesystem::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    std::string log() const { return ScratchFolder::read_file(user_folder() / "log.txt"); }

    // The home as the start names it: the scratch home or a link to it. No runtime folder unless one is given, so
    // the channel is the abstract name and the claim lies in the user folder.
    EnvironmentChanges environment(const std::filesystem::path& home_as_written,
                                   const std::optional<std::filesystem::path>& runtime_folder = std::nullopt) const
    {
        return {{"HOME", home_as_written.string()},
                {"XDG_DATA_HOME", std::nullopt},
                {"XDG_CONFIG_HOME", std::nullopt},
                {"XDG_CACHE_HOME", std::nullopt},
                {"XDG_RUNTIME_DIR",
                 runtime_folder ? std::optional<std::string>(runtime_folder->string()) : std::nullopt},
                {"ORV_COMMS_FILE", std::nullopt},
                {"QT_QPA_PLATFORM", "offscreen"},
                {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT}};
    }

    pid_t start(const EnvironmentChanges& changes, const std::vector<int>& held_signals = {})
    {
        const pid_t pid = spawn_program(ORVEL_PROGRAM, {}, changes, held_signals);
        if (pid > 0)
            _running.push_back(pid);
        return pid;
    }

    // The next of the running starts to end, within `limit` (scaled by the load); none when all still run then.
    std::optional<Ended> next_end(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + load_scaled(limit);
        while (!_running.empty()) {
            for (auto it = _running.begin(); it != _running.end(); ++it) {
                int status = 0;
                if (::waitpid(*it, &status, WNOHANG) == *it) {
                    const Ended ended{*it, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
                    _running.erase(it);
                    return ended;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the children
        }
        return std::nullopt;
    }

    // Signals a running start and waits for its end: its status, or -1 when it had to be killed.
    int end_with(pid_t pid, int signal_number)
    {
        ::kill(pid, signal_number);
        _running.erase(std::remove(_running.begin(), _running.end(), pid), _running.end());
        return wait_for_exit(pid);
    }

    bool log_shows(const std::string& part) const { return ScratchFolder::file_shows(user_folder() / "log.txt", part); }

    std::vector<pid_t> _running;   // started and not yet reaped
};

}   // namespace orvel_test
