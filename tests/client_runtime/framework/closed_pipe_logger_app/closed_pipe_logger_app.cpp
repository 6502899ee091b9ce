// Logs one line with its standard output a pipe whose reader has gone, as a game started by a launcher that quit.
// "main" logs on the main thread, "thread" on a thread of its own, "handler" on the main thread with a SIGPIPE
// handler of its own in place. Exits 0 when the log left the program's signal handling as it was.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "client_runtime/framework/logger.h"

namespace {

volatile std::sig_atomic_t g_handled = 0;

void _on_sigpipe(int)
{
    g_handled = 1;
}

}   // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "main";
    int ends[2];
    if (::pipe(ends) != 0 || ::dup2(ends[1], STDOUT_FILENO) < 0)
        return 2;
    ::close(ends[0]);
    ::close(ends[1]);

    // The default action, as a game has it: a test runner may have started this program ignoring SIGPIPE.
    struct sigaction handler {};
    handler.sa_handler = SIG_DFL;
    sigemptyset(&handler.sa_mask);
    if (std::strcmp(mode, "handler") == 0)
        handler.sa_handler = _on_sigpipe;
    if (::sigaction(SIGPIPE, &handler, nullptr) != 0)
        return 2;
    sigset_t mask_before;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask_before);

    if (std::strcmp(mode, "thread") == 0)
        std::thread([] { ORV_LOG_ERROR("CLOSED_PIPE_LOGGER", "logged on a thread"); }).join();
    else
        ORV_LOG_ERROR("CLOSED_PIPE_LOGGER", "logged on the main thread");

    if (g_handled != 0) {
        std::fprintf(stderr, "the program's SIGPIPE handler was called\n");
        return 3;
    }
    struct sigaction now {};
    ::sigaction(SIGPIPE, nullptr, &now);
    if (std::strcmp(mode, "handler") == 0 && now.sa_handler != _on_sigpipe) {
        std::fprintf(stderr, "the program's SIGPIPE handler was replaced\n");
        return 4;
    }
    sigset_t mask_after;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask_after);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&mask_before, SIGPIPE) != sigismember(&mask_after, SIGPIPE) || sigismember(&pending, SIGPIPE)) {
        std::fprintf(stderr, "the program's signal mask changed or a SIGPIPE was left pending\n");
        return 5;
    }
    std::fprintf(stderr, "returned\n");
    return 0;
}
