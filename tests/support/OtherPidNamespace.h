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

#include "tests/support/OwnNamespace.h"

namespace orvel_test {

// Which /proc the namespace sees: its own (as bwrap --proc gives one) or this one's, left as it was.
enum class ProcView { Own, Outer };

using OtherPidNamespaceResult = NamespacedRun;

// Runs `body` (given a descriptor to write to; its answer is the exit status) in a forked process that is pid 1 of a
// new pid namespace. None where the system gives this account no such namespace.
inline std::optional<OtherPidNamespaceResult> run_in_another_pid_namespace(
    ProcView proc, const std::function<int(int out)>& body)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t outer = ::fork();
    if (outer == 0) {
        ::close(out[0]);
        if (!own_namespace_detail::unshare_as_self(CLONE_NEWPID | (proc == ProcView::Own ? CLONE_NEWNS : 0)))
            ::_exit(own_namespace_detail::UNAVAILABLE);
        const pid_t first = ::fork();
        if (first == 0) {
            if (proc == ProcView::Own
                && (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0))
                ::_exit(own_namespace_detail::UNAVAILABLE);
            ::_exit(body(out[1]));
        }
        ::close(out[1]);
        int status = 0;
        while (first > 0 && ::waitpid(first, &status, 0) < 0 && errno == EINTR) { }
        ::_exit(first > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    ::close(out[1]);
    return own_namespace_detail::collect(outer, out[0]);
}

}   // namespace orvel_test
