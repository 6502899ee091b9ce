#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/LinuxInputSetup.h"
#include "native/crash_client/crash_client.h"
#include "tests/support/AppImagePackage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using namespace LinuxInputSetup;

namespace {

mode_t _mode_of(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The file-creation mask is narrowed for the test, so only an explicit mode can give the listed bits.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }

private:
    mode_t _previous;
};

class LinuxInputSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const PackageFile& file : _INSTALL_PKG_FILES)
            write_package_file(file.name, std::string("package ") + file.name);
        _scratch.write_file("sdk/bin/orvel-keyinput-server", "server build");
        _scratch.write_file("sdk/bin/orvel-keyinput-server-alt", "other server build");
    }

    PackageTree::PackageContext context(bool with_sdk_root = true) const
    {
        PackageTree::PackageContext result;
        result.system_name = "Linux";
        result.kind = PackageTree::RuntimePackageKind::Source;
        result.application_source_dir = _scratch / "src/Hushlens";
        const std::string sdk_root = (_scratch / "sdk").string();
        result.environment = [with_sdk_root, sdk_root](const std::string& name) -> std::optional<std::string> {
            if (with_sdk_root && name == "OCULITH_SDK_ROOT")
                return sdk_root;
            return std::nullopt;
        };
        return result;
    }

    void write_package_file(const std::string& name, const std::string& content) const
    {
        _scratch.write_file("src/Hushlens/Packaging/Linux/install_pkg/" + name, content);
    }
    fs::path package_file(const std::string& name) const { return _scratch / "src/Hushlens/Packaging/Linux/install_pkg" / name; }
    fs::path user_folder() const { return _scratch / "home/.local/share/Orvel Eye Zevarez"; }
    fs::path installed(const std::string& name) const { return user_folder() / "install" / name; }

    static std::set<std::string> names_in(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    orvel_test::ScratchFolder _scratch;
    ScopedUmask _umask{077};
};

// ---- Staging --------------------------------------------------------------------------------------------------

TEST_F(LinuxInputSetupTest, FullStagingCopiesEveryFileWithExactlyItsModeUnderAStrictUmask)
{
    const fs::path install_dir = prepare_install_package_for_user(context(), user_folder());

    EXPECT_EQ(install_dir, user_folder() / "install");
    for (const PackageFile& file : _INSTALL_PKG_FILES) {
        EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed(file.name)), std::string("package ") + file.name);
        EXPECT_EQ(_mode_of(installed(file.name)), file.mode) << file.name;
    }
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed("orvel-keyinput-server")), "server build");
    EXPECT_EQ(_mode_of(installed("orvel-keyinput-server")), 0755u);
    EXPECT_EQ(_mode_of(installed("orvel-keyinput-server-alt")), 0755u);
    EXPECT_EQ(names_in(install_dir).size(), 7u);   // no temporary file is left
}

TEST_F(LinuxInputSetupTest, UnchangedFileKeepsItsTimeAndModeAndChangedOneIsReplaced)
{
    prepare_install_package_for_user(context(), user_folder());
    fs::permissions(installed("setup.sh"), static_cast<fs::perms>(0700));
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(installed("setup.sh"), old_time);
    write_package_file("uninstall.sh", "newer uninstaller");
    fs::permissions(installed("uninstall.sh"), static_cast<fs::perms>(0600));

    prepare_install_package_for_user(context(), user_folder());

    EXPECT_EQ(fs::last_write_time(installed("setup.sh")), old_time);
    EXPECT_EQ(_mode_of(installed("setup.sh")), 0700u);   // not repaired while unchanged
    EXPECT_TRUE(_copy_if_changed(package_file("setup.sh"), installed("setup.sh"), 0755));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed("uninstall.sh")), "newer uninstaller");
    EXPECT_EQ(_mode_of(installed("uninstall.sh")), 0755u);
}

TEST_F(LinuxInputSetupTest, MissingPackageFileIsSkippedAndTheOthersAreStaged)
{
    fs::remove(package_file("71-orvel-eye-tracker-gamepad.rules"));
    prepare_install_package_for_user(context(), user_folder());

    EXPECT_FALSE(fs::exists(installed("71-orvel-eye-tracker-gamepad.rules")));
    EXPECT_TRUE(fs::exists(installed("orvel-keyinput-server.service")));
    EXPECT_FALSE(_copy_if_changed(package_file("71-orvel-eye-tracker-gamepad.rules"),
                                  installed("71-orvel-eye-tracker-gamepad.rules"), 0644));
    EXPECT_FALSE(fs::exists(installed("71-orvel-eye-tracker-gamepad.rules")));
}

