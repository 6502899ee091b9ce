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

#include "tests/support/OwnNamespace.h"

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

using OtherNetworkNamespaceResult = NamespacedRun;

namespace other_network_namespace_detail {

using own_namespace_detail::write_file;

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
        if (!own_namespace_detail::unshare_as_self(CLONE_NEWNET) || !shape_loopback(shape))
            ::_exit(own_namespace_detail::UNAVAILABLE);
        // A lock another thread of the test held at the fork would hold the child for ever: it ends instead.
        ::alarm(120);
        ::_exit(body(out[1]));
    }
    ::close(out[1]);
    return own_namespace_detail::collect(child, out[0]);
}

}   // namespace orvel_test
