#pragma once
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <csignal>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvel_test {

// What a game does to the library's threads: a handler installed without SA_RESTART and a signal sent to every
// thread of a given name again and again, so that their blocking calls come back with EINTR.
class SignalStorm
{
public:
    SignalStorm(std::string thread_name, std::chrono::microseconds period, int signal_number = SIGUSR2)
        : _name(std::move(thread_name))
        , _period(period)
        , _signal(signal_number)
    {
        struct sigaction action = {};
        action.sa_handler = [](int) { delivered().fetch_add(1); };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(_signal, &action, &_previous);
        _thread = std::thread([this] { _run(); });
    }
    ~SignalStorm()
    {
        _running.store(false);
        _thread.join();
        ::sigaction(_signal, &_previous, nullptr);
    }
    SignalStorm(const SignalStorm&) = delete;
    SignalStorm& operator=(const SignalStorm&) = delete;

    static std::atomic<long>& delivered()
    {
        static std::atomic<long> count { 0 };
        return count;
    }

private:
    void _run()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        const pid_t self = ::getpid();
        while (_running.load()) {
            std::error_code ignored;
            for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
                std::ifstream comm(task.path() / "comm");
                std::string name;
                if (std::getline(comm, name) && name == _name)
                    ::syscall(SYS_tgkill, self, std::atoi(task.path().filename().c_str()), _signal);
            }
            std::this_thread::sleep_for(_period);
        }
    }

    std::string _name;
    std::chrono::microseconds _period;
    int _signal;
    struct sigaction _previous = {};
    std::atomic<bool> _running { true };
    std::thread _thread;
};

}   // namespace orvel_test
