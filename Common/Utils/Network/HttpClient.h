#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The application's HTTP client: blocking, for worker threads; any number of threads may send at once.
// TLS peer and host checks are always on. It logs nothing, and its error texts name only scheme, host and
// path, so tokens in queries, headers or bodies never reach a log through it.
class HttpClient
{
public:
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = 1024 * 1024;

    struct Request {
        std::string method = "GET";
        std::string url;   // http or https only
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::chrono::milliseconds timeout{30000};   // the whole exchange; 0: no limit on the whole
        std::chrono::milliseconds connect_timeout{10000};
        // Fails a transfer that receives nothing for this long (whole seconds, rounded up); 0: off.
        std::chrono::milliseconds idle_timeout{0};
        std::size_t max_response_bytes = DEFAULT_MAX_RESPONSE_BYTES;   // a longer body fails the request
        bool follow_redirects = false;
    };

    enum class ErrorKind { None, InvalidUrl, UnsupportedScheme, Connect, Timeout, Tls, TooLarge, Transfer };

    struct Response {
        ErrorKind error = ErrorKind::None;
        std::string error_text;   // empty when the exchange completed
        long status = 0;          // the HTTP status of a completed exchange, any value
        std::vector<std::pair<std::string, std::string>> headers;   // names in lower case
        std::string body;

        bool completed() const { return error == ErrorKind::None; }
        bool success() const { return completed() && status >= 200 && status < 300; }
    };

    // Never throws: every failure is a response with its kind and text.
    Response send(const Request& request) const noexcept;
};
