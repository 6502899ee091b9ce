#include "Hushlens/Backend/screen_locker.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/child_spawn.h"

namespace {

std::string running_system_name()
{
    struct utsname name {};
    return ::uname(&name) == 0 ? std::string(name.sysname) : std::string();
}

// Waits for the child with a time limit; pidfd where the kernel has it, else short polls. True once it is reaped.
bool wait_for_child(pid_t pid, int limit_ms)
{
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd entry{pidfd, POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&entry, 1, limit_ms);
        } while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        if (ready <= 0)
            return false;
        return ::waitpid(pid, nullptr, 0) == pid;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0 && errno != EINTR)
            return true;   // not our child any more; nothing left to reap
        ::usleep(10000);
    }
    return false;
}

void reap(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Reaps a command left running past its wait, off the caller's thread, and frees the place for the next one. Where
// no thread can start, the caller waits for the command's end itself.
void reap_when_ended(pid_t pid, const std::shared_ptr<ProcessScreenLocker::Running>& running)
{
    try {
        std::thread([pid, running] {
            reap(pid);
            std::lock_guard held(running->lock);
            running->pid.reset();
        }).detach();
    } catch (const std::system_error&) {
        reap(pid);
        std::lock_guard held(running->lock);
        running->pid.reset();
    }
}

}   // namespace

std::vector<std::string> screen_lock_command_for_system(std::string_view system_name)
{
    if (system_name == "Darwin")
        return {"/System/Library/CoreServices/Menu Extras/User.menu/Contents/Resources/CGSession", "-suspend"};
    if (system_name == "Linux")
        return {"loginctl", "lock-session"};
    return {};
}

ProcessScreenLocker::ProcessScreenLocker()
    : ProcessScreenLocker(screen_lock_command_for_system(running_system_name()))
{
}

ProcessScreenLocker::ProcessScreenLocker(std::vector<std::string> command, int wait_limit_ms)
    : _command(std::move(command))
    , _wait_limit_ms(wait_limit_ms)
{
}

void ProcessScreenLocker::lock_screen()
{
    if (_command.empty())
        throw std::runtime_error("no screen-lock command is known for this system");
    std::optional<pid_t> still_running;
    {
        std::lock_guard held(_running->lock);
        still_running = _running->pid;
    }
    if (still_running) {
        Logger::logw("ScreenLocker: the last lock command (pid " + std::to_string(*still_running)
                     + ") still runs; no other is started");
        return;
    }
    std::vector<char*> argv;
    for (std::string& argument : _command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    ChildSpawn spawn;
    spawn.path = argv[0];
    spawn.argv = argv.data();
    // A name without a slash is looked up on PATH; a path is run as given.
    spawn.search_path = true;
    spawn.stdin_fd = ChildSpawn::NULL_DEVICE;
    spawn.close_other_descriptors = true;
    pid_t pid = 0;
    const int failed = spawn_child(spawn, pid);
    if (failed != 0)
        throw std::runtime_error("cannot start " + _command.front() + ": " + std::strerror(failed));
    if (wait_for_child(pid, _wait_limit_ms))
        return;
    {
        std::lock_guard held(_running->lock);
        _running->pid = pid;
    }
    Logger::logw("ScreenLocker: the lock command " + _command.front() + " (pid " + std::to_string(pid)
                 + ") still runs after " + std::to_string(_wait_limit_ms) + " ms; it is left to finish");
    reap_when_ended(pid, _running);
}
