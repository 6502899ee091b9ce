#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A tool's report written to a full disk: the run that did its job but could not say so ends with 1 and a line
// naming the standard output, instead of 0 with the report lost.
struct FullOutputCase {
    const char* name;
    const char* program;
    const char* tool;
    std::vector<std::string> arguments;
    const char* cause;   // empty where the write that failed came before the end and its errno is gone
};

void PrintTo(const FullOutputCase& tool, std::ostream* out)
{
    *out << tool.name;
}

class ToolFullOutputTest : public ::testing::TestWithParam<FullOutputCase>
{
};

TEST_P(ToolFullOutputTest, EndsWithStatusOneNamingTheStandardOutput)
{
    const FullOutputCase& tool = GetParam();
    const orvel_test::ScratchFolder home;
    std::vector<std::string> arguments { "-c", "exec \"$0\" \"$@\" >/dev/full", tool.program };
    for (const std::string& argument : tool.arguments)
        arguments.push_back(argument.starts_with("$HOME") ? home.path().string() + argument.substr(5) : argument);
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    const auto result = orvel_test::run_child("/bin/sh", arguments, options);

    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 1) << result.err;
    const std::string said = std::string(tool.tool) + ": cannot write the standard output" + tool.cause;
    EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
}

constexpr const char* NO_SPACE = ": No space left on device";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolFullOutputTest, ::testing::Values(
    FullOutputCase{"ProbeShortReport", ORVEL_PROBE, "orvel_probe", {"credits"}, ""},
    FullOutputCase{"ProbeReportPastTheBuffer", ORVEL_PROBE, "orvel_probe", {"uistrings"}, ""},
    FullOutputCase{"ProbeReportOnItsOwnDescriptor", ORVEL_PROBE, "orvel_probe",
                   {"hotkey-access", "--user-folder", "$HOME", "--backend", "LinuxEvdev", "--gamepad", "available"},
                   NO_SPACE},
    FullOutputCase{"UpdateProbe", UPDATE_PROBE, "update_probe", {"pretty-version", "1.2.3"}, ""},
    FullOutputCase{"InputProbe", INPUT_PROBE, "input_probe", {"keymap", "30"}, ""},
    FullOutputCase{"Gallery", WIDGET_GALLERY, "widget_gallery", {"--list-pages"}, ""},
    FullOutputCase{"TranslationSources", TRANSLATION_SOURCES, "orvel_translation_sources", {}, ""},
    FullOutputCase{"SettingsTorture", SETTINGS_TORTURE, "settings_torture", {"--rounds", "1"}, ""},
    FullOutputCase{"WriterTorture", WRITER_TORTURE, "writer_torture", {"--mode", "manifest", "--rounds", "1"}, ""},
    FullOutputCase{"PowerMode", POWER_MODE_PROBE, "power_mode_probe", {}, ""},
    FullOutputCase{"PackageTree", PACKAGE_TREE_PROBE, "package_tree_probe", {}, ""}),
    [](const ::testing::TestParamInfo<FullOutputCase>& info) { return std::string(info.param.name); });
// clang-format on

}   // namespace
