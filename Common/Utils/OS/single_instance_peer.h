#pragma once
#include <ctime>
#include <optional>

#include <sys/types.h>

// The process at the other end of a single-instance hand-over, pinned to the one that was there when it was first
// seen: a pid names another process once the first has ended and been reaped, so every later look compares the
// process's start time with the one first seen, and a pidfd follows the process itself where the system gives one.
// Linux reads all of this from /proc; elsewhere only the pid is known, and a process that exists runs. A listener
// outside this process's pid namespace has no pid here: only its pidfd can tell its end, and without one it counts
// as running. Not thread-safe; one owner.
class SingleInstancePeer
{
public:
    enum class State {
        Runs,      // or the system does not say
        Stopped,   // by a signal or a tracer: it takes nothing until it is let go
        Ended,     // also while it exits (its files may outlive that for a while) and as a zombie
    };

    SingleInstancePeer() = default;   // nobody known: pid() 0, state() Runs
    // The process that listens at the other end of a connected local socket, seen now. Ended where it is gone, or
    // where its pid already names a process started since this call.
    static SingleInstancePeer of_connection(int fd);
    // The process a record names that was written at `written` (the record's modification time, wall clock): Ended
    // where it is gone, or where its pid names a process started after the record was written.
    static SingleInstancePeer recorded(pid_t pid, const timespec& written);

    ~SingleInstancePeer();
    SingleInstancePeer(SingleInstancePeer&& other) noexcept;
    SingleInstancePeer& operator=(SingleInstancePeer&& other) noexcept;
    SingleInstancePeer(const SingleInstancePeer&) = delete;
    SingleInstancePeer& operator=(const SingleInstancePeer&) = delete;

    // 0 where the system does not say.
    pid_t pid() const { return _pid; }
    // The connection named its listener: by its pid, or as one whose pid this namespace cannot see.
    bool told() const { return _pid > 0 || _out_of_sight; }
    State state() const;
    // Readable once the process has ended (a pidfd), for a poll beside its connection; -1 where there is none.
    int end_fd() const { return _pidfd; }

private:
    // A listener that the system says runs outside this pid namespace, followed by `pidfd` (owned; -1: none).
    static SingleInstancePeer out_of_sight(int pidfd);
    SingleInstancePeer(pid_t pid, std::optional<unsigned long long> start_ticks, bool ended, int pidfd,
                       bool out_of_sight = false);

    pid_t _pid = 0;
    std::optional<unsigned long long> _start_ticks;   // /proc/<pid>/stat field 22 as first seen
    bool _ended = false;   // already when first seen
    int _pidfd = -1;   // owned
    bool _out_of_sight = false;   // its pid is not visible in this namespace
};
