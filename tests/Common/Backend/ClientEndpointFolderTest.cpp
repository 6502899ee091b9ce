// Where the client service's socket files go: the user folder while they fit a socket address, else a private
// folder of this user below the runtime folder or a short base, never a folder someone else can enter.
#include "Common/Backend/client_endpoint_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

unsigned mode_of(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

class ClientEndpointFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::chmod(_scratch.path().c_str(), 0755);
        fs::create_directory(runtime());
        ::chmod(runtime().c_str(), 0700);
        fs::create_directory(base());
    }

    fs::path runtime() const { return _scratch / "run"; }
    fs::path base() const { return _scratch / "tmp"; }
    fs::path own_base() const { return base() / ("orvel-eye-tracker-" + std::to_string(::geteuid())); }
    // A user folder below the scratch folder of the given length.
    std::string user_folder(std::size_t length) const
    {
        std::string folder = _scratch.path().string() + "/";
        folder += std::string(length - folder.size(), 'h');
        return folder;
    }

    orvel_test::ScratchFolder _scratch;
};

TEST_F(ClientEndpointFolderTest, TheUserFolderIsKeptExactlyWhileItsEndpointsFit)
{
    ASSERT_LT(_scratch.path().string().size(), 90u) << "the scratch folder must leave room for the cases";
    // 100 + "/comms1" is 107 bytes, the most a socket address holds.
    EXPECT_TRUE(client_endpoint_paths_fit(user_folder(100)));
    EXPECT_FALSE(client_endpoint_paths_fit(user_folder(101)));
    EXPECT_FALSE(client_endpoint_paths_fit(""));

    const std::string fits = user_folder(100);
    const ClientEndpointFolder chosen = choose_client_endpoint_folder(fits, runtime().c_str(), base().string());
    EXPECT_EQ(chosen.path, fits);
    EXPECT_TRUE(chosen.error.empty());
    EXPECT_TRUE(fs::is_empty(runtime())) << "nothing is made for a user folder that fits";
}

TEST_F(ClientEndpointFolderTest, ALongUserFolderGetsAPrivateFolderInThePrivateRuntimeFolder)
{
    const std::string long_folder = user_folder(200);
    const ClientEndpointFolder chosen = choose_client_endpoint_folder(long_folder, runtime().c_str(), base().string());
    ASSERT_FALSE(chosen.path.empty()) << chosen.error;
    EXPECT_EQ(fs::path(chosen.path).parent_path(), runtime());
    EXPECT_TRUE(client_endpoint_paths_fit(chosen.path));
    EXPECT_EQ(mode_of(chosen.path), 0700u);
    EXPECT_FALSE(fs::exists(own_base())) << "the short base is not touched";

    // The same user folder meets the same folder again; another user folder gets its own.
    EXPECT_EQ(choose_client_endpoint_folder(long_folder, runtime().c_str(), base().string()).path, chosen.path);
    const ClientEndpointFolder other
        = choose_client_endpoint_folder(user_folder(201), runtime().c_str(), base().string());
    EXPECT_NE(other.path, chosen.path);
    EXPECT_EQ(fs::path(other.path).parent_path(), runtime());
}

TEST_F(ClientEndpointFolderTest, AnUnusableRuntimeFolderFallsBackToAPrivateFolderBelowTheShortBase)
{
    struct Case {
        const char* what;
        std::optional<unsigned> runtime_mode;   // nullopt: no runtime folder given
        bool runtime_foreign;
    };
    const Case cases[] = {
        {"no runtime folder", std::nullopt, false},
        {"a runtime folder others can read", 0755u, false},
        {"a runtime folder of another user", 0700u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.runtime_mode)
            ::chmod(runtime().c_str(), *c.runtime_mode);
        if (c.runtime_foreign && ::chown(runtime().c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0) {
            ADD_FAILURE() << "cannot give the runtime folder away: run as root";
            continue;
        }
        const ClientEndpointFolder chosen = choose_client_endpoint_folder(
            user_folder(200), c.runtime_mode ? runtime().c_str() : nullptr, base().string());
        ASSERT_FALSE(chosen.path.empty()) << chosen.error;
        EXPECT_EQ(fs::path(chosen.path).parent_path(), own_base());
        EXPECT_EQ(mode_of(own_base()), 0700u);
        EXPECT_EQ(mode_of(chosen.path), 0700u);
        EXPECT_TRUE(client_endpoint_paths_fit(chosen.path));
        EXPECT_FALSE(fs::exists(fs::path(runtime()) / fs::path(chosen.path).filename()));
        if (c.runtime_foreign) {
            EXPECT_EQ(::chown(runtime().c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
        }
        ::chmod(runtime().c_str(), 0700);
    }
}

TEST_F(ClientEndpointFolderTest, AShortBaseFolderThatIsNotThisUsersAloneIsRefusedAndLeftAsItWas)
{
    struct Case {
        const char* what;
        unsigned mode;
        bool foreign;
        bool link;
        const char* reason;
    };
    const Case cases[] = {
        {"open to everyone", 0777, false, false, "has mode 0777, not 0700"},
        {"readable by the group", 0750, false, false, "has mode 0750, not 0700"},
        {"another user's", 0700, true, false, "belongs to another user"},
        {"a link to a private folder", 0700, false, true, "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(own_base());
        const fs::path target = c.link ? base() / "elsewhere" : own_base();
        fs::create_directory(target);
        ::chmod(target.c_str(), c.mode);
        if (c.link)
            fs::create_directory_symlink(target, own_base());
        if (c.foreign) {
            ASSERT_EQ(::chown(target.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)), 0) << "run as root";
        }

        const ClientEndpointFolder chosen = choose_client_endpoint_folder(user_folder(200), nullptr, base().string());
        EXPECT_TRUE(chosen.path.empty()) << chosen.path;
        EXPECT_NE(chosen.error.find(own_base().string() + " " + c.reason), std::string::npos) << chosen.error;
        EXPECT_EQ(mode_of(target), c.mode) << "a refused folder is never changed";
        EXPECT_TRUE(fs::is_empty(target)) << "nothing is made inside a refused folder";
        fs::remove(own_base());
        fs::remove_all(target);
    }
}

TEST_F(ClientEndpointFolderTest, AShortBaseTooLongForASocketAddressIsNamedInTheReason)
{
    const std::string deep_base = base().string() + "/" + std::string(100, 'b');
    const ClientEndpointFolder chosen = choose_client_endpoint_folder(user_folder(200), nullptr, deep_base);
    EXPECT_TRUE(chosen.path.empty());
    EXPECT_NE(chosen.error.find("fits a socket address"), std::string::npos) << chosen.error;
}

}   // namespace
