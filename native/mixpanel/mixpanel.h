#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Common/Utils/Network/HttpClient.h"

// Our client of the analytics service's ingestion API. Not safe for concurrent use: one thread drives it.
namespace mixpanel {

inline constexpr const char* DEFAULT_API_HOST = "api.mixpanel.com";

// Sent as "%Y-%m-%dT%H:%M:%S" in UTC.
struct DateTime {
    std::chrono::system_clock::time_point time;
};

// An integer stays an integer on the wire; it never becomes a double.
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string, DateTime>;
using Properties = std::vector<std::pair<std::string, AnalyticsValue>>;   // sent in this order
using Increments = std::vector<std::pair<std::string, std::int64_t>>;

// The service could not be reached or refused a batch. The text never holds the project token.
class MixpanelException : public std::runtime_error
{
public:
    MixpanelException(const std::string& what, long status = 0, std::string reply = {});

    long status() const { return _status; }   // 0 when no answer came
    const std::string& reply() const { return _reply; }

private:
    long _status;
    std::string _reply;
};

// Sends one request; replaceable so tests can record, fail, block or throw.
using Sender = std::function<HttpClient::Response(const HttpClient::Request&)>;

// Buffers messages per endpoint and sends a batch once an endpoint holds `max_size` of them.
class BufferedConsumer
{
public:
    enum class Endpoint { Events, People };

    BufferedConsumer(std::size_t max_size = 50, std::string api_host = DEFAULT_API_HOST, int request_timeout_sec = 10,
                     Sender sender = {});

    // Throws MixpanelException when the batch it triggers fails; the messages stay buffered.
    void send(Endpoint endpoint, std::string json_message);
    // Sends everything buffered; throws MixpanelException at the first failed batch, which stays buffered.
    void flush();

    std::size_t buffered(Endpoint endpoint) const;

private:
    void _flush_endpoint(Endpoint endpoint);

    std::size_t _max_size;
    std::string _base_url;
    std::chrono::seconds _request_timeout;
    Sender _sender;
    std::map<Endpoint, std::vector<std::string>> _buffers;
    std::string _token_to_hide;
    friend class Mixpanel;
};

// Turns events and profile updates into messages for the consumer.
class Mixpanel
{
public:
    Mixpanel(std::string token, BufferedConsumer& consumer);

    void track(const std::string& distinct_id, const std::string& event_name, const Properties& properties);
    void people_set_once(const std::string& distinct_id, const Properties& properties);
    void people_set(const std::string& distinct_id, const Properties& properties);
    void people_increment(const std::string& distinct_id, const Increments& properties);

private:
    void _people(const std::string& distinct_id, const char* operation, const Properties& properties);

    std::string _token;
    BufferedConsumer& _consumer;
};

}   // namespace mixpanel
