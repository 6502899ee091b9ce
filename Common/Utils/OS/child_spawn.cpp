#include "Common/Utils/OS/child_spawn.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Utils/OS/open_file_limit.h"
#include "Common/Utils/OS/program_search_path.h"

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

extern char** environ;

// The child shares the parent's memory until it execs: a sanitizer's checks and interceptors there would work on
// the parent's bookkeeping, so its code is left uninstrumented and enters the kernel through syscall() only.
#define CHILD_SIDE __attribute__((no_sanitize("address", "thread", "undefined")))

namespace {

constexpr std::size_t CHILD_STACK_BYTES = 64 * 1024;
constexpr std::size_t KERNEL_SIGSET_BYTES = NSIG / 8;
constexpr unsigned CLOSE_MARGIN = 64;

// A descriptor closed with its owner.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }

    int get() const { return _fd; }
    void reset()
    {
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
    }

private:
    int _fd = -1;
};

// `fd` moved above the standard streams, which the child replaces; -1 with errno when it cannot be.
int _above_streams(int fd)
{
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

// Mapped with a guard page below it, so an overrun faults instead of writing into the parent's memory.
class ChildStack
{
public:
    ChildStack()
    {
        _guard = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        void* base = ::mmap(nullptr, _guard + CHILD_STACK_BYTES, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (base == MAP_FAILED)
            return;
        _base = static_cast<char*>(base);
        if (::mprotect(_base, _guard, PROT_NONE) != 0) {
            const int error = errno;
            ::munmap(_base, _guard + CHILD_STACK_BYTES);
            _base = nullptr;
            errno = error;
        }
    }
    ~ChildStack()
    {
        if (_base != nullptr)
            ::munmap(_base, _guard + CHILD_STACK_BYTES);
    }
    ChildStack(const ChildStack&) = delete;
    ChildStack& operator=(const ChildStack&) = delete;

    bool ok() const { return _base != nullptr; }
    void* top() const { return _base + _guard + CHILD_STACK_BYTES; }   // stacks grow down

private:
    char* _base = nullptr;
    std::size_t _guard = 0;
};

// Everything the child does, made by the parent: the child may not allocate, lock or throw.
struct ChildPlan
{
    char* const* candidates = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    int streams[3] = {ChildSpawn::INHERIT, ChildSpawn::INHERIT, ChildSpawn::INHERIT};   // sources of 0, 1 and 2
    const char* working_directory = nullptr;
    bool close_other_descriptors = false;
    ChildSpawn::Group group = ChildSpawn::Group::Inherit;
    int parent_death_signal = 0;
    pid_t parent = 0;
    int report = -1;
    bool use_close_range = true;
    unsigned highest_descriptor = 0;   // the bound of the close loop where close_range is missing
    bool lower_open_file_limit = false;
    rlimit64 open_file_limit{};
};

// The places a name is looked for, as execvp looks but in absolute folders only: made before the start, since the
// child may not allocate.
std::vector<std::string> _candidates(const ChildSpawn& spawn)
{
    const std::string name = spawn.path;
    if (!spawn.search_path || name.find('/') != std::string::npos)
        return {name};
    std::vector<std::string> candidates;
    for (const std::string& folder : program_search_path::folders(std::getenv("PATH")))
        candidates.push_back(folder + "/" + name);
    return candidates;
}

// A system call's result as 0 or its error.
CHILD_SIDE int _error_of(long result) noexcept
{
    return result < 0 ? errno : 0;
}

// The stream `target` from `source`, a descriptor the parent holds open; 0 or the error.
CHILD_SIDE int _set_stream(int source, int target) noexcept
{
    if (source == ChildSpawn::INHERIT)
        return 0;
    if (source == target)
        return _error_of(::syscall(SYS_fcntl, target, F_SETFD, 0));
    return _error_of(::syscall(SYS_dup3, source, target, 0));
}

// Without close_range, one close per number up to `top`, the highest the parent saw open (ChildPlan).
CHILD_SIDE void _close_from(unsigned first, unsigned last, bool use_close_range, unsigned top) noexcept
{
    if (first > last)
        return;
    if (use_close_range && ::syscall(SYS_close_range, first, last, 0) == 0)
        return;
    for (unsigned fd = first; fd <= last && fd <= top; ++fd)
        ::syscall(SYS_close, fd);
}

// The child between the start and exec; a failing step is reported through the plan's pipe and ends it.
CHILD_SIDE int _run_child(void* argument) noexcept
{
    const ChildPlan& plan = *static_cast<const ChildPlan*>(argument);
    // Zeros are SIG_DFL with no flags and an empty mask in every layout of the kernel's record.
    const unsigned long by_default[8] = {};
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        if (signal_number != SIGKILL && signal_number != SIGSTOP)
            ::syscall(SYS_rt_sigaction, signal_number, by_default, nullptr, KERNEL_SIGSET_BYTES);
    }
    int error = 0;
    if (plan.group == ChildSpawn::Group::Own)
        error = _error_of(::syscall(SYS_setpgid, 0, 0));
    else if (plan.group == ChildSpawn::Group::Session)
        error = _error_of(::syscall(SYS_setsid));
    if (error == 0 && plan.parent_death_signal != 0) {
        error = _error_of(::syscall(SYS_prctl, PR_SET_PDEATHSIG, plan.parent_death_signal, 0, 0, 0));
        // A parent killed before the call sends nothing any more: the child would run on unwatched.
        if (error == 0 && ::syscall(SYS_getppid) != plan.parent)
            error = ESRCH;
    }
    for (int target = STDIN_FILENO; error == 0 && target <= STDERR_FILENO; ++target)
        error = _set_stream(plan.streams[target], target);
    if (error == 0 && plan.working_directory != nullptr)
        error = _error_of(::syscall(SYS_chdir, plan.working_directory));
    if (error == 0) {
        if (plan.close_other_descriptors) {
            _close_from(STDERR_FILENO + 1, static_cast<unsigned>(plan.report) - 1, plan.use_close_range,
                        plan.highest_descriptor);
            _close_from(static_cast<unsigned>(plan.report) + 1, ~0u, plan.use_close_range, plan.highest_descriptor);
        }
        const unsigned long none[2] = {};
        ::syscall(SYS_rt_sigprocmask, SIG_SETMASK, none, nullptr, KERNEL_SIGSET_BYTES);
        // Last: below the descriptors the program holds, any step that opened one would fail.
        if (plan.lower_open_file_limit)
            ::syscall(SYS_prlimit64, 0, RLIMIT_NOFILE, &plan.open_file_limit, nullptr);
        error = ENOENT;
        for (char* const* candidate = plan.candidates; *candidate != nullptr; ++candidate) {
            ::syscall(SYS_execve, *candidate, plan.argv, plan.envp);
            // As execvp: a place that refuses is remembered, one without the program passed over.
            if (errno == EACCES)
                error = EACCES;
            else if (errno != ENOENT && errno != ENOTDIR)
                error = errno;
        }
    }
    ::syscall(SYS_write, plan.report, &error, sizeof error);
    for (;;)
        ::syscall(SYS_exit_group, 127);
}

std::atomic<bool> g_close_range_allowed{true};

bool _kernel_has_close_range()
{
    // An empty range closes nothing; a kernel before 5.9 answers ENOSYS.
    static const bool has = ::syscall(SYS_close_range, ~0u, ~0u, 0) == 0;
    return has;
}

}   // namespace

