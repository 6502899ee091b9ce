#pragma once
#include <mutex>
#include <sys/types.h>

#include "Common/Utils/OS/StackCapturer.h"

// Captures the stack of the thread that constructed it: a real-time signal makes that thread record its
// own return addresses; symbols, files and lines are looked up afterwards on the capturing thread.
// Waits at most CAPTURE_TIMEOUT_MS for the thread to answer (a thread that blocks signals gives none).
class LinuxStackCapturer : public StackCapturer
{
public:
    static constexpr int CAPTURE_TIMEOUT_MS = 1000;

    LinuxStackCapturer();   // on the thread to be captured

    std::optional<std::vector<StackFrame>> capture() override;
    void prepare() override;   // loads libdw (DebugInfoLibrary.h)

private:
    pid_t _target_tid;
};
