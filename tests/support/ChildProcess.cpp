#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace orvel_test {

namespace {

void _closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}   // namespace

ChildResult run_child(const std::string& program, const std::vector<std::string>& arguments,
                      const ChildOptions& options)
{
    ChildResult result;
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (::pipe2(in_pipe, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0)
        return result;

    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in_pipe[0], STDIN_FILENO);
        ::dup2(out_pipe[1], STDOUT_FILENO);
        ::dup2(err_pipe[1], STDERR_FILENO);
        for (const auto& [name, value] : options.environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        if (options.working_directory && ::chdir(options.working_directory->c_str()) != 0)
            ::_exit(127);
        std::vector<char*> argv;
        for (auto& arg : argv_text)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    int in_fd = in_pipe[1], out_fd = out_pipe[0], err_fd = err_pipe[0];
    if (pid < 0) {
        _closeFd(in_fd);
        _closeFd(out_fd);
        _closeFd(err_fd);
        return result;
    }

    std::signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    if (options.stdin_text.empty())
        _closeFd(in_fd);
    else
        ::fcntl(in_fd, F_SETFL, O_NONBLOCK);

    const auto deadline = std::chrono::steady_clock::now() + load_scaled(options.timeout);
    char buffer[65536];
    while (out_fd >= 0 || err_fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3];
        int count = 0;
        if (out_fd >= 0)
            fds[count++] = {out_fd, POLLIN, 0};
        if (err_fd >= 0)
            fds[count++] = {err_fd, POLLIN, 0};
        if (in_fd >= 0)
            fds[count++] = {in_fd, POLLOUT, 0};
        if (::poll(fds, count, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0)
                continue;
            if (fds[i].fd == in_fd) {
                const auto n = ::write(in_fd, options.stdin_text.data() + written, options.stdin_text.size() - written);
                if (n > 0)
                    written += static_cast<size_t>(n);
                if (n < 0 || written == options.stdin_text.size())
                    _closeFd(in_fd);
                continue;
            }
            const auto n = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (n > 0) {
                (fds[i].fd == out_fd ? result.out : result.err).append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                if (fds[i].fd == out_fd)
                    _closeFd(out_fd);
                else
                    _closeFd(err_fd);
            }
        }
    }
    _closeFd(in_fd);
    _closeFd(out_fd);
    _closeFd(err_fd);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && !result.timed_out)
        result.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

pid_t spawn_program(const std::string& program, const std::vector<std::string>& arguments,
                    const EnvironmentChanges& environment, const std::vector<int>& held_signals)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (environment.count(text.substr(0, text.find('='))) == 0)
            entries.push_back(text);
    }
    for (const auto& [name, value] : environment) {
        if (value)
            entries.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argv_text)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : held_signals)
        sigaddset(&held, signal_number);
    posix_spawnattr_setsigmask(&attributes, &held);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

int wait_for_exit(pid_t pid, std::chrono::milliseconds limit, std::chrono::microseconds poll)
{
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(limit);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(poll);   // polling the child, not synchronising
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool still_running(pid_t pid)
{
    siginfo_t info{};
    return pid > 0 && ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0
           && info.si_pid == 0;
}

bool wait_for_text_of_program(const std::string& file, const std::string& part, pid_t pid,
                              std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(limit);
    const auto holds = [&] { return ScratchFolder::read_file(file).find(part) != std::string::npos; };
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline || !still_running(pid))
            return holds();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));   // polling the file
    }
    return true;
}

}   // namespace orvel_test
