#include "Common/Utils/OS/ChildProcess.h"

#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Utils/OS/child_spawn.h"

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

namespace {

// Reads of what is ready at the limit, once it has passed: a pipe's worth and the end of each output many times over,
// while a child that writes on without end still meets its limit.
constexpr int LAST_LOOK_READS = 64;

class FdPair
{
public:
    FdPair() = default;
    ~FdPair()
    {
        close_read();
        close_write();
    }
    FdPair(const FdPair&) = delete;
    FdPair& operator=(const FdPair&) = delete;

    void open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        read_end = fds[0];
        write_end = fds[1];
    }
    int release_read()
    {
        const int fd = read_end;
        read_end = -1;
        return fd;
    }
    void close_read()
    {
        if (read_end >= 0)
            ::close(read_end);
        read_end = -1;
    }
    void close_write()
    {
        if (write_end >= 0)
            ::close(write_end);
        write_end = -1;
    }

    int read_end = -1;
    int write_end = -1;
};

int _decode_status(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -1;
}

}   // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const ChildProcessOptions& options)
{
    if (options.argv.empty() || options.argv.front().empty())
        throw std::system_error(ENOENT, std::generic_category(), "no program given");

    FdPair out_pipe, err_pipe;
    if (options.capture_output) {
        out_pipe.open();
        err_pipe.open();
    }

    std::vector<std::string> argv_text = options.argv;
    std::vector<char*> argv;
    for (auto& arg : argv_text)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env_text;
    std::vector<char*> envp;
    if (options.environment) {
        for (const auto& [name, value] : *options.environment)
            env_text.push_back(name + "=" + value);
        for (auto& entry : env_text)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }

    ChildSpawn spawn;
    spawn.path = argv_text.front().c_str();
    spawn.argv = argv.data();
    spawn.envp = options.environment ? envp.data() : nullptr;
    spawn.stdin_fd = options.inherit_stdin ? ChildSpawn::INHERIT : ChildSpawn::NULL_DEVICE;
    if (options.capture_output) {
        spawn.stdout_fd = out_pipe.write_end;
        spawn.stderr_fd = err_pipe.write_end;
    }
    if (!options.working_directory.empty())
        spawn.working_directory = options.working_directory.c_str();
    // The caller's threads may block or ignore signals; the child starts with the defaults (spawn_child).
    spawn.group = options.own_process_group ? ChildSpawn::Group::Own : ChildSpawn::Group::Inherit;
    spawn.parent_death_signal = options.parent_death_signal;
    // A socket a library opened without close-on-exec would otherwise stay open in the child, and in every program
    // the child leaves running, for as long as they run.
    spawn.close_other_descriptors = true;

    pid_t pid = -1;
    const int error = spawn_child(spawn, pid);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), argv_text.front());

    out_pipe.close_write();
    err_pipe.close_write();
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pidfd < 0 ? -1 : pidfd, out_pipe.release_read(),
                                                          err_pipe.release_read(), options.own_process_group));
}

ChildProcess::ChildProcess(pid_t pid, int pidfd, int stdout_fd, int stderr_fd, bool own_group)
    : _pid(pid), _pidfd(pidfd), _stdout_fd(stdout_fd), _stderr_fd(stderr_fd), _own_group(own_group)
{
}

