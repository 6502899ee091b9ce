#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/native/corvane/input/xvfb/XvfbServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlantedSearchPath.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Without xdg-open in PATH's absolute folders the address would go to Qt's own openers, which Qt looks for in a
// relative entry too, below the working folder: with such an entry nothing is opened.
TEST(DesktopUrlOpenerXvfbTest, QtsOpenersAreNotAskedWhenPathHoldsARelativeEntry)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    const orvel_test::ScratchFolder scratch;
    const orvel_test::PlantedSearchPath planted(scratch, "xdg-open", "#!/bin/sh\n");
    std::filesystem::remove(planted.real_program());   // only the planted opener is left, and a setsid
    std::filesystem::create_symlink("/usr/bin/setsid", planted.has() / "setsid");
    orvel_test::ChildOptions options;
    options.environment
        = { { "PATH", ".:" + planted.has().string() }, { "QT_QPA_PLATFORM", "xcb" }, { "DISPLAY", x.display } };
    options.working_directory = (scratch / "work").string();
    const orvel_test::ChildResult result
        = orvel_test::run_child(ORVEL_OPENER_APP_PATH, { "https://orvel.example/help" }, options);
    EXPECT_EQ(result.out, "opened=0\n") << result.err;
    EXPECT_FALSE(planted.planted_ran());
    EXPECT_NE(result.err.find("PATH holds a relative entry, where Qt would look for an opener too"), std::string::npos)
        << result.err;
}

}   // namespace
