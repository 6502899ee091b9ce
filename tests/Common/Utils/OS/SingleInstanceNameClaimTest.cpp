#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_name_claim.h"
#include "tests/support/OtherAccountSocket.h"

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

// Another account can bind the name first: it holds nothing of this user's, and the claim takes the next choice.
TEST(SingleInstanceNameClaimTest, ANameAnotherAccountBoundIsPassedByAndNamed)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    const orvel_test::OtherAccountSocket squatter(_name("squatted"), orvel_test::OtherAccountSocket::Mode::Bound);
    ASSERT_TRUE(squatter.ready());
    const SingleInstanceNameClaim claim(_name("squatted"));
    EXPECT_EQ(claim.state(), SingleInstanceNameClaim::State::Held);
    EXPECT_EQ(claim.description(), "@" + _name("squatted") + ".2");
    EXPECT_EQ(claim.other_account(), orvel_test::OtherAccountSocket::ACCOUNT);
    // This user's next start finds the claim taken, not the next choice free.
    EXPECT_EQ(SingleInstanceNameClaim(_name("squatted")).state(), SingleInstanceNameClaim::State::HeldElsewhere);
}

// A start that saw the first name taken holds the second; once the other account lets the first go, a later start
// binds it but finds the second held by this user, and lets its own go.
TEST(SingleInstanceNameClaimTest, TwoStartsThatSawDifferentNamesTakenNeverBothHold)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    orvel_test::OtherAccountSocket squatter(_name("released"), orvel_test::OtherAccountSocket::Mode::Bound);
    ASSERT_TRUE(squatter.ready());
    auto first = std::make_unique<SingleInstanceNameClaim>(_name("released"));
    ASSERT_EQ(first->state(), SingleInstanceNameClaim::State::Held);
    squatter.end();
    SingleInstanceNameClaim second(_name("released"));
    EXPECT_EQ(second.state(), SingleInstanceNameClaim::State::HeldElsewhere);
    EXPECT_EQ(second.other_account(), std::nullopt);
    first.reset();
    EXPECT_TRUE(second.retry());
    EXPECT_EQ(second.description(), "@" + _name("released"));
}

TEST(SingleInstanceNameClaimTest, EveryChoiceBoundByAnotherAccountIsUnavailableAndSaysWhose)
{
    if (!orvel_test::OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    std::vector<std::unique_ptr<orvel_test::OtherAccountSocket>> squatters;
    for (const std::string& choice : single_instance_name_choices(_name("all"))) {
        squatters.push_back(
            std::make_unique<orvel_test::OtherAccountSocket>(choice, orvel_test::OtherAccountSocket::Mode::Bound));
        ASSERT_TRUE(squatters.back()->ready()) << choice;
    }
    const SingleInstanceNameClaim claim(_name("all"));
    EXPECT_EQ(claim.state(), SingleInstanceNameClaim::State::Unavailable);
    EXPECT_NE(claim.failure().find("uid " + std::to_string(orvel_test::OtherAccountSocket::ACCOUNT)),
              std::string::npos) << claim.failure();
}

}   // namespace
