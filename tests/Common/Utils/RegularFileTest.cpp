#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/RegularFile.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using orvel_test::OddFile;
using orvel_test::ScratchFolder;

// The descriptor is closed on every way out of a test.
struct Held {
    int fd;
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

TEST(RegularFileTest, OpensAndMakesARegularFileThroughALinkAndTheDescriptorBlocksAsAsked)
{
    ScratchFolder scratch;
    scratch.write_file("real.txt", "old\n");
    fs::create_symlink(scratch / "real.txt", scratch / "link.txt");

    const Held appended{regular_file::open(scratch / "link.txt", O_WRONLY | O_APPEND, 0, "append")};
    EXPECT_EQ(::fcntl(appended.fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(appended.fd, F_GETFD) & FD_CLOEXEC, 0);
    ASSERT_EQ(::write(appended.fd, "new\n", 4), 4);
    EXPECT_EQ(ScratchFolder::read_file(scratch / "real.txt"), "old\nnew\n");

    const Held made{regular_file::open(scratch / "made.txt", O_WRONLY | O_CREAT, 0600, "make")};
    EXPECT_TRUE(fs::is_regular_file(scratch / "made.txt"));
    EXPECT_EQ(read_regular_file_bytes(scratch / "real.txt"), "old\nnew\n");
}

struct RefusedCase {
    const char* name;
    OddFile kind;
    int flags;
    const char* message;
};

class RegularFileRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Refused at once, for reading as for writing: a FIFO without a writer or reader would hold the open for good.
TEST_P(RegularFileRefusedTest, IsRefusedAtOnceWithTheKindNamed)
{
    ScratchFolder scratch;
    const fs::path path = scratch / "log.txt";
    orvel_test::make_odd_file(path, GetParam().kind);
    try {
        const Held opened{regular_file::open(path, GetParam().flags, 0644, "open")};
        ADD_FAILURE() << "opened";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), orvel_test::odd_file_refusal(GetParam().kind));
        EXPECT_EQ(error.code().message(), GetParam().message);
        EXPECT_EQ(error.path1(), path);
    }
    EXPECT_EQ(regular_file::refusal_at(path), orvel_test::odd_file_refusal(GetParam().kind));
    if (GetParam().flags == O_RDONLY) {
        EXPECT_THROW(read_regular_file_bytes(path), fs::filesystem_error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegularFileRefusedTest, ::testing::Values(
    RefusedCase{"FolderForWriting", OddFile::Folder, O_WRONLY | O_APPEND | O_CREAT, "Is a directory"},
    RefusedCase{"FolderForReading", OddFile::Folder, O_RDONLY, "Is a directory"},
    RefusedCase{"FifoForWriting", OddFile::Fifo, O_WRONLY | O_APPEND | O_CREAT, "it is a FIFO, not a regular file"},
    RefusedCase{"FifoForReading", OddFile::Fifo, O_RDONLY, "it is a FIFO, not a regular file"},
    RefusedCase{"Socket", OddFile::Socket, O_WRONLY | O_APPEND | O_CREAT, "it is a socket, not a regular file"},
    RefusedCase{"DeviceThroughALink", OddFile::DeviceLink, O_RDONLY,
                "it is a character device, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegularFileTest, NothingAtThePathIsNoRefusalAndTheOpenSaysWhy)
{
    ScratchFolder scratch;
    EXPECT_FALSE(regular_file::refusal_at(scratch / "missing.txt"));
    try {
        regular_file::open(scratch / "missing.txt", O_RDONLY, 0, "read");
        ADD_FAILURE() << "opened";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::error_code(ENOENT, std::generic_category()));
    }
}

// The system's own file whose open succeeds and whose first read fails (EIO at address 0), as a bad disk's does.
TEST(RegularFileTest, AReadThatFailsOnceOpenSaysItCouldNotRead)
{
    const fs::path failing = "/proc/self/mem";
    struct {
        const char* name;
        std::string (*read)(const fs::path&);
        const char* said;
    } const cases[] = {
        {"ReadTextGiven",
         [](const fs::path& path) { return regular_file::read(path, "cannot open it", "cannot read it"); },
         "cannot read it"},
        {"RegularFileBytes", [](const fs::path& path) { return read_regular_file_bytes(path); }, "cannot read file"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        try {
            one.read(failing);
            ADD_FAILURE() << "read";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.code(), std::error_code(EIO, std::generic_category()));
            EXPECT_NE(std::string(error.what()).find(std::string(one.said) + ": "), std::string::npos) << error.what();
        }
    }
}

}   // namespace
