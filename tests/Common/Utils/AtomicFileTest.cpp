#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Common/Utils/AtomicFile.h"
#include "tests/Common/Utils/FolderListing.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Records every call and fails the chosen one with the chosen errno.
class RecordingOperations : public FileOperations
{
public:
    std::string fail_call;    // "open-temp", "write", "fsync", "fchmod", "close", "rename", "open-target"
    int fail_errno = EIO;
    std::size_t short_write_limit = 0;   // > 0: every write takes at most this many bytes
    std::vector<std::string> calls;

    int open(const char* path, int flags, mode_t mode) override
    {
        const bool is_folder = (flags & O_DIRECTORY) != 0;
        const bool is_temp = (flags & O_CREAT) != 0;
        const std::string name = is_folder ? "open-folder" : is_temp ? "open-temp" : "open-target";
        return _call(name) ? FileOperations::open(path, flags, mode) : -1;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (short_write_limit > 0 && size > short_write_limit)
            size = short_write_limit;
        return _call("write") ? FileOperations::write(fd, data, size) : -1;
    }
    int fsync(int fd) override { return _call("fsync") ? FileOperations::fsync(fd) : -1; }
    int fchmod(int fd, mode_t mode) override { return _call("fchmod") ? FileOperations::fchmod(fd, mode) : -1; }
    int close(int fd) override
    {
        const bool ok = _call("close");
        FileOperations::close(fd);   // the descriptor is gone either way
        return ok ? 0 : -1;
    }
    int rename(const char* from, const char* to) override
    {
        return _call("rename") ? FileOperations::rename(from, to) : -1;
    }

private:
    bool _call(const std::string& name)
    {
        calls.push_back(name);
        if (name != fail_call)
            return true;
        errno = fail_errno;
        return false;
    }
};

class AtomicFileTest : public ::testing::Test
{
protected:
    orvel_test::ScratchFolder _scratch;
    fs::path _target = _scratch / "settings.bin";
};

TEST_F(AtomicFileTest, WritesNewFileAndLeavesNoTemporary)
{
    atomic_write_file(_target, "hello");
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "hello");
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"settings.bin"});
}

TEST_F(AtomicFileTest, ReplacesExistingFileKeepingItsPermissions)
{
    _scratch.write_file("settings.bin", "old content that is longer");
    fs::permissions(_target, static_cast<fs::perms>(0640));
    atomic_write_file(_target, "new");
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "new");
    EXPECT_EQ(orvel_test::mode_of(_target), 0640u);
}

TEST_F(AtomicFileTest, RandomTemporaryNameAndExplicitMode)
{
    _scratch.write_file("profile.json", "{}");
    fs::permissions(_scratch / "profile.json", static_cast<fs::perms>(0644));
    RecordingOperations operations;
    AtomicWriteOptions options;
    options.temp_prefix = "profile_";
    options.mode = 0600;
    atomic_write_file(_scratch / "profile.json", "[]", options, operations);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_scratch / "profile.json"), "[]");
    EXPECT_EQ(orvel_test::mode_of(_scratch / "profile.json"), 0600u);
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"profile.json"});
}

TEST_F(AtomicFileTest, SyncsBeforeRenameAndFolderAfter)
{
    RecordingOperations operations;
    atomic_write_file(_target, "data", {}, operations);
    const std::vector<std::string> expected{"open-temp", "write", "fsync", "close", "rename", "open-folder", "fsync",
                                            "close"};
    EXPECT_EQ(operations.calls, expected);
}

TEST_F(AtomicFileTest, WithoutSyncToDiskOnlyWritesAndRenames)
{
    _scratch.write_file("settings.bin", "previous");
    RecordingOperations operations;
    AtomicWriteOptions options;
    options.sync_to_disk = false;
    atomic_write_file(_target, "data", options, operations);
    const std::vector<std::string> expected{"open-temp", "fchmod", "write", "close", "rename"};   // keeps its mode
    EXPECT_EQ(operations.calls, expected);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "data");
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"settings.bin"});
}

TEST_F(AtomicFileTest, WritesEverythingDespiteShortWrites)
{
    RecordingOperations operations;
    operations.short_write_limit = 3;
    atomic_write_file(_target, "0123456789", {}, operations);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "0123456789");
}

