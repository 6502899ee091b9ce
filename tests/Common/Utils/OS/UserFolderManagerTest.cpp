#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Utils/OS/UserFolderManager.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/ScopedUmask.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;

namespace {

const std::string NAME = "Orvel Eye Zevarez";

std::string _linux() { return "Linux"; }
std::string _darwin() { return "Darwin"; }
std::string _windows() { return "Windows_NT"; }

std::string _account_home()
{
    return ::getpwuid(::getuid())->pw_dir;
}

// Root ignores permission bits, so a file that cannot be removed is made immutable.
class ImmutableFile
{
public:
    explicit ImmutableFile(const fs::path& path)
        : _path(path)
    {
        _ok = _set(true);
    }
    ~ImmutableFile()
    {
        if (_ok)
            _set(false);
    }
    bool ok() const { return _ok; }

private:
    bool _set(bool on)
    {
        const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    fs::path _path;
    bool _ok = false;
};

class UserFolderManagerTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        UserFolderManager::reset_for_testing();
        UserFolderManager::set_system_name_for_testing(&_linux);
    }
    void TearDown() override { UserFolderManager::reset_for_testing(); }

    fs::path folder() const { return home() / ".local" / "share" / NAME; }
};

TEST_F(UserFolderManagerTest, LinuxFolderAndItsFiles)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    EXPECT_EQ(UserFolderManager::userFolderPath(), folder().string());
    EXPECT_EQ(UserFolderManager::logFilePath(), (folder() / "log.txt").string());
    EXPECT_EQ(UserFolderManager::globalConfigIniPath(), (folder() / "config.ini").string());
    EXPECT_EQ(UserFolderManager::calibrationBaseFilePath(), (folder() / "calibration.bin").string());
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(UserFolderManagerTest, DarwinFolderByInjectedSystemName)
{
    UserFolderManager::set_system_name_for_testing(&_darwin);
    ASSERT_TRUE(UserFolderManager::setName("N"));
    EXPECT_EQ(UserFolderManager::userFolderPath(), home().string() + "/Library/Application Support/N");
    EXPECT_EQ(UserFolderManager::logFilePath(), home().string() + "/Library/Application Support/N/log.txt");
}

TEST_F(UserFolderManagerTest, HomeWithTrailingSeparatorIsJoinedOnce)
{
    ScopedEnv slash("HOME", home().string() + "/");
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    EXPECT_EQ(UserFolderManager::userFolderPath(), folder().string());
}

TEST_F(UserFolderManagerTest, NameIsTakenUnchanged)
{
    ASSERT_TRUE(UserFolderManager::setName(" odd name "));
    EXPECT_EQ(UserFolderManager::userFolderPath(), home().string() + "/.local/share/ odd name ");
}

struct HomeCase {
    const char* name;
    std::optional<std::string> home;
};

class UserFolderManagerHomeTest : public UserFolderManagerTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(UserFolderManagerHomeTest, UnusableHomeFallsBackToAccountHome)
{
    ScopedEnv home_env("HOME", GetParam().home);
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    EXPECT_EQ(UserFolderManager::userFolderPath(), _account_home() + "/.local/share/" + NAME);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerHomeTest, ::testing::Values(
    HomeCase{"Unset", std::nullopt},
    HomeCase{"Empty", std::string()},
    HomeCase{"Relative", std::string("relative/home")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserFolderManagerTest, OtherSystemFailsAndKeepsEarlierFolder)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    UserFolderManager::set_system_name_for_testing(&_windows);
    EXPECT_FALSE(UserFolderManager::setName("Other"));
    EXPECT_EQ(UserFolderManager::userFolderPath(), folder().string());
}

TEST_F(UserFolderManagerTest, EverythingFailsBeforeFolderIsNamed)
{
    EXPECT_THROW(UserFolderManager::userFolderPath(), std::logic_error);
    EXPECT_THROW(UserFolderManager::logFilePath(), std::logic_error);
    EXPECT_THROW(UserFolderManager::createUserFolderIfNonExisting(), std::logic_error);
    UserFolderManager::set_system_name_for_testing(&_windows);
    EXPECT_FALSE(UserFolderManager::setName(NAME));
    EXPECT_THROW(UserFolderManager::globalConfigIniPath(), std::logic_error);
}

TEST_F(UserFolderManagerTest, CreatesFolderWithParentsThenLeavesIt)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    UserFolderManager::createUserFolderIfNonExisting();
    ASSERT_TRUE(fs::is_directory(folder()));
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
    _scratch.write_file(".local/share/" + NAME + "/log.txt", "kept");
    UserFolderManager::createUserFolderIfNonExisting();
    EXPECT_EQ(ScratchFolder::read_file(folder() / "log.txt"), "kept");
}

