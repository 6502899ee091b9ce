#pragma once
#include <array>
#include <optional>
#include <string>
#include <sys/types.h>

namespace orvel_test {

// A UDP socket bound to 127.0.0.1 with a port the system chooses, for outputs that send datagrams.
class LoopbackUdpReceiver
{
public:
    LoopbackUdpReceiver();
    ~LoopbackUdpReceiver();
    LoopbackUdpReceiver(const LoopbackUdpReceiver&) = delete;
    LoopbackUdpReceiver& operator=(const LoopbackUdpReceiver&) = delete;

    int port() const { return _port; }

    // The datagram's size and bytes, or -1 when none arrives within the wait (scaled by the load, LoadScaledWait.h).
    ssize_t receive(std::array<unsigned char, 64>& buffer, int wait_ms = 2000);
    // The next datagram's bytes, or nothing when none arrives within the wait (0: only one already queued, as a
    // loopback datagram is before its sendto returns).
    std::optional<std::string> receive_bytes(int wait_ms);

private:
    int _fd = -1;
    int _port = 0;
};

}   // namespace orvel_test
