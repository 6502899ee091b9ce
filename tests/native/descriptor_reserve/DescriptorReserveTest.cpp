#include "descriptor_reserve/descriptor_reserve.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/OpenFileLimit.h"

namespace {

// The soft limit this process had, back at the end of each case.
class DescriptorReserveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0); }
    void TearDown() override { ::setrlimit(RLIMIT_NOFILE, &kept); }

    // The highest soft limit below which `free` descriptors are unused, found by asking each number in turn: the
    // limit stops at the next unused one.
    std::optional<rlim_t> soft_limit_leaving(long free) const
    {
        long unused = 0;
        for (rlim_t fd = 0; fd < kept.rlim_cur; ++fd) {
            if (::fcntl(static_cast<int>(fd), F_GETFD) >= 0)
                continue;
            if (unused == free)
                return fd;
            ++unused;
        }
        return std::nullopt;
    }

    rlimit kept{};
};

TEST_F(DescriptorReserveTest, ADescriptorOpenedTakesOneFromTheFreeOnes)
{
    const std::optional<long> before = descriptor_reserve::free_descriptors();
    ASSERT_TRUE(before);
    const int opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    EXPECT_EQ(descriptor_reserve::free_descriptors(), *before - 1);
    ::close(opened);
    EXPECT_EQ(descriptor_reserve::free_descriptors(), before);
}

class DescriptorReserveCountTest : public DescriptorReserveTest, public ::testing::WithParamInterface<long>
{
};

// Counted below the soft limit, whatever is open above it; with none free the count itself cannot be taken, and that
// is none free too.
TEST_P(DescriptorReserveCountTest, TheFreeOnesAreCountedBelowTheSoftLimit)
{
    const std::optional<rlim_t> soft = soft_limit_leaving(GetParam());
    ASSERT_TRUE(soft);
    rlimit lowered = kept;
    lowered.rlim_cur = *soft;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const std::optional<long> counted = descriptor_reserve::free_descriptors();
    ::setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_EQ(counted, std::optional<long>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptorReserveCountTest, ::testing::Values(0L, 1L, descriptor_reserve::RESERVE),
                         [](const auto& info) { return "Free" + std::to_string(info.param); });

struct LimitCase
{
    const char* name;
    long soft_limit;   // at least
    long free;
    long reserve;
    bool below_reserve;
};

class DescriptorReserveLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

// The whole reserve from the serving limit up; below it a quarter of the soft limit, so that a small limit still
// leaves a game room beside the program's own descriptors.
TEST_P(DescriptorReserveLimitTest, TheReserveScalesWithTheSoftLimit)
{
    long reserve = 0;
    bool below = false;
    {
        orvel_test::LoweredOpenFileLimit limit(GetParam().free, GetParam().soft_limit);
        ASSERT_TRUE(limit.ok());
        reserve = descriptor_reserve::reserve();
        below = descriptor_reserve::below_reserve();
    }
    EXPECT_EQ(reserve, GetParam().reserve);
    EXPECT_EQ(below, GetParam().below_reserve);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptorReserveLimitTest,
    ::testing::Values(LimitCase{"NoneFree", descriptor_reserve::SERVING_LIMIT, 0, descriptor_reserve::RESERVE, true},
                      LimitCase{"OneBelowTheReserve", descriptor_reserve::SERVING_LIMIT, descriptor_reserve::RESERVE - 1,
                                descriptor_reserve::RESERVE, true},
                      LimitCase{"TheWholeReserve", descriptor_reserve::SERVING_LIMIT, descriptor_reserve::RESERVE,
                                descriptor_reserve::RESERVE, false},
                      LimitCase{"OneBelowAQuarterOf80", 80, 19, 20, true},
                      LimitCase{"AQuarterOf80", 80, 20, 20, false},
                      LimitCase{"TheLeastUnder32", 28, 8, descriptor_reserve::MIN_RESERVE, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
