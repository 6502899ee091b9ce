#pragma once
#include <cstddef>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/SilentUnixListener.h"

namespace orvel_test {

// A bus at `path` that takes one connection, accepts its authentication (and the passing of file descriptors, when
// asked) and then says nothing more, as a proxy whose own bus hangs. It reads until the asker closes.
class SilentAfterAuthenticationBus
{
public:
    explicit SilentAfterAuthenticationBus(const std::string& path)
        : _listener(path)
        , _thread([this] { _serve(); })
    {
    }
    ~SilentAfterAuthenticationBus()
    {
        ::shutdown(_listener.fd(), SHUT_RDWR);
        _thread.join();
    }
    SilentAfterAuthenticationBus(const SilentAfterAuthenticationBus&) = delete;
    SilentAfterAuthenticationBus& operator=(const SilentAfterAuthenticationBus&) = delete;

private:
    void _serve()
    {
        const int taken = ::accept(_listener.fd(), nullptr, nullptr);
        if (taken < 0)
            return;
        std::string heard;
        char chunk[256];
        ssize_t got = 0;
        while ((got = ::read(taken, chunk, sizeof chunk)) > 0) {
            heard.append(chunk, static_cast<std::size_t>(got));
            for (std::size_t end = heard.find("\r\n"); end != std::string::npos; end = heard.find("\r\n")) {
                const std::string line = heard.substr(0, end);
                heard.erase(0, end + 2);
                std::string reply;
                if (line.find("AUTH ") != std::string::npos)
                    reply = "OK 0123456789abcdef0123456789abcdef\r\n";
                else if (line == "NEGOTIATE_UNIX_FD")
                    reply = "AGREE_UNIX_FD\r\n";
                (void)::write(taken, reply.data(), reply.size());
            }
        }
        ::close(taken);
    }

    SilentUnixListener _listener;
    std::thread _thread;
};

}   // namespace orvel_test
