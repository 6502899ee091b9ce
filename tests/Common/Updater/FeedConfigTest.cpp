#include <stdexcept>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Common/Updater/feed_config.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/ConfigIni.h"
#include "tests/support/ScratchLocale.h"

namespace {

struct BuildCase {
    const char* name;
    std::string base;
    std::string token;
    std::string path;
    std::string url;
};

class FeedConfigBuildUrlTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(FeedConfigBuildUrlTest, JoinsAndMergesTheToken)
{
    const auto& c = GetParam();
    EXPECT_EQ(UpdateFeedConfig(c.base, c.token).build_url(c.path), c.url);
}

const std::string B = "https://feed.example/orvel";

INSTANTIATE_TEST_SUITE_P(Cases, FeedConfigBuildUrlTest, ::testing::Values(
    BuildCase{"OneSlash", B, "", "channels.json", B + "/channels.json"},
    BuildCase{"ManySlashesEachSide", B + "///", "", "///channels.json", B + "/channels.json"},
    BuildCase{"EmptyPath", B, "", "", B + "/"},
    BuildCase{"UpperCaseSchemeIsRelative", B, "", "HTTPS://other/x", B + "/HTTPS://other/x"},
    BuildCase{"MixedCaseSchemeIsRelative", B, "", "Http://other/x", B + "/Http://other/x"},
    BuildCase{"AbsoluteIgnoresBase", B, "", "http://other.example/a.json", "http://other.example/a.json"},
    BuildCase{"AbsoluteGetsToken", B, "sv=1&sig=s", "https://other.example/a.json", "https://other.example/a.json?sv=1&sig=s"},
    BuildCase{"EmptyTokenKeepsEmptyQuery", B, "", "a.json?", B + "/a.json?"},
    BuildCase{"EmptyTokenKeepsEmptyFragment", B, "", "a.json#", B + "/a.json#"},
    BuildCase{"NoQueryGetsQuestionMark", B, "sv=1", "a.json", B + "/a.json?sv=1"},
    BuildCase{"QueryGetsAmpersand", B, "sv=1", "a.json?x=2", B + "/a.json?x=2&sv=1"},
    BuildCase{"FragmentStaysLast", B, "sv=1", "a.json?x=2#part", B + "/a.json?x=2&sv=1#part"},
    BuildCase{"LeadingQuestionMarkDropped", B, "?sv=1", "a.json", B + "/a.json?sv=1"},
    BuildCase{"DoubleQuestionMarkKeepsSecond", B, "??sv=1", "a.json", B + "/a.json??sv=1"},
    BuildCase{"ExistingSigKept", B, "sv=1", "a.json?sig=own", B + "/a.json?sig=own"},
    BuildCase{"ExistingSigAnyCase", B, "sv=1", "a.json?x=1&SiG=own", B + "/a.json?x=1&SiG=own"},
    BuildCase{"ExistingSigPercentEncoded", B, "sv=1", "a.json?%73ig=own", B + "/a.json?%73ig=own"},
    BuildCase{"ExistingSigWithoutValue", B, "sv=1", "a.json?sig", B + "/a.json?sig"},
    BuildCase{"ExistingSigLongS", B, "sv=1", "a.json?%C5%BFig=x", B + "/a.json?%C5%BFig=x"},
    BuildCase{"NameEndingInSigGetsToken", B, "sv=1", "a.json?xsig=1", B + "/a.json?xsig=1&sv=1"},
    BuildCase{"BaseOfSlashesOnly", "///", "", "a.json", "/a.json"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedactCase {
    const char* name;
    std::string token;
    std::string text;
    std::string redacted;
};

class FeedConfigRedactTest : public ::testing::TestWithParam<RedactCase> {};

TEST_P(FeedConfigRedactTest, HidesTokenAndSignatures)
{
    const auto& c = GetParam();
    EXPECT_EQ(redact_sas_token_from_text(c.text, c.token), c.redacted);
    // Qt gives the program the user's locale, and a Turkish one has its own case for 'I'.
    const orvel_test::ScratchLocale turkish("tr_TR");
    if (turkish.failure())
        GTEST_SKIP() << *turkish.failure();
    EXPECT_EQ(redact_sas_token_from_text(c.text, c.token), c.redacted) << "under a Turkish locale";
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedConfigRedactTest, ::testing::Values(
    RedactCase{"TokenWithAndWithoutQuestionMark", "?sv=1&se=2", "a?sv=1&se=2 b sv=1&se=2",
               "a<redacted-sas-token> b <redacted-sas-token>"},
    RedactCase{"SigWithoutToken", "", "https://h/a?x=1&sig=abc%2B/", "https://h/a?x=1&sig=<redacted-sas-signature>"},
    RedactCase{"SigKeepsItsCase", "", "u?SIG=abc", "u?SIG=<redacted-sas-signature>"},
    RedactCase{"SigEmptyBeforeAmpersand", "", "u?sig=&x=1", "u?sig=&x=1"},
    RedactCase{"SigEmptyBeforeSpace", "", "u?sig= x", "u?sig= x"},
    RedactCase{"SigEmptyBeforeQuote", "", "u?sig=\"x", "u?sig=\"x"},
    RedactCase{"SigEmptyBeforeAngle", "", "u?sig=<x", "u?sig=<x"},
    RedactCase{"SigAtEnd", "", "u?sig=", "u?sig="},
    RedactCase{"SigValueEndsAtQuote", "", "'u?sig=abc' next", "'u?sig=<redacted-sas-signature>' next"},
    RedactCase{"NameOnlyEndingInSig", "", "u?xsig=abc", "u?xsig=abc"},
    RedactCase{"FragmentIsPartOfTheValue", "", "u?sig=abc#frag more", "u?sig=<redacted-sas-signature> more"},
    RedactCase{"TwoSignatures", "", "a?sig=1&b=2&sig=3", "a?sig=<redacted-sas-signature>&b=2&sig=<redacted-sas-signature>"},
    RedactCase{"LongS", "", "u?\u017Fig=abc", "u?\u017Fig=<redacted-sas-signature>"},
    RedactCase{"LongSWithCapitals", "", "u?x=1&\u017FIG=abc", "u?x=1&\u017FIG=<redacted-sas-signature>"},
    RedactCase{"PercentEncodedName", "", "u?%73ig=abc", "u?%73ig=<redacted-sas-signature>"},
    RedactCase{"PercentEncodedLongS", "", "u?%C5%BF%49%47=abc", "u?%C5%BF%49%47=<redacted-sas-signature>"},
    RedactCase{"LongSNameWithMore", "", "u?\u017Figx=abc", "u?\u017Figx=abc"},
    RedactCase{"EscapedOtherName", "", "u?%73ix=abc", "u?%73ix=abc"},
    RedactCase{"PasswordInAddress", "", "HTTP Error 401 for http://alice:s3cret@host/orvel/a.json",
               "HTTP Error 401 for http://alice:<redacted-password>@host/orvel/a.json"},
    RedactCase{"PasswordAndToken", "sv=1&sig=s", "https://u:p@f/a.json?sv=1&sig=s",
               "https://u:<redacted-password>@f/a.json?<redacted-sas-token>"},
    RedactCase{"PasswordBeforePortAndEnd", "", "'https://u:p@f:8443' and https://v:q@g",
               "'https://u:<redacted-password>@f:8443' and https://v:<redacted-password>@g"},
    RedactCase{"PasswordUpToTheLastAt", "", "https://u:p@ss\"x@f/a", "https://u:<redacted-password>@f/a"},
    RedactCase{"UserWithoutPassword", "", "https://u@f/", "https://u@f/"},
    RedactCase{"EmptyPassword", "", "https://u:@f/", "https://u:@f/"},
    RedactCase{"AtOnlyInPath", "", "https://f:80/a:b@c", "https://f:80/a:b@c"},
    RedactCase{"PortThenAnotherFieldWithAt", "", R"({"feed":"http://host:8080","contact":"ops@example.org"})",
               R"({"feed":"http://host:8080","contact":"ops@example.org"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeedConfigTest, LoggingUrlShowsMarkersWhereSecretsStood)
{
    const UpdateFeedConfig config(B, "?sv=1&se=2");
    EXPECT_EQ(config.build_url_for_logging("a.json"), B + "/a.json<redacted-sas-token>");
    EXPECT_EQ(config.build_url_for_logging("a.json?Sig=own"), B + "/a.json?Sig=<redacted-sas-signature>");
    EXPECT_EQ(UpdateFeedConfig(B, "sv=1&sig=secret").build_url_for_logging("a.json"), B + "/a.json?<redacted-sas-token>");
    EXPECT_EQ(UpdateFeedConfig("https://u:p@feed.example/orvel", "?sv=1").build_url_for_logging("a.json"),
              "https://u:<redacted-password>@feed.example/orvel/a.json<redacted-sas-token>");
}

TEST(FeedConfigTest, EverySignatureSpellingTheMergeKeepsIsHiddenInTheLog)
{
    const UpdateFeedConfig config(B, "?sv=1&se=2");
    const auto every_spelling = [&](const char* where) {
        for (const std::string name : {"sig", "SiG", "SIG", "\u017Fig", "\u017FIG", "%73ig", "%C5%BFig"}) {
            const std::string address = "a.json?" + name + "=own";
            // The address already carries a signature, so the merge adds no token.
            EXPECT_EQ(config.build_url(address), B + "/" + address) << name << where;
            EXPECT_EQ(config.build_url_for_logging(address), B + "/a.json?" + name + "=<redacted-sas-signature>")
                << name << where;
        }
    };
    every_spelling("");
    const orvel_test::ScratchLocale turkish("tr_TR");
    if (turkish.failure())
        GTEST_SKIP() << *turkish.failure();
    every_spelling(" under a Turkish locale");
}

TEST(FeedConfigTest, UnbalancedBracketsFailOnlyWithAToken)
{
    EXPECT_EQ(UpdateFeedConfig(B).build_url("http://[::1/a"), "http://[::1/a");
    EXPECT_THROW(UpdateFeedConfig(B, "sv=1").build_url("http://[::1/a"), std::invalid_argument);
}

TEST(FeedConfigTest, RecordsCompareAndHashByValue)
{
    const UpdateFeedConfig a(B, "t", 60);
    EXPECT_EQ(a, UpdateFeedConfig(B, "t", 60));
    EXPECT_NE(a, a.with_check_interval_minutes(61));
    EXPECT_EQ(a.with_sas_token("u").sas_token(), "u");
    std::unordered_set<UpdateFeedConfig> set{a, UpdateFeedConfig(B, "t", 60)};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(UpdateFeedConfig().feed_base_url(), DEFAULT_PUBLIC_FEED_BASE_URL);
    EXPECT_EQ(UpdateFeedConfig().check_interval_minutes(), 1440);
}

struct IniCase {
    const char* name;
    std::string base;
    std::int64_t interval;
    std::string expected_base;
    std::int64_t expected_interval;
};

class FeedConfigFromIniTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(FeedConfigFromIniTest, NormalisesBaseAndInterval)
{
    const auto& c = GetParam();
    ConfigIni ini;
    ini.update_feed_base_url = c.base;
    ini.update_check_interval_minutes = c.interval;
    ini.update_feed_sas_token = " ?tok ";
    const auto config = update_feed_config_from_config_ini(ini);
    EXPECT_EQ(config.feed_base_url(), c.expected_base);
    EXPECT_EQ(config.check_interval_minutes(), c.expected_interval);
    EXPECT_EQ(config.sas_token(), " ?tok ");
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedConfigFromIniTest, ::testing::Values(
    IniCase{"EmptyBaseGivesDefault", "", 1440, std::string(DEFAULT_PUBLIC_FEED_BASE_URL), 1440},
    IniCase{"TrailingSlashesRemoved", "https://f/x//", 1440, "https://f/x", 1440},
    IniCase{"SlashesOnlyBecomeEmpty", "///", 1440, "", 1440},
    IniCase{"ZeroGivesOne", "https://f", 0, "https://f", 1},
    IniCase{"NegativeGivesOne", "https://f", -5, "https://f", 1},
    IniCase{"LargestKept", "https://f", 35791, "https://f", 35791},
    IniCase{"AboveLargestLowered", "https://f", 35792, "https://f", 35791}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeedConfigTest, NonNumericIntervalInTheFileGivesTheDefault)
{
    const ConfigIni ini = AppPrepare::config_from_ini_text(
        std::string("[Updates]\nFeedBaseUrl = https://f/o/\nCheckIntervalMinutes = often\n"));
    const auto config = update_feed_config_from_config_ini(ini);
    EXPECT_EQ(config.check_interval_minutes(), 1440);
    EXPECT_EQ(config.feed_base_url(), "https://f/o");
}

}   // namespace
