#include "Common/Utils/OS/single_instance_peer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/syscall.h>
#endif

namespace {

bool _exists(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

#if defined(__linux__)
// Older headers lack them; the kernel answers ENOPROTOOPT or ENOSYS where it has neither.
constexpr int PEER_PIDFD_OPTION = 77;   // SO_PEERPIDFD, Linux 6.5
constexpr long PIDFD_OPEN_CALL = 434;   // pidfd_open, Linux 5.3
constexpr unsigned long PF_EXITING = 0x4;

int _pidfd_open(pid_t pid)
{
    return static_cast<int>(::syscall(PIDFD_OPEN_CALL, pid, 0));
}

bool _readable_now(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN) != 0;
}

// Clock ticks since boot, as /proc counts a process's start.
unsigned long long _boot_ticks_now()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ticks_per_sec = static_cast<unsigned long long>(::sysconf(_SC_CLK_TCK));
    return static_cast<unsigned long long>(now.tv_sec) * ticks_per_sec
        + static_cast<unsigned long long>(now.tv_nsec) / (1000000000ULL / ticks_per_sec);
}
#endif

// What /proc/<pid>/stat says of a process: none where it is gone; `readable` false where the system will not say
// (another mount of /proc, hidden pids). Elsewhere than Linux always unreadable.
struct ProcessStat {
    bool readable = false;
    char state = '?';
    unsigned long flags = 0;
    unsigned long long start_ticks = 0;   // clock ticks since boot
};

std::optional<ProcessStat> read_process_stat(pid_t pid)
{
#if defined(__linux__)
    if (pid <= 0)
        return ProcessStat{};
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || !_exists(pid) ? std::nullopt : std::optional(ProcessStat{});
    char buffer[1024];
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0)
        return _exists(pid) ? std::optional(ProcessStat{}) : std::nullopt;
    const std::string_view stat(buffer, static_cast<std::size_t>(got));
    // "pid (name) state ppid ...": the name may hold anything but ends at the last ')'; the state is field 3.
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string_view::npos || name_end + 2 >= stat.size())
        return ProcessStat{};
    ProcessStat read;
    read.state = stat[name_end + 2];
    std::size_t at = name_end + 2;
    for (int field = 3; field < 22 && at != std::string_view::npos; ++field) {
        at = stat.find(' ', at);
        if (at == std::string_view::npos)
            break;
        ++at;
        if (field + 1 == 9)
            std::from_chars(stat.data() + at, stat.data() + stat.size(), read.flags);
        if (field + 1 == 22) {
            const auto [end, error] = std::from_chars(stat.data() + at, stat.data() + stat.size(), read.start_ticks);
            read.readable = error == std::errc();
        }
    }
    return read;
#else
    return _exists(pid) ? std::optional(ProcessStat{}) : std::nullopt;
#endif
}

}   // namespace

SingleInstancePeer::SingleInstancePeer(pid_t pid, std::optional<unsigned long long> start_ticks, bool ended, int pidfd,
                                       bool out_of_sight)
    : _pid(pid)
    , _start_ticks(start_ticks)
    , _ended(ended)
    , _pidfd(pidfd)
    , _out_of_sight(out_of_sight)
{
}

SingleInstancePeer::~SingleInstancePeer()
{
    if (_pidfd >= 0)
        ::close(_pidfd);
}

SingleInstancePeer::SingleInstancePeer(SingleInstancePeer&& other) noexcept
    : _pid(other._pid)
    , _start_ticks(other._start_ticks)
    , _ended(other._ended)
    , _pidfd(std::exchange(other._pidfd, -1))
    , _out_of_sight(other._out_of_sight)
{
}

SingleInstancePeer& SingleInstancePeer::operator=(SingleInstancePeer&& other) noexcept
{
    if (this != &other) {
        if (_pidfd >= 0)
            ::close(_pidfd);
        _pid = other._pid;
        _start_ticks = other._start_ticks;
        _ended = other._ended;
        _pidfd = std::exchange(other._pidfd, -1);
        _out_of_sight = other._out_of_sight;
    }
    return *this;
}

