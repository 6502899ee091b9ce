// Logs one line with its standard output a pipe whose reader has gone, as a game started by a launcher that quit,
// or ("limit-" modes) a file at the file size limit the game was started under. "main" logs on the main thread,
// "thread" on a thread of its own, "handler" on the main thread with a handler of its own in place for the signal
// such a write raises (SIGPIPE, SIGXFSZ). Exits 0 when the log left the program's signal handling as it was.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "client_runtime/framework/logger.h"

namespace {

volatile std::sig_atomic_t g_handled = 0;

void _on_signal(int)
{
    g_handled = 1;
}

// Standard output refuses every write: a pipe without a reader, or a file with no room left under the limit.
bool _refusing_output(bool at_limit)
{
    if (at_limit) {
        std::FILE* file = std::tmpfile();
        rlimit limit{};
        if (file == nullptr || ::dup2(::fileno(file), STDOUT_FILENO) < 0 || ::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
        limit.rlim_cur = 0;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    int ends[2];
    if (::pipe(ends) != 0 || ::dup2(ends[1], STDOUT_FILENO) < 0)
        return false;
    ::close(ends[0]);
    ::close(ends[1]);
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "main";
    const bool at_limit = mode.starts_with("limit-");
    if (at_limit)
        mode.erase(0, std::strlen("limit-"));
    const int raised = at_limit ? SIGXFSZ : SIGPIPE;
    if (!_refusing_output(at_limit))
        return 2;

    // The default action, as a game has it: a test runner may have started this program ignoring the signal.
    struct sigaction handler {};
    handler.sa_handler = SIG_DFL;
    sigemptyset(&handler.sa_mask);
    if (mode == "handler")
        handler.sa_handler = _on_signal;
    if (::sigaction(raised, &handler, nullptr) != 0)
        return 2;
    sigset_t mask_before;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask_before);

    if (mode == "thread")
        std::thread([] { ORV_LOG_ERROR("CLOSED_PIPE_LOGGER", "logged on a thread"); }).join();
    else
        ORV_LOG_ERROR("CLOSED_PIPE_LOGGER", "logged on the main thread");

    if (g_handled != 0) {
        std::fprintf(stderr, "the program's SIG%s handler was called\n", sigabbrev_np(raised));
        return 3;
    }
    struct sigaction now {};
    ::sigaction(raised, nullptr, &now);
    if (mode == "handler" && now.sa_handler != _on_signal) {
        std::fprintf(stderr, "the program's SIG%s handler was replaced\n", sigabbrev_np(raised));
        return 4;
    }
    sigset_t mask_after;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask_after);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&mask_before, raised) != sigismember(&mask_after, raised) || sigismember(&pending, raised)) {
        std::fprintf(stderr, "the program's signal mask changed or a SIG%s was left pending\n", sigabbrev_np(raised));
        return 5;
    }
    std::fprintf(stderr, "returned\n");
    return 0;
}
