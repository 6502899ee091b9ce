#include "Common/GUI/TrayWidget.h"

#include <QScreen>
#include <QSystemTrayIcon>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScratchFolder.h"

// Suites run under the screen layout of their name (see CMakeLists.txt).

namespace {

// Routes the logger's lines into a scratch file for the life of the object.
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
    std::string text() const { return orvel_test::ScratchFolder::read_file(_scratch / "log.txt"); }

private:
    orvel_test::ScratchFolder _scratch;
    int _fd = -1;
};

}   // namespace

TEST(NoOrigin, FallbackLeavesThePopupAndShowConnectsNoScreen)
{
    LogCapture log;
    TrayWidget popup(nullptr);
    popup.setFixedSize(300, 400);
    popup.setBoundPositionToTaskbar(true);
    popup.move(120, 30);
    popup.show();
    EXPECT_EQ(popup.pos(), QPoint(120, 30));
    EXPECT_EQ(log.text(), "");
}

TEST(OriginSecond, FallbackUsesTheScreenAtTheOrigin)
{
    LogCapture log;
    TrayWidget popup(nullptr);
    popup.setFixedSize(300, 400);
    popup.setBoundPositionToTaskbar(true);
    popup.show();
    EXPECT_EQ(popup.pos(), QPoint(497, 197));   // bottom-right of (0, 0, 800x600), gap 2
    EXPECT_NE(log.text().find("TrayWidget - Assigned a new primary screen. (0, 0, 800x600)"), std::string::npos);
}
