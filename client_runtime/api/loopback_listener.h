#pragma once
#include <string>

#include <sys/types.h>

#include <zmq.hpp>

// Whose listener a client's TCP endpoint on this machine reaches, as the kernel's socket tables show it: any
// account can take a loopback port the application let go, and the protocol's keys are no secret between accounts.
namespace corvane::orvel_eye_tracker {

enum class ListenerAccount {
    NOT_CHECKED,   // not a TCP endpoint on 127.0.0.1
    OWN,   // listened on by this account only
    OTHER,   // another account listens where a connection would land
    NONE,   // nobody listens there
    UNKNOWN,   // the tables cannot be read
};

struct ListenerCheck {
    ListenerAccount account = ListenerAccount::NOT_CHECKED;
    uid_t other_uid = 0;   // with OTHER
};

// The accounts listening where a connection to "tcp://127.0.0.1:<port>" lands: on 127.0.0.1, every address, IPv6's
// every address or the mapped loopback. `proc` is where the proc file system is mounted; empty: the folder
// set for tests, else "/proc".
ListenerCheck loopback_listener_account(const std::string& endpoint, const std::string& proc = {});

enum class Connection {
    NONE,   // not connected: the listener is absent or another account's
    RECONNECTING,   // connected, and the transport reconnects on its own (unchecked endpoints)
    SINGLE,   // connected once to this account's listener, never reconnected by the transport
};

// Connects `socket` to `endpoint` when its listener is this account's (or cannot or need not be checked). A checked
// connection is never remade by the transport and a send on it waits at most `send_timeout_ms`: every new
// connection goes through this check. A refusal and unreadable tables are told once per change.
Connection connect_to_own_listener(zmq::socket_t& socket, const std::string& endpoint, int send_timeout_ms);

namespace testing_api {
// Where the kernel's socket tables are read; empty restores "/proc".
void set_kernel_tables_folder(const std::string& folder);
}   // namespace testing_api

}   // namespace corvane::orvel_eye_tracker
