#pragma once
#include <functional>

#include <sys/types.h>

// How the program's spawners start a program: as posix_spawn does, the child sharing the caller's memory and making
// only system calls until it execs, so no library's fork handler runs and no page table is copied. The child takes
// its standard streams (the null device opened by the caller), process group and folder, every signal at its
// default with none blocked, and, as its last step before exec, the soft limit of open files the program was
// started with (started_open_file_limit_for_child), so that none of its steps meets a limit below the descriptors
// the program holds.
struct ChildSpawn {
    static constexpr int INHERIT = -1;
    static constexpr int NULL_DEVICE = -2;
    enum class Group { Inherit, Own, Session };

    const char* path = nullptr;   // run as given; with search_path a bare name is looked up in PATH's absolute folders
    char* const* argv = nullptr;
    char* const* envp = nullptr;   // null: the caller's
    bool search_path = false;
    int stdin_fd = INHERIT;   // a descriptor the child takes as the stream, INHERIT or NULL_DEVICE
    int stdout_fd = INHERIT;
    int stderr_fd = INHERIT;
    const char* working_directory = nullptr;   // null: the caller's
    // Every one above standard error, close-on-exec or not: by close_range where the kernel has it, else one by
    // one up to the highest open in the caller (highest_open_descriptor), never up to a raised limit.
    bool close_other_descriptors = false;
    Group group = Group::Inherit;
    // Sent to the child when the thread that started it ends, the whole program's end included (0: none); a child
    // whose parent is already gone by then does not start.
    int parent_death_signal = 0;
};

// 0 with the child's id in `pid`, or the error of the step that failed, the exec's included (that child is reaped).
int spawn_child(const ChildSpawn& spawn, pid_t& pid);

// The highest descriptor this process holds, read from /proc/self/fd; without /proc, the soft limit less one.
int highest_open_descriptor();

// A QProcess's child process modifier, which Qt runs in the child once its streams are in place, just before exec:
// marks every descriptor above standard error close-on-exec (marks only: Qt's report pipe must stay open until the
// exec) and gives back the soft limit of open files the program was started with. Made as the process is set up,
// which reads the bound of the marking loop for a kernel without close_range, as spawn_child does.
std::function<void()> qprocess_child_modifier();

// Test seam: false makes children close (or mark) descriptors one by one, as on a kernel without close_range.
void use_close_range_for_testing(bool use);
