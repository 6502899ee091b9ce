#pragma once
// Processes of their own that connect to a local stream socket and close at once, in small bursts a few milliseconds
// apart (thousands of connections a second between them) or one right after another, until it ends. The children
// make only system calls, as a child of a threaded process must.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace orvel_test {

class ConnectAndCloseFlood
{
public:
    // Connections a child holds open at once: together fewer than a server's places, so that only those it has not
    // seen close yet could fill them.
    static constexpr int BATCH = 6;
    static constexpr int PAUSE_MS = 4;
    static constexpr int CONNECT_LIMIT_MS = 100;

    // `address` is a TCP or local socket address of `length` bytes; `pause_ms` 0: no pause between bursts.
    ConnectAndCloseFlood(const sockaddr* address, socklen_t length, int processes, int pause_ms = PAUSE_MS)
        : _connects(static_cast<std::atomic<std::uint64_t>*>(::mmap(nullptr, sizeof(std::atomic<std::uint64_t>),
                                                                    PROT_READ | PROT_WRITE,
                                                                    MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
        if (_connects == MAP_FAILED || length > sizeof _address || ::pipe2(_stop, O_CLOEXEC) != 0)
            return;
        new (_connects) std::atomic<std::uint64_t>(0);
        std::memcpy(&_address, address, length);
        _length = length;
        _pause_ms = pause_ms;
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0)
                _flood();
            if (pid > 0)
                _children.push_back(pid);
        }
        ::close(_stop[0]);
        _stop[0] = -1;
    }
    ~ConnectAndCloseFlood()
    {
        if (_stop[1] >= 0)
            ::close(_stop[1]);   // each child sees the hang-up and ends
        for (const pid_t pid : _children)
            ::waitpid(pid, nullptr, 0);
        if (_connects != MAP_FAILED)
            ::munmap(_connects, sizeof *_connects);
    }
    ConnectAndCloseFlood(const ConnectAndCloseFlood&) = delete;
    ConnectAndCloseFlood& operator=(const ConnectAndCloseFlood&) = delete;

    std::size_t processes() const { return _children.size(); }
    std::uint64_t connects() const { return _connects == MAP_FAILED ? 0 : _connects->load(); }
    bool wait_for_connects(std::uint64_t count, std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (connects() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));   // polling the children's count
        return connects() >= count;
    }

private:
    [[noreturn]] void _flood()
    {
        // Nothing of the test's own: a copy of a client socket would keep its connection open past its close.
        ::close_range(3, static_cast<unsigned>(_stop[0]) - 1, 0);
        ::close_range(static_cast<unsigned>(_stop[0]) + 1, ~0u, 0);
        const auto* address = reinterpret_cast<const sockaddr*>(&_address);
        for (;;) {
            pollfd stop{_stop[0], POLLIN, 0};
            if (::poll(&stop, 1, _pause_ms) != 0)
                ::_exit(0);
            int batch[BATCH];
            for (int& fd : batch) {
                fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
                // A connect that waits for room in a full queue must not keep the child from its end.
                const timeval limit{0, CONNECT_LIMIT_MS * 1000};
                if (fd >= 0)
                    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
                if (fd >= 0 && ::connect(fd, address, _length) == 0)
                    _connects->fetch_add(1);
            }
            // Half end with a reset, half as a program ends: both are hang-ups to the server.
            for (int i = 0; i < BATCH; ++i) {
                const linger reset{1, 0};
                if (batch[i] >= 0 && i % 2 == 1)
                    ::setsockopt(batch[i], SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                if (batch[i] >= 0)
                    ::close(batch[i]);
            }
        }
    }

    std::atomic<std::uint64_t>* _connects;   // shared with the children
    sockaddr_storage _address{};
    socklen_t _length = 0;
    int _pause_ms = PAUSE_MS;
    int _stop[2] = {-1, -1};
    std::vector<pid_t> _children;
};

}   // namespace orvel_test