struct FailureCase { const char* name; const char* call; int error; };
class AtomicFileFailureTest : public AtomicFileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, LeavesPreviousFileAndNoTemporary)
{
    _scratch.write_file("settings.bin", "previous");
    RecordingOperations operations;
    operations.fail_call = GetParam().call;
    operations.fail_errno = GetParam().error;
    AtomicWriteOptions options;
    options.refuse_unwritable_target = true;
    try {
        atomic_write_file(_target, "replacement", options, operations);
        FAIL() << "no error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code().value(), GetParam().error);
        EXPECT_FALSE(error.path1().empty());
    }
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "previous");
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"settings.bin"});
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileFailureTest, ::testing::Values(
    FailureCase{"TargetRefused", "open-target", EACCES},
    FailureCase{"TargetReadOnlyFileSystem", "open-target", EROFS},
    FailureCase{"TemporaryRefused", "open-temp", EACCES},
    FailureCase{"PermissionsNotSet", "fchmod", EPERM},
    FailureCase{"WriteFails", "write", ENOSPC},
    FailureCase{"SyncFails", "fsync", EIO},
    FailureCase{"CloseFails", "close", EIO},
    FailureCase{"RenameFails", "rename", EXDEV}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, RenameOntoNonEmptyFolderFailsWithoutTemporary)
{
    _scratch.write_file("settings.bin/inner", "x");
    EXPECT_THROW(atomic_write_file(_target, "data"), fs::filesystem_error);
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{"settings.bin"});
    EXPECT_TRUE(fs::is_directory(_target));
}

// A target written as a folder's path ("x/", "x/.") names a folder whether one stands there or not: refused as the
// system refuses to open a folder for writing, with nothing made or taken inside it.
struct FolderPathCase {
    const char* name;
    const char* target;
    bool folder_exists;
    bool random_temporary;
};
class AtomicFileFolderPathTest : public AtomicFileTest, public ::testing::WithParamInterface<FolderPathCase> {};

