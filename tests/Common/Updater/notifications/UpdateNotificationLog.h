#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

// Collects the log lines of a test, debug lines included.
class UpdateNotificationLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::reset_for_testing();
        Logger::ENABLE_DEBUG_LOG = true;
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
    }
    void TearDown() override
    {
        Logger::reset_for_testing();
        Logger::ENABLE_DEBUG_LOG = false;
        ::close(_fd);
    }
    std::string log() const { return orvel_test::ScratchFolder::read_file(_file); }
    bool logged(const std::string& text) const { return log().find(text) != std::string::npos; }

    orvel_test::ScratchFolder _scratch;
    std::string _file = (_scratch / "log.txt").string();
    int _fd = -1;
};
