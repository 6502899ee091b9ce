#pragma once
// A piece of a test run as the first process of a pid namespace of its own, as a start inside a sandbox (a game's
// runtime container) runs: the processes of this one are out of its sight, while files and sockets are shared.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

namespace orvel_test {

// Which /proc the namespace sees: its own (as bwrap --proc gives one) or this one's, left as it was.
enum class ProcView { Own, Outer };

struct OtherPidNamespaceResult {
    int status = -1;   // its exit status; -1 when a signal ended it
    std::string out;   // what it wrote to the descriptor it was given
};

namespace other_pid_namespace_detail {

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
inline bool unshare_pid(bool with_mounts)
{
    const int flags = CLONE_NEWPID | (with_mounts ? CLONE_NEWNS : 0);
    if (::unshare(flags) == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(flags | CLONE_NEWUSER) == 0 && write_file("/proc/self/setgroups", "deny")
        && write_file("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
        && write_file("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

}   // namespace other_pid_namespace_detail

// Runs `body` (given a descriptor to write to; its answer is the exit status) in a forked process that is pid 1 of a
// new pid namespace. None where the system gives this account no such namespace.
inline std::optional<OtherPidNamespaceResult> run_in_another_pid_namespace(
    ProcView proc, const std::function<int(int out)>& body)
{
    using namespace other_pid_namespace_detail;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t outer = ::fork();
    if (outer == 0) {
        ::close(out[0]);
        if (!unshare_pid(proc == ProcView::Own))
            ::_exit(UNAVAILABLE);
        const pid_t first = ::fork();
        if (first == 0) {
            if (proc == ProcView::Own
                && (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0))
                ::_exit(UNAVAILABLE);
            ::_exit(body(out[1]));
        }
        ::close(out[1]);
        int status = 0;
        while (first > 0 && ::waitpid(first, &status, 0) < 0 && errno == EINTR) { }
        ::_exit(first > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    ::close(out[1]);
    OtherPidNamespaceResult result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            result.out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    while (outer > 0 && ::waitpid(outer, &status, 0) < 0 && errno == EINTR) { }
    if (outer <= 0 || (WIFEXITED(status) && WEXITSTATUS(status) == UNAVAILABLE))
        return std::nullopt;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}   // namespace orvel_test
