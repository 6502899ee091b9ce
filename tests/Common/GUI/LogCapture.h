#pragma once
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/ScratchFolder.h"

// Routes the logger's lines, debug lines included, into a scratch file for the life of the object.
class LogCapture
{
public:
    LogCapture()
    {
        _fd = ::open((_scratch / "log.txt").c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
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

    std::string text() const { return orvel_test::ScratchFolder::read_file(_scratch / "log.txt"); }

    // The lines without their "(LEVEL HH:MM:SS.mmm) " tag.
    QStringList lines() const
    {
        QStringList out;
        for (const QString& line : QString::fromStdString(text()).split('\n'))
            if (!line.isEmpty())
                out << line.section(") ", 1);
        return out;
    }

private:
    orvel_test::ScratchFolder _scratch;
    int _fd = -1;
};
