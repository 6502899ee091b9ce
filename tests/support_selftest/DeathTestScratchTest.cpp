// A death test of the "threadsafe" style runs its test again in a process of its own that ends without destructors:
// the scratch folders made there are gone once the test ends, and none stays when the test program ends.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using orvel_test::ScratchFolder;

std::vector<std::string> _lines(const fs::path& file)
{
    std::istringstream text(ScratchFolder::read_file(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

TEST(DeathTestScratchTest, TheFoldersOfADeathTestsChildAreGoneAfterItsTestAndTheProgram)
{
    const ScratchFolder scratch;
    const fs::path record = scratch / "record.txt";
    orvel_test::ChildOptions options;
    options.environment["ORVEL_SELFTEST_SCRATCH_RECORD"] = record.string();
    const orvel_test::ChildResult result
        = orvel_test::run_child(DEATH_TEST_SCRATCH_APP, { "--gtest_shuffle=0" }, options);
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;

    const std::vector<std::string> lines = _lines(record);
    ASSERT_EQ(lines.size(), 4u) << ScratchFolder::read_file(record);
    EXPECT_EQ(lines.back(), "checked");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(fs::exists(lines[i])) << lines[i] << " outlived the test program";
}

}   // namespace
