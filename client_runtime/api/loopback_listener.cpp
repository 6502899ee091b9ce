#include "client_runtime/api/loopback_listener.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "client_runtime/api/interrupted_zmq_calls.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/kernel_socket_tables.h"
#include "client_runtime/framework/logger.h"
#include "client_runtime/framework/never_destroyed.h"

namespace corvane::orvel_eye_tracker {

namespace {

constexpr std::string_view CHECKED_PREFIX = "tcp://127.0.0.1:";

std::mutex g_tables_lock;
std::string g_tables_folder;   // guarded by g_tables_lock; empty: "/proc"
[[maybe_unused]] const bool g_tables_lock_held_across_fork
    = framework::fork_guard::hold_across_fork(g_tables_lock, framework::fork_guard::Depth::LEAF);

std::string _tables_folder()
{
    std::lock_guard held(g_tables_lock);
    return g_tables_folder.empty() ? std::string("/proc") : g_tables_folder;
}

// The accounts of the listeners at `port` in one table; false when the table cannot be opened.
bool _listeners_in(const std::string& table, int port, std::vector<uid_t>& accounts)
{
    std::vector<framework::kernel_socket_tables::Socket> sockets;
    if (!framework::kernel_socket_tables::loopback_sockets(table, port, sockets))
        return false;
    for (const auto& socket : sockets) {
        if (socket.state == framework::kernel_socket_tables::LISTENING)
            accounts.push_back(static_cast<uid_t>(socket.uid));
    }
    return true;
}

std::optional<int> _checked_port(const std::string& endpoint)
{
    if (!std::string_view(endpoint).starts_with(CHECKED_PREFIX))
        return std::nullopt;
    const std::string_view digits = std::string_view(endpoint).substr(CHECKED_PREFIX.size());
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535)
        return std::nullopt;
    return port;
}

// A game retries every second or faster: each reason is told once, again only after another was.
class CheckLog
{
public:
    void tell(const std::string& endpoint, const std::string& line)
    {
        {
            std::lock_guard held(_lock);
            std::string& told = _told[endpoint];
            if (line == told)
                return;
            told = line;
        }
        ORV_LOG_ERROR(CLIENT_LOGGER, "%s", line.c_str());
    }
    void forget(const std::string& endpoint)
    {
        std::lock_guard held(_lock);
        _told.erase(endpoint);
    }
    bool hold_across_fork()
    {
        return framework::fork_guard::hold_across_fork(_lock, framework::fork_guard::Depth::LEAF);
    }

private:
    std::mutex _lock;
    std::map<std::string, std::string> _told;   // guarded by _lock; by endpoint
};

CheckLog& _check_log()
{
    static framework::NeverDestroyed<CheckLog> log;
    return log.get();
}

[[maybe_unused]] const bool g_check_log_held_across_fork = _check_log().hold_across_fork();

}   // namespace

ListenerCheck loopback_listener_account(const std::string& endpoint, const std::string& proc)
{
    const std::optional<int> port = _checked_port(endpoint);
    if (!port)
        return {};
    const std::string folder = proc.empty() ? _tables_folder() : proc;
    std::vector<uid_t> accounts;
    const bool v4 = _listeners_in(folder + "/net/tcp", *port, accounts);
    const bool v6 = _listeners_in(folder + "/net/tcp6", *port, accounts);
    if (!v4 && !v6)
        return { ListenerAccount::UNKNOWN, 0 };
    if (accounts.empty())
        return { ListenerAccount::NONE, 0 };
    const uid_t self = ::geteuid();
    for (const uid_t account : accounts) {
        if (account != self)
            return { ListenerAccount::OTHER, account };
    }
    return { ListenerAccount::OWN, 0 };
}

Connection connect_to_own_listener(zmq::socket_t& socket, const std::string& endpoint, int send_timeout_ms)
{
    const ListenerCheck check = loopback_listener_account(endpoint);
    switch (check.account) {
    case ListenerAccount::NONE:
        return Connection::NONE;
    case ListenerAccount::OTHER:
        _check_log().tell(endpoint,
            "Not connecting to " + endpoint + ": it is listened on by account " + std::to_string(check.other_uid)
                + ", not this one");
        return Connection::NONE;
    case ListenerAccount::UNKNOWN:
        _check_log().tell(endpoint,
            "Connecting to " + endpoint
                + " unchecked: the kernel's socket tables cannot be read to see whose listener it is");
        interrupted_zmq_calls::connect(socket, endpoint);
        return Connection::RECONNECTING;
    case ListenerAccount::NOT_CHECKED:
        interrupted_zmq_calls::connect(socket, endpoint);
        return Connection::RECONNECTING;
    case ListenerAccount::OWN:
        break;
    }
    _check_log().forget(endpoint);
    // The transport would remake a lost connection to whoever holds the port by then.
    socket.set(zmq::sockopt::reconnect_ivl, -1);
    socket.set(zmq::sockopt::sndtimeo, send_timeout_ms);
    interrupted_zmq_calls::connect(socket, endpoint);
    return Connection::SINGLE;
}

void testing_api::set_kernel_tables_folder(const std::string& folder)
{
    std::lock_guard held(g_tables_lock);
    g_tables_folder = folder;
}

}   // namespace corvane::orvel_eye_tracker
