#pragma once
#include <fcntl.h>

#include "Common/Utils/OS/Logger.h"

namespace orvel_fuzz {

// Sends the application log to nowhere: the code under test logs a line for every input it refuses.
inline void quiet_log()
{
    static const int null_fd = ::open("/dev/null", O_WRONLY);
    Logger::set_output_fd_for_testing(null_fd);
}

}   // namespace orvel_fuzz

// For a target that needs nothing else before its first input.
#define ORVEL_FUZZ_QUIET_LOG_INITIALIZE()                      \
    extern "C" int LLVMFuzzerInitialize(int*, char***)         \
    {                                                          \
        orvel_fuzz::quiet_log();                               \
        return 0;                                              \
    }
