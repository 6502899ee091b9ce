#pragma once
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace corvane::network {

// Who holds the TCP port `port` where a bind on 127.0.0.1 meets it (a listener on 127.0.0.1, on every address, or
// on IPv6's every address), as a failure's line names it: "process 1234 (nc)", or "a process of account 1001" where
// the process cannot be looked at; none where the system shows no holder. `proc` is where the proc file system is
// mounted. Looks at every process's descriptors: for a failed bind, never on a frame.
std::optional<std::string> loopback_tcp_port_holder(int port, const std::string& proc = "/proc");

// The accounts of the UDP sockets that take a datagram sent to 127.0.0.1:`port` (bound there, on every address, or
// on IPv6's every address, and connected to no peer), as the kernel's tables in `proc` show them; empty where they
// show none or cannot be read. Reads two small tables: for a look now and then, not every frame.
std::vector<uid_t> loopback_udp_receiver_accounts(int port, const std::string& proc = "/proc");

// `what` with the port's holder added where it is known: "what (held by process 1234 (nc))".
std::string with_loopback_tcp_port_holder(const std::string& what, int port, const std::string& proc = "/proc");

}   // namespace corvane::network
