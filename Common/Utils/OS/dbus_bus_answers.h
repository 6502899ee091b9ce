#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Whether a D-Bus bus answers at all, asked without Qt. Qt connects every bus on one thread of its own and waits for
// that connect without a bound, so a bus that takes the connection and never answers (a stopped daemon, a silent
// proxy) would hold the asking thread, and every later connect of the process, for good. This goes as far as the
// library's connect does, its authentication and then its first call (Hello), within `bound`, and closes again;
// asked, it sends a few calls of its own after the Hello and waits for their replies within the same bound.
namespace dbus_bus_answers {

// A method call whose arguments are strings.
struct Call {
    std::string destination;
    std::string path;
    std::string interface;
    std::string member;
    std::vector<std::string> arguments;
};

// A call's reply: an error, or a return with its body as the bus sent it.
struct Reply {
    bool error = false;
    std::string signature;
    std::string body;
    bool big_endian = false;
};

struct Answers {
    std::optional<std::string> problem;          // the bus itself was silent, as problem() says it
    std::optional<std::vector<Reply>> replies;   // every call's reply, in the calls' order
    bool unanswered = false;                     // the bus answered, and a call was still unanswered at the bound
};

// The system bus's address: DBUS_SYSTEM_BUS_ADDRESS, else the well-known socket.
std::string system_bus_address();

// The address of the socket file at `path`, its bytes escaped as the address format asks.
std::string unix_path_address(const std::string& path);

// Empty where the bus answered, or where no entry of `address` is a unix socket (the others are left to the
// library); else why not, naming the address.
std::optional<std::string> problem(const std::string& address, std::chrono::milliseconds bound);

// As problem(), with `calls` sent after the Hello. No replies where the bus could not be asked (no unix entry, a
// close, a message it could not have meant).
Answers ask(const std::string& address, const std::vector<Call>& calls, std::chrono::milliseconds bound);

// The value of a reply whose body is one boolean, or a variant holding one (a property's); none otherwise.
std::optional<bool> boolean_of(const Reply& reply);
// The value of a reply whose body is one string; none otherwise.
std::optional<std::string> string_of(const Reply& reply);

}   // namespace dbus_bus_answers
