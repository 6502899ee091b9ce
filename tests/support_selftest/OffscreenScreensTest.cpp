// The screen layout the offscreen platform is given, from folders whose names are not ASCII (Qt reads the platform
// variable as Latin-1).
#include "tests/support/OffscreenScreens.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

using namespace orvel_test;
namespace fs = std::filesystem;

namespace {

const std::string LAYOUT = R"({"screens": [{"name": "A", "x": 0, "y": 0, "width": 800, "height": 600}]})";

std::string platform_seen_by_a_test_script(const std::string& platform)
{
    ChildOptions options;
    options.environment = { { "QT_QPA_PLATFORM", platform } };
    const ChildResult result = run_child(ORVEL_TEST_ENV_PROGRAM, { "/usr/bin/env" }, options);
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("QT_QPA_PLATFORM=", 0) == 0)
            return line.substr(std::string("QT_QPA_PLATFORM=").size());
    return {};
}

}   // namespace

TEST(OffscreenScreensTest, AnAsciiPathIsGivenAsItIs)
{
    EXPECT_EQ(offscreen_with_screens("/opt/My Layouts/two.json"), "offscreen:configfile=/opt/My Layouts/two.json");
}

TEST(OffscreenScreensTest, AnotherPathIsReadThroughAStableAsciiCopy)
{
    ScratchFolder scratch;
    const fs::path layout = scratch.write_file("Übungen zoë/two.json", LAYOUT);
    const std::string copy = ascii_screen_layout_path(layout);
    EXPECT_NE(copy, layout.string());
    EXPECT_TRUE(is_ascii(copy)) << copy;
    EXPECT_EQ(ScratchFolder::read_file(copy), LAYOUT);
    EXPECT_EQ(ascii_screen_layout_path(layout), copy);
    // The same layout elsewhere shares the copy; another layout has its own.
    EXPECT_EQ(ascii_screen_layout_path(scratch.write_file("Übungen zoë/b/two.json", LAYOUT)), copy);
    const std::string other = ascii_screen_layout_path(scratch.write_file("Übungen zoë/c/two.json", "{}"));
    EXPECT_NE(other, copy);
    EXPECT_EQ(ScratchFolder::read_file(other), "{}");
}

TEST(OffscreenScreensTest, AMissingFileKeepsItsPath)
{
    ScratchFolder scratch;
    const fs::path missing = scratch / "Übungen/none.json";
    EXPECT_EQ(ascii_screen_layout_path(missing), missing.string());
}

// A test's environment names the layout (CTest's ENVIRONMENT); the test program and what it starts get the copy, and
// the platform's other arguments stay.
TEST(OffscreenScreensTest, TheTestEnvironmentGivesTheCopyAndKeepsTheOtherArguments)
{
    ScratchFolder scratch;
    const fs::path layout = scratch.write_file("Übungen zoë/two.json", LAYOUT);
    const std::string seen = platform_seen_by_a_test_script("offscreen:configfile=" + layout.string() + ":fontconfig");
    EXPECT_TRUE(is_ascii(seen)) << seen;
    EXPECT_EQ(seen, "offscreen:configfile=" + ascii_screen_layout_path(layout) + ":fontconfig");
    EXPECT_EQ(platform_seen_by_a_test_script("offscreen"), "offscreen");
}
