#include "Common/Utils/threaded_mixpanel.h"

#include <chrono>
#include <pthread.h>
#include <system_error>
#include <thread>

#include "Common/Utils/OS/Logger.h"

using QueueItem = std::variant<MixpanelMessage, ShutdownRequest>;

// Everything the worker touches. The consumer, the client, the failure count and the shutting-down flag
// belong to the worker alone once it runs.
struct ThreadedMixpanel::Shared {
    Shared(const std::string& token, int max_buffer_size, const std::string& api_host, int request_timeout,
           mixpanel::Sender sender)
        : buffered_consumer(static_cast<std::size_t>(max_buffer_size), api_host, request_timeout, std::move(sender)),
          mixpanel_client(token, buffered_consumer)
    {
    }

    mixpanel::BufferedConsumer buffered_consumer;
    mixpanel::Mixpanel mixpanel_client;
    std::string distinct_id;
    double flush_interval_sec = 60.0;
    EventFlag degraded;
    EventFlag finished;
    int consecutive_flush_failures = 0;
    bool shutting_down = false;

    EventFlag released;   // until set, the worker performs nothing
    std::mutex queue_lock;   // guards queue
    std::condition_variable queue_filled;
    std::deque<QueueItem> queue;

    void put(QueueItem item)
    {
        {
            std::lock_guard held(queue_lock);
            queue.push_back(std::move(item));
        }
        queue_filled.notify_one();
    }

    std::size_t length()
    {
        std::lock_guard held(queue_lock);
        return queue.size();
    }

    std::optional<QueueItem> take(std::optional<std::chrono::duration<double>> timeout)
    {
        std::unique_lock held(queue_lock);
        if (timeout && !queue_filled.wait_for(held, *timeout, [this] { return !queue.empty(); }))
            return std::nullopt;
        if (queue.empty())
            return std::nullopt;
        QueueItem item = std::move(queue.front());
        queue.pop_front();
        return item;
    }
};

namespace {

void _enter_degraded_mode(ThreadedMixpanel::Shared& shared, const std::string& reason)
{
    if (shared.degraded.is_set())
        return;
    shared.degraded.set();
    Logger::logw("Degraded analytics(" + reason + "); no further events will be accepted");
    shared.put(MixpanelMessage{MixpanelOperation::TRACK, "Analytics Degraded", AnalyticsProperties{{"reason", reason}}});
    shared.put(MixpanelMessage{MixpanelOperation::FLUSH, std::nullopt, std::nullopt});
}

void _flush_safely(ThreadedMixpanel::Shared& shared)
{
    try {
        shared.buffered_consumer.flush();
        shared.consecutive_flush_failures = 0;
        return;
    } catch (const mixpanel::MixpanelException& e) {
        Logger::logw(std::string("ThreadedMixpanel: flush failed: ") + e.what());
        ++shared.consecutive_flush_failures;
    }
    if (shared.shutting_down)
        return;
    if (shared.consecutive_flush_failures >= ThreadedMixpanel::MAX_CONSECUTIVE_FLUSH_FAILURES) {
        _enter_degraded_mode(shared, "flush failed " + std::to_string(shared.consecutive_flush_failures)
                                         + " consecutive times");
    }
}

void _dispatch(ThreadedMixpanel::Shared& shared, const MixpanelMessage& message)
{
    const int operation = static_cast<int>(message.operation);
    const AnalyticsProperties properties = message.properties.value_or(AnalyticsProperties{});
    try {
        switch (message.operation) {
        case MixpanelOperation::TRACK:
            shared.mixpanel_client.track(shared.distinct_id, message.event_name.value_or(""), properties);
            return;
        case MixpanelOperation::PEOPLE_SET_ONCE:
            shared.mixpanel_client.people_set_once(shared.distinct_id, properties);
            return;
        case MixpanelOperation::PEOPLE_SET:
            shared.mixpanel_client.people_set(shared.distinct_id, properties);
            return;
        case MixpanelOperation::PEOPLE_INCREMENT: {
            mixpanel::Increments increments;
            for (const auto& [key, value] : properties) {
                if (const auto* amount = std::get_if<std::int64_t>(&value))
                    increments.emplace_back(key, *amount);
            }
            shared.mixpanel_client.people_increment(shared.distinct_id, increments);
            return;
        }
        case MixpanelOperation::FLUSH:
            _flush_safely(shared);
            return;
        }
        Logger::logw("ThreadedMixpanel: unknown operation '" + std::to_string(operation) + "'");
    } catch (const mixpanel::MixpanelException& e) {
        Logger::logw("ThreadedMixpanel: operation '" + std::to_string(operation) + "' failed: " + e.what());
    }
}

void _drain(ThreadedMixpanel::Shared& shared)
{
    for (;;) {
        std::optional<QueueItem> item = shared.take(std::nullopt);
        if (!item || std::holds_alternative<ShutdownRequest>(*item))
            return;
        _dispatch(shared, std::get<MixpanelMessage>(*item));
    }
}

// Anything but a MixpanelException ends the worker here, never the process.
void _run(const std::shared_ptr<ThreadedMixpanel::Shared>& shared)
{
    pthread_setname_np(pthread_self(), "mixpanel-worker");
    shared->released.wait();
    try {
        const std::chrono::duration<double> interval(shared->flush_interval_sec);
        for (;;) {
            std::optional<QueueItem> item = shared->take(interval);
            if (!item) {
                _flush_safely(*shared);
                continue;
            }
            if (std::holds_alternative<ShutdownRequest>(*item)) {
                shared->shutting_down = true;
                _drain(*shared);
                _flush_safely(*shared);
                break;
            }
            _dispatch(*shared, std::get<MixpanelMessage>(*item));
        }
    } catch (const std::exception& e) {
        Logger::logw(std::string("ThreadedMixpanel: worker stopped: ") + e.what());
    } catch (...) {
        Logger::logw("ThreadedMixpanel: worker stopped: unknown error");
    }
    shared->finished.set();
}

}   // namespace

