#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The application's HTTP client: blocking, for worker threads; any number of threads may send at once.
// TLS peer and host checks are always on. It logs nothing but a failure to load libcurl (see CurlLibrary.h), and
// its error texts name only scheme, host and path, so tokens in queries, headers or bodies never reach a log
// through it.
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
        // Asked at least every ABORT_POLL_MS while the exchange runs; true ends it as Aborted. Empty: never.
        std::function<bool()> should_abort;
    };

    static constexpr std::chrono::milliseconds ABORT_POLL_MS{100};

    enum class ErrorKind { None, InvalidUrl, UnsupportedScheme, Connect, Timeout, Tls, TooLarge, Transfer, HttpStatus, Aborted };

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

    static constexpr std::size_t STREAM_CHUNK_BYTES = 8192;
    static constexpr std::size_t DEFAULT_MAX_STREAMED_BYTES = 16 * 1024 * 1024;

    struct StreamRequest {
        std::string url;   // http or https only
        std::chrono::milliseconds connect_timeout{10000};
        std::chrono::milliseconds idle_timeout{10000};   // no data for this long fails it; no limit on the whole
        std::size_t max_response_bytes = DEFAULT_MAX_STREAMED_BYTES;
        bool follow_redirects = false;
        std::function<bool()> should_abort;   // as in Request
    };
    // Takes one piece of the body (at most STREAM_CHUNK_BYTES, never empty); false aborts the transfer.
    using ChunkSink = std::function<bool(std::string_view chunk)>;

    // A GET whose body goes to `sink` as it arrives, in order; the response's body stays empty. A status from 400 to
    // 599 fails it (HttpStatus, with the status) before any chunk reaches the sink. Never throws.
    Response get_streamed(const StreamRequest& request, const ChunkSink& sink) const noexcept;
};

namespace http_client_testing {

// As with a libcurl that refuses CURLOPT_QUICK_EXIT (older than 7.87): an exchange aborted during a name lookup is
// set aside until a later exchange finds the lookup ended.
void leave_quick_exit_off(bool off);
// Exchanges set aside that no later exchange has freed yet.
std::size_t set_aside_exchanges();

}   // namespace http_client_testing
