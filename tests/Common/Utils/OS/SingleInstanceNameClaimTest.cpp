#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/single_instance_name_claim.h"

namespace {

// Per test process, so parallel runs of this program never meet.
std::string _name(const std::string& what)
{
    return "orvel-test-claim." + std::to_string(::getpid()) + "." + what;
}

TEST(SingleInstanceNameClaimTest, OfTwoClaimsAtOnceExactlyOneHoldsUntilItLetsGo)
{
    auto first = std::make_unique<SingleInstanceNameClaim>(_name("pair"));
    SingleInstanceNameClaim second(_name("pair"));
    EXPECT_EQ(first->state(), SingleInstanceNameClaim::State::Held);
    EXPECT_EQ(second.state(), SingleInstanceNameClaim::State::HeldElsewhere);
    EXPECT_FALSE(second.retry());
    first.reset();
    EXPECT_TRUE(second.retry());
    EXPECT_EQ(second.description(), "@" + _name("pair"));
}

TEST(SingleInstanceNameClaimTest, AnEmptyOrTooLongNameIsUnavailableAndSaysWhy)
{
    const SingleInstanceNameClaim unnamed("");
    EXPECT_EQ(unnamed.state(), SingleInstanceNameClaim::State::Unavailable);
    EXPECT_FALSE(unnamed.failure().empty());
    SingleInstanceNameClaim too_long(std::string(200, 'n'));
    EXPECT_EQ(too_long.state(), SingleInstanceNameClaim::State::Unavailable);
    EXPECT_FALSE(too_long.retry());
    EXPECT_NE(too_long.failure().find("too long"), std::string::npos) << too_long.failure();
}

}   // namespace
