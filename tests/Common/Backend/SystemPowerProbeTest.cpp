#include "Common/Backend/system_power_probe.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

enum class Governor { File, Missing, Folder, Unreadable };

struct GovernorCase {
    const char* name;
    Governor stands;
    std::optional<std::string> read;
};

class GovernorReadTest : public ::testing::TestWithParam<GovernorCase>
{
};

// Whatever stands at the governor's path, the probe gets its text or none: never an exception into its timer.
TEST_P(GovernorReadTest, GivesTheTextOrNone)
{
    orvel_test::ScratchFolder scratch;
    const std::filesystem::path governor = scratch / "scaling_governor";
    switch (GetParam().stands) {
    case Governor::File: scratch.write_file("scaling_governor", "powersave\n"); break;
    case Governor::Missing: break;
    case Governor::Folder: std::filesystem::create_directories(governor); break;
    // Opens, then fails its read with EIO, as a sysfs attribute whose driver refuses may.
    case Governor::Unreadable: std::filesystem::create_symlink("/proc/self/mem", governor); break;
    }
    const auto sources = make_system_power_sources(governor.string(), 1000);
    EXPECT_EQ(sources->read_governor(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, GovernorReadTest, ::testing::Values(
    GovernorCase{"File", Governor::File, "powersave\n"},
    GovernorCase{"Missing", Governor::Missing, std::nullopt},
    GovernorCase{"FolderInItsPlace", Governor::Folder, std::nullopt},
    GovernorCase{"ReadFails", Governor::Unreadable, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
