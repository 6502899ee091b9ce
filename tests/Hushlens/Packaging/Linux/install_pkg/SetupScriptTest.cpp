#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using orvel_test::ScratchFolder;

const fs::path PACKAGE = ORVEL_INSTALL_PKG_DIR;
constexpr char KEYBOARD_RULES[] = "70-orvel-eye-tracker-mode-b.rules";
constexpr char GAMEPAD_RULES[] = "71-orvel-eye-tracker-gamepad.rules";

struct ScriptRun {
    int status = -1;
    std::string out;
};

class SetupScriptTest : public ::testing::Test
{
protected:
    // Runs a command in the scratch folder, so that anything a value could make run would land there.
    ScriptRun run(const std::string& command)
    {
        const fs::path out = scratch / "out.txt";
        const std::string line = "cd '" + scratch.path().string() + "' && " + command + " > '" + out.string() + "' 2>&1 < /dev/null";
        ScriptRun result;
        const int raw = std::system(line.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ScratchFolder::read_file(out);
        return result;
    }

    ScriptRun setup(const std::string& context, const fs::path& package = PACKAGE)
    {
        scratch.write_file("setup-context.env", context);
        return run("bash '" + (package / "setup.sh").string() + "' --context '" + (scratch / "setup-context.env").string()
                   + "' --root '" + root.string() + "' --yes");
    }

    static mode_t mode_of(const fs::path& path)
    {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    ScratchFolder scratch;
    fs::path root = scratch / "root";
    fs::path rules = root / "etc/udev/rules.d";
};

TEST_F(SetupScriptTest, HostileContextRunsNothingAndItsTextsArePrintedAsText)
{
    const ScriptRun result = setup(
        "# Orvel setup context\n"
        "ORVEL_SETUP_KEYBOARD_BACKEND=$(touch made-by-backend)\n"
        "ORVEL_SETUP_KEYBOARD_DEFAULT=yes\n"
        "ORVEL_SETUP_GAMEPAD_DEFAULT=`touch made-by-gamepad`\n"
        "ORVEL_SETUP_KEYBOARD_MESSAGE=\"Press \\\"now\\\" \\$(touch made-by-message) \\`touch made-by-tick\\` \\\\ done\"\n"
        "ORVEL_SETUP_GAMEPAD_MESSAGE=\"$(touch made-inside-quotes)\"\n"
        "ORVEL_SETUP_EVIL=$(touch made-by-unknown-key)\n"
        "PATH=/nowhere\n"
        "BASH_ENV=./evil.sh\n");
    ASSERT_EQ(result.status, 0) << result.out;
    for (const char* marker : {"made-by-backend", "made-by-gamepad", "made-by-message", "made-by-tick",
                               "made-inside-quotes", "made-by-unknown-key"})
        EXPECT_FALSE(fs::exists(scratch / marker)) << marker;
    EXPECT_NE(result.out.find("Keyboard hotkey backend: unknown\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Press \"now\" $(touch made-by-message) `touch made-by-tick` \\ done\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("$(touch made-inside-quotes)\n"), std::string::npos) << result.out;
    EXPECT_TRUE(fs::is_regular_file(rules / KEYBOARD_RULES));
    EXPECT_EQ(mode_of(rules / KEYBOARD_RULES), 0644u);
    EXPECT_FALSE(fs::exists(rules / GAMEPAD_RULES));   // a bad default is "no"
}

TEST_F(SetupScriptTest, DefaultsFromTheContextChooseTheRules)
{
    const ScriptRun result = setup("ORVEL_SETUP_KEYBOARD_BACKEND=xrecord\nORVEL_SETUP_KEYBOARD_DEFAULT=no\n"
                             "ORVEL_SETUP_GAMEPAD_DEFAULT=yes\n");
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("Keyboard hotkey backend: xrecord\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(rules / KEYBOARD_RULES));
    EXPECT_EQ(mode_of(rules / GAMEPAD_RULES), 0644u);
    EXPECT_EQ(ScratchFolder::read_file(rules / GAMEPAD_RULES), ScratchFolder::read_file(PACKAGE / GAMEPAD_RULES));
}

TEST_F(SetupScriptTest, SecondRunShowsTheRebootTip)
{
    const std::string context = "ORVEL_SETUP_KEYBOARD_DEFAULT=yes\n"
                                "ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP=\"Restart the computer, then start again.\"\n";
    ASSERT_EQ(setup(context).status, 0);
    const ScriptRun again = setup(context);
    EXPECT_NE(again.out.find("Input access is installed already.\nRestart the computer, then start again.\n"),
              std::string::npos) << again.out;
}

TEST_F(SetupScriptTest, SymlinkedRulesFileIsRefused)
{
    const fs::path package = scratch / "package";
    fs::create_directories(package);
    fs::copy_file(PACKAGE / "setup.sh", package / "setup.sh");
    fs::create_symlink("/etc/passwd", package / KEYBOARD_RULES);
    const ScriptRun result = setup("ORVEL_SETUP_KEYBOARD_DEFAULT=yes\n", package);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("refusing"), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(rules / KEYBOARD_RULES));
}

TEST_F(SetupScriptTest, RefusesToRunAsAnotherUserWithoutRoot)
{
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                        | fs::perms::others_read | fs::perms::others_exec);
    fs::copy_file(PACKAGE / "setup.sh", scratch / "setup.sh");
    // Root drops to the user nobody; anyone else is without root already.
    const std::string as_user = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const ScriptRun result = run(as_user + "bash ./setup.sh --yes");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("must run as root"), std::string::npos) << result.out;
}

TEST_F(SetupScriptTest, UninstallRemovesTheRules)
{
    ASSERT_EQ(setup("ORVEL_SETUP_KEYBOARD_DEFAULT=yes\nORVEL_SETUP_GAMEPAD_DEFAULT=yes\n").status, 0);
    const ScriptRun result = run("bash '" + (PACKAGE / "uninstall.sh").string() + "' --root '" + root.string() + "'");
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(fs::exists(rules / KEYBOARD_RULES));
    EXPECT_FALSE(fs::exists(rules / GAMEPAD_RULES));
}

}   // namespace
