#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include <mixpanel/mixpanel.h>

#include "Common/Utils/EventFlag.h"

using AnalyticsValue = mixpanel::AnalyticsValue;
using AnalyticsProperties = mixpanel::Properties;

enum class MixpanelOperation : int {
    TRACK = 0,
    PEOPLE_SET_ONCE = 1,
    PEOPLE_SET = 2,
    PEOPLE_INCREMENT = 3,
    FLUSH = 4,
};

struct MixpanelMessage {
    MixpanelOperation operation;
    std::optional<std::string> event_name;
    std::optional<AnalyticsProperties> properties;
};

// Tells the worker to finish; told apart from messages by its type.
struct ShutdownRequest {};
inline constexpr ShutdownRequest SHUTDOWN_REQUEST{};

// The analytics client with its worker thread "mixpanel-worker": operations from any thread are queued and
// sent in order by the worker; no operation but shutdown waits, and none fails towards the caller.
// The worker holds its state through a shared_ptr and may outlive this object until the process ends. A worker the
// system refuses leaves the client degraded from the start, with a logged warning.
class ThreadedMixpanel
{
public:
    static constexpr std::size_t MAX_QUEUE_SIZE = 100;
    static constexpr int MAX_CONSECUTIVE_FLUSH_FAILURES = 3;
    static constexpr int DEFAULT_REQUEST_TIMEOUT_SEC = 10;

    // `sender` replaces the HTTP transport (tests). `hold_until_released`: operations queue as usual, but the worker
    // performs none (so loads no HTTP library) until release_sending(), shutdown() or destruction.
    ThreadedMixpanel(const std::string& token, const std::string& distinct_id,
                     const std::string& api_host = mixpanel::DEFAULT_API_HOST, int max_buffer_size = 50,
                     int request_timeout = DEFAULT_REQUEST_TIMEOUT_SEC, double flush_interval_sec = 60.0,
                     mixpanel::Sender sender = {}, bool hold_until_released = false);
    ~ThreadedMixpanel();   // asks the worker to finish; does not wait
    ThreadedMixpanel(const ThreadedMixpanel&) = delete;
    ThreadedMixpanel& operator=(const ThreadedMixpanel&) = delete;

    void track(const std::string& event_name, const std::optional<AnalyticsProperties>& properties = std::nullopt);
    void people_set_once(const AnalyticsProperties& properties);
    void people_set(const AnalyticsProperties& properties);
    void people_increment(const mixpanel::Increments& properties);
    void flush();
    // Lets a held worker start; once only matters.
    void release_sending();
    // Waits at most `timeout` seconds for the worker to send what is queued and end.
    void shutdown(double timeout = 5.0);

    bool is_degraded() const;
    // Test seam: offers any message, an invalid operation included, through the enqueue rule.
    bool enqueue_for_testing(const MixpanelMessage& message);

    struct Shared;

private:
    bool _try_enqueue_operation(const MixpanelMessage& message);

    std::shared_ptr<Shared> _shared;
};
