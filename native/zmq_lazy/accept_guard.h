#pragma once

// libzmq 4.3 accepts its peers' connections on its I/O thread, with no way to refuse one before the accept, and
// ends the process when an accept on an ipc endpoint finds no descriptor (src/ipc_listener.cpp asserts on EMFILE;
// its TCP listener passes over it, and then polls the waiting client again and again). This program therefore
// defines accept4 itself: for every other caller it is the system's, for libzmq's calls it
//  - closes a connection it accepted while fewer than the descriptor reserve are free, and
//  - never answers EMFILE: it frees two spare descriptors it holds, takes the waiting connection with one, closes
//    it and takes the spares again,
// answering ECONNABORTED for both, which every listener of libzmq passes over. One log line for each run of
// refusals.
namespace zmq_lazy {

// Guards the accepts of the library that holds `address` (libzmq, once loaded) from now on; opens the spare.
void guard_accepts_of_library_at(const void* address);

}   // namespace zmq_lazy