TEST_F(UserFolderManagerTest, ExistingFolderLeavesOlderFolderUntouched)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    fs::create_directories(folder());
    const auto old_file = _scratch.write_file("old/settings.bin", "old");
    UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()});
    EXPECT_TRUE(fs::exists(old_file));
    EXPECT_FALSE(fs::exists(folder() / "settings.bin"));
}

TEST_F(UserFolderManagerTest, FirstExistingOlderFolderIsMovedWithItsAttributes)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    const fs::path second = home() / "second";
    const fs::path third = home() / "third";
    const auto settings = _scratch.write_file("second/settings.bin", "settings");
    _scratch.write_file("second/profiles/a.json", "{}");
    const auto target = _scratch.write_file("elsewhere/target.txt", "through link");
    fs::create_symlink(target, second / "link.txt");
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    const auto mtime = fs::file_time_type(std::chrono::seconds(1700000000));
    fs::last_write_time(settings, mtime);
    _scratch.write_file("third/x.txt", "third");

    UserFolderManager::createUserFolderIfNonExisting(
        {(home() / "first-missing").string(), second.string(), third.string()});

    EXPECT_EQ(ScratchFolder::read_file(folder() / "settings.bin"), "settings");
    EXPECT_EQ(fs::status(folder() / "settings.bin").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::last_write_time(folder() / "settings.bin"), mtime);
    EXPECT_EQ(ScratchFolder::read_file(folder() / "profiles" / "a.json"), "{}");
    EXPECT_FALSE(fs::is_symlink(folder() / "link.txt"));
    EXPECT_EQ(ScratchFolder::read_file(folder() / "link.txt"), "through link");
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::exists(third / "x.txt"));
    EXPECT_FALSE(fs::exists(folder() / "x.txt"));
}

TEST_F(UserFolderManagerTest, LeftoversOfOlderFolderStayWhenRemovalFails)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    const auto stuck = _scratch.write_file("old/stuck/file.txt", "stuck");
    _scratch.write_file("old/free.txt", "free");
    ImmutableFile immutable(stuck);
    if (!immutable.ok())
        GTEST_SKIP() << "file system does not support immutable files";
    EXPECT_NO_THROW(UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()}));
    EXPECT_EQ(ScratchFolder::read_file(folder() / "stuck" / "file.txt"), "stuck");
    EXPECT_EQ(ScratchFolder::read_file(folder() / "free.txt"), "free");
    EXPECT_TRUE(fs::exists(stuck));
    EXPECT_FALSE(fs::exists(home() / "old" / "free.txt"));
}

TEST_F(UserFolderManagerTest, LinkLoopInOlderFolderFailsAndKeepsIt)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    _scratch.write_file("old/a.txt", "a");
    fs::create_directory_symlink(home() / "old", home() / "old" / "loop");
    EXPECT_THROW(UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()}),
                 fs::filesystem_error);
    EXPECT_TRUE(fs::exists(home() / "old" / "a.txt"));
}

TEST_F(UserFolderManagerTest, PlainFileAtFolderPathIsAnError)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    _scratch.write_file(".local/share/" + NAME, "not a folder");
    _scratch.write_file("old/a.txt", "a");
    try {
        UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()});
        FAIL() << "no error";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::make_error_code(std::errc::not_a_directory));
        EXPECT_EQ(e.path1(), folder());
    }
    EXPECT_TRUE(fs::is_regular_file(folder()));
    EXPECT_TRUE(fs::exists(home() / "old" / "a.txt"));
}

TEST_F(UserFolderManagerTest, LinkToFolderAtFolderPathCounts)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    fs::create_directories(home() / "real");
    fs::create_directories(folder().parent_path());
    fs::create_directory_symlink(home() / "real", folder());
    EXPECT_NO_THROW(UserFolderManager::createUserFolderIfNonExisting());
    EXPECT_TRUE(fs::is_symlink(folder()));
}

