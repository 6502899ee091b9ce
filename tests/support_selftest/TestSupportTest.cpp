#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

using namespace orvel_test;

class ScratchHomeSelfTest : public ScratchHomeTest {};

TEST_F(ScratchHomeSelfTest, HomePointsIntoScratchFolder)
{
    EXPECT_EQ(std::filesystem::path(std::getenv("HOME")), home());
    EXPECT_TRUE(std::filesystem::is_directory(home()));
}

TEST(ScratchFolderTest, RemovesReadOnlyContentOnDestruction)
{
    std::filesystem::path kept;
    {
        ScratchFolder scratch;
        kept = scratch.path();
        const auto file = scratch.write_file("a/b.txt", "x");
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_read
                                                             | std::filesystem::perms::owner_exec);
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// What a link in the folder leads to keeps its mode: a test's link to a device or to a file outside is left alone.
TEST(ScratchFolderTest, RemovalLeavesWhatALinkLeadsTo)
{
    namespace fs = std::filesystem;
    ScratchFolder outside;
    const fs::path file = outside.write_file("theirs.txt", "x");
    fs::create_directories(outside.path() / "folder");
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(outside.path() / "folder", fs::perms::owner_read | fs::perms::owner_exec);
    {
        ScratchFolder scratch;
        fs::create_directories(scratch.path() / "a");
        fs::create_symlink(file, scratch.path() / "a" / "file-link");
        fs::create_symlink(outside.path() / "folder", scratch.path() / "folder-link");
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read);
    EXPECT_EQ(fs::status(outside.path() / "folder").permissions(), fs::perms::owner_read | fs::perms::owner_exec);
}

TEST(ChildProcessTest, CapturesOutputsAndExitCode)
{
    ChildOptions options;
    options.stdin_text = "hello";
    const auto result = run_child("sh", {"-c", "cat; echo oops >&2; exit 3"}, options);
    EXPECT_EQ(result.out, "hello");
    EXPECT_EQ(result.err, "oops\n");
    EXPECT_EQ(result.exit_code, 3);
}

TEST(ChildProcessTest, KillsChildOnTimeout)
{
    ChildOptions options;
    options.timeout = std::chrono::milliseconds(200);
    const auto result = run_child("sleep", {"30"}, options);
    EXPECT_TRUE(result.timed_out);
    EXPECT_EQ(result.exit_code, -1);
}

TEST(LocalHttpServerTest, AnswersAndRecordsRequests)
{
    LocalHttpServer server([](const HttpRequest& request) {
        HttpResponse response;
        response.body = request.method + " " + request.target + " " + request.body;
        return response;
    });
    const auto result = run_child("bash", {"-c", "exec 3<>/dev/tcp/127.0.0.1/" + std::to_string(server.port())
                                                   + " 2>/dev/null || exit 9; printf 'POST /x?q=1 HTTP/1.1\\r\\nContent-Length: 2\\r\\n\\r\\nhi' >&3; cat <&3"});
    if (result.exit_code == 9)
        GTEST_SKIP() << "bash has no /dev/tcp";
    ASSERT_TRUE(server.wait_for_requests(1));
    EXPECT_EQ(server.requests().front().target, "/x?q=1");
    EXPECT_NE(result.out.find("POST /x?q=1 hi"), std::string::npos);
}

// The variable raises every wait's factor; a value that is not a whole number in range is passed over.
struct TimeFactorCase {
    const char* name;
    const char* value;   // nullptr: unset
    int factor;
};

class TimeFactorTest : public ::testing::TestWithParam<TimeFactorCase>
{
protected:
    void SetUp() override
    {
        if (const char* before = std::getenv(TIME_FACTOR_VARIABLE))
            _before = before;
        if (GetParam().value == nullptr)
            ::unsetenv(TIME_FACTOR_VARIABLE);
        else
            ::setenv(TIME_FACTOR_VARIABLE, GetParam().value, 1);
    }
    void TearDown() override
    {
        if (_before)
            ::setenv(TIME_FACTOR_VARIABLE, _before->c_str(), 1);
        else
            ::unsetenv(TIME_FACTOR_VARIABLE);
    }

private:
    std::optional<std::string> _before;
};

TEST_P(TimeFactorTest, EveryWaitIsAtLeastTheAskedFactorTimesItsIdleTime)
{
    EXPECT_EQ(environment_time_factor(), GetParam().factor);
    EXPECT_GE(load_factor(), GetParam().factor);
    EXPECT_LE(load_factor(), std::max(GetParam().factor, MAX_LOAD_FACTOR));
    EXPECT_EQ(load_scaled_ms(250) % 250, 0);
    EXPECT_GE(load_scaled_ms(250), 250 * GetParam().factor);
    EXPECT_GE(load_scaled(std::chrono::milliseconds(250)), std::chrono::milliseconds(250 * GetParam().factor));
}

INSTANTIATE_TEST_SUITE_P(Values, TimeFactorTest, ::testing::Values(
    TimeFactorCase{"Unset", nullptr, 1},
    TimeFactorCase{"Empty", "", 1},
    TimeFactorCase{"One", "1", 1},
    TimeFactorCase{"Six", "6", 6},
    TimeFactorCase{"TheLargest", "100", 100},
    TimeFactorCase{"Zero", "0", 1},
    TimeFactorCase{"Negative", "-3", 1},
    TimeFactorCase{"TooLarge", "101", 1},
    TimeFactorCase{"Fraction", "2.5", 1},
    TimeFactorCase{"Words", "three", 1},
    TimeFactorCase{"TrailingText", "3x", 1}),
    [](const auto& info) { return std::string(info.param.name); });
