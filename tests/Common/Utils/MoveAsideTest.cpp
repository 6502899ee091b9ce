#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Common/Utils/MoveAside.h"
#include "tests/support/NamedDescriptors.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextOrder.h"

namespace fs = std::filesystem;
using orvel_test::ScratchFolder;
using orvel_test::in_order;

namespace {

// A file system without hard links whose disk is full once `room` more bytes are written.
class NoLinksDisk : public FileOperations
{
public:
    std::size_t room = SIZE_MAX;

    int link(const char*, const char*) override
    {
        errno = EPERM;
        return -1;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t written = FileOperations::write(fd, data, std::min(size, room));
        if (written > 0)
            room -= static_cast<std::size_t>(written);
        return written;
    }
};

std::vector<std::string> _names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CopyAsideTest : public ::testing::Test
{
protected:
    // More than one read of the copy: a failure can come after part of it is on disk.
    const std::string content = std::string(200000, 's') + "end";
    ScratchFolder _scratch;
    const fs::path file = _scratch.write_file("settings.bin", content);
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    NoLinksDisk disk;

    // The copy fails on `on` with `error`, and the folder holds the file as it was and nothing else.
    void expect_fails_leaving_only_the_file(FileOperations& on, int error)
    {
        try {
            copy_aside(file, "corrupt", now, on);
            FAIL() << "no error";
        } catch (const fs::filesystem_error& failure) {
            EXPECT_EQ(failure.code().value(), error);
            EXPECT_EQ(failure.path1(), file);
        }
        EXPECT_EQ(_names_in(_scratch.path()), std::vector<std::string>{"settings.bin"});
        EXPECT_EQ(ScratchFolder::read_file(file), content);
    }
};

}   // namespace

TEST_F(CopyAsideTest, WithoutHardLinksTheBytesAreCopiedWithTheFilesPermissions)
{
    fs::permissions(file, static_cast<fs::perms>(0600), fs::perm_options::replace);
    const fs::path copy = copy_aside(file, "corrupt", now, disk);
    EXPECT_TRUE(copy.filename().string().starts_with("settings.bin.corrupt-")) << copy;
    EXPECT_EQ(ScratchFolder::read_file(copy), content);
    EXPECT_EQ(ScratchFolder::read_file(file), content);
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_nlink, 1u);   // a copy, not a second name
}

struct PartCase {
    const char* name;
    std::size_t room;
};

class CopyAsidePartWayTest : public CopyAsideTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(CopyAsidePartWayTest, ACopyThatFailsLeavesNoPartOfItself)
{
    disk.room = GetParam().room;
    expect_fails_leaving_only_the_file(disk, ENOSPC);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyAsidePartWayTest, ::testing::Values(
    PartCase{"NothingWritten", 0},
    PartCase{"PartOfTheFirstBlock", 1000},
    PartCase{"AllButTheEnd", 200000}),
    [](const auto& info) { return std::string(info.param.name); });

// The name the copy would take is someone else's file: it is left as it was, whatever happens to the copy.
TEST_F(CopyAsideTest, ATakenNameIsNeverReplacedOrRemoved)
{
    const fs::path taken = copy_aside(file, "corrupt", now, disk);
    _scratch.write_file(taken.filename().string(), "another file");
    disk.room = 10;
    EXPECT_THROW(copy_aside(file, "corrupt", now, disk), fs::filesystem_error);
    EXPECT_EQ(ScratchFolder::read_file(taken), "another file");
    EXPECT_FALSE(fs::exists(taken.string() + "-2"));

    disk.room = SIZE_MAX;
    const fs::path next = copy_aside(file, "corrupt", now, disk);
    EXPECT_EQ(next.string(), taken.string() + "-2");
    EXPECT_EQ(ScratchFolder::read_file(next), content);
    EXPECT_EQ(ScratchFolder::read_file(taken), "another file");
}

namespace {

// Writes down each flush and rename by its path; with `links` off it has no hard links, and a flush of a path
// holding `refused_sync` fails with EIO.
class RecordingDisk : public orvel_test::NamedDescriptors
{
public:
    bool links = true;
    std::string refused_sync;
    std::string steps;

    int fsync(int fd) override
    {
        const std::string path = path_of(fd);
        if (!refused_sync.empty() && path.find(refused_sync) != std::string::npos) {
            errno = EIO;
            return -1;
        }
        steps += "fsync " + path + "\n";
        return FileOperations::fsync(fd);
    }
    int rename(const char* from, const char* to) override
    {
        steps += "rename " + std::string(to) + "\n";
        return FileOperations::rename(from, to);
    }
    int link(const char* from, const char* to) override
    {
        if (links)
            return FileOperations::link(from, to);
        errno = EPERM;
        return -1;
    }
};

struct SyncCase {
    const char* name;
    bool links;
};

class CopyAsideSyncTest : public CopyAsideTest, public ::testing::WithParamInterface<SyncCase>
{
protected:
    CopyAsideSyncTest() { recording.links = GetParam().links; }

    RecordingDisk recording;
};

}   // namespace

// A crash after the replacement must not find it beside an empty copy: the copy and its name reach the disk first.
TEST_P(CopyAsideSyncTest, TheCopyIsOnDiskBeforeTheFileIsReplaced)
{
    const fs::path copy = copy_aside(file, "corrupt", now, recording);
    atomic_write_file(file, "replacement", {}, recording);
    EXPECT_TRUE(in_order(recording.steps, {"fsync " + copy.string() + "\n", "fsync " + _scratch.path().string() + "\n",
                                           "rename " + file.string() + "\n"}))
        << recording.steps;
    EXPECT_EQ(ScratchFolder::read_file(copy), content);
    EXPECT_EQ(ScratchFolder::read_file(file), "replacement");
}

// A copy that cannot be flushed might not survive a crash, so it is not offered as kept.
TEST_P(CopyAsideSyncTest, ACopyThatCannotBeFlushedIsRemovedAndTheCallFails)
{
    recording.refused_sync = ".corrupt-";
    expect_fails_leaving_only_the_file(recording, EIO);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyAsideSyncTest, ::testing::Values(
    SyncCase{"HardLink", true},
    SyncCase{"CopyOfTheBytes", false}),
    [](const auto& info) { return std::string(info.param.name); });
