#include "descriptor_reserve/descriptor_reserve.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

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

struct LimitCase
{
    const char* name;
    long free;   // below the soft limit once it is lowered
    bool below_reserve;
};

class DescriptorReserveLimitTest : public DescriptorReserveTest, public ::testing::WithParamInterface<LimitCase>
{
};

// Counted below the soft limit, whatever is open above it; with none free the count itself cannot be taken, and that
// is none free too.
TEST_P(DescriptorReserveLimitTest, TheFreeOnesAreCountedBelowTheSoftLimit)
{
    const std::optional<rlim_t> soft = soft_limit_leaving(GetParam().free);
    ASSERT_TRUE(soft);
    rlimit lowered = kept;
    lowered.rlim_cur = *soft;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const std::optional<long> counted = descriptor_reserve::free_descriptors();
    const bool below = descriptor_reserve::below_reserve();
    ::setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_EQ(counted, std::optional<long>(GetParam().free));
    EXPECT_EQ(below, GetParam().below_reserve);
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptorReserveLimitTest,
                         ::testing::Values(LimitCase{"NoneFree", 0, true},
                                           LimitCase{"OneBelowTheReserve", descriptor_reserve::RESERVE - 1, true},
                                           LimitCase{"TheWholeReserve", descriptor_reserve::RESERVE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