int highest_open_descriptor()
{
    int highest = -1;
    if (DIR* listing = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(listing)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0' && fd > highest)
                highest = static_cast<int>(fd);
        }
        ::closedir(listing);   // its own descriptor is counted, and closed before the child is made
        return highest;
    }
    // No /proc: the soft limit is the only bound there is.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return static_cast<int>(limit.rlim_cur) - 1;
    return 65535;
}

std::function<void()> qprocess_child_modifier()
{
    const bool use_close_range = g_close_range_allowed.load();
    // As spawn_child's bound: descriptors other threads open before the start take the lowest free numbers.
    const unsigned top = static_cast<unsigned>(std::max(highest_open_descriptor(), 0)) + CLOSE_MARGIN;
    return [use_close_range, top]() noexcept {
        // A kernel before 5.11 refuses the flag; then one by one up to the bound.
        if (!use_close_range || ::syscall(SYS_close_range, STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC) != 0) {
            for (unsigned fd = STDERR_FILENO + 1; fd <= top; ++fd)
                ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        }
        restore_started_open_file_limit();
    };
}

void use_close_range_for_testing(bool use)
{
    g_close_range_allowed.store(use);
}

int spawn_child(const ChildSpawn& spawn, pid_t& pid)
{
    if (spawn.path == nullptr || *spawn.path == '\0' || spawn.argv == nullptr)
        return ENOENT;
    std::vector<std::string> candidate_texts = _candidates(spawn);
    std::vector<char*> candidates;
    for (std::string& text : candidate_texts)
        candidates.push_back(text.data());
    candidates.push_back(nullptr);

    ChildPlan plan;
    plan.candidates = candidates.data();
    plan.argv = spawn.argv;
    plan.envp = spawn.envp != nullptr ? spawn.envp : environ;
    plan.working_directory = spawn.working_directory;
    plan.close_other_descriptors = spawn.close_other_descriptors;
    plan.use_close_range = g_close_range_allowed.load() && _kernel_has_close_range();
    plan.group = spawn.group;
    plan.parent_death_signal = spawn.parent_death_signal;
    plan.parent = ::getpid();
    if (const std::optional<rlimit> limit = started_open_file_limit_for_child()) {
        plan.lower_open_file_limit = true;
        plan.open_file_limit = {limit->rlim_cur, limit->rlim_max};
    }

    // Opened here, under the program's raised limit: the child takes the started one only as it execs.
    Descriptor null_input, null_output;
    const int given[3] = {spawn.stdin_fd, spawn.stdout_fd, spawn.stderr_fd};
    for (int target = STDIN_FILENO; target <= STDERR_FILENO; ++target) {
        plan.streams[target] = given[target];
        if (given[target] != ChildSpawn::NULL_DEVICE)
            continue;
        Descriptor& null_device = target == STDIN_FILENO ? null_input : null_output;
        if (null_device.get() < 0) {
            null_device = Descriptor(
                _above_streams(::open("/dev/null", (target == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC)));
            if (null_device.get() < 0)
                return errno;
        }
        plan.streams[target] = null_device.get();
    }

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    Descriptor report_read(_above_streams(ends[0]));
    const int read_error = errno;
    Descriptor report_write(_above_streams(ends[1]));
    if (report_read.get() < 0 || report_write.get() < 0)
        return report_read.get() < 0 ? read_error : errno;
    plan.report = report_write.get();

    ChildStack stack;
    if (!stack.ok())
        return errno;
    if (plan.close_other_descriptors) {
        // Read here, as the child may not open a folder; also where close_range is there, should it fail in the
        // child. A descriptor another thread opens before the clone takes the lowest free number: the margin covers
        // those, far below a raised limit's million.
        plan.highest_descriptor = static_cast<unsigned>(std::max(highest_open_descriptor(), 0)) + CLOSE_MARGIN;
    }

    // Shares this memory and suspends this thread until it execs or ends, so no page is copied and no fork handler
    // runs; no handler of the parent's runs in it before it has reset them.
    sigset_t all, kept;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &kept);
    const pid_t child = ::clone(&_run_child, stack.top(), CLONE_VM | CLONE_VFORK | SIGCHLD, &plan);
    const int clone_error = errno;
    ::pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    report_write.reset();
    if (child < 0)
        return clone_error;
    int error = 0;
    ssize_t got = -1;
    do {
        got = ::read(report_read.get(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof error)) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return error != 0 ? error : ECHILD;
    }
    pid = child;
    return 0;
}
