#include "corvane/network/client_service/port_holder.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include <netinet/in.h>
#include <unistd.h>

#include "Common/Utils/ShownText.h"

namespace corvane::network {

namespace {

namespace fs = std::filesystem;

// The kernel's tables show listening sockets; one bound and not listening holds its port unseen.
constexpr std::string_view LISTENING = "0A";
// A UDP socket not connected to a peer takes datagrams from anyone.
constexpr std::string_view UNCONNECTED = "07";

struct Holder {
    unsigned long uid = 0;
    unsigned long inode = 0;
};

std::optional<std::uint32_t> _hex_word(std::string_view digits)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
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

// The sockets in `state` of one table of the kernel's sockets that are bound at `port` where 127.0.0.1 meets them.
void _holders_in(const fs::path& table, int port, std::string_view wanted_state, std::vector<Holder>& holders)
{
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);   // the column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        Holder holder;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> holder.uid))
            continue;
        std::string timeout;
        if (!(fields >> timeout >> holder.inode) || holder.inode == 0 || state != wanted_state)
            continue;
        const std::size_t colon = local.find(':');
        if (colon == std::string::npos)
            continue;
        const auto bound_port = _hex_word(std::string_view(local).substr(colon + 1));
        if (bound_port && static_cast<int>(*bound_port) == port
            && _meets_loopback(std::string_view(local).substr(0, colon)))
            holders.push_back(holder);
    }
}

// The process that has the socket `inode` open, with its name; none where no process we may look at has it.
std::optional<std::string> _process_with(const fs::path& proc, unsigned long inode)
{
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    std::error_code error;
    for (fs::directory_iterator process(proc, error), end; !error && process != end; process.increment(error)) {
        const std::string pid = process->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code unreadable;   // another account's, or gone meanwhile
        for (fs::directory_iterator fd(process->path() / "fd", unreadable); !unreadable && fd != end;
             fd.increment(unreadable)) {
            std::error_code no_link;
            if (fs::read_symlink(fd->path(), no_link).string() != wanted)
                continue;
            std::string name;
            std::ifstream comm(process->path() / "comm");
            std::getline(comm, name);
            return "process " + pid + (name.empty() ? std::string() : " (" + shown_text(name) + ")");
        }
    }
    return std::nullopt;
}

}   // namespace

std::optional<std::string> loopback_tcp_port_holder(int port, const std::string& proc)
{
    if (port <= 0 || port > 65535)
        return std::nullopt;
    std::vector<Holder> holders;
    _holders_in(fs::path(proc) / "net" / "tcp", port, LISTENING, holders);
    _holders_in(fs::path(proc) / "net" / "tcp6", port, LISTENING, holders);
    for (const Holder& holder : holders) {
        if (std::optional<std::string> process = _process_with(proc, holder.inode))
            return process;
    }
    if (holders.empty())
        return std::nullopt;
    const unsigned long uid = holders.front().uid;
    return uid == ::geteuid() ? std::string("a process of this account")
                              : "a process of account " + std::to_string(uid);
}

std::vector<uid_t> loopback_udp_receiver_accounts(int port, const std::string& proc)
{
    std::vector<uid_t> accounts;
    if (port <= 0 || port > 65535)
        return accounts;
    std::vector<Holder> holders;
    _holders_in(fs::path(proc) / "net" / "udp", port, UNCONNECTED, holders);
    _holders_in(fs::path(proc) / "net" / "udp6", port, UNCONNECTED, holders);
    for (const Holder& holder : holders)
        accounts.push_back(static_cast<uid_t>(holder.uid));
    return accounts;
}

std::string with_loopback_tcp_port_holder(const std::string& what, int port, const std::string& proc)
{
    const std::optional<std::string> holder = loopback_tcp_port_holder(port, proc);
    return holder ? what + " (held by " + *holder + ")" : what;
}

}   // namespace corvane::network
