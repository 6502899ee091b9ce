#pragma once
#include <sys/socket.h>

// libzmq 4.3 accepts its peers' connections on its I/O thread, with no way to refuse one before the accept, and
// ends the process when an accept on an ipc endpoint finds no descriptor or memory (src/ipc_listener.cpp asserts on
// EMFILE, ENOBUFS and ENOMEM; its TCP listener passes over them, and then polls the waiting client again and again,
// as the ipc one does for ENFILE). This program therefore defines accept4 itself: for every other caller it is the
// system's, for libzmq's calls it
//  - closes a connection it accepted while fewer than the descriptor reserve are free, and
//  - never answers EMFILE, ENFILE, ENOBUFS or ENOMEM: it frees two spare descriptors it holds, takes the waiting
//    connection with one, closes it and takes the spares again,
// answering ECONNABORTED for both, which every listener of libzmq passes over. One log line for each run of
// refusals. Where another thread took the spares' places meanwhile, or the system still refuses, the connection
// stays queued and libzmq asks again at once: such an answer comes only after a short pause, so its I/O thread never
// spins.
// A connection taken while enough are free is handed to the accept check, when one is set, before libzmq sees it.
namespace zmq_lazy {

// How long an answer waits when no spare could turn the waiting connection away.
inline constexpr int NO_SPARE_PAUSE_MS = 20;

// Guards the accepts of the library that holds `address` (libzmq, once loaded) from now on; opens the spares.
void guard_accepts_of_library_at(const void* address);

// Asked on libzmq's I/O thread about each connection it accepts while enough descriptors are free, under no lock of
// the guard: false closes the connection, answered as one turned away. It must not throw; null: none.
using AcceptCheck = bool (*)(int connection) noexcept;
void set_accept_check(AcceptCheck check);

// Called on libzmq's I/O thread in each turn-away of a waiting connection, after the spares are let go and before
// the connection is taken; null: none. For tests that take the freed places meanwhile.
void set_turn_away_seam_for_testing(void (*seam)());

// Stands in for the system's accept4 under the guard, on libzmq's I/O thread, for tests that make it fail; null:
// the system's.
using NextAccept = int (*)(int socket, sockaddr* address, socklen_t* length, int flags);
void set_next_accept_for_testing(NextAccept next);

}   // namespace zmq_lazy
