#pragma once
// The child side and the parent side of one kill-torture round, shared by the torture tools: the parent starts a
// child that reports each finished write on its own descriptor, kills it at a random moment and reads what it
// reported.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/tool_args/EndOnSignal.h"

namespace kill_rounds {

// The child's reports go to their own descriptor, so log lines of the code under test stay apart.
inline constexpr int REPORT_FD = 3;

inline void report(const std::string& line)
{
    const std::string out = line + "\n";
    (void)!::write(REPORT_FD, out.data(), out.size());
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

// Starts this program again with `arguments` (the first is the program name); its report descriptor is a pipe.
// A non-empty `output_path` takes the child's standard output and error (appended).
inline Child start_child(const std::vector<std::string>& arguments, const std::string& output_path = {})
{
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = end_on_signal::Cleanup::instance().fork_child();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Started with a standard descriptor closed, the pipe's end may have the number already; dup2 onto itself
        // would leave it closed on exec.
        if (pipe_fds[1] == REPORT_FD)
            ::fcntl(REPORT_FD, F_SETFD, 0);
        else
            ::dup2(pipe_fds[1], REPORT_FD);
        if (!output_path.empty()) {
            const int output_fd = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(output_fd, STDOUT_FILENO);
            ::dup2(output_fd, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    return {pid, pipe_fds[0]};
}

// Reads what the child wrote: until its first line when `first_line_only`, else to the end.
inline bool read_child(int fd, std::string& text, bool first_line_only, int silence_limit_ms = 10000)
{
    char buffer[4096];
    for (;;) {
        if (first_line_only && text.find('\n') != std::string::npos)
            return true;
        pollfd wanted{fd, POLLIN, 0};
        if (::poll(&wanted, 1, silence_limit_ms) <= 0)
            return false;   // too long without a word
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return !first_line_only;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// The folder the rounds run in: `given` emptied, or a new scratch folder named after the tool.
inline std::filesystem::path fresh_folder(const std::optional<std::filesystem::path>& given, const std::string& tool)
{
    if (given) {
        std::filesystem::remove_all(*given);
        std::filesystem::create_directories(*given);
        return *given;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / ("orvel-" + tool + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    end_on_signal::Cleanup::instance().add_scratch(pattern);
    return pattern;
}

// What a killed child reported: "start N" with the generation it found, then one line per finished write.
struct Reports {
    std::int64_t start = 0;
    std::int64_t finished = 0;
};

inline std::optional<Reports> parse_reports(const std::string& text)
{
    if (!text.starts_with("start "))
        return std::nullopt;
    std::size_t line_end = text.find('\n');
    Reports reports;
    reports.start = std::stoll(text.substr(6, line_end - 6));
    reports.finished = reports.start;
    for (std::size_t at = line_end + 1; at < text.size();) {
        line_end = text.find('\n', at);
        if (line_end == std::string::npos)
            break;   // a report cut by the kill
        reports.finished = std::stoll(text.substr(at, line_end - at));
        at = line_end + 1;
    }
    return reports;
}

}   // namespace kill_rounds
