#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

// A named thread that runs posted tasks in due order, one at a time. What a task throws is caught, recorded
// and reported as one stderr line; the thread goes on. Destroyed from its own thread it detaches instead of
// joining, so a listener may drop the object that calls it. With a join limit, a task still running when the
// limit is up is left to end on the detached thread (its tasks must hold what they use), logged as one stderr line.
namespace corvane::oculith_utils {

class SerialWorker
{
public:
    explicit SerialWorker(std::string name, std::optional<std::chrono::milliseconds> join_limit = std::nullopt)
        : _state(std::make_shared<State>()), _join_limit(join_limit)
    {
        _state->name = std::move(name);
        auto state = _state;
        _thread = std::thread([state] { _run(state); });
    }

    ~SerialWorker()
    {
        {
            std::lock_guard held(_state->lock);
            _state->stopping = true;
        }
        _state->wake.notify_all();
        if (on_worker_thread()) {
            _thread.detach();
            return;
        }
        if (!_thread.joinable())
            return;
        if (_join_limit) {
            std::unique_lock held(_state->lock);
            if (!_state->idle.wait_for(held, *_join_limit, [this] { return _state->finished; })) {
                held.unlock();
                std::fprintf(stderr, "%s: a task still runs after %lld ms; its thread is left to end on its own\n",
                             _state->name.c_str(), static_cast<long long>(_join_limit->count()));
                _thread.detach();
                return;
            }
        }
        _thread.join();
    }

    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> task) { post_after(std::chrono::milliseconds(0), std::move(task)); }

    void post_after(std::chrono::milliseconds delay, std::function<void()> task)
    {
        {
            std::lock_guard held(_state->lock);
            if (_state->stopping)
                return;
            const auto due = std::chrono::steady_clock::now() + delay;
            _state->tasks.emplace(std::make_pair(due, _state->sequence++), std::move(task));
        }
        _state->wake.notify_all();
    }

    // Returns once no task is due or running. Tasks due later (timers) do not count. From the worker's own
    // thread it returns at once.
    void wait_idle()
    {
        if (on_worker_thread())
            return;
        std::unique_lock held(_state->lock);
        _state->idle.wait(held, [this, &held] { return !_state->running && !_has_due_task_nolock(held); });
    }

    // Runs a task and waits for it; from the worker's own thread the task runs at once.
    void run_and_wait(std::function<void()> task)
    {
        if (on_worker_thread()) {
            _guarded(*_state, task);
            return;
        }
        auto done = std::make_shared<bool>(false);
        post([state = _state, done, task = std::move(task)] {
            _guarded(*state, task);
            std::lock_guard held(state->lock);
            *done = true;
        });
        std::unique_lock held(_state->lock);
        _state->idle.wait(held, [&] { return *done || _state->stopping; });
    }

    bool on_worker_thread() const { return std::this_thread::get_id() == _thread_id(); }

    std::vector<std::string> caught_errors() const
    {
        std::lock_guard held(_state->lock);
        return _state->errors;
    }

private:
    struct State {
        std::string name;
        mutable std::mutex lock;
        std::condition_variable wake;
        std::condition_variable idle;
        std::map<std::pair<std::chrono::steady_clock::time_point, unsigned long long>, std::function<void()>> tasks;
        unsigned long long sequence = 0;
        bool running = false;
        bool stopping = false;
        bool finished = false;   // the thread has left its loop
        std::thread::id id;
        std::vector<std::string> errors;
    };

    std::thread::id _thread_id() const
    {
        std::lock_guard held(_state->lock);
        return _state->id;
    }

    bool _has_due_task_nolock(const std::unique_lock<std::mutex>&) const
    {
        return !_state->tasks.empty() && _state->tasks.begin()->first.first <= std::chrono::steady_clock::now();
    }

    static void _guarded(State& state, const std::function<void()>& task)
    {
        std::string error;
        try {
            task();
            return;
        } catch (const std::exception& caught) {
            error = caught.what();
        } catch (...) {
            error = "unknown error";
        }
        std::fprintf(stderr, "%s: listener failed: %s\n", state.name.c_str(), error.c_str());
        std::lock_guard held(state.lock);
        state.errors.push_back(error);
    }

    static void _run(const std::shared_ptr<State>& state)
    {
        pthread_setname_np(pthread_self(), state->name.substr(0, 15).c_str());
        std::unique_lock held(state->lock);
        state->id = std::this_thread::get_id();
        while (true) {
            if (state->stopping)
                break;
            if (state->tasks.empty()) {
                state->idle.notify_all();
                state->wake.wait(held);
                continue;
            }
            const auto due = state->tasks.begin()->first.first;
            if (due > std::chrono::steady_clock::now()) {
                state->idle.notify_all();
                state->wake.wait_until(held, due);
                continue;
            }
            auto task = std::move(state->tasks.begin()->second);
            state->tasks.erase(state->tasks.begin());
            state->running = true;
            held.unlock();
            _guarded(*state, task);
            task = nullptr;
            held.lock();
            state->running = false;
        }
        state->finished = true;
        state->idle.notify_all();
    }

    std::shared_ptr<State> _state;
    std::optional<std::chrono::milliseconds> _join_limit;
    std::thread _thread;
};

}   // namespace corvane::oculith_utils
