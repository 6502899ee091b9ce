#pragma once
// A piece of a test run in a network namespace of its own, whose loopback is shaped as a user's machine may have it:
// down (offline, nothing up), IPv4 only, IPv6 only, or both. Files stay shared with the test.
#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace orvel_test {

enum class Loopback { Down, Both, Ipv4Only, Ipv6Only };

inline const char* loopback_name(Loopback shape)
{
    switch (shape) {
    case Loopback::Down:
        return "Down";
    case Loopback::Both:
        return "Both";
    case Loopback::Ipv4Only:
        return "Ipv4Only";
    case Loopback::Ipv6Only:
        return "Ipv6Only";
    }
    return "Unknown";
}

struct OtherNetworkNamespaceResult {
    int status = -1;   // its exit status; -1 when a signal ended it
    std::string out;   // what it wrote to the descriptor it was given
};

namespace other_network_namespace_detail {

constexpr int UNAVAILABLE = 77;

inline bool write_file(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Root unshares at once; another account first takes a user namespace that maps it to itself.
inline bool unshare_network()
{
    if (::unshare(CLONE_NEWNET) == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(CLONE_NEWNET | CLONE_NEWUSER) == 0 && write_file("/proc/self/setgroups", "deny")
        && write_file("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
        && write_file("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

inline bool shape_loopback(Loopback shape)
{
    if (shape == Loopback::Down)
        return true;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request {};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool shaped = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    shaped = shaped && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    if (shaped && shape == Loopback::Ipv6Only) {
        // Setting 0.0.0.0 removes the interface's IPv4 address, as `ifconfig lo 0.0.0.0` does.
        ifreq address {};
        std::strncpy(address.ifr_name, "lo", IFNAMSIZ - 1);
        auto* in = reinterpret_cast<sockaddr_in*>(&address.ifr_addr);
        in->sin_family = AF_INET;
        in->sin_addr.s_addr = htonl(INADDR_ANY);
        shaped = ::ioctl(fd, SIOCSIFADDR, &address) == 0;
    }
    ::close(fd);
    if (shaped && shape == Loopback::Ipv4Only)
        shaped = write_file("/proc/sys/net/ipv6/conf/lo/disable_ipv6", "1");
    return shaped;
}

}   // namespace other_network_namespace_detail

// Runs `body` (given a descriptor to write to; its answer is the exit status) in a forked process in a new network
// namespace whose loopback is `shape`; a body still running after 120 s is ended by SIGALRM (status -1). None where
// the system gives this account no such namespace.
inline std::optional<OtherNetworkNamespaceResult> run_in_another_network_namespace(
    Loopback shape, const std::function<int(int out)>& body)
{
    using namespace other_network_namespace_detail;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (!unshare_network() || !shape_loopback(shape))
            ::_exit(UNAVAILABLE);
        // A lock another thread of the test held at the fork would hold the child for ever: it ends instead.
        ::alarm(120);
        ::_exit(body(out[1]));
    }
    ::close(out[1]);
    OtherNetworkNamespaceResult result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            result.out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (child <= 0 || (WIFEXITED(status) && WEXITSTATUS(status) == UNAVAILABLE))
        return std::nullopt;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// What a body tells the test, written whole.
inline void tell(int out, const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t written = ::write(out, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        at += static_cast<std::size_t>(written);
    }
}

}   // namespace orvel_test
