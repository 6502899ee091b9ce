// Opens argv[1] through the desktop opener on the platform Qt picks; prints "opened=1" or "opened=0", and the log on
// standard error.
#include <cstdio>

#include <unistd.h>

#include <QGuiApplication>
#include <QUrl>

#include "Common/Utils/OS/DesktopUrlOpener.h"
#include "Common/Utils/OS/Logger.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Logger::set_output_fd_for_testing(STDERR_FILENO);   // the log lines go to the test
    QGuiApplication app(argc, argv);
    DesktopUrlOpener opener;
    std::printf("opened=%d\n", opener.open(QUrl(QString::fromLocal8Bit(argv[1]))) ? 1 : 0);
    return 0;
}