TEST_F(LinuxInputSetupTest, UninstallOnlyRefreshesTheUninstallerAndCreatesTheFolder)
{
    const fs::path install_dir = prepare_install_package_for_user(context(), user_folder(), true);
    EXPECT_EQ(names_in(install_dir), (std::set<std::string>{"uninstall.sh"}));

    prepare_install_package_for_user(context(), user_folder());
    write_package_file("setup.sh", "newer setup");
    write_package_file("uninstall.sh", "newer uninstaller");
    prepare_install_package_for_user(context(), user_folder(), true);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed("setup.sh")), "package setup.sh");
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(installed("uninstall.sh")), "newer uninstaller");
}

TEST_F(LinuxInputSetupTest, WithoutAServerPathScriptsAreStagedWithoutServerBuilds)
{
    crash_client::testing::reset();
    crash_client::init(crash_client::Options{});
    Logger::SENTRY_ENABLED = true;

    const fs::path install_dir = prepare_install_package_for_user(context(false), user_folder());
    EXPECT_EQ(names_in(install_dir).size(), 5u);
    EXPECT_EQ(resolve_keyinput_server_path(context(false)), "");
    EXPECT_EQ(resolve_keyinput_server_path(context()), (_scratch / "sdk/bin/orvel-keyinput-server").string());

    int warnings = 0;
    for (const auto& crumb : crash_client::testing::breadcrumbs())
        warnings += crumb.category == LOGGER_NAME && crumb.message.starts_with("Linux input: orvel-keyinput-server not found");
    EXPECT_EQ(warnings, 1);
    Logger::SENTRY_ENABLED = false;
    crash_client::testing::reset();
}

TEST_F(LinuxInputSetupTest, PackageShapeWithoutAnInstallPackageFailsBeforeCreatingAnything)
{
    PackageTree::PackageContext bundle = context();
    bundle.kind = PackageTree::RuntimePackageKind::MacOSAppBundle;
    try {
        prepare_install_package_for_user(bundle, user_folder());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Linux input install package is not available for MacOSAppBundle");
    }
    EXPECT_FALSE(fs::exists(user_folder()));
    EXPECT_THROW(resolve_keyinput_server_path(bundle), std::runtime_error);
}

// Without a context the running package is classified: an AppImage's server is the one in its mount.
TEST_F(LinuxInputSetupTest, TheRunningAppImageServerIsTheOneInItsMount)
{
    const orvel_test::ScopedAppImagePackage appimage((_scratch / "Orvel.AppImage").string());
    EXPECT_EQ(resolve_keyinput_server_path(), "/tmp/.mount_orvel/usr/bin/orvel-keyinput-server");
}

