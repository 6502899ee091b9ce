#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Updater/windows_update_notification_activation.h"

namespace {

using Parsed = std::optional<std::pair<std::string, std::string>>;

TEST(WindowsUpdateNotificationActivationTest, FindsTheUriAfterTheProgramPathInItsOwnCase)
{
    EXPECT_EQ(windows_update_notification_activation_uri(
                  {"app.exe", "--minimized", "ORVEL-EYE-TRACKER-UPDATE://action?action=install&build=12345"}),
              "ORVEL-EYE-TRACKER-UPDATE://action?action=install&build=12345");
    EXPECT_EQ(windows_update_notification_activation_uri({"orvel-eye-tracker-update://action?action=later&build=1"}),
              "");
    EXPECT_EQ(windows_update_notification_activation_uri({"app.exe", "orvel-eye-tracker-update",
                                                          "orvel-eye-tracker-update:x"}),
              "");
}

struct ParseCase {
    const char* name;
    const char* uri;
    Parsed expected;
};

class WindowsUpdateNotificationParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WindowsUpdateNotificationParseTest, ParsesOnlyValidActionUris)
{
    EXPECT_EQ(parse_windows_update_notification_activation_uri(GetParam().uri), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsUpdateNotificationParseTest, ::testing::Values(
    ParseCase{"ActionLowerCased", "orvel-eye-tracker-update://action?action=INSTALL&build=12345",
              std::pair{"install", "12345"}},
    ParseCase{"AuthorityAnyCasePathAndFragmentIgnored", "orvel-eye-tracker-update://ACTION/?build=7&action=later#x",
              std::pair{"later", "7"}},
    ParseCase{"FirstActionCounts", "orvel-eye-tracker-update://action?action=later&action=install&build=1",
              std::pair{"later", "1"}},
    ParseCase{"PlusIsABlankBuild", "orvel-eye-tracker-update://action?action=prepare&build=+",
              std::pair{"prepare", " "}},
    ParseCase{"BuildKeepsItsCase", "orvel-eye-tracker-update://action?action=later&build=AbC",
              std::pair{"later", "AbC"}},
    ParseCase{"OtherScheme", "https://action?action=later&build=1", std::nullopt},
    ParseCase{"AuthorityActions", "orvel-eye-tracker-update://actions?action=later&build=1", std::nullopt},
    ParseCase{"UnknownAction", "orvel-eye-tracker-update://action?action=open&build=1", std::nullopt},
    ParseCase{"EmptyBuild", "orvel-eye-tracker-update://action?action=later&build=", std::nullopt},
    ParseCase{"MissingBuild", "orvel-eye-tracker-update://action?action=later", std::nullopt},
    ParseCase{"MissingAction", "orvel-eye-tracker-update://action?build=1", std::nullopt},
    ParseCase{"NameInCapitals", "orvel-eye-tracker-update://action?Action=later&build=1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsUpdateNotificationActivationTest, BuiltUrisRoundTripAndEncodeReservedCharacters)
{
    EXPECT_EQ(windows_update_notification_action_uri("install", "12 34"),
              "orvel-eye-tracker-update://action?action=install&build=12+34");
    EXPECT_EQ(windows_update_notification_action_uri("later", "a/b&c=d"),
              "orvel-eye-tracker-update://action?action=later&build=a%2Fb%26c%3Dd");
    for (const char* action : {"later", "prepare", "install"}) {
        for (const char* build : {"53200", "a/b&c=d", "é 1~_.-", "%41+"}) {
            EXPECT_EQ(parse_windows_update_notification_activation_uri(windows_update_notification_action_uri(action, build)),
                      (Parsed{std::pair{action, build}}))
                << action << " " << build;
        }
    }
}

TEST(WindowsUpdateNotificationActivationTest, BuildingRefusesUnknownActionsAndEmptyBuilds)
{
    EXPECT_THROW(windows_update_notification_action_uri("Install", "1"), InvalidWindowsUpdateNotificationAction);
    try {
        windows_update_notification_action_uri("later", "");
        ADD_FAILURE() << "no error";
    } catch (const InvalidWindowsUpdateNotificationAction& error) {
        EXPECT_STREQ(error.what(), "Invalid Windows update notification action");
    }
}

TEST(WindowsUpdateNotificationActivationTest, ProtocolCommandQuotesAsTheWindowsRuntimeReadsIt)
{
    EXPECT_EQ(windows_update_notification_protocol_command("C:\\Program Files\\App\\app.exe", {}),
              "\"C:\\Program Files\\App\\app.exe\" \"%1\"");
    EXPECT_EQ(windows_update_notification_protocol_command("C:\\App\\app.exe", {"ignored.py"}),
              "C:\\App\\app.exe \"%1\"");
    EXPECT_EQ(windows_command_line({"a\"b", "", "c d\\", "e\\\\\"f"}), "a\\\"b \"\" \"c d\\\\\" e\\\\\\\\\\\"f");
}

TEST(WindowsUpdateNotificationActivationTest, WindowsOnlyOperationsAnswerFalseHere)
{
    EXPECT_FALSE(register_windows_update_notification_protocol("/opt/app"));
    EXPECT_FALSE(show_windows_update_notification("available", "1", "t", "b", "Later", "Update Now"));
    EXPECT_FALSE(forward_windows_update_notification_activation_to_running_instance(
        {"app", "orvel-eye-tracker-update://action?action=later&build=1"}, "Orvel", "app", "window"));
}

}   // namespace
