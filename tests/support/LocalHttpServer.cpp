#include "tests/support/LoadScaledWait.h"
#include "tests/support/LocalHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace orvel_test {

namespace {

std::string _lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}   // namespace

LocalHttpServer::LocalHttpServer(Handler handler)
    : _handler(std::move(handler))
{
    _listen_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listen_fd < 0)
        throw std::runtime_error("LocalHttpServer: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(_listen_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(_listen_fd, 16) != 0)
        throw std::runtime_error("LocalHttpServer: bind failed");
    socklen_t length = sizeof(address);
    ::getsockname(_listen_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (::pipe(_wake_pipe) != 0)
        throw std::runtime_error("LocalHttpServer: pipe failed");
    _thread = std::thread([this] { _serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    _stopping = true;
    const char byte = 1;
    [[maybe_unused]] auto n = ::write(_wake_pipe[1], &byte, 1);
    if (_thread.joinable())
        _thread.join();
    ::close(_listen_fd);
    ::close(_wake_pipe[0]);
    ::close(_wake_pipe[1]);
}

std::string LocalHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<HttpRequest> LocalHttpServer::requests() const
{
    std::lock_guard held(_lock);
    return _requests;
}

bool LocalHttpServer::wait_for_requests(size_t count, int timeout_ms) const
{
    std::unique_lock held(_lock);
    return _arrived.wait_for(
        held, std::chrono::milliseconds(load_scaled_ms(timeout_ms)), [&] { return _requests.size() >= count; });
}

void LocalHttpServer::_serve()
{
    while (!_stopping) {
        pollfd fds[2] = {{_listen_fd, POLLIN, 0}, {_wake_pipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0)
            continue;
        if (fds[1].revents != 0)
            return;
        const int fd = ::accept4(_listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            _handleConnection(fd);
            ::close(fd);
        }
    }
}

void LocalHttpServer::_handleConnection(int fd)
{
    std::string data;
    char buffer[16384];
    size_t header_end = std::string::npos;
    while (header_end == std::string::npos) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {_wake_pipe[0], POLLIN, 0}};
        if (::poll(fds, 2, 5000) <= 0 || fds[1].revents != 0)
            return;
        const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return;
        data.append(buffer, static_cast<size_t>(n));
        header_end = data.find("\r\n\r\n");
    }
    HttpRequest request;
    const std::string head = data.substr(0, header_end);
    size_t line_end = head.find("\r\n");
    const std::string request_line = head.substr(0, line_end);
    const auto first_space = request_line.find(' ');
    const auto second_space = request_line.find(' ', first_space + 1);
    request.method = request_line.substr(0, first_space);
    request.target = request_line.substr(first_space + 1, second_space - first_space - 1);
    size_t pos = line_end == std::string::npos ? head.size() : line_end + 2;
    while (pos < head.size()) {
        auto next = head.find("\r\n", pos);
        if (next == std::string::npos)
            next = head.size();
        const std::string line = head.substr(pos, next - pos);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[_lower(line.substr(0, colon))] = value;
        }
        pos = next + 2;
    }
    size_t content_length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        content_length = std::stoul(it->second);
    request.body = data.substr(header_end + 4);
    while (request.body.size() < content_length) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {_wake_pipe[0], POLLIN, 0}};
        if (::poll(fds, 2, 5000) <= 0 || fds[1].revents != 0)
            break;
        const auto n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        request.body.append(buffer, static_cast<size_t>(n));
    }

    const HttpResponse response = _handler(request);
    {
        std::lock_guard held(_lock);
        _requests.push_back(request);
    }
    _arrived.notify_all();

    if (response.never_answer) {
        pollfd fds[1] = {{_wake_pipe[0], POLLIN, 0}};
        ::poll(fds, 1, 60000);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += response.body;
    size_t sent = 0;
    while (sent < out.size()) {
        const auto n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
}

}   // namespace orvel_test
