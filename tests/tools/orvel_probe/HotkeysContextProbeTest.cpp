#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/Common/Utils/OS/SetupContextValues.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

struct HotkeysContextCase {
    const char* name;
    std::optional<std::string> gamescope;
    const char* backend;
    const char* gamepad;
    bool gamepad_binding;
    const char* slug;   // nullptr: no file
    const char* gamepad_reason;
    const char* keyboard_message_start;
};

class HotkeysContextProbeTest : public ::testing::TestWithParam<HotkeysContextCase> {};

TEST_P(HotkeysContextProbeTest, WritesTheContextOfTheRow)
{
    const HotkeysContextCase& row = GetParam();
    orvel_test::ScratchFolder scratch;
    const orvel_test::ScopedEnv home("HOME", scratch.path().string());
    const orvel_test::ScopedEnv gamescope("GAMESCOPE_WAYLAND_DISPLAY", row.gamescope);
    const fs::path install_dir = scratch / "install";
    fs::create_directories(install_dir);
    std::vector<std::string> arguments = {"hotkeys-context", "--install-dir", install_dir.string(), "--backend",
                                          row.backend, "--gamepad", row.gamepad};
    if (row.gamepad_binding)
        arguments.push_back("--gamepad-binding");
    const auto result = orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const fs::path file = install_dir / "setup-context.env";
    if (row.slug == nullptr) {
        EXPECT_FALSE(fs::exists(file));
        return;
    }
    const auto values = setup_context_values(file);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_BACKEND"), row.slug);
    EXPECT_EQ(values.at("ORVEL_SETUP_GAMEPAD_REASON"), row.gamepad_reason);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_MESSAGE").rfind(row.keyboard_message_start, 0), 0u)
        << values.at("ORVEL_SETUP_KEYBOARD_MESSAGE");
    EXPECT_EQ(values.at("ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP").rfind("If you already logged out", 0), 0u);
    EXPECT_EQ(values.at("ORVEL_SETUP_SOURCE"), "orvel-startup");
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeysContextProbeTest, ::testing::Values(
    HotkeysContextCase{"Gamescope", "gamescope-0", "LinuxXRecord", "Available", false, "gamescope", "already_installed",
                       "SteamOS Game Mode"},
    HotkeysContextCase{"EmptyGamescope", "", "LinuxXRecord", "Available", false, "xrecord", "already_installed",
                       "Hotkeys already work everywhere"},
    HotkeysContextCase{"Portal", std::nullopt, "LinuxPortal", "Available", false, "portal", "already_installed",
                       "Hotkeys work in your apps"},
    HotkeysContextCase{"InAppWithGamepadBinding", std::nullopt, "InApp", "AccessMissing", true, "inapp",
                       "access_missing_user_uses_gamepad", "Hotkeys only work while Orvel is in focus"},
    HotkeysContextCase{"InAppWithoutGamepadBinding", std::nullopt, "InApp", "AccessMissing", false, "inapp",
                       "access_missing_user_no_gamepad", "Hotkeys only work while Orvel is in focus"},
    HotkeysContextCase{"EvdevWritesNothing", std::nullopt, "LinuxEvdev", "Available", false, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeysContextProbeArgumentsTest, UnknownNamesAreUsageErrors)
{
    orvel_test::ScratchFolder scratch;
    const auto result = orvel_test::run_child(
        ORVEL_PROBE_PATH, {"hotkeys-context", "--install-dir", scratch.path().string(), "--backend", "Wayland",
                           "--gamepad", "Available"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("unknown keyboard backend"), std::string::npos) << result.err;
    EXPECT_EQ(orvel_test::run_child(ORVEL_PROBE_PATH, {"hotkeys-context", "--backend", "InApp"}).exit_code, 2);
}

}   // namespace
