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
#include <string_view>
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

void _append_string(std::string& out, const std::string& value)
{
    _pad_to(out, 4);
    _append_u32(out, static_cast<std::uint32_t>(value.size()));
    out += value;
    out += '\0';
}

// A method call, little-endian, whose arguments are strings.
std::string _method_call(std::uint32_t serial, const Call& call)
{
    constexpr char METHOD_CALL = 1;
    constexpr char PROTOCOL_VERSION = 1;
    std::string body;
    for (const std::string& argument : call.arguments)
        _append_string(body, argument);
    std::string message { 'l', METHOD_CALL, '\0', PROTOCOL_VERSION };
    _append_u32(message, static_cast<std::uint32_t>(body.size()));
    _append_u32(message, serial);
    const std::size_t length_at = message.size();
    _append_u32(message, 0);   // the fields' length, known below
    const std::size_t fields_start = message.size();
    _append_field(message, 1, 'o', call.path);          // PATH
    _append_field(message, 2, 's', call.interface);     // INTERFACE
    _append_field(message, 3, 's', call.member);        // MEMBER
    _append_field(message, 6, 's', call.destination);   // DESTINATION
    if (!call.arguments.empty()) {
        _pad_to(message, 8);
        message += std::string { 8, '\1', 'g', '\0' };   // SIGNATURE
        message += static_cast<char>(call.arguments.size());
        message += std::string(call.arguments.size(), 's');
        message += '\0';
    }
    const auto fields_length = static_cast<std::uint32_t>(message.size() - fields_start);
    for (int i = 0; i < 4; ++i)
        message[length_at + i] = static_cast<char>((fields_length >> (8 * i)) & 0xff);
    _pad_to(message, 8);   // the header ends 8-aligned, where the body starts
    return message + body;
}

