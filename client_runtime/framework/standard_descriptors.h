#pragma once

// A game may be started with standard descriptors closed. Whatever the library opens next would take their numbers:
// the game's writes to its standard output or error would then reach the library's event and socket descriptors
// (and the library's own log lines its own descriptors), and a read of its standard input would take their wake-ups.
namespace corvane::framework::standard_descriptors {

// Gives each of descriptors 0, 1 and 2 that is closed the null device, close-on-exec, so the game's children start
// with the descriptors they had before. A number another thread takes meanwhile is left to it. Answers how many
// were given.
int occupy_closed() noexcept;

}   // namespace corvane::framework::standard_descriptors
