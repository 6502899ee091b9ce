#include "netlink_message/netlink_message.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    std::uint32_t message_length;   // what the header says
    int left;                       // what the buffer still holds
    bool fits;
};

class NetlinkMessageFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(NetlinkMessageFitTest, AMessageFitsOnlyWhenWholeWithinWhatIsLeft)
{
    const FitCase& row = GetParam();
    nlmsghdr header{};
    header.nlmsg_len = row.message_length;
    EXPECT_EQ(netlink_message::fits(&header, row.left), row.fits);
}

constexpr auto HEADER = static_cast<std::uint32_t>(sizeof(nlmsghdr));

INSTANTIATE_TEST_SUITE_P(Cases, NetlinkMessageFitTest,
    ::testing::Values(FitCase{"HeaderOnly", HEADER, static_cast<int>(HEADER), true},
                      FitCase{"WithRoomToSpare", HEADER + 8, 4096, true},
                      FitCase{"ExactlyWhatIsLeft", HEADER + 8, static_cast<int>(HEADER + 8), true},
                      FitCase{"LongerThanWhatIsLeft", HEADER + 9, static_cast<int>(HEADER + 8), false},
                      FitCase{"ShorterThanItsHeader", HEADER - 1, 4096, false},
                      FitCase{"LengthZero", 0, 4096, false},
                      FitCase{"LessLeftThanAHeader", HEADER, static_cast<int>(HEADER) - 1, false},
                      FitCase{"NothingLeft", HEADER, 0, false},
                      FitCase{"NegativeLeft", HEADER, -4, false},
                      FitCase{"HugeLength", 0xFFFFFFFFu, 4096, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
