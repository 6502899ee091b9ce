#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

orvel_test::ChildResult _run(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
}

struct IdentityProbeCase {
    const char* name;
    std::vector<std::string> arguments;
    int exit_code;
    const char* out;
};

class IdentityProbeTest : public ::testing::TestWithParam<IdentityProbeCase> {};

}   // namespace

TEST_P(IdentityProbeTest, Answers)
{
    const auto result = _run(GetParam().arguments);
    EXPECT_EQ(result.exit_code, GetParam().exit_code) << result.err;
    if (GetParam().exit_code == 0) {
        EXPECT_EQ(result.out, GetParam().out);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IdentityProbeTest, ::testing::Values(
    IdentityProbeCase{"TextsInTableOrder", {"uistrings", "SAVE_BUTTON_TEXT", "APP_NAME"}, 0,
                      "APP_NAME\t\"Orvel Eye Zevarez\"\nSAVE_BUTTON_TEXT\t\"Save\"\n"},
    IdentityProbeCase{"WithoutVariant", {"uistrings", "--no-variant", "SAVE_BUTTON_TEXT"}, 0,
                      "SAVE_BUTTON_TEXT\t\"Save && Close\"\n"},
    IdentityProbeCase{"BoolMap", {"uistrings", "MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP"}, 0,
                      "MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP[false]\t\"Ignore\"\n"
                      "MOUSE_WARPING_TOUCHPAD_MODES_TO_UI_STRING_MAP[true]\t\"Warp on Touch\"\n"},
    IdentityProbeCase{"LineBreakAsJson", {"uistrings", "CALIBRATION_DIALOG_TRACKING_LOST"}, 0,
                      "CALIBRATION_DIALOG_TRACKING_LOST\t\"Not tracking you.\\nPlease make sure your face is visible "
                      "and well illuminated.\\n\\n\"\n"},
    IdentityProbeCase{"UnknownText", {"uistrings", "NO_SUCH_TEXT"}, 1, ""},
    IdentityProbeCase{"InfoText", {"info", "version"}, 0, "2.06.0003\n"},
    IdentityProbeCase{"InfoBuildId", {"info", "BUILD_ID"}, 0, "53112\n"},
    IdentityProbeCase{"InfoFlag", {"info", "show_powered_by_corvane_branding_in_ui"}, 0, "false\n"},
    IdentityProbeCase{"InfoUndeclared", {"info", "WINDOWS_BUNDLE_BUILD_ID_BASE"}, 1, ""},
    IdentityProbeCase{"ColorsBadOption", {"colors", "--all"}, 2, ""},
    IdentityProbeCase{"ShareFacebook", {"share-url", "facebook", "https://orvel.example/de/?a=1&b=2#x"}, 0,
                      "https://facebook.example/sharer/sharer.php?u=https%3A%2F%2Forvel.example%2Fde%2F%3Fa%3D1%26b%3D2%23x\n"},
    IdentityProbeCase{"MissingResource", {"resources", "--cat", ":/Stylesheets/stylesheet.qss"}, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentityProbeListTest, ColoursAndResourcesListWhole)
{
    const auto merged = _run({"colors", "--merged"});
    ASSERT_EQ(merged.exit_code, 0);
    EXPECT_EQ(std::count(merged.out.begin(), merged.out.end(), '\n'), 162);
    EXPECT_EQ(merged.out.rfind("AboutSettingsWidgetHyperlinkColor @AboutSettingsWidgetHyperlinkColor #7B61FF\n", 0), 0u);

    const auto resources = _run({"resources", "--list"});
    ASSERT_EQ(resources.exit_code, 0);
    EXPECT_NE(resources.out.find(":/Stylesheets/stylesheet\tzlib\n"), std::string::npos);
}
