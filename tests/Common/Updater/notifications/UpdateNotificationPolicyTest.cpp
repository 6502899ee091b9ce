#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Common/Updater/notification_permissions.h"
#include "Common/Updater/update_notifications.h"
#include "Common/Updater/windows_update_notification_activation.h"
#include "tests/Common/Updater/notifications/UpdateNotificationLog.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct DismissedCase {
    const char* name;
    const char* build;
    const char* dismissed;
    bool expected;
};

class SoftwareUpdateNotificationDismissedTest : public ::testing::TestWithParam<DismissedCase> {};

TEST_P(SoftwareUpdateNotificationDismissedTest, FollowsTheNumberOrTheText)
{
    EXPECT_EQ(software_update_notification_was_dismissed(GetParam().build, GetParam().dismissed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftwareUpdateNotificationDismissedTest, ::testing::Values(
    DismissedCase{"Equal", "120", "120", true},
    DismissedCase{"Higher", "121", "120", false},
    DismissedCase{"Lower", "119", "120", true},
    DismissedCase{"LeadingZeros", "0120", "120", true},
    DismissedCase{"SurroundingBlanks", " 120 ", "120", true},
    DismissedCase{"SignedLower", "-5", "+3", true},
    DismissedCase{"BeyondSixtyFourBits", "123456789012345678901234567890", "123456789012345678901234567891", true},
    DismissedCase{"NumericWithEmptyDismissed", "120", "", false},
    DismissedCase{"EmptyBuild", "", "", false},
    DismissedCase{"EqualTexts", "beta-7", "beta-7", true},
    DismissedCase{"TextsDifferInCase", "Beta-7", "beta-7", false},
    DismissedCase{"NumericAgainstText", "120", "beta", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareUpdateNotificationPolicyTest, ReadyRuleIsTheBackgroundFlag)
{
    EXPECT_TRUE(software_update_ready_notification_is_needed(true));
    EXPECT_FALSE(software_update_ready_notification_is_needed(false));
}

struct ContentCase {
    const char* name;
    const char* system;
    const char* body;
    const char* label;
};

class AutomaticReadyContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(AutomaticReadyContentTest, PicksTheTextsOfTheSystem)
{
    const auto [body, label] = automatic_software_update_ready_notification_content(GetParam().system, "2.07.1");
    EXPECT_EQ(body, GetParam().body);
    EXPECT_EQ(label, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticReadyContentTest, ::testing::Values(
    ContentCase{"Linux", "Linux", "Orvel has been updated to version 2.07.1. Relaunch to use it.", "Relaunch Now"},
    ContentCase{"Darwin", "Darwin", "Version 2.07.1 will install when you quit Orvel.", "Install and Relaunch"},
    ContentCase{"Windows", "Windows", "Version 2.07.1 will install when you close Orvel.", "Install and Relaunch"},
    ContentCase{"Empty", "", "Version 2.07.1 will install when you close Orvel.", "Install and Relaunch"},
    ContentCase{"LowerCaseLinux", "linux", "Version 2.07.1 will install when you close Orvel.", "Install and Relaunch"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareUpdateNotificationPolicyTest, BuildIsCurrentWhenOfferedOrPrepared)
{
    const auto check = UpdateCheckResult().with_available_build_id("53200");
    const auto staged = StagedUpdate().with_build_id("53100");
    EXPECT_TRUE(software_update_notification_build_is_current("53200", check, staged));
    EXPECT_TRUE(software_update_notification_build_is_current("53100", std::nullopt, staged));
    EXPECT_FALSE(software_update_notification_build_is_current("53200", std::nullopt, std::nullopt));
    EXPECT_FALSE(software_update_notification_build_is_current("", UpdateCheckResult(), StagedUpdate()));
    EXPECT_FALSE(software_update_notification_build_is_current("053200", check, std::nullopt));
}

TEST(SoftwareUpdateNotificationPolicyTest, IconPrefersTheAppImagesOwnThenTheInstallerIcon)
{
    orvel_test::ScratchFolder scratch;
    const auto appdir = scratch / "AppDir";
    const auto root = scratch / "root";
    const auto installer = root / "Hushlens/Variant/Tandel/Assets/Installer/app_icon_64x64.png";
    EXPECT_EQ(_linux_notification_icon("", root), "");

    scratch.write_file("root/Hushlens/Variant/Tandel/Assets/Installer/app_icon_64x64.png", "png");
    EXPECT_EQ(_linux_notification_icon(appdir.string(), root), std::filesystem::canonical(installer).string());

    std::filesystem::create_directories(appdir / "com.corvane.OrvelEyeTracker-notification.png");   // a folder
    EXPECT_EQ(_linux_notification_icon(appdir.string(), root), std::filesystem::canonical(installer).string());
    std::filesystem::remove(appdir / "com.corvane.OrvelEyeTracker-notification.png");

    const auto target = scratch.write_file("elsewhere/icon.png", "png");
    std::filesystem::create_symlink(target, appdir / "com.corvane.OrvelEyeTracker-notification.png");
    EXPECT_EQ(_linux_notification_icon(appdir.string(), root), std::filesystem::canonical(target).string());
}

TEST(NotificationPermissionsTest, GuidanceForUndecidedDeniedAndProvisionalOnly)
{
    using Status = NotificationAuthorizationStatus;
    EXPECT_TRUE(should_show_notification_permission_guidance(Status::NOT_DETERMINED));
    EXPECT_TRUE(should_show_notification_permission_guidance(Status::DENIED));
    EXPECT_TRUE(should_show_notification_permission_guidance(Status::PROVISIONAL));
    EXPECT_FALSE(should_show_notification_permission_guidance(Status::AUTHORIZED));
    EXPECT_FALSE(should_show_notification_permission_guidance(Status::EPHEMERAL));
    EXPECT_EQ(notification_authorization_status(), Status::AUTHORIZED);   // the stand-in's answer here
}

using WindowsNotificationWaitTest = UpdateNotificationLogTest;

TEST_F(WindowsNotificationWaitTest, LogsTheSubmittingProcesssOutcome)
{
    _wait_for_windows_notification_process([] { return 0; }, "ready", "53200");
    EXPECT_TRUE(logged("Windows actionable update notification submitted: kind= ready  build= 53200"));
    _wait_for_windows_notification_process([] { return 1; }, "available", "7");
    EXPECT_TRUE(logged("(WARNING"));
    EXPECT_TRUE(logged("Windows actionable update notification process failed: exit_code= 1  kind= available  build= 7"));
}

}   // namespace

namespace {

TEST(SoftwareUpdateNotificationPolicyTest, SourceRunFindsTheInstallerIconOfTheCheckout)
{
    const orvel_test::ScopedEnv no_appdir("APPDIR", std::nullopt);
    const std::string icon = _linux_notification_icon();
    EXPECT_TRUE(icon.ends_with("Hushlens/Variant/Tandel/Assets/Installer/app_icon_64x64.png")) << icon;
    EXPECT_TRUE(std::filesystem::is_regular_file(icon));
}

}   // namespace
