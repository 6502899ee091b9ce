#pragma once
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace orvel_test {

// Closes the named standard descriptors, as a launcher may leave them, and puts the test's own back on
// destruction. Nothing may print while they are closed: what a test checks, it records and asserts afterwards.
class ClosedStandardDescriptors
{
public:
    explicit ClosedStandardDescriptors(std::vector<int> numbers)
        : _numbers(std::move(numbers))
    {
        for (const int fd : _numbers) {
            _saved.push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 10));
            ::close(fd);
        }
    }
    ~ClosedStandardDescriptors()
    {
        for (std::size_t i = 0; i < _numbers.size(); ++i) {
            if (_saved[i] >= 0) {
                ::dup2(_saved[i], _numbers[i]);
                ::close(_saved[i]);
            }
        }
    }
    ClosedStandardDescriptors(const ClosedStandardDescriptors&) = delete;
    ClosedStandardDescriptors& operator=(const ClosedStandardDescriptors&) = delete;

    // What the number refers to now, as /proc names it ("/dev/null", "anon_inode:[eventfd]", "socket:[...]"), or
    // "closed".
    static std::string target_of(int fd)
    {
        char link[PATH_MAX];
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
        return size < 0 ? std::string("closed") : std::string(link, static_cast<std::size_t>(size));
    }

private:
    std::vector<int> _numbers;
    std::vector<int> _saved;
};

}   // namespace orvel_test
