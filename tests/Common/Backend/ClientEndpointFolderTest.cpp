// Where the client service's socket files go: the user folder while they fit a socket address, else a private
// folder of this user below the runtime folder or a short base, never a folder someone else can enter.
#include "Common/Backend/client_endpoint_folder.h"
#include "Common/Utils/OS/OwnedFd.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RefusedSocketFolders.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"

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
    // The log's line says why the user folder was passed over.
    EXPECT_EQ(chosen.passed_over, long_folder + " is too long for a socket address");

    // The same user folder meets the same folder again; another user folder gets its own.
    EXPECT_EQ(choose_client_endpoint_folder(long_folder, runtime().c_str(), base().string()).path, chosen.path);
    const ClientEndpointFolder other
        = choose_client_endpoint_folder(user_folder(201), runtime().c_str(), base().string());
    EXPECT_NE(other.path, chosen.path);
    EXPECT_EQ(fs::path(other.path).parent_path(), runtime());
}

// Giving a folder to another user needs root; elsewhere those rows skip.
bool _give_away(const fs::path& folder)
{
    return ::chown(folder.c_str(), ::geteuid() + 1, static_cast<gid_t>(-1)) == 0;
}

struct UnusableRuntimeCase {
    const char* name;
    std::optional<unsigned> runtime_mode;   // nullopt: no runtime folder given
    bool runtime_foreign;
    const char* runtime_reason;   // after the runtime folder's path, when one is given
};

class ClientEndpointFolderUnusableRuntimeTest : public ClientEndpointFolderTest,
                                                public ::testing::WithParamInterface<UnusableRuntimeCase>
{
};

