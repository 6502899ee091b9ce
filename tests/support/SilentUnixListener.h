#pragma once
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvel_test {

// A unix socket that listens and never takes a connection: the kernel completes a connect into its backlog, and
// nothing is ever read or written, as with a stopped server. `abstract` binds the name in the abstract namespace.
class SilentUnixListener
{
public:
    explicit SilentUnixListener(const std::string& name, bool abstract = false)
    {
        _fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        if (_fd < 0 || name.size() + offset >= sizeof(address.sun_path))
            throw std::runtime_error("SilentUnixListener: no socket for " + name);
        std::memcpy(address.sun_path + offset, name.data(), name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        if (::bind(_fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(_fd, 16) != 0) {
            ::close(_fd);
            throw std::runtime_error("SilentUnixListener: cannot listen at " + name);
        }
    }
    ~SilentUnixListener() { ::close(_fd); }
    SilentUnixListener(const SilentUnixListener&) = delete;
    SilentUnixListener& operator=(const SilentUnixListener&) = delete;

    int fd() const { return _fd; }

private:
    int _fd = -1;
};

}   // namespace orvel_test
