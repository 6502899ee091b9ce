#pragma once
#include <optional>

#include <sys/resource.h>

// The program holds a descriptor for every camera, file, client and game connection it has open; the usual soft
// limit of 1024 is within reach of a local peer that opens connections. Raises the soft limit of open files to the
// hard limit (no further than the kernel lets a process go) and logs it at debug level; a refusal is one warning
// and the limit stays as it was. A limit that stays below what serving games needs (descriptor_reserve's
// SERVING_LIMIT) is said once on the standard error and in the log, with what to raise it to.
void raise_open_file_limit();

// Gives the calling process the soft limit the program was started with, before raise_open_file_limit: the programs
// it starts get that one back, since a program written for the usual limit may select() on any descriptor below
// its own. Async-signal-safe, for a child between fork and exec; nothing when the limit was never raised. The raise
// also runs it in the child of every fork (Qt's detached starts, its xdg-open for links among them, which open
// nothing before exec); a QProcess start clones without fork handlers and takes it through its child process modifier
// (qprocess_child_modifier), which Qt runs once the streams are in place, just before exec.
void restore_started_open_file_limit() noexcept;

// The limit restore_started_open_file_limit would set now: the started soft limit under the current hard one;
// nullopt when the current soft limit will do. Async-signal-safe; for a spawner that sets it in its child itself.
std::optional<rlimit> started_open_file_limit_for_child() noexcept;
