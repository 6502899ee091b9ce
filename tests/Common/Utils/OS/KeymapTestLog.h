#pragma once
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

// The process log redirected into a scratch file for one test.
class KeymapTestLog
{
public:
    KeymapTestLog()
    {
        Logger::reset_for_testing();
        _fd = ::open((_scratch / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
    }
    ~KeymapTestLog()
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }

    std::string text() const { return orvel_test::ScratchFolder::read_file(_scratch / "log.txt"); }
    int count(const std::string& part) const
    {
        const std::string all = text();
        int found = 0;
        for (std::size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
            ++found;
        return found;
    }

private:
    orvel_test::ScratchFolder _scratch;
    int _fd = -1;
};
