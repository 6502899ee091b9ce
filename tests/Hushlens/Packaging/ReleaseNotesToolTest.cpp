#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path FIXTURES = RELEASE_NOTES_FIXTURES;
const std::string SOURCE = (FIXTURES / "release_notes.md").string();

orvel_test::ChildResult run(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_RELEASE_NOTES_TOOL, arguments);
}

TEST(ReleaseNotesToolTest, PreparesBothFoldersAndRendersOneView)
{
    orvel_test::ScratchFolder scratch;
    auto result = run({"bundled", "--source", SOURCE, "--dest", (scratch / "b").string(), "--version", "2.6.3",
                       "--whats-new-version", "2.6.0", "--translations", FIXTURES.string()});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(scratch / "b/manifest.json"),
              orvel_test::ScratchFolder::read_file(FIXTURES / "bundled/manifest.json"));

    result = run({"global", "--source", SOURCE, "--dest", (scratch / "g").string(), "--version", "2.6.3"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(fs::exists(scratch / "g/release.json"));

    result = run({"render", "--source", SOURCE, "--dest", (scratch / "v.html").string(), "--distribution", "steam",
                  "--os", "linux"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(scratch / "v.html"),
              orvel_test::ScratchFolder::read_file(FIXTURES / "bundled/release-notes-steam-linux-en_US.html"));
}

TEST(ReleaseNotesToolTest, ReportsErrorsAsOneLine)
{
    orvel_test::ScratchFolder scratch;
    auto result = run({"global", "--source", SOURCE, "--dest", (scratch / "g").string(), "--version", "9.9.9"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "Release headline does not contain version 9.9.9\n");
    EXPECT_FALSE(fs::exists(scratch / "g"));

    result = run({"render", "--source", SOURCE, "--dest", (scratch / "v.html").string(), "--locale", "en\"><script>"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "Unsupported release-note locale: 'en\"><script>'\n");
    EXPECT_FALSE(fs::exists(scratch / "v.html"));

    result = run({"render", "--source", (scratch / "missing.md").string(), "--dest", (scratch / "v.html").string()});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
}

TEST(ReleaseNotesToolTest, UsageErrorsExitWithTwo)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"publish"}, {"bundled", "--source", SOURCE}, {"render", "--source", SOURCE, "--dest"},
             {"global", "--source", SOURCE, "--dest", "x", "--version", "1", "--locale", "en_US"}}) {
        const auto result = run(arguments);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.err.rfind("usage: orvel-release-notes", 0), 0u);
    }
}

}   // namespace
