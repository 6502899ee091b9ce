#include "mixpanel.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "Common/Utils/RandomHex.h"

namespace mixpanel {
namespace {

constexpr std::size_t REPLY_TEXT_LIMIT = 200;

std::string _url_of_host(std::string host)
{
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (host.find("://") == std::string::npos)
        host = "https://" + host;
    return host;
}

std::string _date_time_text(const DateTime& value)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(value.time);
    std::tm utc = {};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

nlohmann::ordered_json _json_value(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, DateTime>)
                return _date_time_text(v);
            else
                return v;
        },
        value);
}

nlohmann::ordered_json _json_properties(const Properties& properties)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties)
        object[key] = _json_value(value);
    return object;
}

// Random, so a batch re-sent after a failed answer is counted once by the service.
std::string _insert_id()
{
    return random_hex(16);
}

std::int64_t _now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool _accepted(const HttpClient::Response& response)
{
    if (!response.completed() || response.status != 200)
        return false;
    const auto first = response.body.find_first_not_of(" \t\r\n");
    const auto last = response.body.find_last_not_of(" \t\r\n");
    if (first == std::string::npos)
        return false;
    const std::string reply = response.body.substr(first, last - first + 1);
    if (reply == "1")
        return true;
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    return parsed.is_object() && parsed.contains("status") && parsed["status"] == 1;
}

std::string _hidden(std::string text, const std::string& secret)
{
    if (secret.empty())
        return text;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "<token>");
    return text;
}

}   // namespace

MixpanelException::MixpanelException(const std::string& what, long status, std::string reply)
    : std::runtime_error(what), _status(status), _reply(std::move(reply))
{
}

BufferedConsumer::BufferedConsumer(std::size_t max_size, std::string api_host, int request_timeout_sec, Sender sender)
    : _max_size(max_size == 0 ? 1 : max_size),
      _base_url(_url_of_host(std::move(api_host))),
      _request_timeout(request_timeout_sec),
      _sender(std::move(sender))
{
    if (!_sender)
        _sender = [](const HttpClient::Request& request) { return HttpClient().send(request); };
}

void BufferedConsumer::send(Endpoint endpoint, std::string json_message)
{
    auto& buffer = _buffers[endpoint];
    buffer.push_back(std::move(json_message));
    if (buffer.size() >= _max_size)
        _flush_endpoint(endpoint);
}

void BufferedConsumer::flush()
{
    _flush_endpoint(Endpoint::Events);
    _flush_endpoint(Endpoint::People);
}

std::size_t BufferedConsumer::buffered(Endpoint endpoint) const
{
    const auto it = _buffers.find(endpoint);
    return it == _buffers.end() ? 0 : it->second.size();
}

void BufferedConsumer::_flush_endpoint(Endpoint endpoint)
{
    auto& buffer = _buffers[endpoint];
    const char* path = endpoint == Endpoint::Events ? "/track" : "/engage";
    while (!buffer.empty()) {
        const std::size_t count = std::min(buffer.size(), _max_size);
        std::string batch = "[";
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                batch += ',';
            batch += buffer[i];
        }
        batch += ']';
        HttpClient::Request request;
        request.method = "POST";
        request.url = _base_url + path;
        request.body = std::move(batch);
        request.timeout = _request_timeout;
        request.headers = {{"Content-Type", "application/json"}, {"Accept", "text/plain"}};
        const HttpClient::Response response = _sender(request);
        if (!response.completed())
            throw MixpanelException("Mixpanel: " + response.error_text);
        if (!_accepted(response)) {
            const std::string reply = _hidden(response.body.substr(0, REPLY_TEXT_LIMIT), _token_to_hide);
            throw MixpanelException("Mixpanel: " + std::string(path) + " answered " + std::to_string(response.status)
                                        + ": " + reply,
                                    response.status, reply);
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

Mixpanel::Mixpanel(std::string token, BufferedConsumer& consumer)
    : _token(std::move(token)), _consumer(consumer)
{
    _consumer._token_to_hide = _token;
}

void Mixpanel::track(const std::string& distinct_id, const std::string& event_name, const Properties& properties)
{
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    all["token"] = _token;
    all["distinct_id"] = distinct_id;
    all["time"] = _now_ms();
    all["$insert_id"] = _insert_id();
    for (const auto& [key, value] : properties)
        all[key] = _json_value(value);
    nlohmann::ordered_json event = nlohmann::ordered_json::object();
    event["event"] = event_name;
    event["properties"] = std::move(all);
    // A property may carry outside text (a file or device name) in another encoding: its bytes are replaced, the
    // event and the worker go on.
    _consumer.send(BufferedConsumer::Endpoint::Events,
                   event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void Mixpanel::_people(const std::string& distinct_id, const char* operation, const Properties& properties)
{
    nlohmann::ordered_json update = nlohmann::ordered_json::object();
    update["$token"] = _token;
    update["$distinct_id"] = distinct_id;
    update[operation] = _json_properties(properties);
    _consumer.send(BufferedConsumer::Endpoint::People,
                   update.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void Mixpanel::people_set_once(const std::string& distinct_id, const Properties& properties)
{
    _people(distinct_id, "$set_once", properties);
}

void Mixpanel::people_set(const std::string& distinct_id, const Properties& properties)
{
    _people(distinct_id, "$set", properties);
}

void Mixpanel::people_increment(const std::string& distinct_id, const Increments& properties)
{
    Properties values;
    for (const auto& [key, amount] : properties)
        values.emplace_back(key, amount);
    _people(distinct_id, "$add", values);
}

}   // namespace mixpanel
