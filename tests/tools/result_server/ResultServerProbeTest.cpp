#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/keys/application_curve_keys.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
};

class ResultServerProbeUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ResultServerProbeUsageTest, RefusesBadOptionsWithTheUsage)
{
    const auto result = orvel_test::run_child(RESULT_SERVER_PROBE, GetParam().arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("usage: result_server_probe"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultServerProbeUsageTest, ::testing::Values(
    UsageCase{"UnknownOption", {"--fast"}},
    UsageCase{"MissingValue", {"--rate"}},
    UsageCase{"ZeroRate", {"--rate", "0"}},
    UsageCase{"FractionalFrames", {"--frames", "1.5"}},
    UsageCase{"PortOutOfRange", {"--legacy-port", "65536"}},
    UsageCase{"NotANumber", {"--hold", "soon"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultServerProbeTest, PrintsTheContractPathAndOnlyThePublicKey)
{
    orvel_test::ScratchFolder home;
    orvel_test::ChildOptions options;
    options.environment = {{"HOME", home.path().string()}};
    const auto result = orvel_test::run_child(
        RESULT_SERVER_PROBE, {"--listen", "--legacy-port", "0", "--frames", "3", "--rate", "100"}, options);
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    const std::string contract = (home.path() / ".local/share/Orvel Eye Zevarez/orv_comms.json").string();
    EXPECT_NE(result.out.find("contract " + contract + "\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("comms1_public_key " + corvane::orvel_eye_tracker::application_keys::COMMS1_PUBLIC_KEY + "\n"),
              std::string::npos) << result.out;
    EXPECT_EQ(result.out.find(corvane::orvel_eye_tracker::application_keys::COMMS1_SECRET_KEY), std::string::npos);
    EXPECT_NE(result.out.find("sent 3\n"), std::string::npos) << result.out;
}

}   // namespace
