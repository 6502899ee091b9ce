#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/single_instance_holder.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string WINDOW = "Orvel Eye Zevarez";

struct RecordCase {
    const char* name;
    std::string text;
    std::optional<SingleInstanceHolder> read;
};
class SingleInstanceHolderParseTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SingleInstanceHolderParseTest, ReadsOnlyWhatTheHolderWrites)
{
    EXPECT_EQ(parse_single_instance_holder(GetParam().text), GetParam().read);
}

const SingleInstanceChannel FILE_CHANNEL{SingleInstanceChannel::Kind::File, "/run/user/1000/Orvel Eye Zevarez.0a"};
const SingleInstanceChannel ABSTRACT_CHANNEL{SingleInstanceChannel::Kind::Abstract, "Orvel Eye Zevarez.1000.0a"};

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceHolderParseTest, ::testing::Values(
    RecordCase{"TheProcessAlone", "4321\n", SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"AndItsSocketFile", "4321\nfile /run/user/1000/Orvel Eye Zevarez.0a\n",
               SingleInstanceHolder{4321, FILE_CHANNEL}},
    RecordCase{"AndItsAbstractName", "4321\nabstract Orvel Eye Zevarez.1000.0a\n",
               SingleInstanceHolder{4321, ABSTRACT_CHANNEL}},
    RecordCase{"AChannelLineCutShort", "4321\nfile /run/user/1000/Orv", SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"ARelativeSocketFile", "4321\nfile run/x\n", SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"AnotherKindOfChannel", "4321\ntcp 127.0.0.1:1\n", SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"AnEmptyAbstractName", "4321\nabstract \n", SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"ANameTooLongForAnAddress", "4321\nabstract " + std::string(200, 'n') + "\n",
               SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"ANulInTheName", std::string("4321\nfile /run/a\0b\n", 18), SingleInstanceHolder{4321, std::nullopt}},
    RecordCase{"Empty", "", std::nullopt},
    RecordCase{"ProcessZero", "0\n", std::nullopt},
    RecordCase{"ANegativeProcess", "-5\n", std::nullopt},
    RecordCase{"AProcessBeyondTheRange", "99999999999\n", std::nullopt},
    RecordCase{"NotANumber", "pid 12\nfile /run/x\n", std::nullopt},
    RecordCase{"LongerThanAnyRecord", "12\n" + std::string(4096, 'x'), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstanceHolderFormatTest, WhatIsWrittenReadsBack)
{
    for (const SingleInstanceHolder& holder : {SingleInstanceHolder{77, std::nullopt},
                                               SingleInstanceHolder{77, FILE_CHANNEL},
                                               SingleInstanceHolder{77, ABSTRACT_CHANNEL}})
        EXPECT_EQ(parse_single_instance_holder(format_single_instance_holder(holder)), holder);
    // A name with a line break cannot be one line: the process alone is recorded.
    const SingleInstanceHolder broken{77, SingleInstanceChannel{SingleInstanceChannel::Kind::File, "/run/a\nb"}};
    EXPECT_EQ(parse_single_instance_holder(format_single_instance_holder(broken)),
              (SingleInstanceHolder{77, std::nullopt}));
}

class SingleInstanceHolderFileTest : public orvel_test::ScratchHomeTest
{
protected:
    SingleInstanceHolderFileTest()
    {
        UserFolderManager::reset_for_testing();
        EXPECT_TRUE(UserFolderManager::setName("Orvel Eye Zevarez"));
        UserFolderManager::createUserFolderIfNonExisting();
    }
    ~SingleInstanceHolderFileTest() override { UserFolderManager::reset_for_testing(); }

    fs::path record() const { return fs::path(UserFolderManager::userFolderPath()) / (WINDOW + ".instance"); }
};

TEST_F(SingleInstanceHolderFileTest, IsReplacedWholeAndKeptPrivate)
{
    EXPECT_EQ(read_single_instance_holder(WINDOW), std::nullopt);
    EXPECT_EQ(write_single_instance_holder(WINDOW, {10, std::nullopt}), std::nullopt);
    EXPECT_EQ(write_single_instance_holder(WINDOW, {11, FILE_CHANNEL}), std::nullopt);
    EXPECT_EQ(read_single_instance_holder(WINDOW), (SingleInstanceHolder{11, FILE_CHANNEL}));
    EXPECT_EQ(fs::status(record()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(record().parent_path()))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";
}

// A holder killed between its write and its rename left a cut record under a random name; nothing else removes it.
TEST_F(SingleInstanceHolderFileTest, AKilledHoldersTemporaryGoesAtTheNextWrite)
{
    const fs::path folder = record().parent_path();
    std::ofstream(folder / (WINDOW + ".instance.e29x6dia.tmp")) << "10\nfile /ru";
    std::ofstream(folder / ("Other" + WINDOW + ".instance.e29x6dia.tmp")) << "10\n";
    EXPECT_EQ(write_single_instance_holder(WINDOW, {11, FILE_CHANNEL}), std::nullopt);
    EXPECT_EQ(read_single_instance_holder(WINDOW), (SingleInstanceHolder{11, FILE_CHANNEL}));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{WINDOW + ".instance", "Other" + WINDOW + ".instance.e29x6dia.tmp"}));
}

TEST_F(SingleInstanceHolderFileTest, AFolderInItsPlaceIsAFailureNamingThePath)
{
    fs::create_directory(record());
    const std::optional<std::string> failure = write_single_instance_holder(WINDOW, {10, std::nullopt});
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(record().string()), std::string::npos) << *failure;
    EXPECT_EQ(read_single_instance_holder(WINDOW), std::nullopt);
}

// A link planted there could send this user's starts to a listener of someone else's choosing.
TEST_F(SingleInstanceHolderFileTest, ALinkInItsPlaceIsNotRead)
{
    std::ofstream(home() / "elsewhere") << "10\nabstract elsewhere\n";
    fs::create_symlink(home() / "elsewhere", record());
    EXPECT_EQ(read_single_instance_holder(WINDOW), std::nullopt);
}

TEST(SingleInstanceHolderPathTest, NoneWithoutAName)
{
    EXPECT_EQ(single_instance_holder_path(""), std::nullopt);
}

}   // namespace
