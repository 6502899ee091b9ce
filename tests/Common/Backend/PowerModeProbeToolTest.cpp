#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult run_probe(const orvel_test::ScratchFolder& bin)
{
    orvel_test::ChildOptions options;
    options.environment["PATH"] = bin.path().string();
    return orvel_test::run_child(POWER_MODE_PROBE, {"--governor-file", (bin / "no-governor").string()}, options);
}

TEST(PowerModeProbeToolTest, WithoutGovernorAndPmsetPrintsBalanced)
{
    orvel_test::ScratchFolder bin;
    const orvel_test::ChildResult result = run_probe(bin);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "1\n");
}

TEST(PowerModeProbeToolTest, LowPowerSettingPrintsPowerSaver)
{
    orvel_test::ScratchFolder bin;
    const auto pmset = bin.write_file(
        "pmset", "#!/bin/sh\nif [ \"$*\" = \"-g\" ]; then printf 'System-wide power settings:\\n lowpowermode 1\\n'; fi\n");
    ::chmod(pmset.c_str(), 0755);
    orvel_test::ChildOptions options;
    options.environment["PATH"] = bin.path().string() + ":/bin:/usr/bin";
    const orvel_test::ChildResult result =
        orvel_test::run_child(POWER_MODE_PROBE, {"--governor-file", (bin / "no-governor").string()}, options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "2\n");
}

TEST(PowerModeProbeToolTest, GovernorDecidesFirst)
{
    orvel_test::ScratchFolder bin;
    const auto governor = bin.write_file("governor", "performance\n");
    orvel_test::ChildOptions options;
    options.environment["PATH"] = bin.path().string();
    const orvel_test::ChildResult result =
        orvel_test::run_child(POWER_MODE_PROBE, {"--governor-file", governor.string()}, options);
    EXPECT_EQ(result.out, "3\n");
}

// A governor file that opens but cannot be read is no governor: the next source decides, and the tool answers.
TEST(PowerModeProbeToolTest, UnreadableGovernorPrintsBalanced)
{
    orvel_test::ScratchFolder bin;
    std::filesystem::create_directories(bin / "governor");
    orvel_test::ChildOptions options;
    options.environment["PATH"] = bin.path().string();
    const orvel_test::ChildResult result =
        orvel_test::run_child(POWER_MODE_PROBE, {"--governor-file", (bin / "governor").string()}, options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "1\n");
}

}   // namespace
