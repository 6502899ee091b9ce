#include "client_runtime/framework/kernel_socket_tables.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <netinet/in.h>

namespace corvane::framework::kernel_socket_tables {

namespace {

std::optional<std::uint32_t> _hex_word(std::string_view digits)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The kernel writes an address as its 32-bit words in this machine's order: copied back, they are its bytes.
bool _meets_loopback(std::string_view address)
{
    if (address.size() == 8) {
        const auto word = _hex_word(address);
        if (!word)
            return false;
        in_addr bytes {};
        std::memcpy(&bytes, &*word, sizeof bytes);
        return bytes.s_addr == htonl(INADDR_ANY) || bytes.s_addr == htonl(INADDR_LOOPBACK);
    }
    if (address.size() != 32)
        return false;
    std::array<std::uint32_t, 4> words {};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto word = _hex_word(address.substr(8 * i, 8));
        if (!word)
            return false;
        words[i] = *word;
    }
    in6_addr bytes {};
    std::memcpy(&bytes, words.data(), sizeof bytes);
    static const in6_addr MAPPED_LOOPBACK = { { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127, 0, 0, 1 } } };
    return std::memcmp(&bytes, &in6addr_any, sizeof bytes) == 0
        || std::memcmp(&bytes, &MAPPED_LOOPBACK, sizeof bytes) == 0;
}

}   // namespace

bool loopback_sockets(const std::string& table, int port, std::vector<Socket>& sockets)
{
    std::ifstream in(table);
    if (!in)
        return false;
    std::string line;
    std::getline(in, line);   // the column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, queues, timer, retransmits;
        Socket socket;
        if (!(fields >> slot >> local >> remote >> socket.state >> queues >> timer >> retransmits >> socket.uid))
            continue;
        std::string timeout;
        if (!(fields >> timeout >> socket.inode))
            socket.inode = 0;
        const std::size_t colon = local.find(':');
        if (colon == std::string::npos)
            continue;
        const auto bound_port = _hex_word(std::string_view(local).substr(colon + 1));
        if (bound_port && static_cast<int>(*bound_port) == port
            && _meets_loopback(std::string_view(local).substr(0, colon)))
            sockets.push_back(std::move(socket));
    }
    return true;
}

}   // namespace corvane::framework::kernel_socket_tables
