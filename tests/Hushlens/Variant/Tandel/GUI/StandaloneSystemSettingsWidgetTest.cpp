#include <string>

#include <gtest/gtest.h>

#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace {

struct VersionCase {
    const char* name;
    const char* version;
    const char* pretty;
};

class PrettySoftwareUpdateVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(PrettySoftwareUpdateVersionTest, WritesEachPartAsItsShortestInteger)
{
    EXPECT_EQ(_prettySoftwareUpdateVersion(GetParam().version), QString(GetParam().pretty));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrettySoftwareUpdateVersionTest, ::testing::Values(
    VersionCase{"LeadingZeros", "2.06.0003", "2.6.3"},
    VersionCase{"AlreadyShort", "2.6.3", "2.6.3"},
    VersionCase{"ZeroPart", "10.00.100", "10.0.100"},
    VersionCase{"Suffix", "2.6.3-rc1", "2.6.3-rc1"},
    VersionCase{"EmptyPart", "2..3", "2..3"},
    VersionCase{"Empty", "", ""},
    VersionCase{"BlanksInAPart", "2. 06", "2.6"},
    VersionCase{"NegativePartKept", "2.-1", "2.-1"},
    VersionCase{"PlusDropped", "2.+1", "2.1"},
    VersionCase{"OnePart", "007", "7"},
    VersionCase{"SingleUnderscores", "1_000.0_1", "1000.1"},
    VersionCase{"DoubleUnderscore", "1__0.1", "1__0.1"},
    VersionCase{"TwoSigns", "2.+-1", "2.+-1"},
    VersionCase{"MinusZero", "-0.1", "0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareUpdateActionTextTest, OnlyTheExactLinuxNameSelectsTheLinuxTexts)
{
    EXPECT_EQ(softwareUpdateAvailableActionText("Linux"), "Update Now");
    EXPECT_EQ(softwareUpdateReadyActionText("Linux"), "Relaunch Now");
    for (const char* system : {"Darwin", "Windows", "linux", ""}) {
        EXPECT_EQ(softwareUpdateAvailableActionText(system), "Prepare Update") << system;
        EXPECT_EQ(softwareUpdateReadyActionText(system), "Install") << system;
    }
}

}   // namespace
