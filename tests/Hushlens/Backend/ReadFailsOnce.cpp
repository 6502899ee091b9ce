#include "tests/Hushlens/Backend/ReadFailsOnce.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_read_fails { false };
std::atomic<bool> g_rename_aside_fails { false };
dev_t g_failing_device = 0;
ino_t g_failing_inode = 0;

}   // namespace

extern "C" ssize_t read(int fd, void* data, size_t size) noexcept
{
    struct stat info {
    };
    if (g_read_fails.load() && ::fstat(fd, &info) == 0 && info.st_dev == g_failing_device
        && info.st_ino == g_failing_inode && g_read_fails.exchange(false)) {
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_read, fd, data, size);
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned int flags) noexcept
{
    if ((flags & RENAME_NOREPLACE) != 0 && g_rename_aside_fails.exchange(false)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, from_dir, from, to_dir, to, flags));
}

namespace orvel_test {

void fail_next_read_of(const std::filesystem::path& path)
{
    struct stat info {
    };
    if (::stat(path.c_str(), &info) != 0)
        throw std::runtime_error("no file to fail the read of: " + path.string());
    g_failing_device = info.st_dev;
    g_failing_inode = info.st_ino;
    g_read_fails.store(true);
}

bool next_read_still_to_fail()
{
    return g_read_fails.exchange(false);
}

void fail_next_rename_aside()
{
    g_rename_aside_fails.store(true);
}

}   // namespace orvel_test
