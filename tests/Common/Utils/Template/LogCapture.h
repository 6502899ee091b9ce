#pragma once
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {

// Points the logger's lines into a scratch file for the lifetime of the object, debug lines included.
class LogCapture
{
public:
    LogCapture()
    {
        _fd = ::open((_scratch / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        Logger::set_output_fd_for_testing(_fd);
        Logger::ENABLE_DEBUG_LOG = true;
    }
    ~LogCapture()
    {
        Logger::reset_for_testing();
        Logger::ENABLE_DEBUG_LOG = false;
        ::close(_fd);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return ScratchFolder::read_file(_scratch / "log.txt"); }

    // Number of lines that contain `part`.
    int count(const std::string& part) const
    {
        int found = 0;
        const std::string all = text();
        for (std::size_t pos = all.find(part); pos != std::string::npos; pos = all.find(part, pos + part.size()))
            ++found;
        return found;
    }

private:
    ScratchFolder _scratch;
    int _fd = -1;
};

}   // namespace orvel_test
