#pragma once
// A socket of another local account bound to an abstract name first, as any account can bind one: only bound (as a
// claim is), listening without taking anything, or listening with its backlog full. A forked child becomes the
// account before it makes the socket, so the system counts the socket as that account's; only root can do that.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace orvel_test {

class OtherAccountSocket
{
public:
    enum class Mode { Bound, Listening, ListeningFull };
    static constexpr uid_t ACCOUNT = 65534;   // nobody

    static bool can_be_made() { return ::geteuid() == 0; }

    OtherAccountSocket(const std::string& abstract_name, Mode mode)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            _serve(abstract_name, mode, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        _ready = _pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherAccountSocket() { end(); }
    OtherAccountSocket(const OtherAccountSocket&) = delete;
    OtherAccountSocket& operator=(const OtherAccountSocket&) = delete;

    // Whether the socket is there as asked.
    bool ready() const { return _ready; }
    void end()
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    [[noreturn]] static void _serve(const std::string& name, Mode mode, int ready)
    {
        if (::setgid(ACCOUNT) != 0 || ::setuid(ACCOUNT) != 0)
            ::_exit(1);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (1 + name.size() > sizeof address.sun_path)
            ::_exit(1);
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0)
            ::_exit(1);
        if (mode != Mode::Bound && ::listen(fd, 0) != 0)
            ::_exit(1);
        // Its own connections fill the backlog: the next one is refused with EAGAIN.
        for (int i = 0; mode == Mode::ListeningFull && i < 64; ++i) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(client, reinterpret_cast<const sockaddr*>(&address), length) != 0)
                break;
        }
        if (::write(ready, "r", 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }

    pid_t _pid = -1;
    bool _ready = false;
};

}   // namespace orvel_test