TEST_P(AtomicFileFolderPathTest, IsRefusedAsAFolderLeavingItsContent)
{
    if (GetParam().folder_exists) {
        _scratch.write_file("settings.bin/.tmp", "kept");   // the fixed temporary name of "settings.bin/"
        _scratch.write_file("settings.bin/s_abcdefgh.json", "kept too");   // a random one's form
    }
    AtomicWriteOptions options;
    if (GetParam().random_temporary) {
        options.temp_prefix = "s_";
        options.remove_stale_temporaries = true;
    }
    try {
        atomic_write_file(_scratch.path().string() + "/" + GetParam().target, "data", options);
        FAIL() << "no error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code().value(), EISDIR) << error.what();
    }
    if (GetParam().folder_exists) {
        EXPECT_EQ(orvel_test::names_in(_target), (std::vector<std::string>{".tmp", "s_abcdefgh.json"}));
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target / ".tmp"), "kept");
    } else {
        EXPECT_EQ(orvel_test::names_in(_scratch.path()), std::vector<std::string>{});
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileFolderPathTest, ::testing::Values(
    FolderPathCase{"TrailingSlashOnAFolder", "settings.bin/", true, false},
    FolderPathCase{"TrailingSlashOnAFolderRandomTemporary", "settings.bin/", true, true},
    FolderPathCase{"TrailingSlashOnNothing", "settings.bin/", false, false},
    FolderPathCase{"DotInAFolder", "settings.bin/.", true, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(AtomicFileTest, MissingFolderFails)
{
    EXPECT_THROW(atomic_write_file(_scratch / "gone" / "file", "data"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(_scratch / "gone"));
}

// A temporary name of each writer's form, left by a write its process was killed in, and names only like one.
struct StaleTemporaryCase {
    const char* name;
    const char* target;
    const char* prefix;   // "": the fixed "<target>.tmp"
    const char* suffix;
    const char* stale;
    std::vector<std::string> kept;   // regular files
    const char* kept_link = nullptr;   // a link of the writer's form, to a file elsewhere
};

class AtomicFileStaleTemporaryTest : public AtomicFileTest, public ::testing::WithParamInterface<StaleTemporaryCase> {};

TEST_P(AtomicFileStaleTemporaryTest, ReplacesStaleTemporaryOfAnInterruptedWrite)
{
    const StaleTemporaryCase& c = GetParam();
    _scratch.write_file(c.stale, "half");
    for (const std::string& name : c.kept)
        _scratch.write_file(name, "someone's");
    orvel_test::ScratchFolder elsewhere;
    if (c.kept_link != nullptr) {
        elsewhere.write_file("aim", "aimed at");
        fs::create_symlink(elsewhere / "aim", _scratch / c.kept_link);
    }
    AtomicWriteOptions options;
    options.temp_prefix = c.prefix;
    options.temp_suffix = c.suffix;
    options.remove_stale_temporaries = true;
    atomic_write_file(_scratch / c.target, "whole", options);

    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_scratch / c.target), "whole");
    std::vector<std::string> expected = c.kept;
    expected.emplace_back(c.target);
    if (c.kept_link != nullptr)
        expected.emplace_back(c.kept_link);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(orvel_test::names_in(_scratch.path()), expected);
    for (const std::string& name : c.kept)
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(_scratch / name), "someone's") << name;
    if (c.kept_link != nullptr) {
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(elsewhere / "aim"), "aimed at");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileStaleTemporaryTest, ::testing::Values(
    StaleTemporaryCase{"FixedName", "settings.bin", "", ".json", "settings.bin.tmp",
                       {"settings.bin.tmp~", "settings.bin.tmpx"}},
    StaleTemporaryCase{"InstanceRecord", "Orvel Eye Zevarez.instance", "Orvel Eye Zevarez.instance.", ".tmp",
                       "Orvel Eye Zevarez.instance.e29x6dia.tmp",
                       {"Orvel Eye Zevarez.instance.e29x6di.tmp", "Orvel Eye Zevarez.instance.e29x6diaa.tmp",
                        "Other.instance.e29x6dia.tmp", "Orvel Eye Zevarez.instance.e29x6dia.tmp.old"},
                       "Orvel Eye Zevarez.instance.linkedxx.tmp"},
    StaleTemporaryCase{"Profile", "Mine.json", "profile_", ".json.tmp", "profile_ab_12xyz.json.tmp",
                       {"profile_AB_12XYZ.json.tmp", "profile_ab-12xyz.json.tmp", "profile_ab_12xyz.json",
                        "myprofile_ab_12xyz.json.tmp"},
                       "profile_linkedxx.json.tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, LeavesLikeNamedTemporariesOfAWriterThatDoesNotAskForIt)
{
    _scratch.write_file("profile_ab_12xyz.json.tmp", "half");
    AtomicWriteOptions options;
    options.temp_prefix = "profile_";
    options.temp_suffix = ".json.tmp";
    atomic_write_file(_scratch / "Mine.json", "whole", options);
    EXPECT_EQ(orvel_test::names_in(_scratch.path()),
              (std::vector<std::string>{"Mine.json", "profile_ab_12xyz.json.tmp"}));
}

// What else may stand at the fixed temporary name: put there by the user or another program, never by a write.
enum class Stray { Odd, LinkToAFile, LinkToNothing };

struct StrayCase {
    const char* name;
    Stray stray;
    orvel_test::OddFile kind = orvel_test::OddFile::Fifo;   // for Stray::Odd
};

std::vector<StrayCase> _stray_cases()
{
    std::vector<StrayCase> cases;
    for (const orvel_test::OddFile kind : orvel_test::EVERY_ODD_FILE)
        cases.push_back({orvel_test::odd_file_name(kind), Stray::Odd, kind});
    cases.push_back({"LinkToAFile", Stray::LinkToAFile});
    cases.push_back({"LinkToNothing", Stray::LinkToNothing});
    return cases;
}

class AtomicFileStrayTemporaryTest : public AtomicFileTest, public ::testing::WithParamInterface<StrayCase> {};

// Whatever but a folder stands at the temporary name is taken away and the save goes on, every time: nothing is
// written through a link or waited on, and what a link led to is left as it was. A folder keeps every save out, as
// the rename would not replace it either.
TEST_P(AtomicFileStrayTemporaryTest, IsReplacedAndNeverWrittenThrough)
{
    const fs::path temporary = _scratch / "settings.bin.tmp";
    const fs::path elsewhere = _scratch / "elsewhere";
    const StrayCase& row = GetParam();
    switch (row.stray) {
    case Stray::Odd: orvel_test::make_odd_file(temporary, row.kind); break;
    case Stray::LinkToAFile:
        _scratch.write_file("elsewhere", "mine");
        fs::create_symlink(elsewhere, temporary);
        break;
    case Stray::LinkToNothing: fs::create_symlink(elsewhere, temporary); break;
    }
    _scratch.write_file("settings.bin", "old");
    const bool folder = row.stray == Stray::Odd && row.kind == orvel_test::OddFile::Folder;

    for (const char* content : {"first", "second"}) {
        if (folder) {
            EXPECT_THROW(atomic_write_file(_target, content), fs::filesystem_error);
            continue;
        }
        ASSERT_NO_THROW(atomic_write_file(_target, content));
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), content);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }

    if (folder) {
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(_target), "old");
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(temporary)));
    }
    if (row.stray == Stray::LinkToAFile) {
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(elsewhere), "mine");
    }
    if (row.stray == Stray::LinkToNothing) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere)));
    }
    const bool link_to_an_odd_file = row.stray == Stray::Odd && orvel_test::odd_file_is_link(row.kind)
                                  && row.kind != orvel_test::OddFile::DeviceLink;
    if (link_to_an_odd_file) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary.string() + ".target")));   // what it led to stays
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileStrayTemporaryTest, ::testing::ValuesIn(_stray_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
