#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvel_test {

// A listening TCP socket on 127.0.0.1 with a port the system chooses: holds a port so another server's bind fails.
class HeldTcpPort
{
public:
    HeldTcpPort();
    ~HeldTcpPort();
    HeldTcpPort(const HeldTcpPort&) = delete;
    HeldTcpPort& operator=(const HeldTcpPort&) = delete;

    int port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

// A TCP socket on 127.0.0.1 bound at a port the system chooses and never listening: a connection there is refused
// while it lives, and no other socket can take the port meanwhile (a port closed again could be, by a test beside).
class RefusingTcpPort
{
public:
    RefusingTcpPort();
    ~RefusingTcpPort();
    RefusingTcpPort(const RefusingTcpPort&) = delete;
    RefusingTcpPort& operator=(const RefusingTcpPort&) = delete;

    int port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

// `count` distinct loopback ports no socket holds now, outside the range the system hands to binds of port 0 and never
// the result server's fixed legacy port, so a test beside binding one of its own is not given one of them before the
// caller binds it. Empty where none are found.
std::vector<int> unclaimed_loopback_ports(std::size_t count);

// A blocking TCP client of a local server; every read waits at most its time-out, scaled by the load
// (LoadScaledWait.h).
class LoopbackTcpClient
{
public:
    // Connects to address:port; connected() tells whether it worked, error() the errno otherwise.
    LoopbackTcpClient(int port, const std::string& address = "127.0.0.1", int receive_buffer_bytes = 0);
    ~LoopbackTcpClient();
    LoopbackTcpClient(const LoopbackTcpClient&) = delete;
    LoopbackTcpClient& operator=(const LoopbackTcpClient&) = delete;

    bool connected() const { return _connected; }
    int error() const { return _error; }

    // Exactly `size` bytes, or nothing on end of stream, error or time-out.
    std::optional<std::string> read_exact(size_t size, int timeout_ms = 5000);
    // One frame of a u32 little-endian byte count followed by that many bytes; the bytes only.
    std::optional<std::string> read_length_prefixed(int timeout_ms = 5000);
    // The same frame parsed as a protobuf message; nothing when it does not parse.
    template <class Message>
    std::optional<Message> read_length_prefixed_message(int timeout_ms = 5000)
    {
        const auto bytes = read_length_prefixed(timeout_ms);
        Message message;
        if (!bytes || !message.ParseFromString(*bytes))
            return std::nullopt;
        return message;
    }
    // Reads and drops whatever arrives until the peer closes: true at end of stream, false on time-out.
    bool wait_for_end_of_stream(int timeout_ms = 5000);

private:
    int _fd = -1;
    bool _connected = false;
    int _error = 0;
};

}   // namespace orvel_test
