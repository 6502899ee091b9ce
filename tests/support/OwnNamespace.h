#pragma once
// What the tests that run a piece in a namespace of its own share: entering it as this account, and collecting what
// the forked piece wrote and how it ended.
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace orvel_test {

struct NamespacedRun {
    int status = -1;   // its exit status; -1 when a signal ended it
    std::string out;   // what it wrote to the descriptor it was given
};

namespace own_namespace_detail {

// The exit status of a piece whose namespace the system refused.
constexpr int UNAVAILABLE = 77;

inline bool write_file(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Root unshares at once; another account first takes a user namespace that maps it to itself.
inline bool unshare_as_self(int flags)
{
    if (::unshare(flags) == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(flags | CLONE_NEWUSER) == 0 && write_file("/proc/self/setgroups", "deny")
        && write_file("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
        && write_file("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

// Reads what `child` writes to the pipe's read end until it closes, then reaps it. None where the child could not
// enter its namespace.
inline std::optional<NamespacedRun> collect(pid_t child, int read_end)
{
    NamespacedRun result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(read_end, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            result.out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(read_end);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (child <= 0 || (WIFEXITED(status) && WEXITSTATUS(status) == UNAVAILABLE))
        return std::nullopt;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}   // namespace own_namespace_detail

// What a piece tells the test, written whole.
inline void tell(int out, const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t written = ::write(out, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        at += static_cast<std::size_t>(written);
    }
}

}   // namespace orvel_test
