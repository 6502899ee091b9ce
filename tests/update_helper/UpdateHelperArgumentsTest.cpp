// The command line through the built helper: each rejected line gives one error line on standard error,
// exit 1 and nothing on standard output.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "update_helper/UpdateHelperArguments.h"

namespace {

using orvel_test::run_child;

struct RejectedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

class UpdateHelperRejectedArgumentsTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(UpdateHelperRejectedArgumentsTest, ReportsTheFirstProblemOnStandardError)
{
    const auto result = run_child(UPDATE_HELPER_PROGRAM, GetParam().arguments);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    const nlohmann::json expected{{"error", GetParam().error}, {"event", "argument_error"}};
    EXPECT_EQ(result.err, expected.dump() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperRejectedArgumentsTest, ::testing::Values(
    RejectedCase{"NoArgument", {}, UPDATE_HELPER_USAGE_TEXT},
    RejectedCase{"ModeInAnotherCase", {"PROBE", "--application-bundle", "A"}, UPDATE_HELPER_USAGE_TEXT},
    RejectedCase{"ModeAlone", {"probe"}, "--application-bundle is required"},
    RejectedCase{"BundleWithoutValue", {"probe", "--application-bundle"}, "--application-bundle requires a path value"},
    RejectedCase{"FirstProblemFromTheLeft", {"probe", "--bogus", "--timeout"}, "Unknown argument: --bogus"},
    RejectedCase{"NoEqualsForm", {"probe", "--application-bundle", "A", "--appcast-url=X"},
                 "Unknown argument: --appcast-url=X"},
    RejectedCase{"AppcastWithoutValue", {"probe", "--application-bundle", "A", "--appcast-url"},
                 "--appcast-url requires a URL value"},
    RejectedCase{"TimeoutEmpty", {"probe", "--application-bundle", "A", "--timeout", ""},
                 "--timeout requires a numeric value"},
    RejectedCase{"TimeoutLeadingBlank", {"probe", "--application-bundle", "A", "--timeout", " 5"},
                 "--timeout requires a numeric value"},
    RejectedCase{"TimeoutTrailingText", {"probe", "--application-bundle", "A", "--timeout", "5s"},
                 "--timeout requires a numeric value"},
    RejectedCase{"TimeoutTrailingBlank", {"probe", "--application-bundle", "A", "--timeout", "5 "},
                 "--timeout requires a numeric value"},
    RejectedCase{"HandoffWithoutValue", {"probe", "--application-bundle", "A", "--handoff-ready-file"},
                 "--handoff-ready-file requires a path value"},
    RejectedCase{"OnlyOtherOptions", {"probe", "--timeout", "5"}, "--application-bundle is required"},
    RejectedCase{"InstallWithoutHandoff", {"install-staged-update", "--application-bundle", "A"},
                 "install-staged-update requires --handoff-ready-file"}),
    [](const auto& info) { return std::string(info.param.name); });

std::optional<std::string> _no_environment(const char*)
{
    return std::nullopt;
}

Arguments _accepted(const std::vector<std::string>& arguments, const EnvironmentLookup& environment = _no_environment)
{
    auto parsed = parse_update_helper_arguments(arguments, environment);
    if (const auto* error = std::get_if<ArgumentError>(&parsed))
        ADD_FAILURE() << error->message;
    return std::get<Arguments>(parsed);
}

TEST(UpdateHelperArgumentsTest, ValueIsAlwaysTheNextArgumentAndTheLastOccurrenceWins)
{
    EXPECT_EQ(_accepted({"probe", "--application-bundle", "--timeout"}).applicationBundlePath, "--timeout");
    const auto parsed = _accepted({"probe", "--timeout", "5", "--application-bundle", "A", "--application-bundle", "B"});
    EXPECT_EQ(parsed.applicationBundlePath, "B");
    EXPECT_EQ(parsed.timeoutSeconds, 5.0);
    EXPECT_EQ(_accepted({"probe", "--application-bundle", "A", "--timeout", "1e1"}).timeoutSeconds, 10.0);
}

struct TimeoutCase {
    const char* name;
    std::vector<std::string> arguments;
    double effective;
};

class UpdateHelperEffectiveTimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(UpdateHelperEffectiveTimeoutTest, FollowsTheMode)
{
    EXPECT_EQ(_accepted(GetParam().arguments).timeoutSeconds, GetParam().effective);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperEffectiveTimeoutTest, ::testing::Values(
    TimeoutCase{"ProbeDefault", {"probe", "--application-bundle", "A"}, 30.0},
    TimeoutCase{"ProbeNegative", {"probe", "--application-bundle", "A", "--timeout", "-2"}, -2.0},
    TimeoutCase{"BackgroundWithoutTimeoutHasNone", {"download-in-background", "--application-bundle", "A"}, 0.0},
    TimeoutCase{"BackgroundGiven", {"download-in-background", "--application-bundle", "A", "--timeout", "3600"}, 3600.0},
    TimeoutCase{"InstallKeepsTheValue",
                {"install-staged-update", "--application-bundle", "A", "--handoff-ready-file", "H", "--timeout", "7"},
                7.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateHelperArgumentsTest, FeedAddressComesFromTheOptionBeforeTheEnvironment)
{
    const auto empty_variable = [](const char* name) -> std::optional<std::string> {
        return std::string(name) == APPCAST_URL_ENVIRONMENT_VARIABLE ? std::optional<std::string>("")
                                                                     : std::nullopt;
    };
    EXPECT_EQ(_accepted({"probe", "--application-bundle", "A"}, empty_variable).appcastURL, std::optional<std::string>(""));
    EXPECT_EQ(_accepted({"probe", "--application-bundle", "A", "--appcast-url", "https://u/a.xml"}, empty_variable)
                  .appcastURL,
              std::optional<std::string>("https://u/a.xml"));
    EXPECT_EQ(_accepted({"probe", "--application-bundle", "A"}).appcastURL, std::nullopt);
}

TEST(UpdateHelperArgumentsTest, CommandsAreExactTexts)
{
    EXPECT_EQ(command_from_raw_text("download-in-background"), Command::downloadInBackground);
    EXPECT_EQ(command_from_raw_text("install-staged-update"), Command::installStagedUpdate);
    EXPECT_EQ(command_from_raw_text("Probe"), std::nullopt);
    EXPECT_EQ(raw_text(Command::probe), "probe");
}

}   // namespace
