#include "input_thread.h"

#include <system_error>

#include <pthread.h>

#include "logs.h"

namespace corvane::input {
namespace {

thread_local std::string t_thread_name;

}   // namespace

std::string this_thread_name()
{
    if (!t_thread_name.empty())
        return t_thread_name;
    char name[32] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0)
        return "";
    return name;
}

void _set_this_thread_name(const std::string& name)
{
    t_thread_name = name;
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

InputThread::~InputThread()
{
    stop(INPUT_THREAD_STOP_LIMIT_MS);
}

bool InputThread::start(const std::string& name, Body body)
{
    stop(INPUT_THREAD_STOP_LIMIT_MS);
    auto shared = std::make_shared<Shared>();
    try {
        _thread = std::thread([shared, name, body = std::move(body)] {
            _set_this_thread_name(name);
            try {
                body(shared->stopping);
            } catch (const std::exception& error) {
                log_line(logging::LogSeverity::ERROR, name + " ended with an error: " + error.what());
            } catch (...) {
                log_line(logging::LogSeverity::ERROR, name + " ended with an unknown error");
            }
            std::lock_guard held(shared->lock);
            shared->done = true;
            shared->changed.notify_all();
        });
    } catch (const std::system_error& error) {
        log_line(logging::LogSeverity::WARN, name + " not started: the system refused its thread: " + error.what());
        return false;
    }
    _shared = std::move(shared);
    return true;
}

bool InputThread::stop(std::chrono::milliseconds limit, const std::function<void()>& wake)
{
    if (!_thread.joinable())
        return true;
    _shared->stopping.store(true);
    if (wake)
        wake();
    bool done = false;
    {
        std::unique_lock held(_shared->lock);
        done = _shared->changed.wait_for(held, limit, [&] { return _shared->done; });
    }
    if (done) {
        _thread.join();
    } else {
        log_line(logging::LogSeverity::WARN, "input thread did not stop in time; left to end by itself");
        _thread.detach();
    }
    return done;
}

bool InputThread::running() const
{
    if (!_thread.joinable())
        return false;
    std::lock_guard held(_shared->lock);
    return !_shared->done;
}

}   // namespace corvane::input
