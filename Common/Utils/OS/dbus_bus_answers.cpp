#include "Common/Utils/OS/dbus_bus_answers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "Common/Utils/HexDigit.h"
#include "Common/Utils/OS/OwnedFd.h"

namespace dbus_bus_answers {
namespace {

constexpr char WELL_KNOWN_SYSTEM_BUS[] = "unix:path=/var/run/dbus/system_bus_socket";
constexpr char HEX[] = "0123456789abcdef";
constexpr std::size_t MAX_AUTH_LINE = 16384;

struct UnixEntry {
    std::string name;
    bool abstract = false;
};

std::string _unescaped(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const int high = hex_digit_value(value[i + 1]);
            const int low = hex_digit_value(value[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// One entry of an address ("unix:path=/run/bus,guid=..."): its unix socket, or none for another transport.
std::optional<UnixEntry> _unix_entry(const std::string& entry)
{
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos || entry.compare(0, colon, "unix") != 0)
        return std::nullopt;
    std::size_t start = colon + 1;
    while (start <= entry.size()) {
        std::size_t end = entry.find(',', start);
        if (end == std::string::npos)
            end = entry.size();
        const std::string pair = entry.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            const std::string key = pair.substr(0, equals);
            if (key == "path" || key == "abstract")
                return UnixEntry { _unescaped(pair.substr(equals + 1)), key == "abstract" };
        }
        start = end + 1;
    }
    return std::nullopt;
}

enum class Outcome { NotConnected, Answered, Silent };

int _left_ms(std::chrono::steady_clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool _wait_for(int fd, short events, std::chrono::steady_clock::time_point until)
{
    for (;;) {
        pollfd waited { fd, events, 0 };
        const int ready = ::poll(&waited, 1, _left_ms(until));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

enum class Sent { All, Gone, Stalled };

Sent _send_all(int fd, const std::string& data, std::chrono::steady_clock::time_point until)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t written = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EAGAIN) {
            if (!_wait_for(fd, POLLOUT, until))
                return Sent::Stalled;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            return Sent::Gone;
        }
    }
    return Sent::All;
}

void _append_u32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

void _pad_to(std::string& out, std::size_t alignment)
{
    while (out.size() % alignment != 0)
        out += '\0';
}

// One header field: a struct (8-aligned) of its code and a variant holding a string or an object path.
void _append_field(std::string& out, char code, char type, const std::string& value)
{
    _pad_to(out, 8);
    out += code;
    out += '\1';   // the variant's signature: one type
    out += type;
    out += '\0';
    _append_u32(out, static_cast<std::uint32_t>(value.size()));
    out += value;
    out += '\0';
}

// The library's first call on a bus, org.freedesktop.DBus.Hello: little-endian, no body.
std::string _hello_call()
{
    constexpr char METHOD_CALL = 1;
    constexpr char PROTOCOL_VERSION = 1;
    std::string message { 'l', METHOD_CALL, '\0', PROTOCOL_VERSION };
    _append_u32(message, 0);   // body length
    _append_u32(message, 1);   // serial
    const std::size_t length_at = message.size();
    _append_u32(message, 0);   // the fields' length, known below
    const std::size_t fields_start = message.size();
    _append_field(message, 1, 'o', "/org/freedesktop/DBus");   // PATH
    _append_field(message, 2, 's', "org.freedesktop.DBus");    // INTERFACE
    _append_field(message, 3, 's', "Hello");                   // MEMBER
    _append_field(message, 6, 's', "org.freedesktop.DBus");    // DESTINATION
    const auto fields_length = static_cast<std::uint32_t>(message.size() - fields_start);
    for (int i = 0; i < 4; ++i)
        message[length_at + i] = static_cast<char>((fields_length >> (8 * i)) & 0xff);
    _pad_to(message, 8);   // the header ends 8-aligned, where a body would start
    return message;
}

Outcome _ask(const UnixEntry& entry, std::chrono::steady_clock::time_point until)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::size_t offset = entry.abstract ? 1 : 0;
    if (entry.name.empty() || entry.name.size() + offset >= sizeof(address.sun_path))
        return Outcome::NotConnected;
    std::memcpy(address.sun_path + offset, entry.name.data(), entry.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + entry.name.size()
                                               + (entry.abstract ? 0 : 1));
    const OwnedFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return Outcome::NotConnected;
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return Outcome::NotConnected;
        // A full backlog: the library's own connect waits there for a place, which a stopped server never makes.
        if (_left_ms(until) == 0)
            return Outcome::Silent;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The library's first words: a zero byte, then the authentication by this uid, hex-encoded in decimal.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        hello += HEX[(static_cast<unsigned char>(digit) >> 4) & 0xf];
        hello += HEX[static_cast<unsigned char>(digit) & 0xf];
    }
    hello += "\r\n";
    switch (_send_all(socket.get(), hello, until)) {
    case Sent::All:
        break;
    case Sent::Gone:
        return Outcome::Answered;   // gone at once: the library fails as quickly
    case Sent::Stalled:
        return Outcome::Silent;
    }
    // The answer's line. Anything but OK (a refusal, an error), or a close, ends the library's wait too.
    std::string answer;
    std::size_t line_end = std::string::npos;
    while (line_end == std::string::npos) {
        if (!_wait_for(socket.get(), POLLIN, until))
            return Outcome::Silent;
        char chunk[256];
        const ssize_t got = ::recv(socket.get(), chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return Outcome::Answered;
        answer.append(chunk, static_cast<std::size_t>(got));
        line_end = answer.find("\r\n");
        // A bus that speaks, if not as the library expects: its own error ends the wait.
        if (line_end == std::string::npos && answer.size() > MAX_AUTH_LINE)
            return Outcome::Answered;
    }
    if (answer.compare(0, 3, "OK ") != 0 && answer.compare(0, line_end, "OK") != 0)
        return Outcome::Answered;
    // Taken: the library goes on with its first call and waits for that call's reply, which a proxy whose own bus
    // hangs never sends.
    switch (_send_all(socket.get(), "BEGIN\r\n" + _hello_call(), until)) {
    case Sent::All:
        break;
    case Sent::Gone:
        return Outcome::Answered;
    case Sent::Stalled:
        return Outcome::Silent;
    }
    // Its reply, or a close, ends the library's wait too.
    return _wait_for(socket.get(), POLLIN, until) ? Outcome::Answered : Outcome::Silent;
}

}   // namespace

std::string system_bus_address()
{
    const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    return address != nullptr && *address != '\0' ? std::string(address) : std::string(WELL_KNOWN_SYSTEM_BUS);
}

std::string unix_path_address(const std::string& path)
{
    std::string address = "unix:path=";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || std::strchr("-_/.\\*", c) != nullptr) {
            address += c;
        } else {
            address += '%';
            address += HEX[byte >> 4];
            address += HEX[byte & 0xf];
        }
    }
    return address;
}

std::optional<std::string> problem(const std::string& address, std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    std::size_t start = 0;
    while (start <= address.size()) {
        std::size_t end = address.find(';', start);
        if (end == std::string::npos)
            end = address.size();
        const std::string entry = address.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;
        const std::optional<UnixEntry> unix_entry = _unix_entry(entry);
        // The library takes the first entry it can connect to: another transport is its own to try.
        if (!unix_entry)
            return std::nullopt;
        switch (_ask(*unix_entry, until)) {
        case Outcome::NotConnected:
            continue;
        case Outcome::Answered:
            return std::nullopt;
        case Outcome::Silent:
            return "the bus at " + entry + " took the connection and did not answer within "
                + std::to_string(bound.count()) + " ms";
        }
    }
    return std::nullopt;
}

}   // namespace dbus_bus_answers
