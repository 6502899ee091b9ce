#pragma once
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

// Sends the Logger's lines into a scratch file for the lifetime of the object.
class LogCapture
{
public:
    LogCapture()
        : _path(_folder / "log.txt")
        , _fd(::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        Logger::set_output_fd_for_testing(_fd);
    }
    ~LogCapture()
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return ScratchFolder::read_file(_path); }

private:
    ScratchFolder _folder;
    std::filesystem::path _path;
    int _fd;
};

}   // namespace orvel_test
