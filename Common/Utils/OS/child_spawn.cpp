#include "Common/Utils/OS/child_spawn.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Utils/OS/open_file_limit.h"

extern char** environ;

namespace {

// The places a name is looked for, as execvp looks: made before the fork, since the child may not allocate.
std::vector<std::string> _candidates(const ChildSpawn& spawn)
{
    const std::string name = spawn.path;
    if (!spawn.search_path || name.find('/') != std::string::npos)
        return {name};
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr && *path != '\0' ? path : "/bin:/usr/bin";
    std::vector<std::string> candidates;
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        candidates.push_back((folder.empty() ? std::string(".") : folder) + "/" + name);
        start = end + 1;
    }
    return candidates;
}

// The stream `target` from `fd`; 0 or the error.
int _set_stream(int fd, int target) noexcept
{
    if (fd == ChildSpawn::INHERIT)
        return 0;
    int source = fd;
    if (fd == ChildSpawn::NULL_DEVICE) {
        source = ::open("/dev/null", target == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (source < 0)
            return errno;
    }
    if (source == target)
        return ::fcntl(target, F_SETFD, 0) == 0 ? 0 : errno;
    if (::dup2(source, target) < 0)
        return errno;
    if (fd == ChildSpawn::NULL_DEVICE)
        ::close(source);
    return 0;
}

void _close_from(unsigned first, unsigned last) noexcept
{
    if (first > last)
        return;
    if (::syscall(SYS_close_range, first, last, 0) == 0)
        return;
    rlimit limit{};
    const unsigned top = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_max != RLIM_INFINITY
                             ? static_cast<unsigned>(limit.rlim_max) : 65536u;
    for (unsigned fd = first; fd <= last && fd < top; ++fd)
        ::close(static_cast<int>(fd));
}

// The child between fork and exec: system calls only; a failing step is reported through `report` and ends it.
[[noreturn]] void _run_child(const ChildSpawn& spawn, char* const* candidates, char* const* envp, int report) noexcept
{
    int error = 0;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        if (signal_number == SIGKILL || signal_number == SIGSTOP)
            continue;
        struct sigaction by_default {};
        by_default.sa_handler = SIG_DFL;
        ::sigaction(signal_number, &by_default, nullptr);   // the C library's own signals refuse: no matter
    }
    restore_started_open_file_limit();
    if (spawn.group == ChildSpawn::Group::Own && ::setpgid(0, 0) != 0)
        error = errno;
    else if (spawn.group == ChildSpawn::Group::Session && ::setsid() < 0)
        error = errno;
    if (error == 0)
        error = _set_stream(spawn.stdin_fd, STDIN_FILENO);
    if (error == 0)
        error = _set_stream(spawn.stdout_fd, STDOUT_FILENO);
    if (error == 0)
        error = _set_stream(spawn.stderr_fd, STDERR_FILENO);
    if (error == 0 && spawn.working_directory != nullptr && ::chdir(spawn.working_directory) != 0)
        error = errno;
    if (error == 0) {
        if (spawn.close_other_descriptors) {
            _close_from(STDERR_FILENO + 1, static_cast<unsigned>(report) - 1);
            _close_from(static_cast<unsigned>(report) + 1, ~0u);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        error = ENOENT;
        for (char* const* candidate = candidates; *candidate != nullptr; ++candidate) {
            ::execve(*candidate, spawn.argv, envp);
            // As execvp: a place that refuses is remembered, one without the program passed over.
            if (errno == EACCES)
                error = EACCES;
            else if (errno != ENOENT && errno != ENOTDIR)
                error = errno;
        }
    }
    (void)!::write(report, &error, sizeof error);
    ::_exit(127);
}

}   // namespace

int spawn_child(const ChildSpawn& spawn, pid_t& pid)
{
    if (spawn.path == nullptr || *spawn.path == '\0' || spawn.argv == nullptr)
        return ENOENT;
    std::vector<std::string> candidate_texts = _candidates(spawn);
    std::vector<char*> candidates;
    for (std::string& text : candidate_texts)
        candidates.push_back(text.data());
    candidates.push_back(nullptr);
    char* const* envp = spawn.envp != nullptr ? spawn.envp : environ;

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    // Above the standard streams, which the child replaces.
    for (int& end : report) {
        if (end <= STDERR_FILENO) {
            const int moved = ::fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            ::close(end);
            end = moved;
        }
    }
    if (report[0] < 0 || report[1] < 0) {
        const int error = errno;
        for (int end : report) {
            if (end >= 0)
                ::close(end);
        }
        return error;
    }

    // No handler of the parent's runs in the child before it has reset them.
    sigset_t all, kept;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &kept);
    const pid_t child = ::fork();
    if (child == 0)
        _run_child(spawn, candidates.data(), envp, report[1]);
    const int fork_error = errno;
    ::pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return fork_error;
    }
    int error = 0;
    ssize_t got = -1;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return error != 0 ? error : ECHILD;
    }
    pid = child;
    return 0;
}
