#include <filesystem>

#include <gtest/gtest.h>

#include "Hushlens/AppPrepare.h"
#include "Hushlens/ConfigIni.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct ConfigCase {
    const char* name;
    const char* text;
    std::function<void(ConfigIni&)> expect;   // turns the defaults into the expected record
};

class ConfigIniCaseTest : public ::testing::TestWithParam<ConfigCase> {};

}   // namespace

TEST_P(ConfigIniCaseTest, ReadsRecordFromFileText)
{
    ConfigIni expected;
    GetParam().expect(expected);
    EXPECT_EQ(AppPrepare::config_from_ini_text(std::string(GetParam().text)), expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigIniCaseTest, ::testing::Values(
    ConfigCase{"Empty", "", [](ConfigIni&) {}},
    ConfigCase{"KeyBeforeSection", "Execution = Verbose\n[Debug]\nStartup = Verbose\n", [](ConfigIni&) {}},
    ConfigCase{"LowerCaseHeader", "[debug]\nExecution = Verbose\nSentryEnabled = false\n", [](ConfigIni&) {}},
    ConfigCase{"LowerCaseKey", "[Debug]\nexecution = Verbose\n",
               [](ConfigIni& c) { c.debug_execution_mode = DebugMode::Verbose; }},
    ConfigCase{"LowerCaseValue", "[Debug]\nExecution = verbose\n", [](ConfigIni&) {}},
    ConfigCase{"NumberValue", "[Debug]\nExecution = 3\n", [](ConfigIni&) {}},
    ConfigCase{"TrailingRemark", "[Debug]\nExecution = Verbose ; remark\n", [](ConfigIni&) {}},
    ConfigCase{"AllModes", "[Debug]\nExecution = Standard\nStartup = Verbose\nAuth = Standard\n",
               [](ConfigIni& c) {
                   c.debug_execution_mode = DebugMode::Standard;
                   c.debug_startup_mode = DebugMode::Verbose;
                   c.debug_auth_mode = DebugMode::Standard;
               }},
    ConfigCase{"SentryNo", "[Debug]\nSentryEnabled = no\n", [](ConfigIni&) {}},
    ConfigCase{"SentryEmpty", "[Debug]\nSentryEnabled =\n", [](ConfigIni&) {}},
    ConfigCase{"SentryUpperFalse", "[Debug]\nSentryEnabled = FALSE\n", [](ConfigIni& c) { c.sentry_enabled = false; }},
    ConfigCase{"DetailedTrue", "[Debug]\nDetailedFilters = TRUE\n",
               [](ConfigIni& c) { c.debug_detailed_filters_mode = true; }},
    ConfigCase{"DetailedOne", "[Debug]\nDetailedFilters = 1\n", [](ConfigIni&) {}},
    ConfigCase{"AnalyticsYes", "[General]\nAnonymousAppUsageForAnalytics = yes\n",
               [](ConfigIni& c) { c.anonymous_app_usage_for_analytics_mode = false; }},
    ConfigCase{"AnalyticsTrue", "[General]\nAnonymousAppUsageForAnalytics = True\n", [](ConfigIni&) {}},
    ConfigCase{"DriverBoth", "[Drivers]\nWebcamPrioritizedDriver = Both\n",
               [](ConfigIni& c) { c.webcam_prioritized_driver = DriverPriority::Both; }},
    ConfigCase{"DriverUnknown", "[Drivers]\nWebcamPrioritizedDriver = both\n", [](ConfigIni&) {}},
    ConfigCase{"IntervalThirty", "[Updates]\nCheckIntervalMinutes = 30\n",
               [](ConfigIni& c) { c.update_check_interval_minutes = 30; }},
    ConfigCase{"IntervalZero", "[Updates]\nCheckIntervalMinutes = 0\n",
               [](ConfigIni& c) { c.update_check_interval_minutes = 1; }},
    ConfigCase{"IntervalNegative", "[Updates]\nCheckIntervalMinutes = -5\n",
               [](ConfigIni& c) { c.update_check_interval_minutes = 1; }},
    ConfigCase{"IntervalLarge", "[Updates]\nCheckIntervalMinutes = 100000\n",
               [](ConfigIni& c) { c.update_check_interval_minutes = 100000; }},
    ConfigCase{"IntervalFraction", "[Updates]\nCheckIntervalMinutes = 1.5\n", [](ConfigIni&) {}},
    ConfigCase{"IntervalWords", "[Updates]\nCheckIntervalMinutes = abc\n", [](ConfigIni&) {}},
    ConfigCase{"IntervalEmpty", "[Updates]\nCheckIntervalMinutes =\n", [](ConfigIni&) {}},
    ConfigCase{"TokenRaw", "[Updates]\nFeedSasToken = sv=1&sig=a%2Bb%3D\n",
               [](ConfigIni& c) { c.update_feed_sas_token = "sv=1&sig=a%2Bb%3D"; }},
    ConfigCase{"UrlEncodedUnreadable", "[Updates]\nFeedBaseUrl = https://h/a%20b\n", [](ConfigIni&) {}},
    ConfigCase{"UrlDoubledPercent", "[Updates]\nFeedBaseUrl = https://h/a%%20b\n",
               [](ConfigIni& c) { c.update_feed_base_url = "https://h/a%20b"; }},
    ConfigCase{"UrlFromDefault", "[DEFAULT]\nhost = https://h\n[Updates]\nFeedBaseUrl = %(host)s/feed\n",
               [](ConfigIni& c) { c.update_feed_base_url = "https://h/feed"; }},
    ConfigCase{"TwoUpdatesSections", "[Updates]\nFeedBaseUrl = a\n[Updates]\nCheckIntervalMinutes = 5\n",
               [](ConfigIni&) {}},
    ConfigCase{"KeyTwiceOtherCase", "[Debug]\nExecution = Verbose\nEXECUTION = Standard\n", [](ConfigIni&) {}},
    ConfigCase{"InvalidUtf8", "[Debug]\nExecution = Verbose\nAuth = \xc3\x28\n", [](ConfigIni&) {}},
    ConfigCase{"ContinuedValueIsNoMember", "[Debug]\nExecution = Verbose\n  more\n", [](ConfigIni&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigIniTest, NoFileGivesDefaults)
{
    EXPECT_EQ(AppPrepare::config_from_ini_text(std::nullopt), ConfigIni{});
}

TEST(ConfigIniTest, LoggedFormOfDefaultsMatchesTheLogLine)
{
    ConfigIni config;
    config.user_id_for_anonymous_analytics = "0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b";
    EXPECT_EQ(AppPrepare::_config_ini_for_logging(config).repr(),
              "ConfigIni(debug_execution_mode=<DebugMode.Default: 1>, debug_startup_mode=<DebugMode.Default: 1>, "
              "debug_auth_mode=<DebugMode.Default: 1>, webcam_prioritized_driver=<DriverPriority.Modern: 2>, "
              "debug_detailed_filters_mode=False, anonymous_app_usage_for_analytics_mode=True, sentry_enabled=True, "
              "user_id_for_anonymous_analytics='0f8e2a5c-7d41-4b6e-9a3f-1c2d3e4f5a6b', update_feed_base_url='', "
              "update_feed_sas_token='', update_check_interval_minutes=1440)");
}

TEST(ConfigIniTest, TokenIsRedactedOnlyInTheLoggedCopy)
{
    ConfigIni config;
    config.update_feed_sas_token = "sig=secret";
    config.update_feed_base_url = "https://feed.example/x";
    config.debug_execution_mode = DebugMode::Verbose;
    const ConfigIni logged = AppPrepare::_config_ini_for_logging(config);
    EXPECT_EQ(config.update_feed_sas_token, "sig=secret");
    EXPECT_EQ(logged.update_feed_sas_token, "<redacted>");
    ConfigIni expected = config;
    expected.update_feed_sas_token = "<redacted>";
    EXPECT_EQ(logged, expected);
    EXPECT_NE(logged.repr().find("debug_execution_mode=<DebugMode.Verbose: 3>"), std::string::npos);
    EXPECT_EQ(logged.repr().find("secret"), std::string::npos);
}

TEST(ConfigIniTest, FeedPasswordIsRedactedOnlyInTheLoggedCopy)
{
    ConfigIni config;
    config.update_feed_base_url = "http://alice:s3cret@feed.example/orvel";
    const ConfigIni logged = AppPrepare::_config_ini_for_logging(config);
    EXPECT_EQ(config.update_feed_base_url, "http://alice:s3cret@feed.example/orvel");
    EXPECT_EQ(logged.update_feed_base_url, "http://alice:<redacted-password>@feed.example/orvel");
    EXPECT_EQ(logged.repr().find("s3cret"), std::string::npos);
    // A user name alone is no secret, and the record is the same.
    config.update_feed_base_url = "https://u@feed.example/";
    EXPECT_EQ(AppPrepare::_config_ini_for_logging(config), config);
}

class ConfigIniFileTest : public ::testing::Test
{
protected:
    void SetUp() override { AppPrepare::reset_for_testing(); }
    void TearDown() override { AppPrepare::reset_for_testing(); }
    orvel_test::ScratchFolder _scratch;
};

TEST_F(ConfigIniFileTest, ReadsTheFileIntoTheRecord)
{
    const auto path = _scratch.write_file("config.ini", "[Debug]\nStartup = Standard\n");
    AppPrepare::_load_global_config_ini_file(path.string());
    EXPECT_EQ(AppPrepare::config().debug_startup_mode, DebugMode::Standard);
}

// What the reader refuses stays the defaults, and why is kept for the start to say.
struct RefusedFileCase {
    const char* name;
    std::string text;
    const char* why;
};

class ConfigIniRefusedFileTest : public ConfigIniFileTest, public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P(ConfigIniRefusedFileTest, GivesDefaultsAndSaysWhy)
{
    const auto path = _scratch.write_file("config.ini", GetParam().text);
    AppPrepare::_load_global_config_ini_file(path.string());
    EXPECT_EQ(AppPrepare::config(), ConfigIni{});
    EXPECT_EQ(AppPrepare::config_ini_unread(), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigIniRefusedFileTest, ::testing::Values(
    RefusedFileCase{"KeyTwice",
                    "[Debug]\nExecution = Standard\n\n[Updates]\nCheckIntervalMinutes = 30\n"
                    "CheckIntervalMinutes = 60\n",
                    "line 6: the key checkintervalminutes is given twice in [Updates]"},
    RefusedFileCase{"LineWithoutSeparator", "[Debug]\nExecution = Standard\nnotes about this file\n",
                    "line 3: a line without \"=\" or \":\""},
    RefusedFileCase{"ByteOrderMarkBeforeTheFirstSection", "\xef\xbb\xbf[Debug]\r\nExecution = Standard\r\n",
                    "line 1: a byte order mark before the first section"},
    RefusedFileCase{"Utf16", std::string("\xff\xfe[\0D\0e\0b\0u\0g\0]\0\r\0\n\0", 20),
                    "line 1: the text is not UTF-8"},
    RefusedFileCase{"InvalidUtf8", "[Debug]\nExecution = Standard\nAuth = Standard \xe9t\xe9\n",
                    "line 3: the text is not UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigIniFileTest, ARefusalIsForgottenWhenTheNextLoadReadsTheFile)
{
    const auto path = _scratch.write_file("config.ini", "[Debug]\n[Debug]\n");
    AppPrepare::_load_global_config_ini_file(path.string());
    ASSERT_TRUE(AppPrepare::config_ini_unread());
    _scratch.write_file("config.ini", "[Debug]\nStartup = Standard\n");
    AppPrepare::_load_global_config_ini_file(path.string());
    EXPECT_EQ(AppPrepare::config_ini_unread(), std::nullopt);
    EXPECT_EQ(AppPrepare::config().debug_startup_mode, DebugMode::Standard);
}

TEST_F(ConfigIniFileTest, MissingFileOrFolderAtPathGivesDefaults)
{
    AppPrepare::_load_global_config_ini_file((_scratch / "config.ini").string());
    EXPECT_EQ(AppPrepare::config(), ConfigIni{});
    std::filesystem::create_directory(_scratch / "folder.ini");
    AppPrepare::_load_global_config_ini_file((_scratch / "folder.ini").string());
    EXPECT_EQ(AppPrepare::config(), ConfigIni{});
}
