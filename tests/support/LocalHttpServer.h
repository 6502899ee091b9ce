#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvel_test {

struct HttpRequest {
    std::string method;
    std::string target;                          // path with query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string reason = "OK";
    std::map<std::string, std::string> headers;
    std::string body;
    bool never_answer = false;   // keep the connection open without answering (time-out tests)
};

// A small HTTP/1.1 server on 127.0.0.1 with a port the system chooses; one connection at a time.
class LocalHttpServer
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& path = "/") const;

    std::vector<HttpRequest> requests() const;
    // Waits until at least `count` requests have arrived; false on time-out (scaled by the load, LoadScaledWait.h).
    bool wait_for_requests(size_t count, int timeout_ms = 5000) const;

private:
    void _serve();
    void _handleConnection(int fd);

    Handler _handler;
    int _listen_fd = -1;
    int _port = 0;
    int _wake_pipe[2] = {-1, -1};
    std::atomic<bool> _stopping{false};

    mutable std::mutex _lock;   // guards _requests
    mutable std::condition_variable _arrived;
    std::vector<HttpRequest> _requests;

    std::thread _thread;   // last: started once everything above exists
};

}   // namespace orvel_test
