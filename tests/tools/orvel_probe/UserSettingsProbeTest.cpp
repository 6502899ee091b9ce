#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Common/Utils/Json.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the probe, as the user nobody when root (root ignores permission bits); no value when that is impossible.
std::optional<orvel_test::ChildResult> _run_unprivileged(const std::vector<std::string>& arguments)
{
    if (::geteuid() != 0)
        return orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    const std::vector<std::string> drop = {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    if (orvel_test::run_child("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"}).exit_code != 0)
        return std::nullopt;
    std::vector<std::string> command = drop;
    command.push_back(ORVEL_PROBE_PATH);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return orvel_test::run_child("setpriv", command);
}

// The probe's record, after the store's log lines on the same output.
orvel_json::Value _printed(const std::string& out)
{
    const std::size_t start = out.starts_with("{") ? 0 : out.find("\n{") + 1;
    return orvel_json::parse(out.substr(start));
}

struct RefusedCase { const char* name; fs::perms folder_mode; fs::perms file_mode; };
class UserSettingsProbeRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(UserSettingsProbeRefusedTest, StoreThatMayNotWriteItsFileRunsInMemoryAndLeavesTheFile)
{
    orvel_test::ScratchFolder scratch;
    const fs::path folder = scratch / "user";
    const auto first = orvel_test::run_child(ORVEL_PROBE_PATH, {"user-settings", "--user-folder", folder.string(),
                                                                "--analytics-id", "first"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string before = orvel_test::ScratchFolder::read_file(folder / "settings.bin");
    fs::permissions(folder / "settings.bin", GetParam().file_mode);
    fs::permissions(folder, GetParam().folder_mode);
    fs::permissions(scratch.path(), fs::perms(0755));

    // Nothing to write at the same version; a change meets the refusal and stays in memory.
    const auto unchanged = _run_unprivileged({"user-settings", "--user-folder", folder.string(), "--analytics-id", "x"});
    const auto changed = _run_unprivileged({"user-settings", "--user-folder", folder.string(), "--analytics-id", "x",
                                            "--set", "Camera Tilt", "7", "--get", "Camera Tilt"});
    fs::permissions(folder, fs::perms(0755));
    if (!unchanged || !changed)
        GTEST_SKIP() << "cannot drop to the user nobody";
    ASSERT_EQ(unchanged->exit_code, 0) << unchanged->out << unchanged->err;
    EXPECT_TRUE(_printed(unchanged->out)["save_failure"].is_null()) << unchanged->out;
    ASSERT_EQ(changed->exit_code, 0) << changed->out << changed->err;
    const orvel_json::Value printed = _printed(changed->out);
    EXPECT_EQ(printed["save_failure"], "Permission denied") << changed->out;
    EXPECT_NE(changed->out.find("unable to save settings file with error -> "), std::string::npos) << changed->out;
    EXPECT_EQ(printed["values"]["Camera Tilt"], 7) << changed->out;
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(folder / "settings.bin"), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsProbeRefusedTest, ::testing::Values(
    // Read-only for its owner too: the test's own user is the owner when it is not root.
    RefusedCase{"ReadableFileNotWritable", fs::perms(0777), fs::perms(0444)},
    RefusedCase{"UnwritableFolder", fs::perms(0555), fs::perms(0666)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserSettingsProbeTest, PrintsTheFactsAndConvertedValues)
{
    orvel_test::ScratchFolder scratch;
    const std::vector<std::string> arguments = {"user-settings", "--user-folder", (scratch / "user").string(),
                                                "--analytics-id", "abc", "--get", "InGameCameraCurrentProfileIdV2",
                                                "--get", "MixpanelUniqueId"};
    orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, arguments);

    ASSERT_EQ(result.exit_code, 0) << result.err;
    const orvel_json::Value printed = orvel_json::parse(result.out);
    EXPECT_EQ(printed["settings_file_existed_at_startup"], true);
    EXPECT_EQ(printed["app_version_at_startup"], "2.06.0003");
    EXPECT_EQ(printed["values"]["InGameCameraCurrentProfileIdV2"],
              orvel_json::parse(R"({"InGameCameraProfileId": {"source": "MEMORY", "id": "Default Profile"}})"));
    EXPECT_EQ(printed["values"]["MixpanelUniqueId"], "abc");
}

TEST(LinuxInputProbeTest, MissingServerWarnsWithBareTextOnStandardError)
{
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, {"linux-input", "server"});

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "\n");
    EXPECT_EQ(result.err, "Linux input: orvel-keyinput-server not found (neither $APPDIR, sys.executable parent, nor "
                          "$OCULITH_SDK_ROOT expose a bin/orvel-keyinput-server).\n");
}

// Unreadable files need a user the permission bits apply to: the staging runs as nobody when root.
TEST(LinuxInputProbeTest, UnreadableInstalledFileIsReplacedAndAnUnreadablePairCountsAsCurrent)
{
    orvel_test::ScratchFolder scratch;
    const fs::path package = scratch.write_file("package/setup.sh", "package setup").parent_path();
    const fs::path installed = scratch.write_file("user/install/setup.sh", "old setup");
    for (const fs::path& folder : {scratch.path(), package, installed.parent_path().parent_path(), installed.parent_path()})
        fs::permissions(folder, fs::perms(0777));
    fs::permissions(package / "setup.sh", fs::perms(0644));   // readable by nobody whatever the developer's umask
    fs::permissions(installed, fs::perms(0));
    const std::vector<std::string> stage = {"linux-input", "stage", "--user-folder", (scratch / "user").string(),
                                            "--package-dir", package.string()};

    const auto replaced = _run_unprivileged(stage);
    if (!replaced)
        GTEST_SKIP() << "cannot drop to the user nobody";
    ASSERT_EQ(replaced->exit_code, 0) << replaced->err;
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed), "package setup");
    EXPECT_EQ(fs::status(installed).permissions(), fs::perms(0755));

    fs::permissions(installed, fs::perms(0));
    fs::permissions(package / "setup.sh", fs::perms(0));
    const auto current = _run_unprivileged(stage);
    ASSERT_EQ(current->exit_code, 0) << current->err;
    EXPECT_EQ(fs::status(installed).permissions(), fs::perms(0));   // counted as current, not touched
    fs::permissions(installed, fs::perms(0644));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed), "package setup");
}

}   // namespace
