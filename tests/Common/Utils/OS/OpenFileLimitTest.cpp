#include "Common/Utils/OS/open_file_limit.h"

#include <sys/resource.h>

#include <string>

#include <gtest/gtest.h>

#include "descriptor_reserve/descriptor_reserve.h"
#include "tests/Common/Backend/LogCapture.h"

namespace {

// The soft limit this process had, back at the end of each case.
class OpenFileLimitTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0); }
    void TearDown() override { ::setrlimit(RLIMIT_NOFILE, &kept); }

    // The soft limit at `soft` below the hard one; false where the hard limit is not finite and above it.
    bool lowered_to(rlim_t soft) const
    {
        if (kept.rlim_max == RLIM_INFINITY || kept.rlim_max <= soft)
            return false;
        rlimit lowered = kept;
        lowered.rlim_cur = soft;
        return ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }

    static rlimit current()
    {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        return limit;
    }

    rlimit kept{};
    LogCapture log;
};

TEST_F(OpenFileLimitTest, TheSoftLimitRisesToTheHardLimitAndIsLogged)
{
    if (!lowered_to(512))
        GTEST_SKIP() << "no finite hard limit above 512 to rise to";

    raise_open_file_limit();

    EXPECT_EQ(current().rlim_cur, kept.rlim_max);
    const std::string hard = std::to_string(kept.rlim_max);
    EXPECT_EQ(log.count_containing("DEBUG raise_open_file_limit: open files soft limit " + hard + " hard limit " + hard),
              1u);
    if (kept.rlim_max >= static_cast<rlim_t>(descriptor_reserve::SERVING_LIMIT)) {
        EXPECT_EQ(log.count_containing("raise it to"), 0u);
    }
}

// The programs it starts get the limit it was started with back; the program keeps the raised one.
TEST_F(OpenFileLimitTest, TheStartedSoftLimitComesBackWhereItIsRestored)
{
    if (!lowered_to(512))
        GTEST_SKIP() << "no finite hard limit above 512 to rise to";
    raise_open_file_limit();
    ASSERT_EQ(current().rlim_cur, kept.rlim_max);

    restore_started_open_file_limit();

    EXPECT_EQ(current().rlim_cur, 512u);
    EXPECT_EQ(current().rlim_max, kept.rlim_max);
}

// A soft limit at the hard limit already stays; the limit is still logged.
TEST_F(OpenFileLimitTest, ALimitAtItsHardLimitStays)
{
    if (kept.rlim_max == RLIM_INFINITY)
        GTEST_SKIP() << "no finite hard limit";
    rlimit at_hard = kept;
    at_hard.rlim_cur = kept.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &at_hard), 0);

    raise_open_file_limit();

    EXPECT_EQ(current().rlim_cur, kept.rlim_max);
    EXPECT_EQ(current().rlim_max, kept.rlim_max);
    EXPECT_EQ(log.count_containing("raise_open_file_limit: open files soft limit"), 1u);
}

}   // namespace
