#pragma once
// A tool's scratch folders and child processes, cleared when SIGTERM, SIGINT or SIGHUP ends the tool: left behind,
// a soak server runs on for good and the scratch folders pile up in the temporary folder. The signals go to one
// thread of their own, which stops the children (SIGKILL after a grace), removes the folders and ends the tool with
// 128 + the signal's number, as the signal itself would have.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace end_on_signal {

class Cleanup
{
public:
    static Cleanup& instance()
    {
        static Cleanup* const cleanup = new Cleanup;   // never destroyed: its thread may still run at exit
        return *cleanup;
    }

    // Before any other thread starts, so that every thread inherits the block. A SIGHUP ignored by the caller
    // (nohup) stays ignored.
    void install(const char* tool)
    {
        _tool = tool;
        sigemptyset(&_signals);
        sigaddset(&_signals, SIGTERM);
        sigaddset(&_signals, SIGINT);
        struct sigaction hangup {
        };
        if (::sigaction(SIGHUP, nullptr, &hangup) != 0 || hangup.sa_handler != SIG_IGN)
            sigaddset(&_signals, SIGHUP);
        ::pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
        std::thread([this] { _take_signals(); }).detach();
        // A tool whose work fails because a signal is ending its children (a server that did not start) must not
        // end on its own meanwhile: its exit waits for the signals' thread, which holds the lock to the end.
        std::atexit([] {
            instance()._lock.lock();
            instance()._lock.unlock();
        });
    }

    // A scratch folder or file of the tool's own, removed with all it holds.
    void add_scratch(const std::filesystem::path& folder)
    {
        const std::lock_guard held(_lock);
        _folders.insert(folder);
    }
    void forget_scratch(const std::filesystem::path& folder)
    {
        const std::lock_guard held(_lock);
        _folders.erase(folder);
    }

    // fork(), with the child listed before the signals' thread can look: 0 in the child, whose signals are as the
    // tool found them, -1 when it failed.
    pid_t fork_child()
    {
        _lock.lock();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::pthread_sigmask(SIG_UNBLOCK, &_signals, nullptr);
            return 0;   // the child execs: the lock's copy is never used
        }
        if (pid > 0)
            _children.insert(pid);
        _lock.unlock();
        return pid;
    }

    // Reaps a listed child: its raw wait status. It stays listed until it is reaped, so the signals' thread never
    // signals a process id that another process may have taken since.
    int wait_child(pid_t pid)
    {
        siginfo_t info {};
        while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) { }
        const std::lock_guard held(_lock);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        _children.erase(pid);
        return status;
    }

private:
    Cleanup() = default;

    void _take_signals()
    {
        int signal_number = 0;
        while (::sigwait(&_signals, &signal_number) != 0) { }
        std::set<pid_t> children;
        std::set<std::filesystem::path> folders;
        {
            // Held to the end: no child starts and no child is reaped behind this thread's back.
            _lock.lock();
            children = _children;
            folders = _folders;
        }
        for (const pid_t pid : children) {
            ::kill(pid, SIGTERM);
            ::kill(pid, SIGCONT);   // a stopped child would keep the request pending until the SIGKILL
        }
        const auto grace_end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (const pid_t pid : children) {
            while (::waitpid(pid, nullptr, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= grace_end) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));   // polling the children's ends
            }
        }
        for (const std::filesystem::path& folder : folders) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        const std::string line = std::string(_tool) + ": ended by SIG" + ::sigabbrev_np(signal_number) + "\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(128 + signal_number);
    }

    const char* _tool = "tool";
    sigset_t _signals {};
    std::mutex _lock;
    std::set<pid_t> _children;
    std::set<std::filesystem::path> _folders;
};

}   // namespace end_on_signal
