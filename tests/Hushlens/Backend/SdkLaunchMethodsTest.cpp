#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Hushlens/Backend/sdk_launch_methods.h"

namespace {

using Kind = PackageTree::RuntimePackageKind;

struct LaunchCase
{
    const char* name;
    Kind kind;
    std::optional<std::string> environment_variant;
    std::optional<std::string> explicit_variant;
    bool demo;
    std::vector<OrvelSdkLaunchMethod> expected;
};

void PrintTo(const LaunchCase& row, std::ostream* os)
{
    *os << row.name;
}

const std::string FULL = "steam://run/480001";
const std::string DEMO = "steam://run/480002";
const std::string BUNDLE = "/Applications/Orvel Eye Tracker.app";

class SdkLaunchMethodsTest : public ::testing::TestWithParam<LaunchCase>
{
protected:
    void TearDown() override { set_sdk_launch_facts_for_testing(nullptr); }
};

TEST_P(SdkLaunchMethodsTest, OffersWhatThePackageCanLaunch)
{
    const LaunchCase& row = GetParam();
    set_sdk_launch_facts_for_testing([&row] {
        return SdkLaunchFacts{row.environment_variant, row.kind, std::filesystem::path(BUNDLE) / "Contents", 480001, 480002};
    });
    EXPECT_EQ(build_orvel_sdk_launch_methods(row.demo, row.explicit_variant), row.expected);
}

const OrvelSdkLaunchMethod URI_FULL{OrvelSdkLaunchMethodKind::URI, FULL, {}};
const OrvelSdkLaunchMethod APP{OrvelSdkLaunchMethodKind::APP_BUNDLE, BUNDLE, {}};

INSTANTIATE_TEST_SUITE_P(
    Table, SdkLaunchMethodsTest,
    ::testing::Values(
        LaunchCase{"SourceStandalone", Kind::Source, "standalone", std::nullopt, false, {URI_FULL}},
        LaunchCase{"SourceDemo", Kind::Source, "standalone", std::nullopt, true,
                   {OrvelSdkLaunchMethod{OrvelSdkLaunchMethodKind::URI, DEMO, {}}}},
        LaunchCase{"SourceWithoutVariant", Kind::Source, std::nullopt, std::nullopt, false, {URI_FULL}},
        LaunchCase{"BundleStandalone", Kind::MacOSAppBundle, "standalone", std::nullopt, false, {APP}},
        LaunchCase{"BundleSteamInCapitals", Kind::MacOSAppBundle, "STEAM", std::nullopt, false, {URI_FULL}},
        LaunchCase{"BundleSteamMixedCase", Kind::MacOSAppBundle, "StEaM", std::nullopt, false, {URI_FULL}},
        LaunchCase{"BundleSteamWithLeadingBlank", Kind::MacOSAppBundle, " steam", std::nullopt, false, {APP}},
        LaunchCase{"BundleExplicitEmptyVariant", Kind::MacOSAppBundle, "steam", std::string(), false, {APP}},
        LaunchCase{"BundleExplicitSteam", Kind::MacOSAppBundle, "standalone", std::string("steam"), false, {URI_FULL}},
        LaunchCase{"AppImageStandalone", Kind::LinuxAppImage, "standalone", std::nullopt, false, {}},
        LaunchCase{"WindowsFolderStandalone", Kind::WindowsFrozenDist, "standalone", std::nullopt, false, {}},
        LaunchCase{"SteamDepotSteam", Kind::LinuxSteamDepot, "steam", std::nullopt, false, {URI_FULL}},
        LaunchCase{"SteamDepotStandalone", Kind::LinuxSteamDepot, "standalone", std::nullopt, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdkLaunchMethodsFunctionsTest, BundleWithoutContentsFolderOffersNothing)
{
    set_sdk_launch_facts_for_testing(
        [] { return SdkLaunchFacts{"standalone", Kind::MacOSAppBundle, std::nullopt, 1, 2}; });
    EXPECT_TRUE(build_orvel_sdk_launch_methods().empty());
    set_sdk_launch_facts_for_testing(nullptr);
}

TEST(SdkLaunchMethodsFunctionsTest, SteamUrisDifferOnlyInTheId)
{
    set_sdk_launch_facts_for_testing([] { return SdkLaunchFacts{std::nullopt, Kind::Source, std::nullopt, 480001, 7}; });
    EXPECT_EQ(steam_launch_uri_for_app(false), FULL);
    EXPECT_EQ(steam_launch_uri_for_app(true), "steam://run/7");
    set_sdk_launch_facts_for_testing(nullptr);
    EXPECT_STREQ(toString(OrvelSdkLaunchMethodKind::URI), "uri");
    EXPECT_STREQ(toString(OrvelSdkLaunchMethodKind::EXECUTABLE), "executable");
    EXPECT_STREQ(toString(OrvelSdkLaunchMethodKind::APP_BUNDLE), "app_bundle");
}

}   // namespace
