#pragma once
#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Locks the user's desktop session and returns once the lock command has ended or its wait ran out.
// Throws std::runtime_error when no command is known for the system or it cannot be started.
class ScreenLocker
{
public:
    virtual ~ScreenLocker() = default;

    virtual void lock_screen() = 0;
};

// The lock command of a system ("Darwin", "Linux"), as an argument vector; empty for a system without one.
std::vector<std::string> screen_lock_command_for_system(std::string_view system_name);

// Runs a command straight from its argument vector (never through a shell), waits for it at most
// `wait_limit_ms`, and ignores its exit status and output. A command still running at the limit is left to finish,
// since on a starved machine the lock command itself may take seconds and a kill would leave the screen unlocked; it
// is reaped when it ends, and no other lock command starts while it runs.
class ProcessScreenLocker : public ScreenLocker
{
public:
    static constexpr int WAIT_LIMIT_MS = 2000;

    // A command left running past its wait: its pid until it has ended and been reaped. Shared with its reaper.
    struct Running {
        std::mutex lock;
        std::optional<pid_t> pid;
    };

    // The running system's command.
    ProcessScreenLocker();
    explicit ProcessScreenLocker(std::vector<std::string> command, int wait_limit_ms = WAIT_LIMIT_MS);

    void lock_screen() override;

    const std::vector<std::string>& command() const { return _command; }

private:
    std::vector<std::string> _command;
    int _wait_limit_ms;
    std::shared_ptr<Running> _running = std::make_shared<Running>();
};
