#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "client_runtime/framework/standard_descriptors.h"
#include "tests/client_runtime/support/ClosedStandardDescriptors.h"

namespace standard_descriptors = corvane::framework::standard_descriptors;
using orvel_test::ClosedStandardDescriptors;

namespace {

struct ClosedCase {
    const char* name;
    std::vector<int> closed;
};

struct Seen {
    std::string target;
    bool close_on_exec = false;
};

class StandardDescriptorsTest : public ::testing::TestWithParam<ClosedCase>
{
};

}   // namespace

TEST_P(StandardDescriptorsTest, EachClosedOneGetsTheNullDeviceClosedOnExec)
{
    int occupied = -1;
    std::vector<Seen> seen;
    {
        ClosedStandardDescriptors closed(GetParam().closed);
        occupied = standard_descriptors::occupy_closed();
        for (const int fd : GetParam().closed)
            seen.push_back({ ClosedStandardDescriptors::target_of(fd), (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0 });
    }
    EXPECT_EQ(occupied, static_cast<int>(GetParam().closed.size()));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].target, "/dev/null") << "descriptor " << GetParam().closed[i];
        EXPECT_TRUE(seen[i].close_on_exec) << "descriptor " << GetParam().closed[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardDescriptorsTest,
    ::testing::Values(ClosedCase { "Input", { 0 } }, ClosedCase { "Output", { 1 } }, ClosedCase { "Error", { 2 } },
        ClosedCase { "OutputAndError", { 1, 2 } }, ClosedCase { "All", { 0, 1, 2 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardDescriptorsOpenTest, OpenOnesAreLeftAsTheyAre)
{
    const std::string before = ClosedStandardDescriptors::target_of(2);
    const int flags_before = ::fcntl(2, F_GETFD);
    EXPECT_EQ(standard_descriptors::occupy_closed(), 0);
    EXPECT_EQ(ClosedStandardDescriptors::target_of(2), before);
    EXPECT_EQ(::fcntl(2, F_GETFD), flags_before);
}