// The library's first call on a bus.
std::string _hello_call()
{
    return _method_call(
        1, Call { "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {} });
}

std::uint32_t _u32_at(std::string_view data, std::size_t at, bool big_endian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(data[at + static_cast<std::size_t>(i)]);
        value |= static_cast<std::uint32_t>(byte) << (big_endian ? 8 * (3 - i) : 8 * i);
    }
    return value;
}

constexpr std::size_t _aligned(std::size_t at, std::size_t alignment)
{
    return (at + alignment - 1) / alignment * alignment;
}

// Larger than any reply this asks for: a bus that sends one speaks of something else.
constexpr std::size_t MAX_MESSAGE = 1 << 20;

struct Message {
    char type = 0;
    std::uint32_t reply_serial = 0;
    Reply reply;
};

enum class Parse { Whole, Partial, Malformed };

// The message at the start of `data`: its length in `length`.
Parse _parse_message(std::string_view data, Message& out, std::size_t& length)
{
    constexpr std::size_t FIXED = 16;
    if (data.size() < FIXED)
        return Parse::Partial;
    if (data[0] != 'l' && data[0] != 'B')
        return Parse::Malformed;
    const bool big = data[0] == 'B';
    const std::size_t body_length = _u32_at(data, 4, big);
    const std::size_t fields_length = _u32_at(data, 12, big);
    if (body_length > MAX_MESSAGE || fields_length > MAX_MESSAGE)
        return Parse::Malformed;
    const std::size_t fields_end = FIXED + fields_length;
    const std::size_t body_start = _aligned(fields_end, 8);
    length = body_start + body_length;
    if (data.size() < length)
        return Parse::Partial;
    out = Message {};
    out.type = data[1];
    out.reply.big_endian = big;
    std::size_t at = FIXED;
    while (at < fields_end) {
        at = _aligned(at, 8);
        if (at + 3 > fields_end)
            return Parse::Malformed;
        const char code = data[at];
        const std::size_t signature_length = static_cast<std::uint8_t>(data[at + 1]);
        if (signature_length != 1 || at + 4 > fields_end)
            return Parse::Malformed;
        const char type = data[at + 2];
        at += 4;
        if (type == 'u') {
            at = _aligned(at, 4);
            if (at + 4 > fields_end)
                return Parse::Malformed;
            if (code == 5)   // REPLY_SERIAL
                out.reply_serial = _u32_at(data, at, big);
            at += 4;
        } else if (type == 's' || type == 'o') {
            at = _aligned(at, 4);
            if (at + 4 > fields_end)
                return Parse::Malformed;
            const std::size_t size = _u32_at(data, at, big);
            if (size > fields_end || at + 4 + size + 1 > fields_end)
                return Parse::Malformed;
            at += 4 + size + 1;
        } else if (type == 'g') {
            const std::size_t size = static_cast<std::uint8_t>(data[at]);
            if (at + 1 + size + 1 > fields_end)
                return Parse::Malformed;
            if (code == 8)   // SIGNATURE
                out.reply.signature = std::string(data.substr(at + 1, size));
            at += 1 + size + 1;
        } else {
            return Parse::Malformed;
        }
    }
    out.reply.body = std::string(data.substr(body_start, body_length));
    return Parse::Whole;
}

// The replies to serials 2 and on, read after the Hello's until each has come.
Outcome _read_replies(int fd, std::string pending, std::vector<Reply>& replies, std::size_t count,
    std::chrono::steady_clock::time_point until, bool& hello_answered)
{
    std::vector<std::optional<Reply>> got(count);
    std::size_t left = count;
    for (;;) {
        std::size_t length = 0;
        Message message;
        switch (_parse_message(pending, message, length)) {
        case Parse::Malformed:
            return Outcome::NotConnected;
        case Parse::Whole: {
            pending.erase(0, length);
            constexpr char METHOD_RETURN = 2;
            constexpr char ERROR = 3;
            if (message.type != METHOD_RETURN && message.type != ERROR)
                continue;
            if (message.reply_serial == 1) {
                hello_answered = true;
            } else if (message.reply_serial >= 2 && message.reply_serial - 2 < count
                       && !got[message.reply_serial - 2]) {
                message.reply.error = message.type == ERROR;
                got[message.reply_serial - 2] = std::move(message.reply);
                --left;
            }
            if (hello_answered && left == 0) {
                for (std::optional<Reply>& reply : got)
                    replies.push_back(std::move(*reply));
                return Outcome::Answered;
            }
            continue;
        }
        case Parse::Partial:
            break;
        }
        if (!_wait_for(fd, POLLIN, until))
            return Outcome::Silent;
        char chunk[4096];
        const ssize_t read = ::recv(fd, chunk, sizeof chunk, 0);
        if (read < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (read <= 0)
            return Outcome::NotConnected;
        pending.append(chunk, static_cast<std::size_t>(read));
    }
}

// What a bus made of the connection: its replies to `calls` where it sent them all.
Outcome _ask(const UnixEntry& entry, const std::vector<Call>& calls, std::chrono::steady_clock::time_point until,
    std::optional<std::vector<Reply>>& replies, bool& unanswered)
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
    std::string request = "BEGIN\r\n" + _hello_call();
    for (std::size_t i = 0; i < calls.size(); ++i)
        request += _method_call(static_cast<std::uint32_t>(i + 2), calls[i]);
    switch (_send_all(socket.get(), request, until)) {
    case Sent::All:
        break;
    case Sent::Gone:
        return Outcome::Answered;
    case Sent::Stalled:
        return Outcome::Silent;
    }
    // Its reply, or a close, ends the library's wait too.
    if (calls.empty())
        return _wait_for(socket.get(), POLLIN, until) ? Outcome::Answered : Outcome::Silent;
    std::vector<Reply> got;
    bool hello_answered = false;
    const Outcome outcome
        = _read_replies(socket.get(), answer.substr(line_end + 2), got, calls.size(), until, hello_answered);
    if (outcome == Outcome::Answered)
        replies = std::move(got);
    unanswered = outcome == Outcome::Silent && hello_answered;
    // A close or a message it could not have meant ends the library's wait too.
    if (outcome == Outcome::NotConnected || hello_answered)
        return Outcome::Answered;
    return outcome;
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
    return ask(address, {}, bound).problem;
}

Answers ask(const std::string& address, const std::vector<Call>& calls, std::chrono::milliseconds bound)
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
            return {};
        Answers answers;
        switch (_ask(*unix_entry, calls, until, answers.replies, answers.unanswered)) {
        case Outcome::NotConnected:
            continue;
        case Outcome::Answered:
            return answers;
        case Outcome::Silent:
            answers.problem = "the bus at " + entry + " took the connection and did not answer within "
                + std::to_string(bound.count()) + " ms";
            return answers;
        }
    }
    return {};
}

std::optional<bool> boolean_of(const Reply& reply)
{
    std::size_t at = 0;
    if (reply.error)
        return std::nullopt;
    if (reply.signature == "v") {
        if (reply.body.size() < 3 || reply.body[0] != 1 || reply.body[1] != 'b' || reply.body[2] != '\0')
            return std::nullopt;
        at = 4;
    } else if (reply.signature != "b") {
        return std::nullopt;
    }
    if (reply.body.size() < at + 4)
        return std::nullopt;
    return _u32_at(reply.body, at, reply.big_endian) != 0;
}

std::optional<std::string> string_of(const Reply& reply)
{
    if (reply.error || reply.signature != "s" || reply.body.size() < 5)
        return std::nullopt;
    const std::size_t size = _u32_at(reply.body, 0, reply.big_endian);
    if (size > reply.body.size() - 5)
        return std::nullopt;
    return reply.body.substr(4, size);
}

}   // namespace dbus_bus_answers
