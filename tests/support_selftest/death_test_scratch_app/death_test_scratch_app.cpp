// Death tests whose children make scratch folders and end without destructors, each child recording the folders it
// made in the file ORVEL_SELFTEST_SCRATCH_RECORD names; run by DeathTestScratchTest, in the order written here.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using orvel_test::ScratchFolder;

constexpr const char* RECORD_VARIABLE = "ORVEL_SELFTEST_SCRATCH_RECORD";

void _record(const std::string& line)
{
    if (const char* record = std::getenv(RECORD_VARIABLE))
        std::ofstream(record, std::ios::app) << line << "\n";
}

std::vector<std::string> _lines(const fs::path& file)
{
    std::istringstream text(ScratchFolder::read_file(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

class DeathTestChildScratch : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, "fast"); }

    ScratchFolder _scratch;
};

TEST_F(DeathTestChildScratch, FixtureFolderAndQuickExit)
{
    _scratch.write_file("file.txt", "the child's");
    EXPECT_EXIT(
        {
            _record(_scratch.path().string());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DeathTestChildScratch, FolderOfTheBodyAndAbort)
{
    const ScratchFolder body;
    body.write_file("big", std::string(1 << 16, 'x'));
    EXPECT_DEATH(
        {
            _record(body.path().string());
            std::abort();
        },
        "");
}

class DeathTestChildHome : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_F(DeathTestChildHome, HomeAndASignal)
{
    EXPECT_EXIT(
        {
            _record(home().string());
            ::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
}

// Runs after the three above: their children's folders are gone already.
TEST(DeathTestChildScratchLater, SeesNoneOfTheEarlierChildrensFolders)
{
    const char* record = std::getenv(RECORD_VARIABLE);
    ASSERT_NE(record, nullptr);
    for (const std::string& folder : _lines(record))
        EXPECT_FALSE(fs::exists(folder)) << folder << " outlived its test";
    _record("checked");
}

}   // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
