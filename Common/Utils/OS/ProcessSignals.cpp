#include "Common/Utils/OS/ProcessSignals.h"

#include <csignal>

void ignore_sigpipe_once() noexcept
{
    static const bool ignored = [] {
        struct sigaction action = {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGPIPE, &action, nullptr) == 0;
    }();
    (void)ignored;
}