SingleInstancePeer SingleInstancePeer::of_connection(int fd)
{
#if defined(__linux__)
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer || peer.pid < 0)
        return {};
    // The system's own handle of the listener's process is immune to a reused pid; it is refused once that
    // process has been reaped.
    int pidfd = -1;
    socklen_t pidfd_size = sizeof pidfd;
    const bool has_pidfd = ::getsockopt(fd, SOL_SOCKET, PEER_PIDFD_OPTION, &pidfd, &pidfd_size) == 0;
    // Pid 0: it runs in a namespace this one cannot see into (a sandbox's second start beside the host's
    // instance), so neither its pid nor /proc can tell of it, while the handle still can.
    if (peer.pid == 0) {
        if (!has_pidfd && errno == ESRCH)
            return {0, std::nullopt, true, -1, true};
        return out_of_sight(has_pidfd ? pidfd : -1);
    }
    if (!has_pidfd) {
        if (errno == ESRCH)
            return {peer.pid, std::nullopt, true, -1};
        pidfd = _pidfd_open(peer.pid);
        if (pidfd < 0 && errno == ESRCH)
            return {peer.pid, std::nullopt, true, -1};
    }
    const unsigned long long connected = _boot_ticks_now();
    const std::optional<ProcessStat> stat = read_process_stat(peer.pid);
    // Read before the pidfd's look: a process not ended after the read was the one read.
    const bool ended = !stat || (pidfd >= 0 && _readable_now(pidfd));
    std::optional<unsigned long long> start;
    if (stat && stat->readable)
        start = stat->start_ticks;
    // It listened before this connection: one started since is another process under the same pid.
    const bool reused = start && *start > connected;
    return {peer.pid, start, ended || reused, pidfd};
#else
    (void)fd;
    return {};
#endif
}

SingleInstancePeer SingleInstancePeer::out_of_sight(int pidfd)
{
#if defined(__linux__)
    const bool ended = pidfd >= 0 && _readable_now(pidfd);
#else
    const bool ended = false;
#endif
    return {0, std::nullopt, ended, pidfd, true};
}

SingleInstancePeer SingleInstancePeer::recorded(pid_t pid, const timespec& written)
{
    if (pid <= 0)
        return {};
    const std::optional<ProcessStat> stat = read_process_stat(pid);
    if (!stat)
        return {pid, std::nullopt, true, -1};
#if defined(__linux__)
    if (stat->readable) {
        // The process's start on the wall clock: now less the time since it started.
        timespec real {};
        ::clock_gettime(CLOCK_REALTIME, &real);
        const long ticks_per_sec = ::sysconf(_SC_CLK_TCK);
        const long double since_start_sec
            = static_cast<long double>(_boot_ticks_now() - std::min(stat->start_ticks, _boot_ticks_now()))
            / static_cast<long double>(ticks_per_sec);
        const long double started_sec = static_cast<long double>(real.tv_sec) + real.tv_nsec / 1e9L - since_start_sec;
        const long double written_sec = static_cast<long double>(written.tv_sec) + written.tv_nsec / 1e9L;
        // Its writer wrote its own pid while it ran; a margin for coarse file times and the clock's steps.
        constexpr long double MARGIN_SEC = 2;
        const bool reused = started_sec > written_sec + MARGIN_SEC;
        return {pid, stat->start_ticks, reused, -1};
    }
#else
    (void)written;
#endif
    return {pid, std::nullopt, false, -1};
}

SingleInstancePeer::State SingleInstancePeer::state() const
{
    if (_ended)
        return State::Ended;
#if defined(__linux__)
    if (_pidfd >= 0 && _readable_now(_pidfd))
        return State::Ended;
    if (_pid <= 0)
        return State::Runs;
    const std::optional<ProcessStat> stat = read_process_stat(_pid);
    if (!stat)
        return State::Ended;
    if (!stat->readable)
        return State::Runs;
    if (_start_ticks && stat->start_ticks != *_start_ticks)
        return State::Ended;   // the pid names another process now
    if (stat->state == 'Z' || stat->state == 'X' || stat->state == 'x' || (stat->flags & PF_EXITING) != 0)
        return State::Ended;
    return stat->state == 'T' || stat->state == 't' ? State::Stopped : State::Runs;
#else
    if (_pid <= 0)
        return State::Runs;
    return _exists(_pid) ? State::Runs : State::Ended;
#endif
}
