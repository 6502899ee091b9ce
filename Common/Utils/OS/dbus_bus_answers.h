#pragma once
#include <chrono>
#include <optional>
#include <string>

// Whether a D-Bus bus answers at all, asked without Qt. Qt connects every bus on one thread of its own and waits for
// that connect without a bound, so a bus that takes the connection and never answers (a stopped daemon, a silent
// proxy) would hold the asking thread, and every later connect of the process, for good. This goes as far as the
// library's connect does, its authentication and then its first call (Hello), within `bound`, and closes again.
namespace dbus_bus_answers {

// The system bus's address: DBUS_SYSTEM_BUS_ADDRESS, else the well-known socket.
std::string system_bus_address();

// The address of the socket file at `path`, its bytes escaped as the address format asks.
std::string unix_path_address(const std::string& path);

// Empty where the bus answered, or where no entry of `address` is a unix socket (the others are left to the
// library); else why not, naming the address.
std::optional<std::string> problem(const std::string& address, std::chrono::milliseconds bound);

}   // namespace dbus_bus_answers