TEST_P(ClientEndpointFolderUnusableRuntimeTest, FallsBackToAPrivateFolderBelowTheShortBase)
{
    const UnusableRuntimeCase& c = GetParam();
    if (c.runtime_mode)
        ::chmod(runtime().c_str(), *c.runtime_mode);
    if (c.runtime_foreign && !_give_away(runtime()))
        GTEST_SKIP() << "needs root to give the runtime folder to another user";

    const ClientEndpointFolder chosen = choose_client_endpoint_folder(
        user_folder(200), c.runtime_mode ? runtime().c_str() : nullptr, base().string());
    ASSERT_FALSE(chosen.path.empty()) << chosen.error;
    EXPECT_EQ(fs::path(chosen.path).parent_path(), own_base());
    EXPECT_EQ(mode_of(own_base()), 0700u);
    EXPECT_EQ(mode_of(chosen.path), 0700u);
    EXPECT_TRUE(client_endpoint_paths_fit(chosen.path));
    EXPECT_FALSE(fs::exists(fs::path(runtime()) / fs::path(chosen.path).filename()));
    const std::string runtime_reason
        = c.runtime_mode ? runtime().string() + c.runtime_reason : std::string(c.runtime_reason);
    EXPECT_EQ(chosen.passed_over, user_folder(200) + " is too long for a socket address; " + runtime_reason);
    if (c.runtime_foreign) {
        EXPECT_EQ(::chown(runtime().c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientEndpointFolderUnusableRuntimeTest, ::testing::Values(
    UnusableRuntimeCase{"NoRuntimeFolder", std::nullopt, false, "XDG_RUNTIME_DIR is not set"},
    UnusableRuntimeCase{"ARuntimeFolderOthersCanRead", 0755u, false,
        " (XDG_RUNTIME_DIR) is not a folder of this user's alone"},
    UnusableRuntimeCase{"ARuntimeFolderOfAnotherUser", 0700u, true,
        " (XDG_RUNTIME_DIR) is not a folder of this user's alone"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedBaseCase {
    const char* name;
    unsigned mode;
    bool foreign;
    bool link;
    const char* reason;
};

class ClientEndpointFolderRefusedBaseTest : public ClientEndpointFolderTest,
                                            public ::testing::WithParamInterface<RefusedBaseCase>
{
};

TEST_P(ClientEndpointFolderRefusedBaseTest, AShortBaseFolderThatIsNotThisUsersAloneIsLeftAsItWas)
{
    const RefusedBaseCase& c = GetParam();
    const fs::path target = c.link ? base() / "elsewhere" : own_base();
    fs::create_directory(target);
    ::chmod(target.c_str(), c.mode);
    if (c.link)
        fs::create_directory_symlink(target, own_base());
    if (c.foreign && !_give_away(target))
        GTEST_SKIP() << "needs root to give the folder to another user";

    const ClientEndpointFolder chosen = choose_client_endpoint_folder(user_folder(200), nullptr, base().string());
    EXPECT_TRUE(chosen.path.empty()) << chosen.path;
    EXPECT_NE(chosen.error.find(own_base().string() + " " + c.reason), std::string::npos) << chosen.error;
    EXPECT_EQ(mode_of(target), c.mode) << "a refused folder is never changed";
    EXPECT_TRUE(fs::is_empty(target)) << "nothing is made inside a refused folder";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientEndpointFolderRefusedBaseTest, ::testing::Values(
    RefusedBaseCase{"OpenToEveryone", 0777, false, false, "has mode 0777, not 0700"},
    RefusedBaseCase{"ReadableByTheGroup", 0750, false, false, "has mode 0750, not 0700"},
    RefusedBaseCase{"AnotherUsers", 0700, true, false, "belongs to another user"},
    RefusedBaseCase{"ALinkToAPrivateFolder", 0700, false, true, "is not a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// What an earlier run left at the user folder's comms1: a socket nobody answers at (a killed run), or one a peer
// still listens at.
enum class OldEndpoint { None, Stale, Live };

// Leaves the old endpoint at `path`: a live one listens at `peer` until the case ends.
void _leave_old_endpoint(const fs::path& path, OldEndpoint old, std::optional<OwnedFd>& peer)
{
    if (old == OldEndpoint::None)
        return;
    peer.emplace(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(peer->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    if (old == OldEndpoint::Live)
        EXPECT_EQ(::listen(peer->get(), 4), 0);
    else
        peer.reset();
}

bool _answers(const fs::path& path)
{
    const OwnedFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// How a folder refuses socket files: a vfat or exFAT mount says EPERM, many FUSE mounts EOPNOTSUPP, a read-only
// mount EROFS (a real one, which needs mount rights; elsewhere that row skips). On a read-only mount the system names
// a comms1 already there before the mount's refusal; the service cannot replace it there either.
struct RefusingFolderCase {
    const char* name;
    int error;   // EROFS: the user folder is mounted read-only
    bool runtime_refuses_too;
    const char* reason;
    OldEndpoint old_endpoint = OldEndpoint::None;
};

class ClientEndpointFolderRefusingTest : public ClientEndpointFolderTest,
                                         public ::testing::WithParamInterface<RefusingFolderCase>
{
};

TEST_P(ClientEndpointFolderRefusingTest, AFolderThatRefusesSocketFilesIsPassedOverLikeOneTooLong)
{
    const RefusingFolderCase& c = GetParam();
    const fs::path user = _scratch / "stick";
    fs::create_directory(user);
    std::optional<orvel_test::RefusedSocketFolders> refused;
    std::optional<orvel_test::ScratchMount> read_only;
    std::optional<OwnedFd> peer;
    _leave_old_endpoint(user / "comms1", c.old_endpoint, peer);
    if (c.error == EROFS) {
        read_only.emplace(orvel_test::ScratchMount::read_only(user));
        if (read_only->failure())
            GTEST_SKIP() << *read_only->failure();
    } else {
        std::vector<fs::path> folders{user};
        if (c.runtime_refuses_too)
            folders.push_back(runtime());
        refused.emplace(folders, c.error);
    }

    const ClientEndpointFolder chosen
        = choose_client_endpoint_folder(user.string(), runtime().c_str(), base().string());
    ASSERT_FALSE(chosen.path.empty()) << chosen.error;
    EXPECT_EQ(fs::path(chosen.path).parent_path(), c.runtime_refuses_too ? own_base() : runtime());
    EXPECT_EQ(mode_of(chosen.path), 0700u);
    EXPECT_TRUE(fs::is_empty(chosen.path)) << "the probe is removed";
    EXPECT_NE(chosen.passed_over.find(user.string() + " refuses socket files: " + c.reason), std::string::npos)
        << chosen.passed_over;
    if (c.runtime_refuses_too) {
        EXPECT_NE(chosen.passed_over.find(runtime().string() + "/orvel-"), std::string::npos) << chosen.passed_over;
    }
    if (c.old_endpoint == OldEndpoint::None) {
        EXPECT_TRUE(fs::is_empty(user));
    } else {
        EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1);
        EXPECT_TRUE(fs::is_socket(user / "comms1"));
    }
    if (c.old_endpoint == OldEndpoint::Live) {
        EXPECT_TRUE(_answers(user / "comms1")) << "a peer's socket is left alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientEndpointFolderRefusingTest, ::testing::Values(
    RefusingFolderCase{"AUserFolderThatRefusesSocketsPicksThePrivateRuntimeFolder", EPERM, false,
                       "Operation not permitted"},
    RefusingFolderCase{"AUserFolderWithoutSocketSupportPicksThePrivateRuntimeFolder", EOPNOTSUPP, false,
                       "Operation not supported"},
    RefusingFolderCase{"AReadOnlyUserFolderPicksThePrivateRuntimeFolder", EROFS, false, "Read-only file system"},
    RefusingFolderCase{"AReadOnlyUserFolderWithAStaleEndpointPicksThePrivateRuntimeFolder", EROFS, false,
                       "Read-only file system", OldEndpoint::Stale},
    RefusingFolderCase{"AReadOnlyUserFolderWithAPeersLiveEndpointPicksThePrivateRuntimeFolder", EROFS, false,
                       "Read-only file system", OldEndpoint::Live},
    RefusingFolderCase{"ARuntimeFolderThatRefusesSocketsTooGivesTheShortBase", EPERM, true,
                       "Operation not permitted"}),
    [](const auto& info) { return std::string(info.param.name); });

// The service binds both endpoints in the folder it is given: a place it cannot take over for either passes the
// folder over, naming that endpoint, and what was there stays.
class ClientEndpointFolderBlockedNameTest : public ClientEndpointFolderTest,
                                            public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ClientEndpointFolderBlockedNameTest, AnEndpointsPlaceThatCannotBeTakenPassesTheFolderOver)
{
    const fs::path user = _scratch / "stick";
    fs::create_directories(user / GetParam() / "kept");
    const ClientEndpointFolder chosen
        = choose_client_endpoint_folder(user.string(), runtime().c_str(), base().string());
    ASSERT_FALSE(chosen.path.empty()) << chosen.error;
    EXPECT_EQ(fs::path(chosen.path).parent_path(), runtime());
    EXPECT_NE(chosen.passed_over.find(user.string() + " refuses socket files: "), std::string::npos)
        << chosen.passed_over;
    EXPECT_NE(chosen.passed_over.find(std::string("(the ") + GetParam() + " left there cannot be replaced)"),
              std::string::npos)
        << chosen.passed_over;
    EXPECT_TRUE(fs::is_directory(user / GetParam() / "kept"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientEndpointFolderBlockedNameTest, ::testing::Values("comms1", "comms2"),
    [](const auto& info) { return std::string(info.param); });

TEST_F(ClientEndpointFolderTest, NoFolderThatTakesASocketFileIsAnErrorNamingEachFolder)
{
    const fs::path user = _scratch / "stick";
    fs::create_directory(user);
    const orvel_test::RefusedSocketFolders refused({user, runtime(), base()}, EPERM);
    const ClientEndpointFolder chosen
        = choose_client_endpoint_folder(user.string(), runtime().c_str(), base().string());
    EXPECT_TRUE(chosen.path.empty()) << chosen.path;
    EXPECT_NE(chosen.error.find("no folder for the endpoints takes a socket file"), std::string::npos) << chosen.error;
    for (const fs::path& folder : {user, runtime(), own_base()}) {
        EXPECT_NE(chosen.error.find(folder.string()), std::string::npos) << folder << ": " << chosen.error;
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
