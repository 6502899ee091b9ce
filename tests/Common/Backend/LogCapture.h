#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

// Debug logging on, lines into a scratch file; lines() drops the time stamps ("(DEBUG 12:00:00.000) x" -> "DEBUG x").
class LogCapture
{
public:
    LogCapture()
    {
        Logger::reset_for_testing();
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
        Logger::ENABLE_DEBUG_LOG = true;
    }
    ~LogCapture()
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const
    {
        static const std::regex stamp(R"(^\(([A-Z]+) \d\d:\d\d:\d\d\.\d\d\d\) ?)");
        std::vector<std::string> result;
        std::istringstream in(orvel_test::ScratchFolder::read_file(_file));
        for (std::string line; std::getline(in, line);)
            result.push_back(std::regex_replace(line, stamp, "$1 "));
        return result;
    }

    std::size_t count_containing(const std::string& text) const
    {
        std::size_t n = 0;
        for (const std::string& line : lines())
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    void clear() const
    {
        if (::ftruncate(_fd, 0) == 0)
            ::lseek(_fd, 0, SEEK_SET);
    }

private:
    orvel_test::ScratchFolder _scratch;
    std::string _file = (_scratch / "log.txt").string();
    int _fd = -1;
};
