#include "corvane/network/client_service/port_holder.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "Common/Utils/ShownText.h"
#include "client_runtime/framework/kernel_socket_tables.h"

namespace corvane::network {

namespace {

namespace fs = std::filesystem;

// The kernel's tables show listening sockets; one bound and not listening holds its port unseen.
using framework::kernel_socket_tables::LISTENING;
using framework::kernel_socket_tables::UNCONNECTED;

struct Holder {
    unsigned long uid = 0;
    unsigned long inode = 0;
};

// The sockets in `state` of one table of the kernel's sockets that are bound at `port` where 127.0.0.1 meets them.
void _holders_in(const fs::path& table, int port, std::string_view wanted_state, std::vector<Holder>& holders)
{
    std::vector<framework::kernel_socket_tables::Socket> sockets;
    framework::kernel_socket_tables::loopback_sockets(table.string(), port, sockets);
    for (const auto& socket : sockets) {
        if (socket.inode != 0 && socket.state == wanted_state)
            holders.push_back({socket.uid, socket.inode});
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
