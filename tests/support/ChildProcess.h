#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
    std::chrono::milliseconds timeout{std::chrono::seconds(60)};
};

// Runs a program with arguments (no shell), feeds its standard input and captures both outputs.
ChildResult run_child(const std::string& program, const std::vector<std::string>& arguments,
                      const ChildOptions& options = {});

}   // namespace orvel_test