ThreadedMixpanel::ThreadedMixpanel(const std::string& token, const std::string& distinct_id,
                                   const std::string& api_host, int max_buffer_size, int request_timeout,
                                   double flush_interval_sec, mixpanel::Sender sender, bool hold_until_released)
    : _shared(std::make_shared<Shared>(token, max_buffer_size, api_host, request_timeout, std::move(sender)))
{
    _shared->distinct_id = distinct_id;
    _shared->flush_interval_sec = flush_interval_sec;
    if (!hold_until_released)
        _shared->released.set();
    try {
        std::thread(&_run, _shared).detach();
    } catch (const std::system_error& error) {
        // Analytics are optional: nothing would ever send what is queued, so nothing more is taken.
        _shared->degraded.set();
        _shared->finished.set();
        Logger::logw(std::string("ThreadedMixpanel: the worker thread did not start; analytics are off: ")
                     + error.what());
    }
}

ThreadedMixpanel::~ThreadedMixpanel()
{
    // Nobody can ask for a shutdown any more; what is queued still goes out.
    _shared->released.set();
    _shared->put(SHUTDOWN_REQUEST);
}

bool ThreadedMixpanel::_try_enqueue_operation(const MixpanelMessage& message)
{
    if (_shared->degraded.is_set())
        return false;
    if (_shared->length() >= MAX_QUEUE_SIZE) {
        _enter_degraded_mode(*_shared, "queue overflow");
        return false;
    }
    _shared->put(message);
    return true;
}

void ThreadedMixpanel::track(const std::string& event_name, const std::optional<AnalyticsProperties>& properties)
{
    _try_enqueue_operation(MixpanelMessage{MixpanelOperation::TRACK, event_name,
                                           properties.value_or(AnalyticsProperties{})});
}

void ThreadedMixpanel::people_set_once(const AnalyticsProperties& properties)
{
    _try_enqueue_operation(MixpanelMessage{MixpanelOperation::PEOPLE_SET_ONCE, std::nullopt, properties});
}

void ThreadedMixpanel::people_set(const AnalyticsProperties& properties)
{
    _try_enqueue_operation(MixpanelMessage{MixpanelOperation::PEOPLE_SET, std::nullopt, properties});
}

void ThreadedMixpanel::people_increment(const mixpanel::Increments& properties)
{
    AnalyticsProperties values;
    for (const auto& [key, amount] : properties)
        values.emplace_back(key, amount);
    _try_enqueue_operation(MixpanelMessage{MixpanelOperation::PEOPLE_INCREMENT, std::nullopt, values});
}

void ThreadedMixpanel::flush()
{
    if (_shared->degraded.is_set())
        return;
    _shared->put(MixpanelMessage{MixpanelOperation::FLUSH, std::nullopt, std::nullopt});
}

void ThreadedMixpanel::release_sending()
{
    _shared->released.set();
}

void ThreadedMixpanel::shutdown(double timeout)
{
    _shared->released.set();
    _shared->put(SHUTDOWN_REQUEST);
    _shared->finished.wait_for(std::chrono::duration<double>(timeout));
}

bool ThreadedMixpanel::is_degraded() const
{
    return _shared->degraded.is_set();
}

bool ThreadedMixpanel::enqueue_for_testing(const MixpanelMessage& message)
{
    return _try_enqueue_operation(message);
}
