#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Common/Utils/OS/single_instance_lock.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

class SingleInstanceLockTest : public orvel_test::ScratchHomeTest
{
protected:
    fs::path lock_path() const { return home() / "Orvel Eye Zevarez.lock"; }
};

TEST_F(SingleInstanceLockTest, OfTwoClaimsAtOnceExactlyOneHoldsUntilItLetsGo)
{
    auto first = std::make_unique<SingleInstanceLock>(lock_path().string());
    SingleInstanceLock second(lock_path().string());
    EXPECT_EQ(first->state(), SingleInstanceLock::State::Held);
    EXPECT_EQ(second.state(), SingleInstanceLock::State::HeldElsewhere);
    EXPECT_FALSE(second.retry());
    first.reset();
    EXPECT_TRUE(second.retry());
    EXPECT_EQ(second.state(), SingleInstanceLock::State::Held);
    EXPECT_TRUE(fs::is_regular_file(lock_path()));   // kept: a later open must find the same file
    EXPECT_EQ(fs::status(lock_path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// How many of the process's descriptors are open on `path`.
int descriptors_on(pid_t pid, const fs::path& path)
{
    int count = 0;
    std::error_code ignored;
    const fs::path target = fs::weakly_canonical(path, ignored);   // the links name the file as the kernel does
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored))
        count += fs::read_symlink(entry.path(), ignored) == target ? 1 : 0;
    return count;
}

// A program the holder starts must not keep the claim after the holder has ended.
TEST_F(SingleInstanceLockTest, AChildProgramDoesNotInheritTheClaim)
{
    auto held = std::make_unique<SingleInstanceLock>(lock_path().string());
    ASSERT_EQ(held->state(), SingleInstanceLock::State::Held);
    pid_t child = -1;
    char sleep_path[] = "/bin/sleep";
    char seconds[] = "60";
    char* argv[] = {sleep_path, seconds, nullptr};
    ASSERT_EQ(::posix_spawn(&child, sleep_path, nullptr, nullptr, argv, environ), 0);
    // posix_spawn returns once the child's exec has replaced its memory, a moment before the exec closes the
    // descriptors marked close-on-exec: until then the child still shares the claim.
    const auto deadline = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(5));
    int kept = 0;
    while ((kept = descriptors_on(child, lock_path())) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));   // polling the child's descriptors
    held.reset();
    const SingleInstanceLock next(lock_path().string());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(kept, 0) << "the running child still has the lock open";
    EXPECT_EQ(next.state(), SingleInstanceLock::State::Held);
}

// What may lie at the lock's path in a folder another account could write: nothing is followed, created elsewhere,
// blocked on or locked.
struct UnsafeLockCase {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& home)> plant;
    const char* said;
};
class SingleInstanceLockUnsafeTest : public SingleInstanceLockTest,
                                     public ::testing::WithParamInterface<UnsafeLockCase> {};

TEST_P(SingleInstanceLockUnsafeTest, IsUnavailableAndTouchesNothing)
{
    GetParam().plant(lock_path(), home());
    SingleInstanceLock lock(lock_path().string());
    EXPECT_EQ(lock.state(), SingleInstanceLock::State::Unavailable);
    EXPECT_FALSE(lock.retry());
    EXPECT_NE(lock.failure().find(lock_path().string() + ": " + GetParam().said), std::string::npos) << lock.failure();
    EXPECT_FALSE(fs::exists(home() / "target")) << "nothing is created where a link leads";
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceLockUnsafeTest, ::testing::Values(
    UnsafeLockCase{"ALinkToANewFile", [](const fs::path& lock, const fs::path& home) {
        fs::create_symlink(home / "target", lock); }, "it is a symbolic link"},
    UnsafeLockCase{"AFifo", [](const fs::path& lock, const fs::path&) {
        ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "it is not a regular file"},
    UnsafeLockCase{"ALinkToAFileOfTheUser", [](const fs::path& lock, const fs::path& home) {
        std::ofstream(home / "kept") << "kept";
        fs::create_symlink(home / "kept", lock); }, "it is a symbolic link"},
    UnsafeLockCase{"AFolder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
                   "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceLockTest, AMissingFolderOrNoPathIsUnavailable)
{
    const SingleInstanceLock nowhere((home() / "gone" / "x.lock").string());
    EXPECT_EQ(nowhere.state(), SingleInstanceLock::State::Unavailable);
    EXPECT_NE(nowhere.failure().find("No such file or directory"), std::string::npos) << nowhere.failure();
    const SingleInstanceLock unnamed("");
    EXPECT_EQ(unnamed.state(), SingleInstanceLock::State::Unavailable);
    EXPECT_FALSE(unnamed.failure().empty());
}

// A read-only disk: the file an earlier start left still locks; without one the reason is the disk's.
TEST_F(SingleInstanceLockTest, AReadOnlyFolderLocksTheFileLeftThereAndSaysWhyWithoutOne)
{
    const fs::path folder = home() / "ro";
    fs::create_directories(folder);
    std::ofstream(folder / "left.lock") << "";
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(folder);
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();
    auto left = std::make_unique<SingleInstanceLock>((folder / "left.lock").string());
    EXPECT_EQ(left->state(), SingleInstanceLock::State::Held) << left->failure();
    EXPECT_EQ(SingleInstanceLock((folder / "left.lock").string()).state(), SingleInstanceLock::State::HeldElsewhere);
    const SingleInstanceLock missing((folder / "missing.lock").string());
    EXPECT_EQ(missing.state(), SingleInstanceLock::State::Unavailable);
    EXPECT_NE(missing.failure().find("Read-only file system"), std::string::npos) << missing.failure();
}

// Another account's file could be held by that account to keep every start out.
TEST_F(SingleInstanceLockTest, AnotherUsersFileIsNotLocked)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a file to another account";
    std::ofstream(lock_path()) << "";
    ASSERT_EQ(::chown(lock_path().c_str(), 65534, 65534), 0);
    const SingleInstanceLock lock(lock_path().string());
    EXPECT_EQ(lock.state(), SingleInstanceLock::State::Unavailable);
    EXPECT_NE(lock.failure().find("belongs to another user"), std::string::npos) << lock.failure();
}

}   // namespace