ChildProcess::~ChildProcess()
{
    if (!exit_code()) {
        kill();
        wait();
    }
    for (int fd : {_pidfd, _stdout_fd, _stderr_fd}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ChildProcess::_try_reap_nolock(const std::unique_lock<std::mutex>&, bool block)
{
    if (_exit_code)
        return true;
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = ::waitpid(_pid, &status, block ? 0 : WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == _pid) {
        _exit_code = _decode_status(status);
        return true;
    }
    if (reaped < 0) {
        // Someone else reaped it (a process-wide waitpid): it has ended, with an unknown code.
        _exit_code = -1;
        return true;
    }
    return false;
}

bool ChildProcess::running()
{
    std::unique_lock held(_lock);
    return !_try_reap_nolock(held, false);
}

std::optional<int> ChildProcess::exit_code()
{
    std::unique_lock held(_lock);
    if (_try_reap_nolock(held, false))
        return _exit_code;
    return std::nullopt;
}

void ChildProcess::_signal(int signal_number)
{
    // Under the lock the child is not reaped yet, so its id (and its group's) still names it.
    std::unique_lock held(_lock);
    if (_exit_code)
        return;
    if (_own_group && ::kill(-_pid, signal_number) == 0)
        return;
    ::kill(_pid, signal_number);
}

void ChildProcess::terminate()
{
    _signal(SIGTERM);
    // A stopped process keeps SIGTERM pending until it runs again, as the shells' kill knows.
    _signal(SIGCONT);
}

void ChildProcess::kill()
{
    _signal(SIGKILL);
}

int ChildProcess::wait()
{
    {
        std::unique_lock held(_lock);
        if (_exit_code)
            return *_exit_code;
    }
    // Wait without reaping, so signals sent meanwhile still reach this child and no recycled id.
    siginfo_t info;
    int result = 0;
    do {
        std::memset(&info, 0, sizeof(info));
        result = _pidfd >= 0 ? ::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(_pidfd), &info,
                                        WEXITED | WNOWAIT)
                             : ::waitid(P_PID, static_cast<id_t>(_pid), &info, WEXITED | WNOWAIT);
    } while (result < 0 && errno == EINTR);
    std::unique_lock held(_lock);
    _try_reap_nolock(held, true);
    return *_exit_code;
}

std::optional<int> ChildProcess::wait_for(std::chrono::milliseconds time_limit)
{
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    while (true) {
        if (auto code = exit_code())
            return code;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        if (_pidfd >= 0) {
            pollfd fd{_pidfd, POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
        } else {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
        }
    }
}

namespace {

thread_local std::shared_ptr<ChildProcessCancellation> _thread_cancellation;

}   // namespace

ChildProcessCancellation::ChildProcessCancellation() : _wake_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ChildProcessCancellation::~ChildProcessCancellation()
{
    if (_wake_fd >= 0)
        ::close(_wake_fd);
}

void ChildProcessCancellation::cancel()
{
    _cancelled.store(true);
    if (_wake_fd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(_wake_fd, &one, sizeof one);
    }
}

bool ChildProcessCancellation::cancelled() const
{
    return _cancelled.load();
}

ChildProcessCancellationScope::ChildProcessCancellationScope(std::shared_ptr<ChildProcessCancellation> cancellation)
    : _previous(std::exchange(_thread_cancellation, std::move(cancellation)))
{
}

ChildProcessCancellationScope::~ChildProcessCancellationScope()
{
    _thread_cancellation = std::move(_previous);
}

std::shared_ptr<ChildProcessCancellation> ChildProcessCancellationScope::current()
{
    return _thread_cancellation;
}

ChildProcessResult run_child_process(const ChildProcessOptions& options, std::chrono::milliseconds time_limit,
                                     std::size_t max_output_bytes)
{
    ChildProcessResult result;
    const std::shared_ptr<ChildProcessCancellation> cancellation = _thread_cancellation;
    if (cancellation && cancellation->cancelled()) {
        result.start_error = "not started: the work was cancelled";
        result.cancelled = true;
        return result;
    }
    std::unique_ptr<ChildProcess> child;
    try {
        child = ChildProcess::start(options);
    } catch (const std::system_error& error) {
        result.start_error = error.what();
        if (result.start_error.empty())
            result.start_error = "could not start the program";
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    auto left = [&deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };

    int fds[2] = {child->stdout_fd(), child->stderr_fd()};
    std::string* sinks[2] = {&result.out, &result.err};
    bool open[2] = {fds[0] >= 0, fds[1] >= 0};
    char buffer[65536];
    const int wake_fd = cancellation ? cancellation->wake_fd() : -1;
    auto cancelled = [&cancellation] { return cancellation && cancellation->cancelled(); };
    // One wait of up to `wait_ms` for the outputs and a read of each that is ready: 1 when one was, 0 when none
    // was, -1 when the wait failed.
    auto read_ready = [&](int wait_ms) {
        pollfd polled[3];
        int slots[2];
        int count = 0;
        for (int i = 0; i < 2; ++i) {
            if (open[i]) {
                polled[count] = {fds[i], POLLIN, 0};
                slots[count++] = i;
            }
        }
        nfds_t watched = static_cast<nfds_t>(count);
        if (wake_fd >= 0)
            polled[watched++] = {wake_fd, POLLIN, 0};
        if (::poll(polled, watched, wait_ms) < 0)
            return errno == EINTR ? 0 : -1;
        int ready = 0;
        for (int k = 0; k < count; ++k) {
            if (polled[k].revents == 0)
                continue;
            ready = 1;
            const int i = slots[k];
            const auto n = ::read(fds[i], buffer, sizeof(buffer));
            if (n > 0) {
                std::string& sink = *sinks[i];
                const std::size_t room = max_output_bytes > sink.size() ? max_output_bytes - sink.size() : 0;
                const std::size_t taken = std::min(room, static_cast<std::size_t>(n));
                sink.append(buffer, taken);
                if (taken < static_cast<std::size_t>(n))
                    result.output_truncated = true;
            } else if (n == 0 || errno != EINTR) {
                open[i] = false;
            }
        }
        return ready;
    };
    while ((open[0] || open[1]) && !result.timed_out) {
        const auto wait_ms = left().count();
        if (wait_ms <= 0) {
            // The limit may have passed while this program was held (stopped, in a debugger, swapped out) and the
            // child ran on: what it wrote meanwhile is taken, and one that closed its outputs is judged by its end.
            for (int pass = 0; pass < LAST_LOOK_READS && (open[0] || open[1]) && read_ready(0) > 0; ++pass) {
            }
            result.timed_out = open[0] || open[1];
            break;
        }
        if (cancelled()) {
            result.timed_out = result.cancelled = true;
            break;
        }
        if (read_ready(static_cast<int>(wait_ms)) < 0)
            break;
    }

    // A child that closed its outputs but lives on is waited for in short steps, so a cancellation is seen.
    while (!result.timed_out) {
        const auto wait_ms = std::max<long long>(left().count(), 0);
        const auto step = cancellation ? std::min<long long>(wait_ms, 50) : wait_ms;
        if (auto code = child->wait_for(std::chrono::milliseconds(step))) {
            result.exit_code = *code;
            return result;
        }
        if (cancelled())
            result.timed_out = result.cancelled = true;
        else if (step >= wait_ms)
            result.timed_out = true;
    }
    child->kill();
    result.exit_code = child->wait();
    return result;
}
