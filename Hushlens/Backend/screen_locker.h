#pragma once
#include <memory>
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
// `wait_limit_ms`, and ignores its exit status and output. A command still running at the limit is killed and
// reaped, so no child is left behind.
class ProcessScreenLocker : public ScreenLocker
{
public:
    static constexpr int WAIT_LIMIT_MS = 2000;

    // The running system's command.
    ProcessScreenLocker();
    explicit ProcessScreenLocker(std::vector<std::string> command, int wait_limit_ms = WAIT_LIMIT_MS);

    void lock_screen() override;

    const std::vector<std::string>& command() const { return _command; }

private:
    std::vector<std::string> _command;
    int _wait_limit_ms;
};
