#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace orvel_test {

struct ChildResult {
    int exit_code = -1;        // -1 when the child was killed by a signal or timed out
    int signal = 0;            // the signal that ended it, 0 for a normal exit
    bool timed_out = false;
    std::string out;
    std::string err;
};

struct ChildOptions {
    std::string stdin_text;
    std::map<std::string, std::optional<std::string>> environment;   // nullopt removes the variable
    std::optional<std::string> working_directory;
    std::chrono::milliseconds timeout{std::chrono::seconds(60)};   // scaled by the load (LoadScaledWait.h)
};

// Runs a program with arguments (no shell), feeds its standard input and captures both outputs.
ChildResult run_child(const std::string& program, const std::vector<std::string>& arguments,
                      const ChildOptions& options = {});

// Changes to this process's environment for a child: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Starts a program in the background (no shell) with this process's environment changed by `environment`, its
// standard output and error going to /dev/null, and `held_signals` blocked in it (a program that unblocks them
// once its handling is in place gets them only then). Answers its process id, or -1 when it could not be started.
pid_t spawn_program(const std::string& program, const std::vector<std::string>& arguments = {},
                    const EnvironmentChanges& environment = {}, const std::vector<int>& held_signals = {});

// Waits for a spawned program's end: its exit status (128 + the signal's number when a signal ended it), or -1
// when it was still running after `limit` (scaled by the load, LoadScaledWait.h) and had to be killed. It is looked
// at every `poll`.
int wait_for_exit(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(60),
                  std::chrono::microseconds poll = std::chrono::milliseconds(20));

// Whether a spawned program still runs; an end is left for wait_for_exit to collect.
bool still_running(pid_t pid);

// Waits up to `limit` (scaled by the load) for the file to hold `part`, and no longer than the spawned program runs:
// whether it does.
bool wait_for_text_of_program(const std::string& file, const std::string& part, pid_t pid,
                              std::chrono::milliseconds limit = std::chrono::seconds(60));

}   // namespace orvel_test
