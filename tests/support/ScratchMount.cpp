#include "tests/support/ScratchMount.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <utility>

namespace orvel_test {

namespace {

std::string _reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno) + (::geteuid() != 0 ? " (not root)" : "");
}

}   // namespace

ScratchMount ScratchMount::tmpfs(const std::filesystem::path& at, const std::string& size)
{
    ScratchMount mount;
    const std::string options = "size=" + size;
    if (::mount("orvel-test", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        mount._failure = _reason("cannot mount a tmpfs");
        return mount;
    }
    mount._at = at;
    return mount;
}

ScratchMount ScratchMount::read_only(const std::filesystem::path& at)
{
    ScratchMount mount;
    if (::mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        mount._failure = _reason("cannot bind a folder onto itself");
        return mount;
    }
    mount._at = at;
    if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        mount._failure = _reason("cannot make a bind mount read-only");
    return mount;
}

ScratchMount::ScratchMount(ScratchMount&& other) noexcept
    : _at(std::exchange(other._at, {})), _failure(std::move(other._failure))
{
}

ScratchMount::~ScratchMount()
{
    if (!_at.empty())
        ::umount2(_at.c_str(), MNT_DETACH);
}

std::filesystem::path fill_file_system(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "filler";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return file;
    const std::string block(65536, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // What is left is smaller than a block.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
    return file;
}

}   // namespace orvel_test