mode_t _mode_of(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

constexpr uid_t NOBODY = 65534;

// What stands at the folder path before the start: the folder holds the configuration the start obeys and the
// single-instance channel, so a folder (or a link) another account owns is refused and left untouched, and one of
// the user's own that others may enter is made private.
struct ExistingFolderCase {
    const char* name;
    mode_t mode;          // of the folder the path leads to
    bool foreign_folder;  // that folder is another account's
    bool link;            // the path is a link to it, beside it
    bool foreign_link;    // the link is another account's
    bool used;            // else refused
};

class UserFolderManagerExistingFolderTest : public UserFolderManagerTest,
                                            public ::testing::WithParamInterface<ExistingFolderCase>
{
};

TEST_P(UserFolderManagerExistingFolderTest, IsUsedOnlyWhenItIsTheUsersOwnAndThenPrivate)
{
    const ExistingFolderCase& c = GetParam();
    if ((c.foreign_folder || c.foreign_link) && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another account";
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    const fs::path real = c.link ? home() / "real" : folder();
    fs::create_directories(real);
    fs::permissions(real, static_cast<fs::perms>(c.mode));
    if (c.foreign_folder) {
        ASSERT_EQ(::chown(real.c_str(), NOBODY, NOBODY), 0);
    }
    if (c.link) {
        fs::create_directories(folder().parent_path());
        fs::create_directory_symlink(real, folder());
        if (c.foreign_link) {
            ASSERT_EQ(::lchown(folder().c_str(), NOBODY, NOBODY), 0);
        }
    }
    _scratch.write_file("old/settings.bin", "older");

    LogCapture capture;
    if (c.used) {
        EXPECT_NO_THROW(UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()}));
        EXPECT_EQ(_mode_of(real), 0700u);
    } else {
        try {
            UserFolderManager::createUserFolderIfNonExisting({(home() / "old").string()});
            ADD_FAILURE() << "the folder was taken";
        } catch (const fs::filesystem_error& e) {
            EXPECT_EQ(e.code(), std::make_error_code(std::errc::operation_not_permitted));
            EXPECT_EQ(e.path1(), folder());
        }
        EXPECT_EQ(_mode_of(real), c.mode) << "another account's folder is left as it is";
        EXPECT_TRUE(fs::is_empty(real)) << "nothing is written in another account's folder";
    }
    // Silent: this runs before the log has its file, and tools that print to standard output share it.
    EXPECT_THAT(capture.lines(), ::testing::IsEmpty());
    EXPECT_EQ(ScratchFolder::read_file(home() / "old" / "settings.bin"), "older") << "an older folder is not moved";
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerExistingFolderTest, ::testing::Values(
    ExistingFolderCase{"OwnPrivate", 0700, false, false, false, true},
    ExistingFolderCase{"OwnWritableByAll", 0777, false, false, false, true},
    ExistingFolderCase{"OwnReadableByAll", 0755, false, false, false, true},
    ExistingFolderCase{"OwnLinkToOwnWritableByAll", 0777, false, true, false, true},
    ExistingFolderCase{"AnotherAccounts", 0777, true, false, false, false},
    ExistingFolderCase{"AnotherAccountsPrivate", 0700, true, false, false, false},
    ExistingFolderCase{"OwnLinkToAnotherAccounts", 0777, true, true, false, false},
    ExistingFolderCase{"AnotherAccountsLinkToOwn", 0700, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A start with another account's HOME (sudo keeping the caller's environment) finds no folder yet: making it would
// leave that account a ~/.local or ~/.local/share of ours, mode 0700, that none of its programs can enter again.
struct ForeignParentCase {
    const char* name;
    const char* foreign;   // below the home: the part that is another account's and exists; "" for the home itself
};

class UserFolderManagerForeignParentTest : public UserFolderManagerTest,
                                           public ::testing::WithParamInterface<ForeignParentCase>
{
};

TEST_P(UserFolderManagerForeignParentTest, IsRefusedAndNothingIsMadeThere)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another account";
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    const fs::path foreign = home() / GetParam().foreign;
    fs::create_directories(foreign);
    fs::permissions(foreign, static_cast<fs::perms>(0755));
    ASSERT_EQ(::chown(foreign.c_str(), NOBODY, NOBODY), 0);
    const std::vector<fs::path> before{fs::directory_iterator(foreign), fs::directory_iterator()};

    try {
        UserFolderManager::createUserFolderIfNonExisting();
        ADD_FAILURE() << "the folder was made";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::make_error_code(std::errc::operation_not_permitted)) << e.what();
    }
    const std::vector<fs::path> after{fs::directory_iterator(foreign), fs::directory_iterator()};
    EXPECT_EQ(after, before) << "nothing is made in another account's folder";
    EXPECT_FALSE(fs::exists(folder()));
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerForeignParentTest, ::testing::Values(
    ForeignParentCase{"Home", ""},
    ForeignParentCase{"Local", ".local"},
    ForeignParentCase{"Share", ".local/share"}),
    [](const auto& info) { return std::string(info.param.name); });

