#include <gtest/gtest.h>

#include "Hushlens/AppCommandLine.h"

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;              // -1: parsed
    bool minimized = false;
    std::string uri;
    std::string error_part;  // in the error text
};

class AppCommandLineCaseTest : public ::testing::TestWithParam<CommandLineCase> {};

}   // namespace

TEST_P(AppCommandLineCaseTest, ParsesLikeArgparse)
{
    const CommandLineCase& row = GetParam();
    const auto outcome = AppCommandLine::parse("OrvelEyeTracker", row.arguments);
    if (row.status < 0) {
        ASSERT_TRUE(outcome.arguments) << outcome.err;
        EXPECT_EQ(outcome.arguments->minimized, row.minimized);
        EXPECT_EQ(outcome.arguments->activation_uri, row.uri);
        return;
    }
    ASSERT_FALSE(outcome.arguments);
    EXPECT_EQ(outcome.status, row.status);
    if (row.status == 0) {
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out,
                  "usage: OrvelEyeTracker [-h] [--minimized] [activation_uri]\n\nRun application\n\n"
                  "positional arguments:\n  activation_uri\n\noptions:\n"
                  "  -h, --help   show this help message and exit\n  --minimized  Start minimized\n");
    } else {
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("usage: OrvelEyeTracker [-h] [--minimized] [activation_uri]\n"));
        EXPECT_NE(outcome.err.find("OrvelEyeTracker: error: " + row.error_part), std::string::npos) << outcome.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppCommandLineCaseTest, ::testing::Values(
    CommandLineCase{"Nothing", {}, -1, false, "", ""},
    CommandLineCase{"Minimized", {"--minimized"}, -1, true, "", ""},
    CommandLineCase{"Prefix", {"--min"}, -1, true, "", ""},
    CommandLineCase{"ShortestPrefix", {"--m"}, -1, true, "", ""},
    CommandLineCase{"Uri", {"orvel-eye-tracker-update://later?build=1"}, -1, false,
                    "orvel-eye-tracker-update://later?build=1", ""},
    CommandLineCase{"UriAndFlag", {"x", "--minimized"}, -1, true, "x", ""},
    CommandLineCase{"EmptyPositional", {""}, -1, false, "", ""},
    CommandLineCase{"AfterDoubleDash", {"--", "--minimized"}, -1, false, "--minimized", ""},
    CommandLineCase{"NegativeNumberIsValue", {"-5"}, -1, false, "-5", ""},
    CommandLineCase{"ShortHelp", {"-h"}, 0, false, "", ""},
    CommandLineCase{"Help", {"--help"}, 0, false, "", ""},
    CommandLineCase{"HelpPrefix", {"--he"}, 0, false, "", ""},
    CommandLineCase{"HelpAfterUnknown", {"--bogus", "-h"}, 0, false, "", ""},
    CommandLineCase{"Unknown", {"--bogus"}, 2, false, "", "unrecognized arguments: --bogus"},
    CommandLineCase{"TwoPositionals", {"a", "b"}, 2, false, "", "unrecognized arguments: b"},
    CommandLineCase{"QtOption", {"-platform", "x"}, 2, false, "", "unrecognized arguments: -platform"},
    CommandLineCase{"ValueForFlag", {"--minimized=yes"}, 2, false, "", "argument --minimized: ignored explicit argument 'yes'"},
    CommandLineCase{"BareDoubleDashPrefix", {"--", "a", "b"}, 2, false, "", "unrecognized arguments: b"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name the program was started by is a link's to choose: the help and the refusal tell it back without
// anything a terminal would act on.
TEST(AppCommandLineTest, TheProgramNameIsToldBackWithItsControlCharactersEscaped)
{
    const std::string name = "Orvel\x1b]0;title\x07\nfake";
    const std::string shown = "Orvel\\x1b]0;title\\x07\\x0afake";
    const auto refused = AppCommandLine::parse(name, {"--bogus"});
    EXPECT_EQ(refused.err, "usage: " + shown + " [-h] [--minimized] [activation_uri]\n" + shown
                               + ": error: unrecognized arguments: --bogus\n");
    const auto help = AppCommandLine::parse(name, {"-h"});
    EXPECT_TRUE(help.out.starts_with("usage: " + shown + " [-h] [--minimized] [activation_uri]\n\nRun application\n"))
        << help.out;
    EXPECT_EQ(AppCommandLine::parse("Orvel été", {"-h"}).out.substr(0, 18), "usage: Orvel été");
}
