#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// How a child program is started: never through a shell, so no argument is ever re-read as a command.
struct ChildProcessOptions {
    std::vector<std::string> argv;   // the program's path first (no PATH search), then its arguments
    // The child's whole environment; nullopt inherits the caller's.
    std::optional<std::vector<std::pair<std::string, std::string>>> environment;
    std::string working_directory;   // empty: the caller's
    bool capture_output = true;      // standard output and error as pipes; false: inherited
    bool inherit_stdin = false;      // false: /dev/null
    // The child leads its own process group, so terminate() and kill() reach the helpers it starts.
    bool own_process_group = true;
    // Sent to the child when the thread that started it ends, and so at the program's end however it comes (0: none).
    int parent_death_signal = 0;
};

// One started child process. Every operation may be called from any thread, waits included (one thread may wait
// for the end while another waits with a time limit and then kills); signals never reach a recycled process id,
// because the child is reaped only under the lock. Destroying a child that still runs kills and reaps it.
class ChildProcess
{
public:
    // Throws std::system_error (the operating system's error) when the program cannot be started.
    static std::unique_ptr<ChildProcess> start(const ChildProcessOptions& options);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return _pid; }

    // The read ends of the pipes (-1 without capture); the caller reads, the child process closes them.
    int stdout_fd() const { return _stdout_fd; }
    int stderr_fd() const { return _stderr_fd; }

    bool running();
    void terminate();   // SIGTERM, and SIGCONT for a stopped child
    void kill();        // SIGKILL

    // The exit code, or -N for a child ended by signal N.
    int wait();
    std::optional<int> wait_for(std::chrono::milliseconds time_limit);   // nullopt: still running
    std::optional<int> exit_code();   // nullopt: not ended yet (does not wait)

private:
    ChildProcess(pid_t pid, int pidfd, int stdout_fd, int stderr_fd, bool own_group);

    bool _try_reap_nolock(const std::unique_lock<std::mutex>& held, bool block);
    void _signal(int signal_number);

    const pid_t _pid;
    const int _pidfd;   // -1 where the kernel has none
    const int _stdout_fd;
    const int _stderr_fd;
    const bool _own_group;
    std::mutex _lock;   // guards _exit_code and the reaping
    std::optional<int> _exit_code;
};

// Lets one thread end the children another thread runs: once cancelled, a running run_child_process kills its
// child at once and later ones start nothing. Shared by the owner and the thread, so either may outlive the other.
class ChildProcessCancellation
{
public:
    ChildProcessCancellation();
    ~ChildProcessCancellation();
    ChildProcessCancellation(const ChildProcessCancellation&) = delete;
    ChildProcessCancellation& operator=(const ChildProcessCancellation&) = delete;

    void cancel();   // final
    bool cancelled() const;
    int wake_fd() const { return _wake_fd; }   // readable once cancelled; -1 when none could be made

private:
    const int _wake_fd;
    std::atomic<bool> _cancelled{false};
};

// While it lives, every run_child_process on the thread that made it obeys `cancellation`.
class ChildProcessCancellationScope
{
public:
    explicit ChildProcessCancellationScope(std::shared_ptr<ChildProcessCancellation> cancellation);
    ~ChildProcessCancellationScope();
    ChildProcessCancellationScope(const ChildProcessCancellationScope&) = delete;
    ChildProcessCancellationScope& operator=(const ChildProcessCancellationScope&) = delete;

    static std::shared_ptr<ChildProcessCancellation> current();   // of this thread; null outside a scope

private:
    std::shared_ptr<ChildProcessCancellation> _previous;
};

struct ChildProcessResult {
    std::string start_error;   // non-empty: the program did not start; the rest is empty
    int exit_code = -1;        // as ChildProcess::wait
    bool timed_out = false;    // killed at the time limit, or cancelled
    bool cancelled = false;    // killed or never started because the thread's cancellation was set
    std::string out;
    std::string err;
    bool output_truncated = false;   // a stream passed max_output_bytes; the rest was read and dropped

    bool started() const { return start_error.empty(); }
    bool success() const { return started() && !timed_out && exit_code == 0; }
};

// Runs a program to its end and collects both outputs. At the time limit, or when the thread's cancellation is set,
// its process group is killed and reaped; a program that ended by the limit, while the caller could not look, is not
// timed out.
ChildProcessResult run_child_process(const ChildProcessOptions& options, std::chrono::milliseconds time_limit,
                                     std::size_t max_output_bytes = 16 * 1024 * 1024);