// An earlier start under umask 000 made ~/.local and ~/.local/share open to all, so another account could put its
// own folder in place of the user's: every folder the start makes is the user's alone, whatever the umask.
struct MadeFolderCase {
    const char* name;
    mode_t mask;
    bool from_older_folder;   // carried over from an older folder
};

class UserFolderManagerMadeFolderTest : public UserFolderManagerTest,
                                        public ::testing::WithParamInterface<MadeFolderCase>
{
};

TEST_P(UserFolderManagerMadeFolderTest, TheFolderAndTheParentsItMakesArePrivateUnderAnyUmask)
{
    const MadeFolderCase& c = GetParam();
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    std::vector<std::string> older;
    if (c.from_older_folder) {
        _scratch.write_file("old/settings.bin", "older");
        fs::permissions(home() / "old", static_cast<fs::perms>(0777));
        older.push_back((home() / "old").string());
    }
    {
        const orvel_test::ScopedUmask umask(c.mask);
        UserFolderManager::createUserFolderIfNonExisting(older);
    }
    EXPECT_EQ(_mode_of(folder()), 0700u);
    EXPECT_EQ(_mode_of(home() / ".local"), 0700u);
    EXPECT_EQ(_mode_of(home() / ".local" / "share"), 0700u);
    if (c.from_older_folder) {
        EXPECT_EQ(ScratchFolder::read_file(folder() / "settings.bin"), "older");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerMadeFolderTest, ::testing::Values(
    MadeFolderCase{"Umask000", 000, false},
    MadeFolderCase{"Umask002", 002, false},
    MadeFolderCase{"Umask000FromAnOlderFolder", 000, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    std::uintmax_t size;
    bool kept;
};

class UserFolderManagerSizeTest : public UserFolderManagerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UserFolderManagerSizeTest, DeletesOnlyFilesStrictlyOverLimit)
{
    ASSERT_TRUE(UserFolderManager::setName(NAME));
    UserFolderManager::createUserFolderIfNonExisting();
    const fs::path log = UserFolderManager::logFilePath();
    _scratch.write_file(".local/share/" + NAME + "/log.txt", "");
    fs::resize_file(log, GetParam().size);
    UserFolderManager::removeLogFileIfTooBig();
    EXPECT_EQ(fs::exists(log), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerSizeTest, ::testing::Values(
    SizeCase{"Small", 10, true},
    SizeCase{"ExactlyAtLimit", 5242880, true},
    SizeCase{"OneByteOver", 5242881, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserFolderManagerTest, MissingFileIsNoError)
{
    EXPECT_NO_THROW(UserFolderManager::removeFileIfTooBig((home() / "missing.txt").string()));
}

// A home folder's name ends no log line and drives no terminal.
class UserFolderManagerOddNameTest : public UserFolderManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UserFolderManagerOddNameTest, RefusedRemovalIsOneLine)
{
    const fs::path big = _scratch.write_file(std::string(GetParam()) + "/big.txt", "");
    fs::resize_file(big, 5242881);
    ImmutableFile immutable(big);
    if (!immutable.ok())
        GTEST_SKIP() << "file system does not support immutable files";
    LogCapture log;
    UserFolderManager::removeFileIfTooBig(big.string());
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], ::testing::StartsWith("WARNING UserFolderManager.removeFileIfTooBig: cannot remove "));
    EXPECT_TRUE(std::none_of(lines[0].begin(), lines[0].end(), [](char c) { return c >= 0 && c < 0x20; }))
        << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderManagerOddNameTest, ::testing::Values("a\nforged", "a\rb", "a\x1b[2Jb"));

}   // namespace
