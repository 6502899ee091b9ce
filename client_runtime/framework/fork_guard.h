#pragma once
#include <mutex>

// The library's process-wide locks across a fork() of the host. A forked child has only the thread that forked: the
// copy of a lock that another thread held at that moment would stay held there for ever. The thread that forks
// takes every guarded lock before the fork and frees them all after it, in the parent and in the child, so each
// copy starts free. Nothing of the library may fork while it holds a guarded lock.
namespace corvane::framework::fork_guard {

// Where a lock sits in the library's nesting. The fork takes outer locks first, as every other thread does.
enum class Depth : int {
    RUNTIME = 0,   // the process's one runtime, held while a runtime is made (which reads files and logs)
    LEAF = 1,   // held over a few fields, with no other lock taken under it
    LOGGER = 2,   // the loggers, innermost
};

struct Hooks {
    void (*hold)();   // before the fork, on the thread that forks
    void (*release_in_parent)();   // after it, in the parent
    void (*release_in_child)();   // after it, in the child, before fork() returns there
};

// Holds `lock` across every later fork of the process; it must live as long as the process. Called holding no
// lock. False when the system refused the fork handlers, or when the library guards more locks than the list has
// room for: nothing is held then.
bool hold_across_fork(std::mutex& lock, Depth depth);
// The same for locks that the caller holds and frees itself.
bool hold_across_fork(const Hooks& hooks, Depth depth);

}   // namespace corvane::framework::fork_guard
