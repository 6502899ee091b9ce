#pragma once
// The report a tool writes on its standard output. A write there that failed (a full disk, a device error, a pipe
// whose reader left while SIGPIPE is ignored) leaves whoever reads the report with less than the tool said, so the
// tool must not end with 0: it says so on the standard error and ends with 1. A tool started without a standard
// output (a launcher closed it) has no reader to mislead and keeps its status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace tool_args {

inline void say_output_failed(const char* tool, int error)
{
    if (error != 0)
        std::fprintf(stderr, "%s: cannot write the standard output: %s\n", tool, std::strerror(error));
    else   // an earlier write failed and its errno is gone: no cause rather than a wrong one
        std::fprintf(stderr, "%s: cannot write the standard output\n", tool);
}

// Flushes the standard output (stdio and std::cout alike) at the end of a tool's run. When a write there failed, now
// or earlier, a status of 0 becomes 1 with a line on the standard error; any other status is kept as it says more.
inline int checked_output_status(const char* tool, int status)
{
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = flushed ? 0 : errno;
    if (flushed && !std::ferror(stdout) && !std::cout.bad())
        return status;
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF)
        return status;
    say_output_failed(tool, error);
    return status == 0 ? 1 : status;
}

// Writes all of `text` to `fd`, the standard output set aside for the report while the logger's lines take its
// place: whether it all went out, with the line on the standard error when it did not. No descriptor there (the
// standard output was closed when it was set aside) is no reader, as above.
inline bool write_report(const char* tool, int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EBADF && ::fcntl(fd, F_GETFD) < 0)
            return true;
        if (written <= 0) {
            say_output_failed(tool, written < 0 ? errno : EIO);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}   // namespace tool_args