TEST_F(LinuxInputSetupTest, DigestsOfWhatCannotBeReadAreNone)
{
    EXPECT_EQ(_sha256(_scratch / "missing"), std::nullopt);
    EXPECT_EQ(_sha256(_scratch.path()), std::nullopt);
    EXPECT_EQ(_sha256(_scratch.write_file("abc", "abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(LinuxInputSetupTest, UnreadableInstalledFileIsReplacedAndAnUnreadablePairCountsAsCurrent)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode";
    prepare_install_package_for_user(context(), user_folder());
    fs::permissions(installed("setup.sh"), static_cast<fs::perms>(0));
    EXPECT_TRUE(_copy_if_changed(package_file("setup.sh"), installed("setup.sh"), 0755));
    EXPECT_EQ(_mode_of(installed("setup.sh")), 0755u);

    fs::permissions(installed("setup.sh"), static_cast<fs::perms>(0));
    fs::permissions(package_file("setup.sh"), static_cast<fs::perms>(0));
    EXPECT_TRUE(_copy_if_changed(package_file("setup.sh"), installed("setup.sh"), 0755));
    EXPECT_EQ(_mode_of(installed("setup.sh")), 0u);
}

// ---- Setup context --------------------------------------------------------------------------------------------

struct QuoteCase { const char* name; std::string value; std::string quoted; };
class QuoteEnvValueTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteEnvValueTest, QuotesForTheShell)
{
    EXPECT_EQ(_quote_env_value(GetParam().value), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteEnvValueTest, ::testing::Values(
    QuoteCase{"Plain", "abc", "\"abc\""},
    QuoteCase{"Empty", "", "\"\""},
    QuoteCase{"BackslashQuoteDollar", "a\\b\"c$d", "\"a\\\\b\\\"c\\$d\""},
    QuoteCase{"CarriageReturnLineFeed", "a\r\nb", "\"a  b\""},
    QuoteCase{"Backtick", "`id`", "\"\\`id\\`\""},
    QuoteCase{"Nul", std::string("a\0b", 3), "\"a b\""},
    QuoteCase{"TabAndEscape", "a\tb\x1b", "\"a b \""},
    QuoteCase{"SingleQuoteAndNonAscii", "l'\xc3\xa9t\xc3\xa9", "\"l'\xc3\xa9t\xc3\xa9\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxInputSetupTest, ContextFileHasThirteenQuotedLinesAndMode0644)
{
    const fs::path install_dir = _scratch / "install";
    fs::create_directories(install_dir);
    write_setup_context(install_dir, SetupContext{.keyboard_backend_slug = "xrecord",
                                                  .keyboard_default = "no",
                                                  .keyboard_reason = "xrecord_active",
                                                  .keyboard_message = "Keys work \"everywhere\".",
                                                  .gamepad_default = "no",
                                                  .gamepad_reason = "already_installed",
                                                  .gamepad_message = "",
                                                  .already_installed_reboot_tip = "Reboot, then start again.",
                                                  .locale = ""});

    const fs::path file = install_dir / SETUP_CONTEXT_FILENAME;
    EXPECT_EQ(_mode_of(file), 0644u);
    EXPECT_FALSE(fs::exists(install_dir / "setup-context.env.tmp"));
    const std::string text = orvel_test::ScratchFolder::read_file(file);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "# Orvel setup context \xe2\x80\x94 generated by Orvel at startup. Do not edit.");
    EXPECT_EQ(lines[1], "ORVEL_SETUP_CONTEXT_VERSION=\"1\"");
    EXPECT_TRUE(lines[2].starts_with("ORVEL_SETUP_CONTEXT_WRITTEN_AT=\"")) << lines[2];
    EXPECT_EQ(lines[2].find('.'), std::string::npos);
    EXPECT_EQ(lines[3], "ORVEL_SETUP_KEYBOARD_BACKEND=\"xrecord\"");
    EXPECT_EQ(lines[8], "ORVEL_SETUP_LOCALE=\"\"");
    EXPECT_EQ(lines[9], "ORVEL_SETUP_SOURCE=\"orvel-startup\"");
    EXPECT_EQ(lines[10], "ORVEL_SETUP_KEYBOARD_MESSAGE=\"Keys work \\\"everywhere\\\".\"");
    EXPECT_EQ(lines[11], "ORVEL_SETUP_GAMEPAD_MESSAGE=\"\"");
    EXPECT_EQ(lines[12], "ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP=\"Reboot, then start again.\"");
    EXPECT_THROW(write_setup_context(_scratch / "missing", SetupContext{}), fs::filesystem_error);
}

// The set-up script runs as root and may source the file: hostile texts must come back as texts.
class ContextSourcingTest : public LinuxInputSetupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ContextSourcingTest, ShellSourcesEveryValueAsItsTextAndRunsNothing)
{
    const std::string mark = (_scratch / "ran").string();
    const SetupContext hostile{.keyboard_backend_slug = "`touch " + mark + "`",
                               .keyboard_default = "$(touch " + mark + ")",
                               .keyboard_reason = "\"; touch " + mark + "; \"",
                               .keyboard_message = "it's `touch " + mark + "`\nand $(touch " + mark + ")",
                               .gamepad_default = "'; touch " + mark + "; '",
                               .gamepad_reason = "a\r\nb; touch " + mark,
                               .gamepad_message = "${HOME} \\ \\\" $$",
                               .already_installed_reboot_tip = std::string("nul\0 and tab\t", 13),
                               .locale = "fr_FR; touch " + mark,
                               .source = "x\ntouch " + mark};
    const fs::path install_dir = _scratch / "install";
    fs::create_directories(install_dir);
    write_setup_context(install_dir, hostile);

    const auto result = orvel_test::run_child(
        GetParam(), {"-c",
                     ". \"$1\"; printf '%s\\n' \"$ORVEL_SETUP_KEYBOARD_BACKEND\" \"$ORVEL_SETUP_KEYBOARD_DEFAULT\" "
                     "\"$ORVEL_SETUP_KEYBOARD_REASON\" \"$ORVEL_SETUP_KEYBOARD_MESSAGE\" \"$ORVEL_SETUP_GAMEPAD_DEFAULT\" "
                     "\"$ORVEL_SETUP_GAMEPAD_REASON\" \"$ORVEL_SETUP_GAMEPAD_MESSAGE\" "
                     "\"$ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP\" \"$ORVEL_SETUP_LOCALE\" \"$ORVEL_SETUP_SOURCE\" "
                     "\"$ORVEL_SETUP_CONTEXT_VERSION\"",
                     "sourcing", (install_dir / SETUP_CONTEXT_FILENAME).string()});

    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_FALSE(fs::exists(mark));
    const auto blanked = [](std::string text) {
        for (char& c : text)
            c = (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
        return text;
    };
    std::string expected;
    for (const std::string& value : {hostile.keyboard_backend_slug, hostile.keyboard_default, hostile.keyboard_reason,
                                     hostile.keyboard_message, hostile.gamepad_default, hostile.gamepad_reason,
                                     hostile.gamepad_message, hostile.already_installed_reboot_tip, hostile.locale,
                                     hostile.source, std::string("1")})
        expected += blanked(value) + "\n";
    EXPECT_EQ(result.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Shells, ContextSourcingTest, ::testing::Values("sh", "bash"),
                         [](const auto& info) { return std::string(info.param); });

}   // namespace
