#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace corvane::input {

// The name the module gave the calling thread ("CorvaneInputX11"), or the system's name of it; pthread names
// are cut at 15 characters, this one is not.
std::string this_thread_name();
void _set_this_thread_name(const std::string& name);

// A named thread stopped through a flag and joined with a time limit. The body must keep everything it touches
// alive itself (a shared_ptr it holds): a body that misses the limit is left to finish detached.
class InputThread
{
public:
    using Body = std::function<void(const std::atomic<bool>& stopping)>;

    InputThread() = default;
    InputThread(const InputThread&) = delete;
    InputThread& operator=(const InputThread&) = delete;
    ~InputThread();

    // False, with one warning, when the system refuses the thread (at the process's thread limit).
    bool start(const std::string& name, Body body);
    // Sets the flag, calls `wake` so a blocked body notices, waits up to `limit`. True when the body ended in time.
    // Any number of calls; the later ones do nothing.
    bool stop(std::chrono::milliseconds limit, const std::function<void()>& wake = {});
    bool running() const;

private:
    struct Shared {
        std::atomic<bool> stopping{false};
        std::mutex lock;   // guards done
        std::condition_variable changed;
        bool done = false;
    };

    std::shared_ptr<Shared> _shared;
    std::thread _thread;
};

inline constexpr std::chrono::milliseconds INPUT_THREAD_STOP_LIMIT_MS{2000};

}   // namespace corvane::input
