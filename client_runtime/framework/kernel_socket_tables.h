#pragma once
// The kernel's tables of this network namespace's sockets (`/proc/net/tcp`, `tcp6`, `udp`, `udp6`), read for the
// sockets a connection or a datagram to 127.0.0.1 would meet at one port.
#include <string>
#include <string_view>
#include <vector>

namespace corvane::framework::kernel_socket_tables {

// The states the tables write in hexadecimal.
inline constexpr std::string_view LISTENING = "0A";   // a TCP listener
inline constexpr std::string_view UNCONNECTED
    = "07";   // a UDP socket connected to no peer: it takes anyone's datagrams

struct Socket {
    std::string state;
    unsigned long uid = 0;
    unsigned long inode = 0;   // 0 where the row holds none
};

// The sockets of `table` bound at `port` on 127.0.0.1, on every address, on IPv6's every address or on the mapped
// loopback; false when the table cannot be opened.
bool loopback_sockets(const std::string& table, int port, std::vector<Socket>& sockets);

}   // namespace corvane::framework::kernel_socket_tables
